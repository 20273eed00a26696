#pragma once

#include "app/dialogs/Dialogs.h"

#include <exception>
#include <functional>
#include <string>

class TViewPop;

// What the chart and list save commands share: the file name they propose, and the choice
// of the file with the extension the dialog leaves to them.

/// The name both save commands propose: MakeValidFileName(population name + "-" + the
/// selected tab's caption, dots replaced), so a population Base on the list tab proposes
/// "Base-&Individuals". The population's name is its tree node's text ("" without a node
/// or population).
std::string ProposedOutputName(const TViewPop* pop, const std::string& tabCaption);

/// The save dialog's request of an output command: the project's directory (ProjectDir),
/// the proposed name and the filter, its first entry selected.
TFileDialogRequest OutputFileRequest(const std::string& proposedName, const std::string& filter);

/// The save dialog on `request`; false when it was cancelled. A chosen name without an
/// extension gets `extension(filter index in use)` appended; when that names an existing
/// file, which the dialog did not ask about, the replace question (MayWriteFile) comes
/// first and anything but Yes is false too. True with the file to write in `path`.
bool ChooseOutputFile(TDialogs& dialogs, const TFileDialogRequest& request,
                      const std::function<std::string(int filterIndex)>& extension,
                      std::string& path);

/// The message of a save of `path` that failed with `error`: "Error saving file " + the
/// file's name + ": " + why, as the system gave it for a file error ("No space left on
/// device"), "Out of memory", or the exception's message.
std::string SaveErrorMessage(const std::string& path, const std::exception& error);
