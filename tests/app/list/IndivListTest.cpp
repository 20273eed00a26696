/*
 * Tests the individuals list on a shown window, using real clicks, keys and header clicks. They
 * check that it writes selection and focus straight into the population's Sel and CurrentVPI,
 * sizes columns from the view's font, sorts as TViewPop::SortList does, and empties itself on
 * Release. The fixture puts a TIndivListView in a window and wraps it in a TIndivList with fake
 * dialogs. It also attaches a fatal QAbstractItemModelTester to the list's model, so any breach of
 * the model contract aborts the test. Show must point CurrentViewPop at a population before
 * FillIndivList reads it, and TearDown releases the list before the fixture frees the data.
 */
#include "app/list/IndivList.h"

#include "FakeDialogs.h"
#include "IndivListFixture.h"
#include "ListPaint.h"
#include "app/list/IndivListModel.h"
#include "app/list/IndivListView.h"

#include <algorithm>
#include <functional>
#include <memory>

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace {
/// Counts the hide events of a list view, and notes the rows its model had at the last one.
class THideCounter : public QObject {
public:
    // Hide events seen since the filter was installed.
    int Hides = 0;
    // Stays -1 until the first hide, so a test can tell "no hide" from "hidden with no rows".
    int RowsAtLastHide = -1;

protected:
    // Returns false so the hide still reaches the view; the cast holds because the filter is only
    // installed on the list view.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            ++Hides;
            // Reads the row count at the moment of hiding, which shows whether rows were removed
            // before or after the hide.
            RowsAtLastHide = static_cast<QAbstractItemView*>(watched)->model()->rowCount();
        }
        return false;
    }
};
} // namespace

