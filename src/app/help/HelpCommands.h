#pragma once

#include <string>

class TAboutboxForm;
class TDialogs;
class TMainActions;

/// The file name of the manual.
inline constexpr const char* ManualFileName = "ArboluxManual.pdf";

/// Where the manual is looked for: the program's directory, then the documentation
/// directory of an installation beside it (programDir/../share/doc/arbolux/).
std::string ManualPathInProgramDir(const std::string& programDir);
std::string ManualPathInDocDir(const std::string& programDir);

/// The commands of the Help category.
class THelpCommands {
public:
    THelpCommands(TDialogs& dialogs, TAboutboxForm& aboutbox);

    /// Attaches the category's commands, each with the rule of its enabled state.
    void Attach(TMainActions& actions);

    /// F1: opens the manual of ProgramDir (or of the installed documentation) with the
    /// desktop's viewer; when it is in neither place, a message box says so.
    void HelpManualExecute();

    /// Fills the about box and shows it modally.
    void HelpAboutExecute();

private:
    TDialogs& Dialogs;
    TAboutboxForm& Aboutbox;
};
