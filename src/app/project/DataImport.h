#pragma once

#include <string>

class TDialogs;
class TFileCommands;
class TMainActions;
class TProjectWindow;

/// Import datafile: a data file becomes a new, unnamed project, or takes the place of the
/// open project's data, the project being rebuilt on the new data.
class TDataImport {
public:
    TDataImport(TProjectWindow& window, TFileCommands& files, TDialogs& dialogs);

    /// Attaches Import datafile, refused while a data file is being read; the actions
    /// follow what it did.
    void Attach(TMainActions& actions);

    /// With a project open, "Replace data in current project ?" (with a note when it is
    /// not saved) must be answered OK. Then the open dialog (nothing has changed when it is
    /// cancelled) and the data file is read. Without a project the data become a new one
    /// ("Arbolux - NONAME", not saved). With one, the project is first saved to a temporary
    /// file in the program's private temporary directory (a failed save stops everything
    /// with its error), the project closed, the new data read and the project rebuilt on
    /// them from that file, keeping its name and directory; it is then not saved, and the
    /// temporary file is deleted. When the new data do not read, the project does not
    /// rebuild or anything else fails on the way (its message shown first), the old project is
    /// opened again from the temporary file with its own data, with its name, directory, saved flag
    /// and caption; when that fails too, the file is kept and the message says where. Finally the
    /// legend's widths.
    void FileImportExecute();

private:
    /// The open project as the import found it.
    struct TOldProject {
        std::string Name, Dir, Caption;
        bool Saved = true;
        std::string TempFile;
    };

    /// Opens the old project again from its temporary file.
    void Restore(const TOldProject& old);

    TProjectWindow& Window;
    TFileCommands& Files;
    TDialogs& Dialogs;
};