/// The list on a shown window, over the fixture's populations.
class IndivListTest : public IndivListFixture {
protected:
    IndivListTest() {
        View = new TIndivListView;
        View->setObjectName("MainListview");
        View->setRootIsDecorated(false);
        View->setUniformRowHeights(true);
        View->setItemsExpandable(false);
        View->setEditTriggers(QAbstractItemView::NoEditTriggers);
        View->setAllColumnsShowFocus(true);
        auto* layout = new QVBoxLayout(&Window);
        layout->addWidget(View);
        Window.resize(800, 400);
        // The list is built only after the view is set up, and it takes the fake dialogs so no
        // real message box can block the test.
        List = std::make_unique<TIndivList>(*View, Dialogs);
        // Fatal mode makes any model signal or index that breaks Qt's rules stop the test at once.
        Tester.emplace(&List->Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        Window.show();
        // Clicks and visualRect need real geometry, so the test waits until the window is mapped.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
    }
    void TearDown() override {
        // The list lets go of its population before the fixture's ClearData deletes it.
        List->Release();
        // Reset after Release, so the fixture's teardown starts with no current population.
        CurrentViewPop = nullptr;
        IndivListFixture::TearDown();
    }

    void Show(TViewPop& pop) {
        CurrentViewPop = &pop;
        // FillIndivList builds its rows from CurrentViewPop, so the pointer is set first.
        List->FillIndivList();
    }

    QPoint RowPoint(int row) const {
        // Column 1 holds the name; the point is only on screen once the row is scrolled into view.
        return View->visualRect(List->Model().index(row, 1)).center();
    }
    int RowOf(const TViewPop& pop, const std::string& name) const {
        return List->Model().RowOfVPI(V(pop, name));
    }
    void Click(const TViewPop& pop, const std::string& name, Qt::KeyboardModifiers keys = {}) {
        const int row = RowOf(pop, name);
        // Without scrolling, a row below the viewport would give a point outside it, and the click
        // would miss.
        View->scrollTo(List->Model().index(row, 0));
        QTest::mouseClick(View->viewport(), Qt::LeftButton, keys, RowPoint(row));
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers keys = {}) { QTest::keyClick(View, key, keys); }
    void ClickHeader(int column) {
        QHeaderView& header = *View->header();
        // Aims at the middle of the section; sectionViewportPosition already allows for horizontal
        // scrolling.
        QTest::mouseClick(
            header.viewport(), Qt::LeftButton, {},
            QPoint(header.sectionViewportPosition(column) + header.sectionSize(column) / 2,
                   header.height() / 2));
    }
    std::string CurrentName(const TViewPop& pop) const {
        // An empty string stands for CurrentVPI -1, so "no current individual" compares like a
        // name.
        return pop.CurrentVPI < 0 ? std::string() : NameOf(pop, pop.CurrentVPI);
    }
    std::string FocusedName() const {
        const QModelIndex current = View->currentIndex();
        // Reads the view's own current index, not CurrentVPI, so tests can compare the view's
        // focus with the population's state.
        return current.isValid() ? List->Model().CellText(current.row(), 1) : std::string();
    }

    /// Names of the rows painted selected, in row order, of the rows in view.
    std::vector<std::string> PaintedSelected() const {
        std::vector<std::string> names;
        for (int r : PaintedSelectedRows(*View))
            names.push_back(List->Model().CellText(r, 1));
        return names;
    }
    /// Names of the selected members in the list's row order, for the rows in view.
    std::vector<std::string> SelectedInView(const TViewPop& pop) const {
        // Reads Sel through VPIOfRow for the same rows in view, so comparing it with
        // PaintedSelected checks that painting matches the data.
        std::vector<std::string> names;
        for (int r : RowsInView(*View))
            if (pop.Sel[size_t(List->Model().VPIOfRow(r))])
                names.push_back(List->Model().CellText(r, 1));
        return names;
    }

    QWidget Window;
    TIndivListView* View;
    TFakeDialogs Dialogs;
    std::unique_ptr<TIndivList> List;
    // Members are destroyed in reverse order, so the tester goes before the list that owns its
    // model, and the window, which owns the view, goes last.
    std::optional<QAbstractItemModelTester> Tester;
};

TEST_F(IndivListTest, ColumnWidthsFollowTheNamesTheValuesAndTheListFont) {
    QFont font = View->font();
    // A pixel size unlike the default proves that widths come from the view's font.
    font.setPixelSize(23);
    View->setFont(font);
    const QFontMetrics metrics(font);
    auto w = [&](const char* text) { return metrics.horizontalAdvance(QString::fromUtf8(text)); };
    EXPECT_EQ(List->TextWidth("Zo\xc3\xa9"), w("Zo\xc3\xa9"));

    // Sets each trait's ListWidth, which the header later uses plus padding.
    List->CalcTraitColWidths();
    const int expectedTraits[] = {
        w("Colour"),                                            // letters: the name only
        std::max({w("H"), w("-4"), w("130")}),                  // integers: smallest and largest
        std::max({w("Y"), w("0.50"), w("10.00")}),              // reals, with their decimals
        std::max({w("Class"), w("high"), w("low"), w("mid")})}; // every label
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(IndivDatum[size_t(t)].ListWidth, expectedTraits[t]) << IndivDatum[size_t(t)].Name;

    // Every column is padded by the width of four blanks.
    const int pad = w("    ");
    // With NameWidth 0, the name and parent columns fall back to the "Parent 0" width; with 500
    // they take the names' width.
    for (int nameWidth : {0, 500}) {
        NameWidth = nameWidth;
        Show(*Sub);
        const QHeaderView& header = *View->header();
        ASSERT_EQ(header.count(), 8);
        EXPECT_EQ(header.sectionSize(0), std::max(w("10"), w("Nr")) + pad);
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(header.sectionSize(c), std::max(nameWidth, w("Parent 0")) + pad) << c;
        for (int t = 0; t < 4; ++t)
            EXPECT_EQ(header.sectionSize(4 + t), expectedTraits[t] + pad) << t;
        for (int c = 0; c < header.count(); ++c)
            EXPECT_EQ(header.sectionResizeMode(c), QHeaderView::Interactive) << c;
    }
    // Sorting is done by the list on header clicks, not by the view, so the view shows no sort
    // indicator.
    EXPECT_FALSE(View->header()->stretchLastSection());
    EXPECT_FALSE(View->header()->isSortIndicatorShown());
    EXPECT_FALSE(View->isSortingEnabled());
    EXPECT_EQ(View->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(View->selectionBehavior(), QAbstractItemView::SelectRows);
}

TEST_F(IndivListTest, ClicksWithCtrlAndShiftSelectIntoThePopulationAtOnce) {
    Show(*Base);
    EXPECT_TRUE(View->hasFocus());
    const struct {
        const char* Name;
        Qt::KeyboardModifiers Keys;
        std::vector<std::string> Selected;
    } steps[] = {
        {"B", {}, {"B"}},
        {"S", Qt::ControlModifier, {"B", "S"}},
        {"M", Qt::ShiftModifier, {"B", "S", "D", "M"}}, // from S, the row last pressed
        {"D", Qt::ControlModifier, {"B", "S", "M"}},    // Ctrl on a selected row deselects it
        // Shift takes the place of the Ctrl press before it, as in any Qt list.
        {"U", Qt::ControlModifier | Qt::ShiftModifier, {"B", "S", "D", "M", "P", "U"}},
        {"C", {}, {"C"}},
    };
    // Each step checks the population, the current individual and the painting together.
    for (const auto& step : steps) {
        Click(*Base, step.Name, step.Keys);
        // Written through: no Exit is needed for Sel and CurrentVPI.
        EXPECT_EQ(Selected(*Base), step.Selected) << step.Name;
        EXPECT_EQ(CurrentName(*Base), step.Name);
        EXPECT_EQ(PaintedSelected(), SelectedInView(*Base)) << step.Name;
    }
    EXPECT_EQ(PaintedSelected(), std::vector<std::string>{"C"});
    // Exit after a write-through selection leaves the current individual as it was.
    List->MainListviewExit();
    EXPECT_EQ(CurrentName(*Base), "C");
}

TEST_F(IndivListTest, KeysMoveTheFocusAndSelect) {
    Show(*Base);
    Click(*Base, "S");
    Key(Qt::Key_Down);
    EXPECT_EQ(Selected(*Base), std::vector<std::string>{"D"});
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Selected(*Base), (std::vector<std::string>{"D", "M"}));
    // Ctrl+Down moves the focus, and CurrentVPI follows it to P, without changing the selection.
    Key(Qt::Key_Down, Qt::ControlModifier); // the focus moves alone
    EXPECT_EQ(Selected(*Base), (std::vector<std::string>{"D", "M"}));
    EXPECT_EQ(CurrentName(*Base), "P");
    // Ctrl+Space toggles the focused row: the first press adds P, the second removes it.
    Key(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(Selected(*Base), (std::vector<std::string>{"D", "M", "P"}));
    Key(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(Selected(*Base), (std::vector<std::string>{"D", "M"}));
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Selected(*Base).size(), size_t(Base->VPICount()));
}

TEST_F(IndivListTest, TakingTheFocusMakesNoRowCurrent) {
    auto* other = new QLineEdit(&Window);
    Window.layout()->addWidget(other);
    other->show();
    Show(*Base);
    // The population starts with nobody current, which both ways of gaining focus must keep.
    Base->CurrentVPI = -1;
    // Shown again from elsewhere (the list takes the focus), or tabbed into.
    const std::function<void()> ways[] = {[&] { List->Hide(), List->FillIndivList(); },
                                          [&] { View->setFocus(Qt::TabFocusReason); }};
    for (const auto& way : ways) {
        // Focus is moved away first so that each way really has to bring it back to the view.
        other->setFocus();
        ASSERT_FALSE(View->hasFocus());
        way();
        EXPECT_TRUE(View->hasFocus());
        EXPECT_EQ(FocusedName(), "");
        EXPECT_EQ(Base->CurrentVPI, -1);
    }
    // The keys still move to the first row.
    Key(Qt::Key_Down);
    EXPECT_EQ(CurrentName(*Base), "A");
    EXPECT_EQ(Selected(*Base), std::vector<std::string>{"A"});
}

TEST_F(IndivListTest, DeselectingTheLastRowClearsTheSelectionScript) {
    Show(*Base);
    Click(*Base, "C");
    Click(*Base, "S", Qt::ControlModifier);
    // Records the hand selection as one script line, which the next steps expect to keep or drop.
    Base->RecordSelectionChange(-1);
    ASSERT_EQ(Base->SelScript.Count(), 1);
    Click(*Base, "C", Qt::ControlModifier);
    EXPECT_EQ(Base->SelScript.Count(), 1); // one row is still selected
    // S was the last selected row, so the script and its snapshots go with it.
    Click(*Base, "S", Qt::ControlModifier);
    EXPECT_TRUE(Selected(*Base).empty());
    EXPECT_EQ(Base->SelScript.Count(), 0);
    EXPECT_EQ(Base->SelSnapshotCount(), 0);
}

TEST_F(IndivListTest, EnterShowsMarksMadeOutsideAndFocusesTheCurrentRow) {
    Show(*Base);
    Click(*Base, "B");
    List->MainListviewExit();
    // A chart tab: clicks change the marks and the current individual.
    List->Hide();
    EXPECT_FALSE(View->isVisible());
    // Sel is written directly, as the chart would, while the list is hidden.
    std::fill(Base->Sel.begin(), Base->Sel.end(), 0);
    Base->Sel[size_t(V(*Base, "A"))] = 1;
    Base->Sel[size_t(V(*Base, "T"))] = 1;
    Base->CurrentVPI = V(*Base, "C");
    List->MainListviewExit(); // not shown: nothing is taken from the list
    EXPECT_EQ(CurrentName(*Base), "C");

    Show(*Base); // the list tab again
    EXPECT_TRUE(View->isVisible());
    EXPECT_EQ(FocusedName(), "C");
    EXPECT_EQ(Selected(*Base), (std::vector<std::string>{"A", "T"})); // focusing selects nothing
    EXPECT_EQ(PaintedSelected(), SelectedInView(*Base));
    // Shift extends from the focused row and keeps the marks made outside.
    Click(*Base, "D", Qt::ShiftModifier);
    // Shift ranges from the focused C to D in row order, adding C, S and D, while the outside
    // marks A and T stay.
    EXPECT_EQ(Selected(*Base), (std::vector<std::string>{"A", "C", "S", "D", "T"}));

    // Without a current individual no row is focused.
    Base->CurrentVPI = -1;
    List->MainListviewEnter();
    EXPECT_EQ(FocusedName(), "");
    List->MainListviewExit();
    EXPECT_EQ(Base->CurrentVPI, -1);
}

TEST_F(IndivListTest, HeaderClicksSortAsThePopulationDoesAndKeepTheSelection) {
    // With few rows visible, sorting moves the current row off screen, so the list has to scroll.
    Window.resize(800, 140); // a few rows in view
    // Lets the resize take effect before rows are laid out.
    QTest::qWait(0);
    Show(*Base);
    Click(*Base, "U");
    Click(*Base, "A", Qt::ControlModifier);
    Click(*Base, "Zo\xc3\xa9", Qt::ControlModifier);
    const std::vector<std::string> selected = Selected(*Base);

    TViewPop copy; // the same members, sorted directly
    copy.AddVPInds(Base->VPInd);
    bool scrolled = false;
    // The copy receives the same clicks in the same order, so repeated columns also check that the
    // sort direction toggles in step.
    for (int column : {1, 1, 0, 2, 5, 5, 6}) {
        const int before = View->verticalScrollBar()->value();
        ClickHeader(column);
        copy.SortList(column);
        EXPECT_EQ(ListOrder(*Base), ListOrder(copy)) << "column " << column;
        EXPECT_EQ(Selected(*Base), selected) << column;
        EXPECT_EQ(CurrentName(*Base), "Zo\xc3\xa9");
        EXPECT_EQ(FocusedName(), "Zo\xc3\xa9");
        const QRect current = View->visualRect(View->currentIndex());
        // After each sort, the current row must lie inside the viewport.
        EXPECT_TRUE(View->viewport()->rect().contains(current)) << "column " << column;
        EXPECT_EQ(PaintedSelected(), SelectedInView(*Base)) << column;
        scrolled = scrolled || View->verticalScrollBar()->value() != before;
    }
    EXPECT_TRUE(scrolled); // the current row had to be brought into view
    // Missing heights (B and P) come first ascending, last descending.
    auto firstTwo = [&] {
        std::vector<std::string> order = ListOrder(*Base);
        order.resize(2);
        std::sort(order.begin(), order.end());
        return order;
    };
    ClickHeader(5);
    EXPECT_EQ(firstTwo(), (std::vector<std::string>{"B", "P"}));
    ClickHeader(5);
    std::vector<std::string> order = ListOrder(*Base);
    // Reversing puts the descending order's last two first, so the same pair check applies.
    std::reverse(order.begin(), order.end());
    order.resize(2);
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<std::string>{"B", "P"}));
}

