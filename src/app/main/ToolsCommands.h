#pragma once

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

    /// Attaches the category's commands, each with the rule of its enabled state.
    void Attach(TMainActions& actions);

    /// "Show Legend": shows the legend window, modeless.
    void ToolsShowLegendExecute();

    /// "Select Relatives" (TSelectRelativesCommand::Execute); nothing without the command.
    void ToolsSelectRelativesExecute();

    /// "Create Subpop" (TPopCommands::ToolsCreateSubpopExecute); nothing without them.
    void ToolsCreateSubpopExecute();

private:
    TLegendForm& Legend;
    TSelectRelativesCommand* SelectRelatives = nullptr;
    TPopCommands* PopCommands = nullptr;
};
