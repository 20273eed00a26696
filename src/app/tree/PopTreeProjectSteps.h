#pragma once

#include "charts/ProjectWindowSteps.h"

class TPopTreeModel;
class TPopTreePanel;

/// The population tree's part of the project window steps: the reader's notices go to the
/// model, the whole tree is expanded on the panel, and selecting the root there runs the
/// panel's FocusedNodeChanged (PopTreeViewChange), which shows its population. The window's
/// project steps derive from it and add the steps of the list and the tab strip.
class TPopTreeProjectSteps : public TProjectWindowSteps {
public:
    TPopTreeProjectSteps(TPopTreeModel& model, TPopTreePanel& panel) : Model(model), Panel(panel) {}

    void NodeAboutToBeAdded(TPopNode* parent) override;
    void NodeAdded(TPopNode& node) override;
    void NodeChanged(TPopNode& node) override;
    void ExpandWholeTree() override;
    void SelectRootNode() override;

private:
    TPopTreeModel& Model;
    TPopTreePanel& Panel;
};
