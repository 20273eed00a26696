/*
 * Tests the Select Relatives command on a small built population, with a recording window standing
 * in for the main window. `Run` answers the command's dialog from a zero-delay timer. The test
 * then checks the window calls made, the resulting selection, the lines added to the population's
 * selection script, and that replaying the script on a copy gives the same selection. A run that
 * completes makes the calls Changing, Keep 1, Change, Keep 0 in that order. When there is no
 * current individual, no current view population, or the dialog is cancelled, only Changing is
 * recorded. The last test hooks the window calls to a real list view.
 */
#include "app/list/SelectRelativesCommand.h"

#include "FakeDialogs.h"
#include "NamedChild.h"
#include "SelectRelativesChecks.h"
#include "app/list/GenerationBox.h"
#include "app/list/IndivList.h"
#include "app/list/IndivListModel.h"
#include "app/list/IndivListView.h"
#include "app/list/SelectDlgForm.h"
#include "app/list/SelectRelativesWindow.h"
#include "charts/PopulationFixture.h"

#include <functional>
#include <memory>

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

/// The window around the command, recording its calls; each may also do something.
class TRecordingWindow : public TSelectRelativesWindow {
public:
    // Each override records its call first and then runs the optional hook. This lets a test
    // attach real list behaviour without losing the call log.
    void MainTabctrlChanging() override {
        Calls.push_back("Changing");
        if (OnChanging) OnChanging();
    }
    void KeepListVisible(bool keep) override {
        Calls.push_back(keep ? "Keep 1" : "Keep 0");
        if (OnKeep) OnKeep(keep);
    }
    void MainTabctrlChange() override {
        Calls.push_back("Change");
        if (OnChange) OnChange();
    }

    std::vector<std::string> Calls;
    std::function<void()> OnChanging, OnChange;
    std::function<void(bool)> OnKeep;
};

const std::vector<std::string> AllSteps = {"Changing", "Keep 1", "Change", "Keep 0"};

class SelectRelativesCommandTest : public TPopulationFixture {
protected:
    // The population is published through `CurrentViewPop`. `TearDown` resets it so that no later
    // test sees this population through it.
    void SetUp() override {
        TPopulationFixture::SetUp();
        Pop = &BuildBase(FamilyRows());
        CurrentViewPop = Pop;
    }
    void TearDown() override {
        CurrentViewPop = nullptr;
        TPopulationFixture::TearDown();
    }

    /// Runs the command; `answer` fills in the shown dialog and closes it. Returns whether
    /// the dialog was shown.
    bool Run(const std::function<void()>& answer) {
        bool shown = false;
        // When the command returns without showing the dialog, the timer is still pending.
        // Processing events then runs the answer, which leaves `shown` false.
        QTimer::singleShot(0, &Dialog, [&] {
            shown = Dialog.isVisible();
            answer();
        });
        Command.Execute();
        if (!shown) QCoreApplication::processEvents(); // the answer runs without a dialog
        return shown;
    }
    /// An answer that sets the values and presses OK.
    std::function<void()> Answer(const TSelectValues& values) {
        return [this, values] { FillSelectDialog(Dialog, values); };
    }

    /// The selection that replaying the population's selection script gives on a copy.
    std::vector<std::string> Replayed() const {
        TViewPop copy;
        // The copy holds the same individuals as `Pop`, so the script's lines apply to it as they
        // do to the original. `Apply` must report success.
        copy.AddVPInds(Pop->VPInd);
        EXPECT_TRUE(Pop->SelScript.Apply(copy));
        return Selected(copy);
    }

    TViewPop* Pop = nullptr;
    TFakeDialogs Dialogs;
    // `Dialog` and `Window` are declared before `Command`, which takes both by reference, so they
    // are constructed before it.
    TSelectDlgForm Dialog{Dialogs, nullptr};
    TRecordingWindow Window;
    TSelectRelativesCommand Command{Dialog, Window};
};

