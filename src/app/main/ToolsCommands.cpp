#include "app/main/ToolsCommands.h"

#include "app/legend/LegendForm.h"
#include "app/main/MainActions.h"
#include "app/main/SelectRelativesCommand.h"
#include "app/tree/PopCommands.h"

TToolsCommands::TToolsCommands(TLegendForm& legend) : Legend(legend) {}

void TToolsCommands::Attach(TMainActions& actions) {
    actions.Attach(actions.ToolsShowLegend, [this] { ToolsShowLegendExecute(); });
    if (SelectRelatives)
        actions.Attach(actions.ToolsSelectRelatives, [this] { ToolsSelectRelativesExecute(); });
    if (PopCommands)
        actions.Attach(actions.ToolsCreateSubpop, [this] { ToolsCreateSubpopExecute(); });
}

void TToolsCommands::ToolsShowLegendExecute() {
    Legend.show();
}

void TToolsCommands::ToolsSelectRelativesExecute() {
    if (SelectRelatives) SelectRelatives->Execute();
}

void TToolsCommands::ToolsCreateSubpopExecute() {
    if (PopCommands) PopCommands->ToolsCreateSubpopExecute();
}
