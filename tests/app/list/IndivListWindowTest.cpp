#include "ChartWindowFixture.h"
#include "ListPaint.h"
#include "SelectRelativesChecks.h"
#include "app/list/IndivListModel.h"
#include "app/list/SelectDlgForm.h"
#include "app/tree/PopTreeModel.h"
#include "charts/NewPopulations.h"
#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "data/DataStore.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <functional>
#include <map>

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

// The individuals list on the main window, its selection shared with the chart, its sorting
// and Select Relatives, driven through the window's tabs, actions and dialog.

namespace {

/// A family of five generations with every crossing type and a trait of each type, each
/// with missing values ("?" is missing too, shown as the first unknown symbol "-"):
///   A, B, C, "Q R" founders; D and D2 full sibs of A x B; E = C x A; F = D x E;
///   G = D selfed; H = E x D; I = F x G; J = H x F; K = DH of G; L = A x D;
///   M = mutation of B; P = vegetative propagation of E; U = A x unknown; "Zoé" = I x J;
///   "René" (in Windows-1252) a founder.
std::string FamilyFile(const std::string& parentColumns) {
    return "UNKNOWN = - ?\n"
           "PEDIGREE\n"
           "Name " +
           parentColumns +
           " Colour H Y Class\n"
           "\"Zo\xc3\xa9\" I J r 9 2.5 low\n"
           "A - - r 12 3.5 high\n"
           "B - - g ? 1.25 low\n"
           "C - - ? 7 - mid\n"
           "D A B r 130 10 mid\n"
           "D2 A B b -4 2.75 high\n"
           "E C A g 12 0.5 -\n"
           "F D E - - 1 low\n"
           "G D *SELF r 5 ? mid\n"
           "H E D b 0 3.5 high\n"
           "I F G g 12 2 ?\n"
           "J H F r 8 1.5 mid\n"
           "K G *DH b 3 4 high\n"
           "L A D - 1 0.75 low\n"
           "M B *MUT g 6 0.25 low\n"
           "P E *VP r - 1 mid\n"
           "\"Q R\" - - b 2 6 high\n"
           "U A - g 10 3 -\n"
           "\"Ren\xe9\" - - g 4 5 low\n";
}

const char* const Zoe = "Zo\xc3\xa9";
const char* const Rene = "Ren\xe9";

/// A name as the window shows it.
QString ShownName(const std::string& name) {
    return name == Rene ? QString::fromUtf8("Ren\xc3\xa9") : QString::fromUtf8(name);
}

using TNames = std::vector<std::string>;

TNames Sorted(TNames names) {
    std::sort(names.begin(), names.end());
    return names;
}

class IndivListWindowTest : public ChartWindowTest {
protected:
    void ImportFamily(const std::string& parentColumns = "Mother Father") {
        Import("family.txt", FamilyFile(parentColumns));
    }
    /// Close project: the list goes with the data.
    void CloseProject() {
        Dialogs.SetNextAnswer(TAnswer::No); // "Save project ?"
        Probe(*Form).UpdateActions();
        Probe(*Form).Actions().FileClear->trigger();
        Settle();
    }

    static int G(const std::string& name) { return FindIndiv(name); }
    static int V(const std::string& name) { return Pop().IndexOfIndiv(G(name)); }
    static std::string NameOf(int vpi) {
        return vpi < 0 ? std::string() : Indiv[size_t(Pop().VPInd[size_t(vpi)])].Name;
    }
    /// Names of the selected members, sorted.
    static TNames Selected(const TViewPop& pop) {
        TNames names;
        for (int v = 0; v < pop.VPICount(); ++v)
            if (pop.Sel[size_t(v)]) names.push_back(Indiv[size_t(pop.VPInd[size_t(v)])].Name);
        return Sorted(names);
    }
    static void Select(const TNames& names) {
        for (const std::string& name : names)
            Pop().Sel[size_t(V(name))] = 1;
    }
    /// The member order of a population's list.
    static std::vector<int> Order(const TViewPop& pop) {
        std::vector<int> order;
        for (const TVPIndItem& item : pop.IndList.Items)
            order.push_back(item.VPI);
        return order;
    }

