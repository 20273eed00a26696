#include "app/dialogs/SlotGuard.h"

#include <exception>
#include <new>

bool RunGuarded(TDialogs& dialogs, const std::function<void()>& work) {
    std::string message;
    try {
        work();
        return true;
    } catch (const std::bad_alloc&) {
        // What the reader says too when memory runs out.
        message = "Out of memory";
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        // Not an exception object: shown as one with an empty message.
    }
    try {
        dialogs.ShowMessage(message);
    } catch (...) {
        // Nothing more can be shown; the program goes on.
    }
    return false;
}
