#pragma once

#include "app/main/SelectRelativesCommand.h"

class TMainActions;
class TSelectDlgForm;

/// The commands of the Tools category.
class TToolsCommands {
public:
    TToolsCommands(TSelectDlgForm& selectDialog, TSelectRelativesSteps& steps);

    /// Attaches the category's commands, each with the rule of its enabled state.
    void Attach(TMainActions& actions);

    /// Select Relatives (TSelectRelativesCommand).
    void ToolsSelectRelativesExecute();

private:
    TSelectRelativesCommand SelectRelatives;
};