    TIndivListModel& Rows() const { return Probe(*Form).IndividualsList().Model(); }
    int RowOf(const std::string& name) const { return Rows().RowOfVPI(V(name)); }
    /// The member of the list's focused row ("" for none).
    std::string FocusedName() const { return NameOf(Rows().VPIOfRow(List().currentIndex().row())); }
    /// The user clicks the row of member `name`, scrolled into view first.
    void ClickRow(const std::string& name, Qt::KeyboardModifiers keys = {}) {
        const QModelIndex index = Rows().index(RowOf(name), 1);
        List().scrollTo(index);
        QTest::mouseClick(List().viewport(), Qt::LeftButton, keys,
                          List().visualRect(index).center());
        Settle();
    }
    void ClickHeader(int column) {
        QHeaderView& header = *List().header();
        QTest::mouseClick(
            header.viewport(), Qt::LeftButton, {},
            QPoint(header.sectionViewportPosition(column) + header.sectionSize(column) / 2,
                   header.height() / 2));
        Settle();
    }
    /// The user clicks member `name`'s box on the chart.
    void ClickBox(const std::string& name, Qt::KeyboardModifiers keys = {}) {
        QTest::mouseClick(&Page(), Qt::LeftButton, keys, BoxPoint(V(name)));
        Settle();
    }

    /// The list shown, painting selected exactly the selected members of the rows in view,
    /// with the current individual's row focused.
    void ExpectListShowsTheSelection() const {
        EXPECT_TRUE(List().isVisible());
        EXPECT_FALSE(Box().isVisible());
        EXPECT_EQ(Rows().Population(), &Pop());
        EXPECT_EQ(Rows().rowCount(), Pop().VPICount());
        std::vector<int> selected;
        for (int r : RowsInView(List()))
            if (Pop().Sel[size_t(Rows().VPIOfRow(r))]) selected.push_back(r);
        EXPECT_FALSE(RowsInView(List()).empty());
        EXPECT_EQ(PaintedSelectedRows(List()), selected);
        EXPECT_EQ(FocusedName(), NameOf(Pop().CurrentVPI));
    }
    /// The chart shown, every member's frame in view in the colour of its marks.
    void ExpectChartShowsTheSelection() const {
        EXPECT_TRUE(Box().isVisible());
        EXPECT_FALSE(List().isVisible());
        const QImage window = Window();
        const QRect visible =
            QRect(-Page().mapTo(Box().viewport(), QPoint(0, 0)), Box().viewport()->size());
        int checked = 0;
        for (int v = 0; v < Pop().VPICount(); ++v) {
            if (!visible.contains(Page().FrameArea(v))) continue;
            EXPECT_TRUE(FrameShows(window, v, FrameColour(v))) << NameOf(v);
            ++checked;
        }
        EXPECT_GE(checked, 3);
    }
    /// Whichever of the two the selected tab stands for.
    void ExpectTabShowsTheSelection() const {
        if (Tabs().currentIndex() == 0)
            ExpectListShowsTheSelection();
        else
            ExpectChartShowsTheSelection();
    }

    /// Replaying the population's selection script on a copy gives its selection.
    static void ExpectScriptGivesTheSelection() {
        TViewPop copy;
        copy.AddVPInds(Pop().VPInd);
        EXPECT_TRUE(Pop().SelScript.Apply(copy));
        EXPECT_EQ(copy.Sel, Pop().Sel);
    }

