// The recent-project list: its order, the File menu's items, and opening from them.

#include "FileCommandsFixture.h"
#include "NamedChild.h"
#include "app/legend/LegendForm.h"
#include "app/list/SelectDlgForm.h"
#include "app/project/RecentList.h"
#include "charts/ProjectOpen.h"
#include "common/RecordingSteps.h"

#include <QApplication>
#include <QMenu>
#include <QRadioButton>

namespace {

// Each case gives the list before, the path added and the list after. The list keeps five entries,
// puts the newest first, moves a repeated path to the front without duplicating it, and compares
// paths exactly, case included.
TEST(RecentList, AddToMRU) {
    struct Case {
        const char* name;
        TRecentList before;
        std::string path;
        TRecentList after;
    } cases[] = {
        {"into an empty list", {}, "/p/a.abx", {"/p/a.abx"}},
        {"a new path goes first",
         {"/p/a.abx", "/p/b.abx"},
         "/p/c.abx",
         {"/p/c.abx", "/p/a.abx", "/p/b.abx"}},
        {"the first entry stays", {"/p/a.abx", "/p/b.abx"}, "/p/a.abx", {"/p/a.abx", "/p/b.abx"}},
        {"entry 3 moves to the front",
         {"/p/0.abx", "/p/1.abx", "/p/2.abx", "/p/3.abx", "/p/4.abx"},
         "/p/3.abx",
         {"/p/3.abx", "/p/0.abx", "/p/1.abx", "/p/2.abx", "/p/4.abx"}},
        {"a sixth distinct project drops entry 4",
         {"/p/0.abx", "/p/1.abx", "/p/2.abx", "/p/3.abx", "/p/4.abx"},
         "/p/5.abx",
         {"/p/5.abx", "/p/0.abx", "/p/1.abx", "/p/2.abx", "/p/3.abx"}},
        {"a path at entry 4 comes first, pushed out as the oldest",
         {"/p/0.abx", "/p/1.abx", "/p/2.abx", "/p/3.abx", "/p/4.abx"},
         "/p/4.abx",
         {"/p/4.abx", "/p/0.abx", "/p/1.abx", "/p/2.abx", "/p/3.abx"}},
        {"compared exactly, case included", {"/p/A.abx"}, "/p/a.abx", {"/p/a.abx", "/p/A.abx"}},
    };
    for (const Case& c : cases) {
        TRecentList list = c.before;
        // AddToMRU changes the list it is given in place, so each case starts from a copy of its
        // "before" list.
        AddToMRU(list, c.path);
        EXPECT_EQ(list, c.after) << c.name;
    }
}

TEST(RecentList, ItemCaptions) {
    // "&1 " makes the slot's digit the menu accelerator.
    EXPECT_EQ(MRUItemCaption(1, "/p/a.abx"), "&1 /p/a.abx");
    // Each ampersand in the path is doubled so it is shown and not taken as an accelerator: "R&D"
    // becomes "R&&D" and "a&&b" becomes "a&&&&b".
    EXPECT_EQ(MRUItemCaption(5, "/p/R&D/a&&b.abx"), "&5 /p/R&&D/a&&&&b.abx");
    EXPECT_FALSE(HasRecentEntries({}));
    // One non-empty entry is enough, wherever it sits in the list.
    EXPECT_TRUE(HasRecentEntries({"", "", "/p/c.abx"}));
}

class RecentProjectsTest : public FileCommandsTest {
protected:
    /// What the File menu shows after MRUbreak: for each visible item its caption.
    std::vector<std::string> ShownItems() {
        // Emitting aboutToShow runs whatever the window connected to the menu opening. That brings
        // the recent items up to date before their visibility is read.
        emit NamedChild<QMenu>(*Form, "FileMenu").aboutToShow();
        std::vector<std::string> shown;
        for (const QAction* item : Probe(*Form).MRUItems())
            if (item->isVisible()) shown.push_back(item->text().toStdString());
        return shown;
    }
};

TEST_F(RecentProjectsTest, TheFileMenuShowsTheUsedEntries) {
    // With no entries, no item and no separator are shown.
    EXPECT_EQ(ShownItems(), std::vector<std::string>{});
    EXPECT_FALSE(Probe(*Form).MRUbreak()->isVisible());

    MRUList = {"/p/a.abx", "", "", "", ""};
    EXPECT_EQ(ShownItems(), std::vector<std::string>{"&1 /p/a.abx"});
    EXPECT_TRUE(Probe(*Form).MRUbreak()->isVisible());

    // Five entries fill every slot. A path with bytes outside ASCII passes through unchanged, and
    // only the ampersand is doubled.
    MRUList = {"/p/a.abx", "/p/R&D.abx", "/p/c.abx", "/p/d.abx", "/p/\xc3\xa9.abx"};
    EXPECT_EQ(ShownItems(),
              (std::vector<std::string>{"&1 /p/a.abx", "&2 /p/R&&D.abx", "&3 /p/c.abx",
                                        "&4 /p/d.abx", "&5 /p/\xc3\xa9.abx"}));
    EXPECT_TRUE(Probe(*Form).MRUbreak()->isVisible());

    // An entry keeps the number of its slot: the third slot shows "&3" even when the first two
    // slots are empty and hidden.
    MRUList = {"", "", "/p/c.abx", "", ""};
    EXPECT_EQ(ShownItems(), std::vector<std::string>{"&3 /p/c.abx"});
    EXPECT_TRUE(Probe(*Form).MRUItems()[2]->isVisible());
}

// Triggering the second slot opens that project with its data. It moves to the front and pushes
// the missing path down one place, and the wait cursor is gone when the open ends.
TEST_F(RecentProjectsTest, AnItemOpensItsProjectWithItsData) {
    MRUList = {"/p/gone.abx", Family(), "", "", ""};
    TRecordingSteps steps(&Probe(*Form).ProjectSteps());
    Probe(*Form).SetProjectSteps(&steps);
    ShownItems();
    Probe(*Form).MRUItems()[1]->trigger();
    EXPECT_EQ(ProjectName, "family");
    EXPECT_EQ(NodeTexts().size(), 4u);
    EXPECT_EQ(Form->windowTitle(), "Arbolux - family");
    EXPECT_EQ(MRUList[0], Family());
    EXPECT_EQ(MRUList[1], "/p/gone.abx");
    EXPECT_EQ(steps.Calls.back(), "CalcLegendWidths");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is gone";
    EXPECT_TRUE(Dialogs.Messages.empty());
}

// The selection dialog's first radio button starts with its default caption and takes the data's
// parent column name once the project is open. The legend widths go from zero to positive.
TEST_F(RecentProjectsTest, AnOpenedProjectReachesTheLegendAndTheDialogs) {
    const QRadioButton& firstLine =
        NamedChild<QRadioButton>(Probe(*Form).SelectDlg(), "ParentlineItem0");
    EXPECT_EQ(firstLine.text(), "Parent 1") << "before any data";
    EXPECT_EQ(Probe(*Form).LegendForm().Widths(), TLegendWidths{});
    MRUList = {Family(), "", "", "", ""};
    ShownItems();
    Probe(*Form).MRUItems()[0]->trigger();
    ASSERT_EQ(ProjectName, "family");
    EXPECT_EQ(firstLine.text(), "First parent") << "the data's parent columns";
    EXPECT_GT(Probe(*Form).LegendForm().Widths().LocusNameWidth, 0);
    EXPECT_GT(Probe(*Form).LegendForm().Widths().GroupNameWidth, 0);
}

// An entry whose file is missing raises one open error and leaves the recent list exactly as it
// was. The family project open before is closed all the same, along with its data and caption.
TEST_F(RecentProjectsTest, AnEntryWhoseFileHasGoneFailsAndStays) {
    const std::string gone = Dir.File("gone.abx");
    OpenFamily();
    MRUList = {Family(), gone, "", "", ""};
    const auto before = MRUList;
    ShownItems();
    Probe(*Form).MRUItems()[1]->trigger();
    EXPECT_EQ(Dialogs.Messages,
              std::vector<std::string>{OpenProjectErrorMessage(gone, "Cannot open file " + gone)});
    EXPECT_EQ(MRUList, before);
    EXPECT_TRUE(PopTree.Empty());
    EXPECT_EQ(IndivCount(), 0);
    EXPECT_EQ(Form->windowTitle(), "Arbolux");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Slot 3 holds an empty entry. Triggering it keeps the open project and asks no question.
TEST_F(RecentProjectsTest, AFreeEntryOpensNothing) {
    OpenFamily();
    MRUList = {Family(), "", "", "", ""};
    Probe(*Form).MRUItems()[3]->trigger(); // hidden, but its action can still be triggered
    EXPECT_EQ(ProjectName, "family");
    EXPECT_TRUE(Dialogs.Questions.empty());
}

TEST_F(RecentProjectsTest, TheOpenShowsTheHourglassUntilItEnds) {
    // The step recorder is extended to sample the override cursor in SelectRootNode, a step that
    // runs while the open is still in progress.
    class TCursorSteps : public TRecordingSteps {
    public:
        using TRecordingSteps::TRecordingSteps;
        void SelectRootNode() override {
            const QCursor* cursor = QApplication::overrideCursor();
            Busy = cursor && cursor->shape() == Qt::WaitCursor;
            TRecordingSteps::SelectRootNode();
        }
        bool Busy = false;
    } steps(&Probe(*Form).ProjectSteps());
    Probe(*Form).SetProjectSteps(&steps);
    // Busy proves the wait cursor was set during the open. The next check proves it was removed
    // afterwards.
    EXPECT_TRUE(Files().OpenProjectFile(Family()));
    EXPECT_TRUE(steps.Busy);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(RecentProjectsTest, OpenProjectShowsTheProjectFilesAndMeasuresTheLegendAlsoWhenCancelled) {
    TRecordingSteps steps(&Probe(*Form).ProjectSteps());
    Probe(*Form).SetProjectSteps(&steps);
    // An empty file name stands for a cancelled dialog. The legend is still measured, and it is
    // the only step recorded.
    Dialogs.SetNextFileName("");
    Actions().FileOpen->trigger();
    ASSERT_EQ(Dialogs.OpenRequests.size(), 1u);
    EXPECT_EQ(Dialogs.OpenRequests[0].FileName, "");
    EXPECT_EQ(Dialogs.OpenRequests[0].Filter, "Arbolux projects (*.abx)|*.abx");
    EXPECT_EQ(steps.Calls, std::vector<std::string>{"CalcLegendWidths"});

    Dialogs.SetNextFileName(Family());
    Actions().FileOpen->trigger();
    EXPECT_EQ(ProjectName, "family");
    EXPECT_EQ(MRUList[0], Family());
    EXPECT_EQ(steps.Calls.back(), "CalcLegendWidths");
}

// The project path is given as a command-line argument. Only showing the form opens it, and the
// open runs through all the steps from parent captions to legend widths.
TEST_F(RecentProjectsTest, TheProjectOnTheCommandLineIsOpenedAtTheFirstShowing) {
    TMainForm& form = MakeForm({Family()});
    TRecordingSteps steps(&Probe(form).ProjectSteps());
    Probe(form).SetProjectSteps(&steps);
    form.show();
    EXPECT_EQ(ProjectName, "family");
    EXPECT_EQ(MRUList[0], Family());
    ASSERT_FALSE(steps.Calls.empty());
    EXPECT_EQ(steps.Calls.front(), "SetParentCaptions");
    EXPECT_EQ(steps.Calls.back(), "CalcLegendWidths");
    // The steps are a local of this test, so the form is unhooked from them before the test ends.
    Probe(form).SetProjectSteps(nullptr);
}

} // namespace
