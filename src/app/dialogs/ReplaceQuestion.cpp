#include "app/dialogs/ReplaceQuestion.h"

#include "app/dialogs/Dialogs.h"
#include "platform/Files.h"

std::string ReplaceFileQuestion(const std::string& path) {
    return path + " already exists.\nDo you want to replace it?";
}

bool MayWriteFile(TDialogs& dialogs, const std::string& chosen, const std::string& finalPath) {
    if (finalPath == chosen || !FileExists(finalPath)) return true;
    return dialogs.Confirm(ReplaceFileQuestion(finalPath), TButtons::YesNo) == TAnswer::Yes;
}
