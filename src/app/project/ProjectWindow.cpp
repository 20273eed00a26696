/*
 * Wraps a command so that a local guard's destructor refreshes the window's actions, also when the
 * command throws.
 */
#include "app/project/ProjectWindow.h"

std::function<void()> UpdatingActions(TProjectWindow& window, std::function<void()> command) {
    return [&window, command = std::move(command)] {
        struct TUpdate {
            TProjectWindow& Window;
            ~TUpdate() { Window.UpdateActions(); }
        } update{window};
        command();
    };
}
