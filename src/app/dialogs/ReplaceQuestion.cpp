#include "app/dialogs/ReplaceQuestion.h"

#include "app/dialogs/Dialogs.h"

#include <filesystem>

std::string ReplaceFileQuestion(const std::string& path) {
    return path + " already exists.\nDo you want to replace it?";
}

bool MayWriteFile(TDialogs& dialogs, const std::string& chosen, const std::string& finalPath) {
    // Anything standing there counts, a dangling link included: the save would write
    // through it.
    std::error_code ec;
    if (finalPath == chosen ||
        !std::filesystem::exists(std::filesystem::symlink_status(finalPath, ec)))
        return true;
    return dialogs.Confirm(ReplaceFileQuestion(finalPath), TButtons::YesNo) == TAnswer::Yes;
}
