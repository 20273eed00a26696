#pragma once

#include <cstdint>
#include <string>

class TAddSFparentsForm;
class TDialogs;
class TFileCommands;
class TImputeSFparentAllelesForm;
class TLegendForm;
class TMainActions;
class TPopCommands;
class TProjectWindow;
class TSelectRelativesCommand;

/// The commands of the Tools category.
class TToolsCommands {
public:
    explicit TToolsCommands(TLegendForm& legend);

    /// The Select Relatives command, which the window makes with the window steps of its tab
    /// strip; give it before Attach. Without it Select Relatives is not attached.
    void SetSelectRelatives(TSelectRelativesCommand* command) { SelectRelatives = command; }

    /// The population tree's commands, which make Create Subpop's population in the tree;
    /// give them before Attach. Without them Create Subpop is not attached.
    void SetPopCommands(TPopCommands* commands) { PopCommands = commands; }
    /// Makes the dialogs of the semi-founder tools once, as children of the window, which the
    /// tools empty and open the project in again through the file commands; give it before
    /// Attach. Without it neither tool is attached.
    void EnableSemiFounderTools(TDialogs& dialogs, TProjectWindow& window, TFileCommands& files);

    /// Attaches the category's commands, each with the rule of its enabled state.
    void Attach(TMainActions& actions);

    /// "Show Legend": shows the legend window, modeless.
    void ToolsShowLegendExecute();

    /// "Select Relatives" (TSelectRelativesCommand::Execute); nothing without the command.
    void ToolsSelectRelativesExecute();

    /// "Create Subpop" (TPopCommands::ToolsCreateSubpopExecute); nothing without them.
    void ToolsCreateSubpopExecute();
    /// "Add semifounder parents": nothing without individuals; a saved project with a
    /// semi-founder in its base population (AddSFparentsStart, else its message), the
    /// dialog with the proposed name (the data file's name with "_sfparents"), and on OK
    /// the tool.
    void ToolsAddSFparentsExecute();

    /// "Impute missing founder alleles": nothing without individuals; a saved project
    /// without semi-founders (ImputeSFparentAllelesStart, else its message), the dialog with
    /// the proposed name (the data file's name with "_imputed"), and on OK the tool.
    void ToolsImputeSFparentAllelesExecute();

private:
    /// Writes the new data file with a parent for every semi-founder, then opens the project
    /// again: on the new data when `import` is set and the file was written (the project
    /// then names it and is unsaved), otherwise from its own files. A failure before the
    /// data were replaced shows its message and leaves the project as it was.
    void AddSFparents(const std::string& path, bool import);

    /// Imputes the single-child founders, writes the new data file and its log, then opens
    /// the project again: on the imputed data when `import` is set and the file was written
    /// (the project then names it and is unsaved), otherwise from its own files.
    void ImputeSFparentAlleles(const std::string& path, const std::string& alleleText, uint8_t code,
                               bool import);

    /// Opens the project file ProjectDir + ProjectName + ProjectExt again (the file
    /// commands' OpenProject, which fills the tree, selects its root, lists the sections left
    /// out and closes a project that cannot be opened, with its message): with `loadData`
    /// from the project's own data file, otherwise on the data in memory into an empty
    /// population tree. Then the actions follow.
    void ReopenProject(bool loadData);
    /// Empties the population tree while the data stay: the list and the chart hidden, the
    /// view tabs and the tree cleared, every population freed (ClearPopulations).
    void EmptyPopulationTree();

    TLegendForm& Legend;
    TSelectRelativesCommand* SelectRelatives = nullptr;
    TPopCommands* PopCommands = nullptr;
    TDialogs* Dialogs = nullptr;
    TProjectWindow* Window = nullptr;
    TFileCommands* Files = nullptr;
    TAddSFparentsForm* AddSFparentsForm = nullptr;
    TImputeSFparentAllelesForm* ImputeSFparentAllelesForm = nullptr;
};
