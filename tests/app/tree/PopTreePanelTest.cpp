/*
 * Each test starts from the tree SetUp builds on a pedigree, drives the view through the fixture's
 * click helpers or TPopTreePanel calls, and then checks four things. These are the selected node
 * texts, listed in tree order, the focused node, the signals caught with QSignalSpy, and
 * CurrentViewPop, which follows the focused node.
 */
#include "PopTreeFixture.h"

#include <QSignalSpy>
#include <QTest>

// The tree on screen: the mouse rule of a multiple selection, the order of selection, the
// popup's point, and a selected node made visible.

namespace {

// In pre-order the fixture tree is Pop, P1, P11, P2, P3, and P11 is the only grandchild. The Shift
// and deletion cases below depend on this order and nesting.
class PopTreePanelTest : public PopTreeTest {
protected:
    /// Pop with P1 (P11), P2 and P3.
    void SetUp() override {
        StartOnPedigree();
        AddPop("Pop", "P1", {"A", "B", "D"});
        AddPop("P1", "P11", {"D"});
        AddPop("Pop", "P2", {"C", "E"});
        AddPop("Pop", "P3", {"Q"});
    }

    // The visual rect is in viewport coordinates, so it is mapped to global through the viewport.
    // The result is the screen point that a right press at the row's centre carries in
    // PopupRequested.
    QPoint GlobalCentre(const std::string& text) {
        return View().viewport()->mapToGlobal(
            View().visualRect(Model->IndexOf(NodeNamed(text))).center());
    }
};

TEST_F(PopTreePanelTest, TheViewOverTheModel) {
    const QTreeView& view = View();
    EXPECT_EQ(view.objectName(), "PopTreeView");
    EXPECT_EQ(view.model(), Model.get());
    EXPECT_EQ(view.selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(view.indentation(), 19);
    EXPECT_TRUE(view.isHeaderHidden());
    EXPECT_EQ(view.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(view.palette().color(QPalette::Inactive, QPalette::Highlight),
              view.palette().color(QPalette::Active, QPalette::Highlight));
}

TEST_F(PopTreePanelTest, MousePressesOnAMultipleSelection) {
    struct Case {
        const char* name;
        std::vector<std::string> before; ///< selected by clicks, the last one focused
        std::string clicked;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        std::vector<std::string> selected;
        std::string focused;
    };
    // A right or plain left press on a node already selected keeps the whole selection and only
    // moves focus, while a press on any other node selects just that node. Ctrl toggles one node
    // and focuses it even when it goes off, so in "Ctrl deselects" P2 is focused but unselected.
    // Shift takes the tree-order range from the focused node: P11 to P3 gives P11, P2, P3.
    const Case cases[] = {
        {"right on a selected node",
         {"P1", "P2", "P3"},
         "P1",
         Qt::RightButton,
         Qt::NoModifier,
         {"P1", "P2", "P3"},
         "P1"},
        {"right on another node",
         {"P1", "P2"},
         "P3",
         Qt::RightButton,
         Qt::NoModifier,
         {"P3"},
         "P3"},
        {"left on a selected node",
         {"P1", "P3", "P11"},
         "P3",
         Qt::LeftButton,
         Qt::NoModifier,
         {"P1", "P11", "P3"},
         "P3"},
        {"left on another node", {"P1", "P3"}, "P2", Qt::LeftButton, Qt::NoModifier, {"P2"}, "P2"},
        {"left on the only selected node",
         {"P2"},
         "P2",
         Qt::LeftButton,
         Qt::NoModifier,
         {"P2"},
         "P2"},
        {"Ctrl deselects",
         {"P1", "P2", "P3"},
         "P2",
         Qt::LeftButton,
         Qt::ControlModifier,
         {"P1", "P3"},
         "P2"},
        {"Ctrl adds", {"P1"}, "P3", Qt::LeftButton, Qt::ControlModifier, {"P1", "P3"}, "P3"},
        {"Shift selects a range",
         {"P11"},
         "P3",
         Qt::LeftButton,
         Qt::ShiftModifier,
         {"P11", "P2", "P3"},
         "P3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClickSelect(c.before);
        // This checks the precondition the table relies on: the last setup click holds the focus,
        // so before.back() is where a Shift range starts.
        ASSERT_EQ(FocusedText(), c.before.back());
        // The spy is created after the setup clicks, so only the press under test is counted.
        QSignalSpy popup(Panel.get(), &TPopTreePanel::PopupRequested);
        const QPoint point = GlobalCentre(c.clicked);
        Click(c.clicked, c.button, c.modifiers);
        EXPECT_EQ(SelectedTexts(), c.selected);
        EXPECT_EQ(FocusedText(), c.focused);
        // Only a right press asks for the popup, and exactly once; the first signal argument is
        // the global point of the press.
        ASSERT_EQ(popup.count(), c.button == Qt::RightButton ? 1 : 0);
        if (c.button == Qt::RightButton) {
            EXPECT_EQ(popup[0][0].toPoint(), point);
        }
        EXPECT_EQ(CurrentViewPop, &PopNamed(c.focused)) << "the focused node is shown";
    }
}

TEST_F(PopTreePanelTest, APressOnNoNodeChangesNothing) {
    ClickSelect({"P1", "P2"});
    QSignalSpy popup(Panel.get(), &TPopTreePanel::PopupRequested);
    // This point is 5 pixels above the viewport's bottom, below the last of the five rows, and the
    // next line proves no node is there.
    const QPoint below(20, View().viewport()->height() - 5);
    ASSERT_FALSE(View().indexAt(below).isValid());
    QTest::mouseClick(View().viewport(), Qt::LeftButton, Qt::NoModifier, below);
    QTest::mouseClick(View().viewport(), Qt::RightButton, Qt::NoModifier, below);
    EXPECT_EQ(SelectedTexts(), (std::vector<std::string>{"P1", "P2"}));
    EXPECT_EQ(FocusedText(), "P2");
    ASSERT_EQ(popup.count(), 1) << "the menu opens anywhere in the tree";
    EXPECT_EQ(popup[0][0].toPoint(), View().viewport()->mapToGlobal(below));
}

TEST_F(PopTreePanelTest, TheOrderInWhichNodesBecameSelected) {
    // SelectionOrder gives the nodes in the order they became selected, whereas SelectedTexts
    // lists them in tree order.
    auto order = [&] {
        std::vector<std::string> texts;
        for (const TPopNode* node : Panel->SelectionOrder())
            texts.push_back(node->Text);
        return texts;
    };
    ClickSelect({"P3", "P1", "P11"});
    EXPECT_EQ(order(), (std::vector<std::string>{"P3", "P1", "P11"}));
    EXPECT_EQ(SelectedTexts(), (std::vector<std::string>{"P1", "P11", "P3"})) << "tree order";
    Click("P3", Qt::LeftButton, Qt::ControlModifier); // off and on again: now the last
    Click("P3", Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(order(), (std::vector<std::string>{"P1", "P11", "P3"}));
    // A plain click starts over with P2 and Ctrl adds P11. Shift then spans from P11 to P3 in tree
    // order, which takes in P2 again.
    Click("P2");
    Click("P11", Qt::LeftButton, Qt::ControlModifier);
    Click("P3", Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(SelectedTexts(), (std::vector<std::string>{"P11", "P2", "P3"}));
    // Deleted nodes leave the order.
    ClickSelect({"P11", "P3", "P1"});
    // P11 is a child of P1, so deleting P1 removes both and leaves P3 alone in the order.
    Model->DeleteNode(NodeNamed("P1"));
    EXPECT_EQ(order(), std::vector<std::string>{"P3"});
}

TEST_F(PopTreePanelTest, ASelectedNodeIsMadeVisible) {
    AddPop("P11", "P111", {"D"});
    // With everything collapsed, P111 sits three closed levels down, so SelectNode has to expand
    // Pop, P1 and P11 and bring the row into the viewport.
    View().collapseAll();
    Panel->SelectNode(NodeNamed("P111"));
    EXPECT_EQ(SelectedTexts(), std::vector<std::string>{"P111"});
    EXPECT_EQ(FocusedText(), "P111");
    for (const char* text : {"Pop", "P1", "P11"})
        EXPECT_TRUE(View().isExpanded(Model->IndexOf(NodeNamed(text)))) << text;
    EXPECT_TRUE(
        View().viewport()->rect().contains(View().visualRect(Model->IndexOf(NodeNamed("P111")))));
    EXPECT_EQ(CurrentViewPop, &PopNamed("P111"));
}

TEST_F(PopTreePanelTest, AnEmptiedSelectionSelectsTheShownPopulationAgain) {
    Click("P2");
    QSignalSpy emptied(Panel.get(), &TPopTreePanel::SelectionEmptied);
    // Ctrl on the only selected node empties the selection. The panel signals this once, and the
    // shown population's node, P2, comes back selected and focused.
    Click("P2", Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(emptied.count(), 1);
    EXPECT_EQ(SelectedTexts(), std::vector<std::string>{"P2"});
    EXPECT_EQ(FocusedText(), "P2");
    EXPECT_EQ(CurrentViewPop, &PopNamed("P2"));
}

TEST_F(PopTreePanelTest, QuietWhileACommandChoosesTheNodeItself) {
    Click("P2");
    QSignalSpy focused(Panel.get(), &TPopTreePanel::FocusedNodeChanged);
    {
        // While this guard lives, SelectNode changes the selection without emitting
        // FocusedNodeChanged, so CurrentViewPop stays on P2. Once the scope ends, the next
        // SelectNode signals once and moves CurrentViewPop.
        TPopTreePanel::TQuiet quiet(*Panel);
        Panel->SelectNode(NodeNamed("P3"));
    }
    EXPECT_EQ(focused.count(), 0);
    EXPECT_EQ(CurrentViewPop, &PopNamed("P2"));
    Panel->SelectNode(NodeNamed("P1"));
    EXPECT_EQ(focused.count(), 1);
    EXPECT_EQ(CurrentViewPop, &PopNamed("P1"));
}

} // namespace
