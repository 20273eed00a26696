#pragma once

#include "app/tools/ToolProjectSteps.h"

#include <cstdint>
#include <string>

class QWidget;
class TAddSFparentsForm;
class TDialogs;
class TImputeSFparentAllelesForm;
class TLegendForm;
class TMainActions;
class TPopCommands;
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
    /// Makes the dialogs of the semi-founder tools once, as children of `parent`, with the
    /// project steps they take; give it before Attach. Without it neither tool is
    /// attached.
    void EnableSemiFounderTools(TDialogs& dialogs, QWidget* parent, TToolProjectSteps steps);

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

    TLegendForm& Legend;
    TSelectRelativesCommand* SelectRelatives = nullptr;
    TPopCommands* PopCommands = nullptr;
    TDialogs* Dialogs = nullptr;
    TAddSFparentsForm* AddSFparentsForm = nullptr;
    TImputeSFparentAllelesForm* ImputeSFparentAllelesForm = nullptr;
    TToolProjectSteps ProjectSteps;
};