    /// Answers the Select Relatives dialog once it shows: `answer` runs on it; records
    /// whether it showed.
    void AnswerSelectDialog(std::function<void(TSelectDlgForm&)> answer) {
        DialogShown = false;
        TSelectDlgForm& dialog = Probe(*Form).SelectDlg();
        QTimer::singleShot(0, &dialog, [this, &dialog, answer] {
            DialogShown = dialog.isVisible();
            answer(dialog);
        });
    }
    /// Select Relatives from the Tools menu, the dialog answered by `answer`.
    void SelectRelatives(std::function<void(TSelectDlgForm&)> answer) {
        AnswerSelectDialog(std::move(answer));
        Probe(*Form).UpdateActions();
        ASSERT_TRUE(Probe(*Form).Actions().ToolsSelectRelatives->isEnabled());
        Probe(*Form).Actions().ToolsSelectRelatives->trigger();
        Settle();
        QApplication::processEvents(); // an answer without a dialog runs out here
    }
    void SelectRelatives(const TSelectValues& values) {
        SelectRelatives([values](TSelectDlgForm& dialog) { FillSelectDialog(dialog, values); });
    }
    static void Cancel(TSelectDlgForm& dialog) {
        NamedChild<QPushButton>(dialog, "Cancelbtn").click();
    }
    static std::vector<QString> TraceCaptions(const TSelectDlgForm& dialog) {
        std::vector<QString> captions;
        for (int k = 0; k < 3; ++k)
            captions.push_back(
                NamedChild<QRadioButton>(dialog, ("ParentlineItem" + std::to_string(k)).c_str())
                    .text());
        return captions;
    }

