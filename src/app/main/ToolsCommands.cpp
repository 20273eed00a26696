#include "app/main/ToolsCommands.h"

#include "app/main/MainActions.h"

TToolsCommands::TToolsCommands(TSelectDlgForm& selectDialog, TSelectRelativesSteps& steps)
    : SelectRelatives(selectDialog, steps) {}

void TToolsCommands::Attach(TMainActions& actions) {
    actions.Attach(actions.ToolsSelectRelatives, [this] { ToolsSelectRelativesExecute(); });
}

void TToolsCommands::ToolsSelectRelativesExecute() {
    SelectRelatives.Execute();
}
