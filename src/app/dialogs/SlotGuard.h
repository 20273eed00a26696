#pragma once

#include "app/dialogs/Dialogs.h"

#include <functional>
#include <type_traits>
#include <utility>

#include <QObject>

/// Runs `work` and shows what escapes it in a message box: an exception's message ("Out of
/// memory" for std::bad_alloc), or an empty message for anything thrown that is not a
/// std::exception. So no exception leaves a slot or an event handler into the Qt event loop.
/// Returns false when something escaped.
bool RunGuarded(TDialogs& dialogs, const std::function<void()>& work);

/// Connects `signal` of `sender` to `slot`, which runs inside RunGuarded. The slot gets the
/// signal's arguments when it takes them (a reference argument as the reference, so that a
/// slot may answer through it), none otherwise. `context` ends the connection when it is
/// destroyed.
///
/// Example:
///     GuardedConnect(Dialogs, FileExit, &QAction::triggered, this, [this] { close(); });
///     GuardedConnect(Dialogs, Area, &TChartArea::PageHovered, this,
///                    [this](QPoint p) { ShowInfo(p); });
template <class Sender, class Signal, class Slot>
QMetaObject::Connection GuardedConnect(TDialogs& dialogs, Sender* sender, Signal signal,
                                       QObject* context, Slot slot) {
    // Declared void and constrained, so that Qt's count of the arguments it may pass does not
    // instantiate the body.
    return QObject::connect(
        sender, signal, context,
        [&dialogs, slot = std::move(slot) ](
            auto&&... args) -> void requires(std::is_invocable_v<const Slot&, decltype(args)&...> ||
                                             std::is_invocable_v<const Slot&>) {
            RunGuarded(dialogs, [&] {
                if constexpr (std::is_invocable_v<const Slot&, decltype(args)&...>)
                    slot(args...);
                else
                    slot();
            });
        });
}
