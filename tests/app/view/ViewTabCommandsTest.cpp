#include "app/view/ViewTabCommands.h"

#include "DemoPageFixture.h"
#include "FakeDialogs.h"
#include "RecordingViewWindow.h"
#include "app/main/MainActions.h"
#include "app/view/ViewToolsCommands.h"

#include <QTabBar>
#include <QTest>

// The view commands of the Tools category and the view-tab menu on the demo through a
// recording window: the rules of their actions, and the tab strip that outlives them. The
// commands themselves are driven on the main window (ViewCommandsWindowTest.cpp).

namespace {

/// An editor of view options that changes nothing.
class TNoChangeEditor : public TViewOptionsEditor {
public:
    bool EditViewOptions(TViewOptions&) override { return false; }
};

class ViewTabCommandsTest : public DemoPageTest {
protected:
    void SetUp() override {
        DemoPageTest::SetUp();
        CurrentViewPop = Base;
        for (const char* name : {"View1", "View3"}) {
            Base->AddView(name, false);
            Base->Views.back()->Recalculate();
        }
        ShowTab(2);
        ProjectSaved = true;
    }
    void TearDown() override {
        CopiedViewOptions.reset();
        DemoPageTest::TearDown();
    }

    /// The tabs of CurrentViewPop with tab `index` shown, its chart drawn.
    void ShowTab(int index) {
        Window.FillTabs();
        Window.ShowTab(index);
        Window.DrawCurrentView();
        Window.Calls.clear();
    }
    /// A tab strip on screen with the window's tabs.
    void ShowTabBar(QTabBar& bar) const {
        for (const std::string& caption : Window.Tabs)
            bar.addTab(QString::fromStdString(caption));
        bar.resize(600, 30);
        bar.show();
    }

    TFakeDialogs Dialogs;
    TRecordingViewWindow Window{Dialogs};
    TNoChangeEditor Editor;
    TViewTabCommands Tabs{Dialogs, Window};
    TViewToolsCommands Tools{Window, &Editor};
};

TEST_F(ViewTabCommandsTest, TheActionsAndTheirRules) {
    QWidget owner;
    TMainActions actions(&owner, Dialogs);
    TViewToolsCommands noEditor(Window, nullptr);
    noEditor.Attach(actions);
    EXPECT_TRUE(actions.Attached(actions.ToolsCreateView));
    EXPECT_FALSE(actions.Attached(actions.ToolsViewOptions)) << "no dialog installed";
    Tools.Attach(actions);
    Tabs.Attach(actions);
    struct Case {
        int tab;
        bool copied;
        bool options, rename, paste;
    } cases[] = {
        {0, false, false, false, false}, {0, true, false, false, false},
        {1, true, true, false, false},   {2, false, true, true, false},
        {3, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tab) + (c.copied ? " copied" : ""));
        if (c.copied)
            CopiedViewOptions = std::make_unique<TViewOptions>(Base->Views[0]->Options);
        else
            CopiedViewOptions.reset();
        TActionState state;
        state.CurrentPop = Base;
        state.TabIndex = c.tab;
        actions.UpdateActions(state);
        EXPECT_TRUE(actions.ToolsCreateView->isEnabled());
        EXPECT_EQ(actions.ToolsViewOptions->isEnabled(), c.options);
        for (QAction* action :
             {actions.ViewTabRename, actions.ViewTabDelete, actions.ViewTabCopyOptions})
            EXPECT_EQ(action->isEnabled(), c.rename) << action->objectName().toStdString();
        EXPECT_EQ(actions.ViewTabPasteOptions->isEnabled(), c.paste);
    }
    TActionState none;
    actions.UpdateActions(none);
    EXPECT_FALSE(actions.ToolsCreateView->isEnabled());
}

// Commands that are gone leave the tab strip they watched.
TEST_F(ViewTabCommandsTest, TheTabStripOutlivesItsCommands) {
    QTabBar bar;
    ShowTabBar(bar);
    bar.setCurrentIndex(2);
    { TViewTabCommands(Dialogs, Window).WatchTabBar(&bar); }
    QTest::mouseClick(&bar, Qt::RightButton, {}, bar.tabRect(2).center());
    EXPECT_TRUE(Window.Calls.empty());
}

} // namespace
