#pragma once

#include <string>

class TDialogs;

// The overwrite question for a file name that the save dialog did not see: a command that
// appends an extension to the chosen name writes another file than the one the dialog
// asked about. Shared by every save command that appends an extension.

/// The question: path + " already exists." + LF + "Do you want to replace it?".
std::string ReplaceFileQuestion(const std::string& path);

/// Whether the command may write `finalPath`, given the name `chosen` in the save dialog:
/// yes when they are the same (the dialog asked already) or nothing is there (a dangling
/// link counts as something); otherwise the
/// question (Yes/No), and only Yes lets it.
bool MayWriteFile(TDialogs& dialogs, const std::string& chosen, const std::string& finalPath);
