#pragma once

#include <string>

// The names the file commands give project files, their projects and the window, and the
// texts they ask with: rules without a window.

/// The filter of the project file dialogs: one entry for the project files,
/// "Arbolux projects (*.abx)|*.abx".
std::string ProjectFileFilter();

/// The project name of a project file name (no directory): the name less its last four
/// characters, which are ProjectExt for the files this program writes; "" (an unnamed
/// project) for a name of four characters or fewer.
std::string ProjectNameOfFile(const std::string& fileName);

/// `name` with ProjectExt appended unless its extension, upper-cased, is ".ABX".
std::string WithProjectExt(const std::string& name);

/// The file name Save As proposes: the project's name when it has one, else the data
/// file's name, with ProjectExt appended by WithProjectExt; "" when both are empty. So a
/// project p proposes "p.abx" and a data file d.txt "d.abx".
std::string ProposedProjectFileName(const std::string& projectName, const std::string& dataName);

/// Where a project saved under the name chosen in the save dialog goes.
struct TProjectFileChoice {
    std::string Dir;  ///< the chosen file's directory, ending in "/" (or "")
    std::string Name; ///< the project name
    /// The file written: Dir + Name + ProjectExt. "q.ABX" is written as "q.abx", "q.txt" as
    /// "q.txt.abx" with the project name "q.txt".
    std::string Path() const;
};
TProjectFileChoice ProjectFileChoice(const std::string& chosen);

/// "Arbolux - " + the project name: the caption of an opened or saved project.
std::string ProjectCaption(const std::string& projectName);
/// The caption of a new project made by importing a data file.
extern const std::string UnnamedProjectCaption;

/// The confirmation of an import into the open project, with the note on unsaved changes
/// when it is not saved.
std::string ReplaceDataQuestion(bool projectSaved);

/// The message when the project that an import closed could not be opened again from its
/// temporary file at `path`, which is kept.
std::string ProjectNotRestoredMessage(const std::string& path);
