#pragma once

#include <stdexcept>
#include <string>

#include <QObject>

/// The child of `parent` with that object name and type, found as the program's own
/// components are named. Raises (failing the test) when there is none.
template <class T>
T& NamedChild(const QObject& parent, const char* name) {
    T* child = parent.findChild<T*>(name);
    if (!child) throw std::runtime_error(std::string("no child named ") + name);
    return *child;
}
