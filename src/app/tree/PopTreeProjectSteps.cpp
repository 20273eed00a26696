/*
 * Forwards the project reader's tree notices to the model and its expand and select steps to the
 * panel; selecting the root goes through SelectNode, so it becomes selected and current.
 */
#include "app/tree/PopTreeProjectSteps.h"

#include "app/tree/PopTreeModel.h"
#include "app/tree/PopTreePanel.h"
#include "charts/Populations.h"

void TPopTreeProjectSteps::NodeAboutToBeAdded(TPopNode* parent) {
    Model.NodeAboutToBeAdded(parent);
}

void TPopTreeProjectSteps::NodeAdded(TPopNode& node) {
    Model.NodeAdded(node);
}

void TPopTreeProjectSteps::NodeChanged(TPopNode& node) {
    Model.NodeChanged(&node);
}

void TPopTreeProjectSteps::ExpandWholeTree() {
    Panel.ExpandAll();
}

void TPopTreeProjectSteps::SelectRootNode() {
    Panel.SelectNode(PopTree.Root());
}