    bool DialogShown = false;
};

TEST_P(IndivListWindowTest, TheColumnsShowEveryMemberUnderEachParentConvention) {
    EXPECT_EQ(TraceCaptions(Probe(*Form).SelectDlg()),
              (std::vector<QString>{"Parent 1", "Parent 2", "Both"}));
    // Colour, H, Y and Class, of the base population.
    const std::map<std::string, TNames> cells = {
        {"A", {"-", "-", "r", "12", "3.50", "high"}},
        {"B", {"-", "-", "g", "-", "1.25", "low"}},
        {"C", {"-", "-", "-", "7", "-", "mid"}},
        {"D", {"A", "B", "r", "130", "10.00", "mid"}},
        {"D2", {"A", "B", "b", "-4", "2.75", "high"}},
        {"E", {"C", "A", "g", "12", "0.50", "-"}},
        {"F", {"D", "E", "-", "-", "1.00", "low"}},
        {"G", {"D", "D", "r", "5", "-", "mid"}},
        {"H", {"E", "D", "b", "0", "3.50", "high"}},
        {"I", {"F", "G", "g", "12", "2.00", "-"}},
        {"J", {"H", "F", "r", "8", "1.50", "mid"}},
        {"K", {"G", "*DH", "b", "3", "4.00", "high"}},
        {"L", {"A", "D", "-", "1", "0.75", "low"}},
        {"M", {"B", "*MUT", "g", "6", "0.25", "low"}},
        {"P", {"E", "*VP", "r", "-", "1.00", "mid"}},
        {"Q R", {"-", "-", "b", "2", "6.00", "high"}},
        {"U", {"A", "-", "g", "10", "3.00", "-"}},
        {Zoe, {"I", "J", "r", "9", "2.50", "low"}},
        {Rene, {"-", "-", "g", "4", "5.00", "low"}},
    };
    // A sub-population: a cross with both parents outside (E), a selfing of a parent
    // outside (G), a cross with one parent outside (I), and one-parent crossings of members.
    const std::map<std::string, std::pair<std::string, std::string>> subParents = {
        {"B", {"-", "-"}},   {"E", {"-", "-"}},    {"G", {"-", "D"}},  {"I", {"-", "G"}},
        {"K", {"G", "*DH"}}, {"M", {"B", "*MUT"}}, {"P", {"E", "*VP"}}};
    const struct {
        const char* Columns;
        int Convention;
        QString First, Second, FirstLine, SecondLine;
    } conventions[] = {
        {"Mother Father", 0, "Female", "Male", "Female line", "Male line"},
        {"Father Mother", 1, "Male", "Female", "Male line", "Female line"},
        {"Parent1 Parent2", 2, "Parent1", "Parent2", "First parent", "Second parent"},
    };
    for (const auto& c : conventions) {
        SCOPED_TRACE(c.Columns);
        if (CurrentViewPop) CloseProject();
        ImportFamily(c.Columns);
        ASSERT_EQ(MotherColumn, c.Convention);
        EXPECT_EQ(TraceCaptions(Probe(*Form).SelectDlg()),
                  (std::vector<QString>{c.FirstLine, c.SecondLine, "Both"}));
        ClickTab(0);
        ASSERT_TRUE(List().isVisible());

        const QAbstractItemModel& model = *List().model();
        const std::vector<QString> captions = {"Nr",     "Name", c.First, c.Second,
                                               "Colour", "H",    "Y",     "Class"};
        ASSERT_EQ(model.columnCount(), int(captions.size()));
        for (int k = 0; k < model.columnCount(); ++k)
            EXPECT_EQ(model.headerData(k, Qt::Horizontal), captions[size_t(k)]) << k;
        ASSERT_EQ(model.rowCount(), int(cells.size()));
        for (int r = 0; r < model.rowCount(); ++r) {
            const std::string name = NameOf(Rows().VPIOfRow(r));
            ASSERT_TRUE(cells.count(name)) << name;
            EXPECT_EQ(model.index(r, 0).data().toString().toStdString(), IntToStr(G(name)));
            EXPECT_EQ(model.index(r, 1).data().toString(), ShownName(name));
            for (int k = 2; k < model.columnCount(); ++k)
                EXPECT_EQ(model.index(r, k).data().toString().toStdString(),
                          cells.at(name)[size_t(k - 2)])
                    << name << " column " << k;
        }

        // The widths: names as the list's font measures them, pad four blanks.
        const QFontMetrics metrics(List().font());
        auto w = [&](const std::string& text) {
            return metrics.horizontalAdvance(ShownName(text));
        };
        int widest = 0;
        for (const auto& [name, row] : cells)
            widest = std::max(widest, w(name));
        EXPECT_EQ(NameWidth, widest);
        const int pad = w("    ");
        const int widths[] = {std::max(w("19"), w("Nr")) + pad,
                              std::max(widest, w("Parent 0")) + pad,
                              std::max(widest, w("Parent 0")) + pad,
                              std::max(widest, w("Parent 0")) + pad,
                              w("Colour") + pad,
                              std::max({w("H"), w("-4"), w("130")}) + pad,
                              std::max({w("Y"), w("0.25"), w("10.00")}) + pad,
                              std::max({w("Class"), w("high"), w("low"), w("mid")}) + pad};
        const QHeaderView& header = *List().header();
        for (int k = 0; k < header.count(); ++k) {
            EXPECT_EQ(header.sectionSize(k), widths[k]) << k;
            EXPECT_EQ(header.sectionResizeMode(k), QHeaderView::Interactive) << k;
        }
        EXPECT_FALSE(header.stretchLastSection());

        // The sub-population, made of a selection of the base population and shown.
        TViewPop& base = Pop();
        base.ClearSelection();
        for (const auto& [name, parents] : subParents)
            base.Sel[size_t(V(name))] = 1;
        TPopNode* node = Probe(*Form).PopTreeItems().AppendNode(base.Node, "Sub", NoFlagImage);
        TViewPop& sub = node->MakePopulation(-1);
        FillSubpop(sub, base);
        CurrentViewPop = &sub;
        Probe(*Form).FillViewTabs();
        Probe(*Form).SetTabIndex(0);
        Probe(*Form).MainTabctrlChange();
        Settle();
        ASSERT_TRUE(List().isVisible());
        ASSERT_EQ(model.rowCount(), int(subParents.size()));
        for (int r = 0; r < model.rowCount(); ++r) {
            const std::string name = NameOf(Rows().VPIOfRow(r));
            ASSERT_TRUE(subParents.count(name)) << name;
            EXPECT_EQ(model.index(r, 2).data().toString().toStdString(), subParents.at(name).first)
                << name;
            EXPECT_EQ(model.index(r, 3).data().toString().toStdString(), subParents.at(name).second)
                << name;
            EXPECT_EQ(model.index(r, 7).data().toString().toStdString(), cells.at(name)[5]);
        }
    }
}

TEST_P(IndivListWindowTest, ListAndChartShowOneSelection) {
    ImportFamily();
    ClickTab(0);
    EXPECT_EQ(Pop().CurrentVPI, -1) << "showing the list makes nobody current";
    EXPECT_EQ(FocusedName(), "");

    // Rows picked with Ctrl and Shift: the range runs from the row last pressed.
    ClickRow("C");
    ClickRow("J", Qt::ControlModifier);
    ClickRow("L", Qt::ShiftModifier);
    TNames picked = {"C"};
    for (int r = std::min(RowOf("J"), RowOf("L")); r <= std::max(RowOf("J"), RowOf("L")); ++r)
        picked.push_back(NameOf(Rows().VPIOfRow(r)));
    EXPECT_GE(picked.size(), 3u);
    EXPECT_EQ(Selected(Pop()), Sorted(picked));
    EXPECT_EQ(NameOf(Pop().CurrentVPI), "L");
    ExpectListShowsTheSelection();

    ClickTab(1);
    EXPECT_EQ(Selected(Pop()), Sorted(picked));
    EXPECT_EQ(NameOf(Pop().CurrentVPI), "L");
    ExpectChartShowsTheSelection();

    // Clicks on the chart, then the list.
    ClickBox("A");
    ClickBox("K", Qt::ControlModifier);
    EXPECT_EQ(Selected(Pop()), (TNames{"A", "K"}));
    ExpectChartShowsTheSelection();
    ClickTab(0);
    EXPECT_EQ(Selected(Pop()), (TNames{"A", "K"}));
    EXPECT_EQ(FocusedName(), "K");
    ExpectListShowsTheSelection();

    // Deselecting the last selected row clears the selection script.
    SelectRelatives(TSelectValues{true, 1, 0, 2, false, false}); // K and its parent G
    ASSERT_EQ(Selected(Pop()), (TNames{"A", "G", "K"}));
    ASSERT_EQ(Pop().SelScript.Count(), 2);
    ClickRow("A", Qt::ControlModifier);
    ClickRow("K", Qt::ControlModifier);
    EXPECT_EQ(Pop().SelScript.Count(), 2) << "G is still selected";
    ClickRow("G", Qt::ControlModifier);
    EXPECT_EQ(Selected(Pop()), TNames{});
    EXPECT_EQ(Pop().SelScript.Count(), 0);
    EXPECT_EQ(Pop().SelSnapshotCount(), 0);

    // A tab change made in code, and Create View, which leaves the list in code.
    ClickRow("D");
    ClickRow("E", Qt::ControlModifier);
    Probe(*Form).SetTabIndex(1);
    Probe(*Form).MainTabctrlChange();
    Settle();
    EXPECT_EQ(Selected(Pop()), (TNames{"D", "E"}));
    EXPECT_EQ(NameOf(Pop().CurrentVPI), "E");
    ExpectChartShowsTheSelection();
    ClickTab(0);
    ClickRow("F", Qt::ControlModifier);
    Probe(*Form).UpdateActions();
    Probe(*Form).Actions().ToolsCreateView->trigger();
    Settle();
    ASSERT_EQ(Tabs().currentIndex(), 2);
    EXPECT_EQ(Selected(Pop()), (TNames{"D", "E", "F"}));
    ExpectChartShowsTheSelection();
    ClickTab(0);
    ExpectListShowsTheSelection();
    EXPECT_EQ(FocusedName(), "F");
}

TEST_P(IndivListWindowTest, TheListLetsGoOfThePopulationsThatGo) {
    const struct {
        const char* Name;
        bool Close; // close the project first, else import over it
    } cases[] = {{"close, then import", true}, {"import over the project", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (CurrentViewPop) CloseProject();
        ImportFamily();
        ClickTab(0);
        ClickRow("H");
        ASSERT_EQ(Rows().rowCount(), 19);
        if (c.Close) {
            CloseProject();
            EXPECT_EQ(CurrentViewPop, nullptr);
            EXPECT_EQ(Rows().Population(), nullptr);
            EXPECT_EQ(List().model()->rowCount(), 0);
            EXPECT_FALSE(List().isVisible());
            EXPECT_EQ(Tabs().count(), 0);
        } else {
            Dialogs.SetNextAnswer(TAnswer::Ok); // replace the data
        }
        ImportDemo();
        ASSERT_EQ(Pop().VPICount(), 100);
        ClickTab(0);
        EXPECT_EQ(Rows().Population(), &Pop());
        ASSERT_EQ(List().model()->rowCount(), 100);
        for (int r : {0, 57, 99})
            EXPECT_EQ(List().model()->index(r, 1).data().toString().toStdString(),
                      NameOf(Rows().VPIOfRow(r)));
        EXPECT_EQ(List().model()->headerData(4, Qt::Horizontal).toString(), "Class");
        ClickRow("I44");
        EXPECT_EQ(Selected(Pop()), TNames{"I44"});
        ExpectListShowsTheSelection();
    }
}

TEST_P(IndivListWindowTest, HeaderClicksSortAsThePopulationDoesAndKeepTheSelection) {
    ImportDemo();
    ClickTab(0);
    ASSERT_EQ(IndivDatum[0].Type, ttLetter);
    ASSERT_EQ(IndivDatum[3].Type, ttLabel);
    ClickRow(NameOf(3));
    ClickRow(NameOf(50), Qt::ControlModifier);
    ClickRow(NameOf(97), Qt::ControlModifier);
    const TNames selected = Selected(Pop());
    ASSERT_EQ(selected.size(), 3u);
    const int current = Pop().CurrentVPI;

    TViewPop copy; // the same members, sorted directly
    copy.AddVPInds(Pop().VPInd);
    // Name twice, Nr, a parent, the letters and the labels (both with missing values) twice,
    // and the reals.
    for (int column : {1, 1, 0, 2, 4, 4, 7, 7, 6}) {
        SCOPED_TRACE("column " + std::to_string(column));
        ClickHeader(column);
        copy.SortList(column);
        EXPECT_EQ(Order(Pop()), Order(copy));
        EXPECT_EQ(Selected(Pop()), selected);
        EXPECT_EQ(Pop().CurrentVPI, current);
        EXPECT_TRUE(List().viewport()->rect().contains(List().visualRect(List().currentIndex())))
            << "the current row is in view";
        ExpectListShowsTheSelection();
    }
    // The missing labels come first ascending, last descending.
    const auto missingColour = [](int vpi) {
        return LabelTraits[size_t(IndivDatum[3].TableIndex)][size_t(Pop().VPInd[size_t(vpi)])] ==
               MissingInt;
    };
    ClickHeader(7);
    EXPECT_TRUE(missingColour(Rows().VPIOfRow(0)));
    ClickHeader(7);
    EXPECT_TRUE(missingColour(Rows().VPIOfRow(99)));
}

TEST_P(IndivListWindowTest, SelectRelativesFromTheListAndFromTheChart) {
    const TNames everybody = {"A", "B", "C", "D", "D2", "E",   "F", "G", "H", "I",
                              "J", "K", "L", "M", "P",  "Q R", "U", Zoe, Rene};
    auto allBut = [&](const TNames& names) {
        TNames rest;
        for (const std::string& n : everybody)
            if (std::find(names.begin(), names.end(), n) == names.end()) rest.push_back(n);
        return rest;
    };
    const struct {
        std::string Base;
        TSelectValues Values;
        TNames Before;
        bool Clicked; // the base made current by a plain click on it, which selects it alone
        TNames After;
    } cases[] = {
        {Zoe, {true, 3, 0, 2, false, false}, {Zoe}, true, {"D", "E", "F", "G", "H", "I", "J", Zoe}},
        {Zoe, {true, 3, 0, 0, false, false}, {}, false, {"D", "F", "I", Zoe}},
        {Zoe, {true, 3, 0, 1, false, false}, {}, false, {"E", "F", "J", Zoe}},
        // Parent 2 of I is G, a selfing of D: followed on any line, then parent 2 of D.
        {"I", {true, 3, 0, 1, false, false}, {}, false, {"B", "D", "G", "I"}},
        {"D", {true, 0, 2, 2, false, false}, {"D"}, true, {"D", "F", "G", "H", "I", "J", "K", "L"}},
        {"D", {true, 0, 2, 0, false, false}, {}, false, {"D", "F", "G", "I", "K"}},
        {"D", {true, 0, 1, 2, true, false}, {}, false, {"A", "D", "E", "F", "G", "H", "L"}},
        {"D", {true, 0, 0, 2, false, true}, {"K"}, false, {"D", "D2", "K"}},
        {"F", {false, 1, 0, 2, false, false}, everybody, false, allBut({"D", "E", "F"})},
        {"E", {false, 0, 2, 1, false, false}, everybody, false, allBut({"E", "F", "J", "P"})},
        // Nothing but the base's own mark, already set: no mark changes, still a rule line.
        {"F", {true, 0, 0, 2, false, false}, {"F", "J"}, false, {"F", "J"}},
    };
    ImportFamily();
    for (int tab : {0, 1}) {
        ClickTab(tab);
        for (const auto& c : cases) {
            SCOPED_TRACE("tab " + std::to_string(tab) + ", base " + c.Base + ", " +
                         std::to_string(c.Values.Ancestors) + " " +
                         std::to_string(c.Values.Progeny) + " " + std::to_string(c.Values.Line));
            TViewPop& pop = Pop();
            pop.ClearSelection();
            if (c.Clicked) {
                if (tab == 0)
                    ClickRow(c.Base);
                else
                    ClickBox(c.Base);
            } else {
                // Marks and the current individual set outside, then shown again.
                Select(c.Before);
                pop.CurrentVPI = V(c.Base);
                Probe(*Form).MainTabctrlChange();
                Settle();
            }
            ASSERT_EQ(Selected(pop), Sorted(c.Before));
            ASSERT_EQ(NameOf(pop.CurrentVPI), c.Base);

            SelectRelatives(c.Values);
            EXPECT_TRUE(DialogShown);
            EXPECT_EQ(Selected(pop), Sorted(c.After));
            EXPECT_EQ(NameOf(pop.CurrentVPI), c.Base);
            // The hand selection as one list line before the rule, unless it is the base.
            const bool handLine = !c.Before.empty() && c.Before != TNames{c.Base};
            ASSERT_EQ(pop.SelScript.Count(), handLine ? 2 : 1);
            ExpectRuleLine(pop.SelScript.Lines.back(), G(c.Base), c.Values);
            EXPECT_EQ(pop.SelSnapshot, pop.GetSelected());
            ExpectScriptGivesTheSelection();
            EXPECT_EQ(Tabs().currentIndex(), tab);
            ExpectTabShowsTheSelection();
        }
    }
}

TEST_P(IndivListWindowTest, SelectRelativesSpecialCases) {
    ImportFamily();
    TSelectDlgForm& dialog = Probe(*Form).SelectDlg();
    auto field = [&](const char* name) -> QAbstractSpinBox& {
        return NamedChild<QAbstractSpinBox>(dialog, name);
    };
    for (int tab : {0, 1}) {
        SCOPED_TRACE("tab " + std::to_string(tab));
        ClickTab(tab);
        TViewPop& pop = Pop();
        pop.ClearSelection();
        pop.CurrentVPI = -1;
        Probe(*Form).MainTabctrlChange();
        Settle();

        // No current individual: no dialog, nothing changes.
        Select({"A", "B"});
        SelectRelatives(Cancel);
        EXPECT_FALSE(DialogShown);
        EXPECT_EQ(Selected(pop), (TNames{"A", "B"}));
        EXPECT_EQ(pop.SelScript.Count(), 0);
        EXPECT_EQ(pop.CurrentVPI, -1);

        // Cancel: nothing, whatever was typed.
        pop.CurrentVPI = V("J");
        Probe(*Form).MainTabctrlChange();
        Settle();
        SelectRelatives([&](TSelectDlgForm& d) {
            TypeGenerations(d, "AncestorEd", "4");
            Cancel(d);
        });
        EXPECT_TRUE(DialogShown);
        EXPECT_EQ(Selected(pop), (TNames{"A", "B"}));
        EXPECT_EQ(pop.SelScript.Count(), 0);
        EXPECT_EQ(Tabs().currentIndex(), tab);

        // A generation text that is no integer closes the dialog without effect or word.
        auto typeAncestors = [&](const char* text) {
            return [text](TSelectDlgForm& d) {
                TypeGenerations(d, "AncestorEd", text);
                NamedChild<QPushButton>(d, "OKbtn").click();
            };
        };
        for (const char* typed : {"1.5", "", "abc"}) {
            SelectRelatives(typeAncestors(typed));
            EXPECT_TRUE(DialogShown) << typed;
            EXPECT_FALSE(dialog.isVisible()) << typed;
            EXPECT_EQ(Selected(pop), (TNames{"A", "B"})) << typed;
            EXPECT_EQ(pop.SelScript.Count(), 0) << typed;
            EXPECT_TRUE(Dialogs.Messages.empty()) << typed;
            EXPECT_EQ(field("AncestorEd").text().toStdString(), typed)
                << "kept for the next opening";
        }

        // An integer is taken and recorded as typed, also beyond the up-down's 1000; the
        // values stay for the next opening.
        SelectRelatives([&](TSelectDlgForm& d) {
            NamedChild<QRadioButton>(d, "DeselectRbtn").click();
            NamedChild<QRadioButton>(d, "ParentlineItem1").click();
            NamedChild<QCheckBox>(d, "SibsCbx").setChecked(true);
            typeAncestors("5000")(d);
        });
        EXPECT_TRUE(DialogShown);
        ASSERT_EQ(pop.SelScript.Count(), 2); // A and B by hand, then the rule
        EXPECT_EQ(pop.SelScript.Lines.back().Ancestors, 5000);
        EXPECT_EQ(pop.SelScript.Lines.back().Select, 0);
        EXPECT_EQ(pop.SelScript.Lines.back().GetText(false), "0 0 J 5000 0 1 0 1");
        // J's parent 2 line: F, E, A.
        EXPECT_EQ(Selected(pop), TNames{"B"});
        ExpectScriptGivesTheSelection();
        std::optional<TSelectValues> shown;
        SelectRelatives([&](TSelectDlgForm& d) {
            shown = d.Values();
            Cancel(d);
        });
        EXPECT_EQ(shown, (TSelectValues{false, 5000, 0, 1, false, true}));

        // -3 ancestor generations reach nobody, and are recorded so.
        pop.ClearSelection();
        SelectRelatives([&](TSelectDlgForm& d) {
            NamedChild<QRadioButton>(d, "SelectRbtn").click();
            typeAncestors("-3")(d);
        });
        EXPECT_EQ(Selected(pop), TNames{"J"}) << "the base's own mark alone";
        ASSERT_EQ(pop.SelScript.Count(), 1);
        EXPECT_EQ(pop.SelScript.Lines.back().Ancestors, -3);
        ExpectScriptGivesTheSelection();
        dialog.SetValues(TSelectValues{});

        // 0 and 0 without sibs, the base selected: no mark changes, one rule line.
        pop.ClearSelection();
        Select({"J"});
        pop.CurrentVPI = V("J");
        Probe(*Form).MainTabctrlChange();
        Settle();
        SelectRelatives(TSelectValues{true, 0, 0, 2, false, false});
        EXPECT_EQ(Selected(pop), TNames{"J"});
        ASSERT_EQ(pop.SelScript.Count(), 1);
        EXPECT_EQ(pop.SelScript.Lines[0].N, 0);
        ExpectTabShowsTheSelection();
    }
}

INSTANTIATE_TEST_SUITE_P(Window, IndivListWindowTest, ::testing::Values(0));

} // namespace