TEST_F(SelectRelativesCommandTest, SelectsAndDeselectsRelativesAndRecordsTheRule) {
    const std::vector<std::string> everybody = {"A", "B", "C", "D", "D2", "E",   "F", "G",
                                                "H", "I", "J", "K", "L",  "Q R", "U", "V"};
    const struct {
        const char* Base;
        TSelectValues Values;
        std::vector<std::string> Before, After;
    } cases[] = {
        {"F", {true, 1, 0, 2, false, false}, {}, {"D", "E", "F"}},
        {"I", {true, 3, 0, 2, false, false}, {}, {"A", "B", "C", "D", "E", "F", "G", "I"}},
        {"I", {true, 3, 0, 0, false, false}, {}, {"A", "D", "F", "I"}},
        // Parent 2 of I is G, a selfing of D: followed on any line.
        {"I", {true, 3, 0, 1, false, false}, {}, {"B", "D", "G", "I"}},
        {"D", {true, 0, 2, 2, false, false}, {}, {"D", "F", "G", "H", "I", "J", "K", "L"}},
        {"D", {true, 0, 2, 0, false, false}, {}, {"D", "F", "G", "I", "K"}},
        {"D", {true, 0, 1, 2, true, false}, {}, {"A", "D", "E", "F", "G", "H", "L"}},
        {"D", {true, 0, 0, 2, false, true}, {"K"}, {"D", "D2", "K"}},
        {"F",
         {false, 1, 0, 2, false, false},
         everybody,
         {"A", "B", "C", "D2", "G", "H", "I", "J", "K", "L", "Q R", "U", "V"}},
        {"E",
         {false, 0, 2, 1, false, false},
         everybody,
         {"A", "B", "C", "D", "D2", "G", "H", "I", "K", "L", "Q R", "U", "V"}},
        // Nothing but the base's own mark, already set: no mark changes, one rule line.
        {"F", {true, 0, 0, 2, false, false}, {"F", "J"}, {"F", "J"}},
    };
    for (const auto& c : cases) {
        Pop->ClearSelection();
        Select(*Pop, c.Before);
        // Worked case: base F, one ancestor generation on both lines, gives F and its parents D
        // and E. Deselecting with the same values from "everybody" removes exactly those three.
        Pop->CurrentVPI = V(*Pop, c.Base);
        Window.Calls.clear();
        EXPECT_TRUE(Run(Answer(c.Values))) << c.Base;
        EXPECT_EQ(Window.Calls, AllSteps);
        EXPECT_EQ(Selected(*Pop), c.After) << c.Base;
        ASSERT_GE(Pop->SelScript.Count(), 1);
        // The hand selection is recorded as one list line before the rule, unless it is the
        // base alone.
        const bool handLine = !c.Before.empty() && c.Before != std::vector<std::string>{c.Base};
        EXPECT_EQ(Pop->SelScript.Count(), handLine ? 2 : 1) << c.Base;
        ExpectRuleLine(Pop->SelScript.Lines.back(), G(c.Base), c.Values);
        EXPECT_EQ(Replayed(), c.After) << c.Base;
        std::vector<int32_t> selected;
        for (const std::string& name : c.After)
            selected.push_back(G(name));
        // The expected selection is sorted ascending, the order in which `SelSnapshot` is
        // compared.
        std::sort(selected.begin(), selected.end());
        EXPECT_EQ(Pop->SelSnapshot, selected);
    }
}

TEST_F(SelectRelativesCommandTest, NothingWithoutACurrentIndividualOrWhenCancelled) {
    Select(*Pop, {"A", "J"});
    Pop->CurrentVPI = -1;
    // With no current individual the dialog never opens, and the reject runs afterwards from the
    // event loop.
    EXPECT_FALSE(Run([&] { Dialog.reject(); }));
    EXPECT_EQ(Window.Calls, std::vector<std::string>{"Changing"});
    EXPECT_EQ(Selected(*Pop), (std::vector<std::string>{"A", "J"}));
    EXPECT_EQ(Pop->SelScript.Count(), 0);

    Pop->CurrentVPI = V(*Pop, "F");
    Window.Calls.clear();
    EXPECT_TRUE(Run([&] {
        // The edit made before Cancel must neither change the selection nor add a script line.
        NamedChild<TGenerationBox>(Dialog, "AncestorEd").SetText("4");
        NamedChild<QPushButton>(Dialog, "Cancelbtn").click();
    }));
    EXPECT_EQ(Window.Calls, std::vector<std::string>{"Changing"});
    EXPECT_EQ(Selected(*Pop), (std::vector<std::string>{"A", "J"}));
    EXPECT_EQ(Pop->SelScript.Count(), 0);

    // With no current view population the command also stops after Changing, even though the
    // current index is still set.
    CurrentViewPop = nullptr;
    Window.Calls.clear();
    EXPECT_FALSE(Run([&] { Dialog.reject(); }));
    EXPECT_EQ(Window.Calls, std::vector<std::string>{"Changing"});
}

TEST_F(SelectRelativesCommandTest, TheDialogRemembersItsValues) {
    Pop->CurrentVPI = V(*Pop, "I");
    const TSelectValues values{true, 2, 1, 0, true, true};
    Run(Answer(values));
    std::optional<TSelectValues> shown;
    // The second run only reads what the dialog shows and cancels. It must show the values
    // accepted on the first run.
    Run([&] {
        shown = Dialog.Values();
        Dialog.reject();
    });
    EXPECT_EQ(shown, values);
}

TEST_F(SelectRelativesCommandTest, TheListShowsTheNewSelectionAndStaysVisible) {
    QWidget window;
    auto* view = new TIndivListView(&window);
    view->resize(600, 300);
    TIndivList list(*view, Dialogs);
    window.show();
    // The list tab: leaving it commits the list, showing it fills the list again.
    Window.OnChanging = [&] { list.MainListviewExit(); };
    Window.OnKeep = [&](bool keep) { list.SetKeepListVisible(keep); };
    std::vector<bool> visibleDuringFill;
    Window.OnChange = [&] {
        list.FillIndivList();
        visibleDuringFill.push_back(view->isVisible());
    };
    list.FillIndivList();
    // The user focuses F in the list.
    const int row = list.Model().RowOfVPI(V(*Pop, "F"));
    view->setCurrentIndex(list.Model().index(row, 0));
    ASSERT_EQ(Pop->CurrentVPI, V(*Pop, "F"));

    Run(Answer({true, 1, 0, 2, false, false}));
    EXPECT_EQ(Selected(*Pop), (std::vector<std::string>{"D", "E", "F"}));
    std::vector<std::string> rowsSelected;
    for (int r = 0; r < list.Model().rowCount(); ++r)
        if (view->RowSelected(r)) rowsSelected.push_back(list.Model().CellText(r, 1));
    EXPECT_EQ(rowsSelected, (std::vector<std::string>{"D", "E", "F"}));
    EXPECT_EQ(list.Model().CellText(view->currentIndex().row(), 1), "F");
    EXPECT_FALSE(list.KeepListVisible());
    EXPECT_TRUE(view->isVisible());
    list.Release();
}

} // namespace
