#pragma once

#include <string>

class TDialogs;
class TMainActions;
class TProjectWindow;

/// The commands of the File category: open, save, save as and close projects (the import of
/// a data file is TDataImport's), open a recent project, exit. Every way of closing a project
/// asks "Save project ?" first when it has unsaved changes, and closes only when the user
/// said No or the project was really saved.
class TFileCommands {
public:
    TFileCommands(TProjectWindow& window, TDialogs& dialogs);
    TFileCommands(const TFileCommands&) = delete;
    TFileCommands& operator=(const TFileCommands&) = delete;

    /// Attaches the category's commands, each with the rule of its enabled state: Save and
    /// Save As need an open project; Open, Close and Exit are refused while a data
    /// file is being read.
    void Attach(TMainActions& actions);

    /// Close project: AskSaveProject, then CloseProject. Returns whether the project was
    /// closed: false when the user answered Cancel or the save did not happen (Save As
    /// cancelled). A failed save raises its file error with the project still open.
    bool FileClearExecute();

    /// Open project: FileClearExecute (stops on Cancel), then the open dialog and
    /// OpenProjectFile of the chosen file; then the legend's widths, also when the dialog
    /// was cancelled.
    void FileOpenExecute();

    /// Save project: Save As for an unnamed project, else SaveProject into ProjectDir under
    /// ProjectName. True when the file was written (or there is no project to save); false
    /// when Save As was cancelled. Raises the file error of a failed save.
    bool FileSaveExecute();

    /// Save project as: the save dialog proposes the project's (else the data file's) name
    /// in its directory; the file written is ProjectFileChoice of the chosen name, after a
    /// question when that file is not the one chosen and exists. Only once it is written do
    /// ProjectDir, ProjectName and the caption change and the file become the first recent
    /// project. True when it was written; false when cancelled or not replaced.
    bool FileSaveAsExecute();

    /// Exit: closes the main window, which first asks whether to save an unsaved project.
    void FileExitExecute();

    /// When the project has unsaved changes, asks "Save project ?": Yes saves it
    /// (FileSaveExecute), No lets the changes go, Cancel keeps them. True when the project
    /// may now be closed: saved, saved now, or No. A failed save raises its file error.
    bool AskSaveProject();

    /// Empties the data store and the window without asking: ClearData (tree, tabs, list
    /// and chart hidden, caption "Arbolux"), then the list's rows, the information memo
    /// and the page (size 0).
    void CloseProject();

    /// Opens the project file `path` in the window (OpenProject of the core with the
    /// window's steps). Any error empties the window through CloseProject, never asking,
    /// and shows "Error opening project <path>:" + LF + the message; a data file that
    /// cannot be read has been reported by its reader. After an open that left out
    /// sections, their names are shown once. True when the project was opened. Sets no
    /// name, caption or recent entry.
    bool OpenProject(const std::string& path, bool loadData);

    /// Opens a project file with its data under the hourglass: OpenProject, then
    /// ProjectDir := its directory, ProjectName := its name less the last four characters,
    /// the caption, and the path first in the recent list. True when it was opened.
    bool OpenProjectFile(const std::string& path);

    /// A recent project's item: FileClearExecute (stops on Cancel), then OpenProjectFile of
    /// `path` (the entry the item showed when it was chosen) and the legend's widths.
    void OpenRecentProject(const std::string& path);

private:
    TProjectWindow& Window;
    TDialogs& Dialogs;
};