TEST_F(IndivListTest, ReleaseEmptiesTheListBeforeThePopulationsGo) {
    Show(*Sub);
    Click(*Sub, "M");
    // Release hides the view, marks the list as not shown, and drops every row.
    List->Release();
    EXPECT_FALSE(View->isVisible());
    EXPECT_FALSE(List->Shown());
    EXPECT_EQ(View->model()->rowCount(), 0);
    // ClearData frees the populations; the calls that follow have no population to work on and
    // must not touch the freed data.
    ClearData();
    EXPECT_EQ(CurrentViewPop, nullptr);
    List->MainListviewEnter();
    List->MainListviewExit();
    List->MainListviewColumnClick(1);

    BuildPedigree({{"X", "-", "-"}, {"Y", "X", "*SELF"}});
    TViewPop& next = CreateRootPop(*PopTree.AddRoot("Next"));
    Show(next);
    EXPECT_EQ(View->model()->rowCount(), 2);
    // The list is rebuilt over the new pedigree, whose parent column shows X.
    EXPECT_EQ(List->Model().CellText(1, 3), "X");
}

TEST_F(IndivListTest, ReleaseEmptiesTheListBeforeHidingItLaysItOut) {
    Show(*Sub);
    THideCounter counter;
    View->installEventFilter(&counter);
    // Exactly one hide, taken with zero rows, shows the rows were removed before the view was
    // hidden.
    List->Release();
    EXPECT_EQ(counter.Hides, 1);
    EXPECT_EQ(counter.RowsAtLastHide, 0) << "the hidden list still showed the population";
    View->removeEventFilter(&counter);
}

TEST_F(IndivListTest, KeepListVisibleLeavesTheListShownWhileItIsRebuilt) {
    Show(*Base);
    THideCounter counter;
    View->installEventFilter(&counter);
    // A refill of a shown list normally hides the view once while it rebuilds.
    List->FillIndivList();
    EXPECT_EQ(counter.Hides, 1);
    List->SetKeepListVisible(true);
    List->FillIndivList();
    // With KeepListVisible set, a second refill adds no hide, and the view stays shown.
    EXPECT_EQ(counter.Hides, 1);
    EXPECT_TRUE(View->isVisible());
    View->removeEventFilter(&counter);
}
