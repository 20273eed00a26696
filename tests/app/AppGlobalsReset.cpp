// Before every test of the window the settings' globals hold what they held before the first
// test: an empty recent list, no question about the file association remembered.

#include "app/startup/UserSettings.h"
#include "common/TestIsolation.h"

namespace {

void ResetAppGlobals() {
    static const std::array<std::string, 5> mruList = MRUList;
    static const bool askAssociate = AskAssociate, startMaximized = StartMaximized;
    MRUList = mruList;
    AskAssociate = askAssociate;
    StartMaximized = startMaximized;
}

[[maybe_unused]] const bool Registered = AddTestReset(TResetLayer::App, &ResetAppGlobals);

} // namespace
