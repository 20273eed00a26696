/*
 * Holds what the chart and list output commands share: the proposed file name, the dialog request,
 * the file choice with its default extension and replace check, and the message of a failed save.
 * ChooseOutputFile is the only step that shows dialogs; the other functions only build strings or
 * requests.
 */
#include "app/export/OutputFiles.h"

#include "app/dialogs/ReplaceQuestion.h"
#include "charts/PopTree.h"
#include "charts/ViewPop.h"
#include "data/DataStore.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/ValidFileName.h"

#include <new>

std::string ProposedOutputName(const TViewPop* pop, const std::string& tabCaption) {
    // With no population or no tree node, the name part is empty, so the proposal begins with "-"
    // followed by the tab caption.
    const std::string name = pop && pop->Node ? pop->Node->Text : std::string();
    return MakeValidFileName(name + "-" + tabCaption, true);
}

TFileDialogRequest OutputFileRequest(const std::string& proposedName, const std::string& filter) {
    return {ProjectDir, proposedName, filter, 1};
}

bool ChooseOutputFile(TDialogs& dialogs, const TFileDialogRequest& request,
                      const std::function<std::string(int filterIndex)>& extension,
                      std::string& path) {
    TFileDialogResult chosen;
    if (!dialogs.SaveFileName(request, chosen)) return false;
    std::string name = chosen.FileName;
    // The extension is added only when the chosen name has none. For example, "Base" with a filter
    // whose extension is ".txt" becomes "Base.txt".
    if (ExtractFileExt(name).empty()) name += extension(chosen.FilterIndex);
    // Both the dialog's name and the completed name go to MayWriteFile. On any false return, path
    // is left untouched.
    if (!MayWriteFile(dialogs, chosen.FileName, name)) return false;
    path = name;
    return true;
}

std::string SaveErrorMessage(const std::string& path, const std::exception& error) {
    std::string reason = error.what();
    // An EFileError with a non-empty Reason replaces what(), and bad_alloc becomes "Out of
    // memory". An empty reason drops the ": " part altogether.
    if (const auto* file = dynamic_cast<const EFileError*>(&error); file && !file->Reason.empty())
        reason = file->Reason; // the message names the file again
    else if (dynamic_cast<const std::bad_alloc*>(&error))
        reason = "Out of memory";
    return "Error saving file " + path + (reason.empty() ? "" : ": " + reason);
}
