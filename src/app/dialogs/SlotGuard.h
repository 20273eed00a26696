#pragma once

#include "app/dialogs/Dialogs.h"

#include <functional>
#include <utility>

#include <QObject>

/// Runs `work` and shows what escapes it in a message box: an exception's message, or an
/// empty message for anything thrown that is not a std::exception. So no exception leaves
/// a slot or an event handler into the Qt event loop. Returns false when something escaped.
bool RunGuarded(TDialogs& dialogs, const std::function<void()>& work);

/// Connects `signal` of `sender` to `slot`, which runs inside RunGuarded. `context` ends
/// the connection when it is destroyed.
///
/// Example:
///     GuardedConnect(Dialogs, FileExit, &QAction::triggered, this, [this] { close(); });
template <class Sender, class Signal, class Slot>
QMetaObject::Connection GuardedConnect(TDialogs& dialogs, Sender* sender, Signal signal,
                                       QObject* context, Slot slot) {
    return QObject::connect(sender, signal, context,
                            [&dialogs, slot = std::move(slot)] { RunGuarded(dialogs, slot); });
}
