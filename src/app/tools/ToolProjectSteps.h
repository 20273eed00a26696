#pragma once

#include <functional>
#include <string>

class TMainForm;

/// The project steps the tools that write a new data file take around their work.
struct TToolProjectSteps {
    /// The program's private temporary directory, ending in "/".
    std::function<std::string()> PrivateTempDir;
    /// Opens the project file ProjectDir + ProjectName + ProjectExt again: with `loadData`
    /// from the project's own data file, otherwise on the data in memory into an empty
    /// population tree. Shows its own failures (a project that cannot be opened is closed).
    std::function<void(bool loadData)> ReopenProject;
    /// Empties the population tree while the data stay: the list and the chart hidden, the
    /// view tabs and the tree cleared, every population freed (ClearPopulations).
    std::function<void()> EmptyPopulationTree;
};

/// The steps on the main window: the program's private temporary directory under TempDir,
/// the file commands' OpenProject (which fills the tree and selects its root, lists the
/// sections left out, and closes a project that cannot be opened, with its message), the
/// window's own steps to empty the tree.
TToolProjectSteps MainWindowToolSteps(TMainForm& form);
