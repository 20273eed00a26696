/*
 * Drives the view commands through the real main window's actions on the demo imported through the
 * File menu, checking tabs, the current view, the chart redraw and ProjectSaved. Trigger refreshes
 * the actions, requires the one given to be enabled, fires it and settles the window. Dialogs are
 * answered from a zero timer that runs inside their modal loop. The suite is instantiated once,
 * with the parameter 600.
 */
#include "ChartWindowFixture.h"
#include "platform/qt/QtFont.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

// The view commands driven through their actions on the real main window, with the demo
// imported through the File menu.

namespace {

class ViewCommandsWindowTest : public ChartWindowTest {
protected:
    // Actions are refreshed first so the enabled check reflects the state the previous step left.
    void Trigger(QAction* action) {
        Form->UpdateActions();
        ASSERT_TRUE(action->isEnabled()) << action->objectName().toStdString();
        action->trigger();
        Settle();
    }
    // StoredText turns the Qt caption into the form view names are stored in.
    std::string TabCaption(int index) const { return StoredText(Tabs().tabText(index)); }
};

TEST_P(ViewCommandsWindowTest, CreateViewAddsATabShowsItAndDeleteTakesItAway) {
    ImportDemo();
    // Tab 0 is the list and tab 1 the overview.
    ASSERT_EQ(Tabs().count(), 2);
    EXPECT_FALSE(Form->Actions().ViewTabDelete->isEnabled()) << "the overview stays";

    Trigger(Form->Actions().ToolsCreateView);
    ASSERT_EQ(Pop().Views.size(), 2u);
    EXPECT_EQ(Tabs().count(), 3);
    // Tab index is view index plus one: view 1 is shown on tab 2.
    EXPECT_EQ(Tabs().currentIndex(), 2);
    EXPECT_EQ(Pop().CurrentView, 1);
    EXPECT_EQ(TabCaption(2), Pop().Views[1]->Name);
    // A new pointer shows the chart was drawn again.
    EXPECT_NE(ShownView().ChartMetafile, nullptr) << "the new view is drawn";
    EXPECT_FALSE(ProjectSaved);

    Trigger(Form->Actions().ViewTabDelete);
    EXPECT_EQ(Pop().Views.size(), 1u);
    EXPECT_EQ(Tabs().count(), 2);
    // Deleting the only user view returns to the overview tab.
    EXPECT_EQ(Tabs().currentIndex(), 1);
}

TEST_P(ViewCommandsWindowTest, ViewOptionsEditsTheShownViewAndDrawsItAgain) {
    ImportDemo();
    Trigger(Form->Actions().ToolsCreateView);
    const auto before = ShownView().ChartMetafile;
    // The view must not already show markers, or the change could not be seen.
    ASSERT_NE(ShownView().Options.IndivContents, icMarkers);

    bool shown = false;
    QTimer::singleShot(0, Form.get(), [&] {
        auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!form || form->objectName() != "OptionsForm") return;
        shown = true;
        NamedChild<QRadioButton>(*form, "MarkRbtn").click();
        NamedChild<QPushButton>(*form, "OKbtn").click();
    });
    Trigger(Form->Actions().ToolsViewOptions);
    ASSERT_TRUE(shown);
    EXPECT_EQ(ShownView().Options.IndivContents, icMarkers);
    EXPECT_NE(ShownView().ChartMetafile, before) << "drawn again";
    EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_P(ViewCommandsWindowTest, TheOptionsDialogTakesCommaNumbersAndKeepsAnOutOfRangeOneOpen) {
    ImportDemo();
    // The overview tab is shown here; the command does nothing there, not even a message.
    Trigger(Form->Actions().ToolsViewOptions);
    EXPECT_TRUE(Dialogs.Messages.empty()) << "the overview: nothing";
    Trigger(Form->Actions().ToolsCreateView);
    // Set so the test can see whether the rejected edit marks the project unsaved.
    ProjectSaved = true;
    const auto before = ShownView().ChartMetafile;

    // Out of range: the message, the dialog stays open on its page; Cancel changes nothing.
    bool stayed = false;
    QTimer::singleShot(0, Form.get(), [&] {
        auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!form || form->objectName() != "OptionsForm") return;
        QLineEdit& size = NamedChild<QLineEdit>(*form, "CrossSizeEd");
        // 1000 is outside the range the crossing size accepts.
        size.setText("1000");
        NamedChild<QPushButton>(*form, "OKbtn").click();
        stayed = form->isVisible();
        // The bad value is left selected for correction.
        EXPECT_EQ(size.selectedText(), "1000");
        // Cancel after the error keeps the view and ProjectSaved as they were.
        NamedChild<QPushButton>(*form, "Cancelbtn").click();
    });
    Trigger(Form->Actions().ToolsViewOptions);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(Dialogs.Messages,
              std::vector<std::string>{"Error in Other options:\nNumber out of range"});
    EXPECT_EQ(ShownView().ChartMetafile, before);
    EXPECT_TRUE(ProjectSaved);

    // "4,5" is read with either decimal separator and stored in hundredths of a millimetre.
    QTimer::singleShot(0, Form.get(), [&] {
        auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!form || form->objectName() != "OptionsForm") return;
        NamedChild<QLineEdit>(*form, "CrossSizeEd").setText("4,5");
        NamedChild<QPushButton>(*form, "OKbtn").click();
    });
    Trigger(Form->Actions().ToolsViewOptions);
    // 4,5 is 4.5 mm, stored as 450 hundredths.
    EXPECT_EQ(ShownView().Options.CrossSizeMM, 450);
    EXPECT_NE(ShownView().ChartMetafile, before) << "drawn again";
    EXPECT_FALSE(ProjectSaved);
}

TEST_P(ViewCommandsWindowTest, CopiedOptionsPasteIntoAnotherViewOfTheTabMenu) {
    ImportDemo();
    Trigger(Form->Actions().ToolsCreateView);
    // Set directly on the shown view so the copy carries a value a new view lacks.
    ShownView().Options.GenerDist = 7;
    Trigger(Form->Actions().ViewTabCopyOptions);
    Trigger(Form->Actions().ToolsCreateView);
    // The third view, shown on tab 3.
    ASSERT_EQ(Pop().CurrentView, 2);
    ASSERT_NE(ShownView().Options.GenerDist, 7);
    Trigger(Form->Actions().ViewTabPasteOptions);
    EXPECT_EQ(ShownView().Options.GenerDist, 7);
    // The list, the overview and two user views.
    EXPECT_EQ(Tabs().count(), 4);
}

// One instantiation; the tests above do not read the parameter themselves.
INSTANTIATE_TEST_SUITE_P(Printer, ViewCommandsWindowTest, ::testing::Values(600));

} // namespace
