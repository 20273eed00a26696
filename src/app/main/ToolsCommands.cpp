#include "app/main/ToolsCommands.h"

#include "app/legend/LegendForm.h"
#include "app/main/MainActions.h"

TToolsCommands::TToolsCommands(TLegendForm& legend) : Legend(legend) {}

void TToolsCommands::Attach(TMainActions& actions) {
    actions.Attach(actions.ToolsShowLegend, [this] { ToolsShowLegendExecute(); });
}

void TToolsCommands::ToolsShowLegendExecute() {
    Legend.show();
}
