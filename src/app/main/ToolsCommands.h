#pragma once

class TLegendForm;
class TMainActions;

/// The commands of the Tools category.
class TToolsCommands {
public:
    explicit TToolsCommands(TLegendForm& legend);

    /// Attaches the category's commands, each with the rule of its enabled state.
    void Attach(TMainActions& actions);

    /// "Show Legend": shows the legend window, modeless.
    void ToolsShowLegendExecute();

private:
    TLegendForm& Legend;
};
