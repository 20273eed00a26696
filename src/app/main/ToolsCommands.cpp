#include "app/main/ToolsCommands.h"

#include "app/legend/LegendForm.h"
#include "app/main/MainActions.h"
#include "app/main/SelectRelativesCommand.h"

TToolsCommands::TToolsCommands(TLegendForm& legend) : Legend(legend) {}

void TToolsCommands::Attach(TMainActions& actions) {
    actions.Attach(actions.ToolsShowLegend, [this] { ToolsShowLegendExecute(); });
    if (SelectRelatives)
        actions.Attach(actions.ToolsSelectRelatives, [this] { ToolsSelectRelativesExecute(); });
}

void TToolsCommands::ToolsShowLegendExecute() {
    Legend.show();
}

void TToolsCommands::ToolsSelectRelativesExecute() {
    if (SelectRelatives) SelectRelatives->Execute();
}
