#pragma once

#include <functional>
#include <string>

class TDialogs;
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
    /// view tabs and the tree widget cleared, every population freed (ClearPopulations).
    std::function<void()> EmptyPopulationTree;
};

/// The steps on the main window with the core's project reader: the temporary directory
/// TempDir, OpenProject with messages through `dialogs` (a failed open closes the project
/// through the window's file commands), the window's own steps to empty the tree.
TToolProjectSteps MainWindowToolSteps(TMainForm& form, TDialogs& dialogs);
