#pragma once

#include <functional>
#include <string>

class TDialogs;
class TMainActions;
class TMainForm;

/// The commands of the File category. The project commands (open, save, import, close
/// with its question) join them with the project files; until then the window can only be
/// emptied and closed.
class TFileCommands {
public:
    TFileCommands(TMainForm& form, TDialogs& dialogs);

    /// Attaches the category's commands, each with the rule of its enabled state.
    void Attach(TMainActions& actions);

    /// Empties the data store and the window without asking: ClearData (tree, tabs, list
    /// and chart hidden, caption "Arbolux"), then the list's rows, the information memo
    /// and the page (size 0). The Close project command runs this after its question.
    void CloseProject();

    /// Opens the project file `path` in the window (OpenProject of the core with the
    /// window's steps). Any error empties the window through CloseProject, never asking,
    /// and shows "Error opening project <path>:" + LF + the message; a data file that
    /// cannot be read has been reported by its reader. After an open that left out
    /// sections, their names are shown once. True when the project was opened. Sets no
    /// name, caption or recent entry.
    bool OpenProject(const std::string& path, bool loadData);

    /// Exit: closes the main window, which first asks whether to save an unsaved project.
    void FileExitExecute();

    /// Saves the open project for the closing question; true only when it was really
    /// saved, false when the save was cancelled or failed. Raises what the save raises.
    bool SaveProject();

    /// Opens the project file named on the command line.
    void OpenProjectFile(const std::string& path);

    /// The project commands behind SaveProject and OpenProjectFile; without them nothing
    /// can be saved (SaveProject is false) and no project is opened.
    std::function<bool()> SaveProjectCommand;
    std::function<void(const std::string&)> OpenProjectFileCommand;

private:
    TMainForm& Form;
    TDialogs& Dialogs;
};
