#pragma once

#include "charts/ProjectOpen.h"
#include "common/TempDir.h"

#include <string>
#include <vector>

/// A project for a test window's command line that does not exist. The window's first
/// showing ends by opening it, which fails with its message; finding that message last
/// shows that the start went on to its end.
struct TMissingStartProject {
    std::string Path = TestRunRoot() + "/no-such-folder/start.abx";

    /// The message of the failed open.
    std::string Error() const { return OpenProjectErrorMessage(Path, "Cannot open file " + Path); }

    /// Takes that message out of `messages` when it is the last one; true when it was.
    bool TakeError(std::vector<std::string>& messages) const {
        if (messages.empty() || messages.back() != Error()) return false;
        messages.pop_back();
        return true;
    }
};
