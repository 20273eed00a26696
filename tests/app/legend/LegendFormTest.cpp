/*
 * Tests of the legend tool window, both alone and as the main window's child. The fixture reads
 * the demo data into a root population, and each test adds a view and sets its options.
 * UpdateLegend then chooses the pages to show and fills their lists through the probe, which
 * reaches the named child widgets. The tests cover the pages and labels before any update, the
 * pages each kind of view shows, the rows and swatches of the lists, and the model resets. They
 * also cover the measured column widths, closing and hiding, emptying by ClearData, and rows that
 * follow the window's width.
 */
#include "app/legend/LegendForm.h"

#include "LegendProbe.h"
#include "MainWindowFixture.h"
#include "NamedChild.h"
#include "app/legend/RowCountModel.h"
#include "app/main/MainActions.h"
#include "charts/FounderAlleleRow.h"
#include "charts/PopTree.h"
#include "charts/ViewPop.h"
#include "common/TempDir.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"
#include "data/TextHelpers.h"
#include "platform/qt/MetafileBox.h"
#include "platform/qt/QtFont.h"
#include "platform/qt/RecordedRowDelegate.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>

namespace {

// The legend on a copy of the demo data (100 individuals, the traits Class, Height, Weight
// and Colour, the groups chr1 to chr3 of ten loci each with IBD positions from 0 to 100 cM,
// 18 founder alleles), with the fixed measurer of the tests.
class LegendFormTest : public ::testing::Test {
protected:
    // Hooks are installed before ClearData so clearing and reading go through them; a fatal
    // failure here stops the test before its body runs.
    void SetUp() override {
        InstallPopulationHooks();
        ClearData();
        const std::string text = ReadFileBytes(SourcePath("examples/demo.txt"));
        ASSERT_FALSE(text.empty());
        ASSERT_TRUE(ReadDataFile(Dir.Write("demo.txt", text))) << LastReadError();
        Base = &CreateRootPop(*PopTree.AddRoot("Demo"));
    }
    void TearDown() override { ClearData(); }

    /// A new view of the base population, shown.
    TView& ShownView() {
        // The name uses the count before adding, so a population with one view gets "View1" at
        // index 1. The new view is made current so it is the one the legend describes.
        Base->AddView("View" + std::to_string(Base->ViewCount()), false);
        Base->CurrentView = Base->ViewCount() - 1;
        return *Base->Views.back();
    }
    // Returns -1 for a name no trait has, so callers check the result before using it as an index.
    static int TraitIndex(const std::string& name) {
        for (int t = 0; t < TraitCount(); ++t)
            if (IndivDatum[size_t(t)].Name == name) return t;
        return -1;
    }

    TTempDir Dir;
    TViewPop* Base = nullptr;
    // Form must be declared before Probe, since members are built in declaration order and Probe
    // keeps a reference to Form.
    TLegendForm Form{nullptr};
    TLegendProbe Probe{Form};
};

// Before any update every page is shown but empty, and each list already has a row-count model
// with no rows.
TEST_F(LegendFormTest, WindowStartsHiddenWithEveryPageEmpty) {
    EXPECT_EQ(Form.windowTitle(), "Legend");
    EXPECT_EQ(Form.size(), QSize(192, 374));
    EXPECT_TRUE(Form.windowFlags() & Qt::Tool);
    EXPECT_FALSE(Form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(Form.isVisible());
    EXPECT_EQ(Form.font().pixelSize(), 11);
    EXPECT_EQ(Form.font().family(), ToQFont(LegendFont()).family());

    QTabWidget& pages = Probe.Pages();
    ASSERT_EQ(pages.count(), LegendPageCount);
    // Both the continuous and the discrete trait sheets carry the caption "Trait colors"; the
    // arrays are indexed by page.
    const char* sheets[] = {"ContinuousTraitColSheet", "LGMapSheet", "IBDColSheet", "MarkerSheet",
                            "DiscreteTraitColSheet"};
    const char* captions[] = {"Trait colors", "LG map", "IBD colors", "Markers", "Trait colors"};
    for (int p = 0; p < LegendPageCount; ++p) {
        EXPECT_EQ(pages.widget(p)->objectName(), sheets[p]);
        EXPECT_EQ(pages.tabText(p), captions[p]);
    }
    EXPECT_TRUE(pages.usesScrollButtons());
    EXPECT_EQ(Probe.ShownPages().size(), size_t(LegendPageCount));
    for (const char* name : LegendListNames) {
        SCOPED_TRACE(name);
        QListView& list = Probe.List(name);
        EXPECT_EQ(Probe.Rows(name), 0);
        EXPECT_EQ(list.frameShape(), QFrame::NoFrame);
        EXPECT_TRUE(list.uniformItemSizes());
        EXPECT_NE(dynamic_cast<TRowCountModel*>(list.model()), nullptr) << "rows without data";
    }
    EXPECT_EQ(Probe.Label("ContTraitLbl"), "Trait: ");
    EXPECT_EQ(Probe.Label("MaxVallbl"), "(Max.value)");
    EXPECT_EQ(Probe.Label("MinVallbl"), "(Min.value)");
    EXPECT_EQ(Probe.Label("LabelMV"), "Missing values");
    EXPECT_EQ(Probe.Label("LGmapPanel"), "  Linkage group:");
    EXPECT_EQ(Probe.Label("DiscrTraitPanel"), "  Trait:");
    EXPECT_EQ(Probe.Box("ContColPaintBox").size(), QSize(41, 153));
    EXPECT_EQ(Probe.Box("MVshape").size(), QSize(41, 17));
    EXPECT_NE(Form.findChild<QWidget*>("ContColScrollBox"), nullptr);
}

// A null view, as for the individuals list, shows no page at all, and every page widget is hidden.
TEST_F(LegendFormTest, IndividualsListShowsAnEmptyPageControl) {
    Form.show();
    Form.UpdateLegend(nullptr);
    EXPECT_TRUE(Probe.ShownPages().empty());
    for (int p = 0; p < LegendPageCount; ++p)
        EXPECT_FALSE(Probe.Pages().widget(p)->isVisible()) << p;
}

TEST_F(LegendFormTest, HeightShowsItsRangeOnTheContinuousPage) {
    const int height = TraitIndex("Height");
    ASSERT_GE(height, 0);
    // The expected extremes are taken over the Height column, skipping MissingInt so the
    // missing-value marker never sets the range.
    int32_t lowest = INT32_MAX, highest = INT32_MIN;
    for (int32_t v : IntTraits[size_t(IndivDatum[size_t(height)].TableIndex)])
        if (v != MissingInt) lowest = std::min(lowest, v), highest = std::max(highest, v);
    TView& view = ShownView();
    view.Options.IFixedColor = false;
    view.Options.ColorTrait = height;
    view.Options.HiCol = clRed;
    view.Options.MVCol = clYellow;

    Form.show();
    Form.UpdateLegend(&view);
    EXPECT_EQ(Probe.ShownPages(), std::vector<std::string>{"ContinuousTraitColSheet"});
    EXPECT_EQ(Probe.Label("ContTraitLbl"), "Trait: Height");
    EXPECT_EQ(Probe.Label("MaxVallbl"), std::to_string(highest));
    EXPECT_EQ(Probe.Label("MinVallbl"), std::to_string(lowest));
    const QImage scale = Probe.Box("ContColPaintBox").grab().toImage();
    // In the 41 x 153 scale box, (20,1) lies on the top row in the high colour, and (0,80) lies on
    // the left edge where the frame is drawn.
    EXPECT_EQ(scale.pixelColor(20, 1), ToQColor(clRed)) << "the top row in the high colour";
    EXPECT_EQ(scale.pixelColor(0, 80), QColor(Qt::black)) << "the frame";
    EXPECT_EQ(Probe.Box("MVshape").grab().toImage().pixelColor(20, 8), ToQColor(clYellow));

    // With a fixed individual colour the same view no longer shows the trait page.
    view.Options.IFixedColor = true;
    Form.UpdateLegend(&view);
    EXPECT_TRUE(Probe.ShownPages().empty()) << "a fixed colour has no trait page";
}

TEST_F(LegendFormTest, IBDViewShowsTheMapAroundTheLociAndTheFounderColours) {
    TView& view = ShownView();
    view.Options.IndivContents = icIBDprob;
    view.Options.LG = 0;
    // The widths are measured before the update so the rows are laid out with them.
    Form.CalcLegendWidths();
    Form.show();
    Form.UpdateLegend(&view);
    EXPECT_EQ(Probe.ShownPages(), (std::vector<std::string>{"LGMapSheet", "IBDColSheet"}));
    EXPECT_EQ(Probe.Label("LGmapPanel"), "Linkage group chr1");

    // Twelve rows for chr1: a start row at 0.0, its ten loci in order, and an end row at 100.0.
    ASSERT_EQ(Probe.Rows("LGmapLbox"), 12);
    EXPECT_EQ(Probe.RowTexts("LGmapLbox", 0), (std::vector<std::string>{"(start)", "0.0"}));
    for (int j = 0; j < 10; ++j) {
        const TLocus& locus = *LinkGrp[0]->Loci[size_t(j)];
        EXPECT_EQ(Probe.RowTexts("LGmapLbox", j + 1),
                  (std::vector<std::string>{locus.Name, MapPositionText(locus.Position)}));
    }
    EXPECT_EQ(Probe.RowTexts("LGmapLbox", 11), (std::vector<std::string>{"(end)", "100.0"}));

    ASSERT_EQ(Probe.Rows("IBDColorListbox"), 18);
    QListView& colours = Probe.List("IBDColorListbox");
    // The sheet is made current so the list is laid out and visible before its viewport is
    // grabbed.
    Probe.Pages().setCurrentWidget(&NamedChild<QWidget>(Form, "IBDColSheet"));
    EXPECT_EQ(colours.sizeHintForRow(0), TLegendForm::RowHeight);
    const QImage shown = colours.viewport()->grab().toImage();
    for (int row : {0, 5}) {
        const auto item = FounderAlleleRow(view.Options.IBDColors, row);
        ASSERT_TRUE(item);
        EXPECT_EQ(Probe.RowTexts("IBDColorListbox", row), std::vector<std::string>{item->Text});
        const QRect rect = colours.visualRect(colours.model()->index(row, 0));
        // The point 12 right and 8 below a row's corner falls on that row's colour swatch.
        EXPECT_EQ(shown.pixelColor(rect.left() + 12, rect.top() + 8), ToQColor(item->Color))
            << "the swatch of row " << row;
    }
}

TEST_F(LegendFormTest, ListModelsPassTheModelTester) {
    TView& view = ShownView();
    view.Options.IndivContents = icMarkers;
    view.Options.MarkSel = {0, 10, 20};
    for (const char* name : LegendListNames) {
        // Warning mode makes the tester report problems as warnings rather than abort, and the spy
        // checks that one update resets each model exactly once.
        QAbstractItemModelTester tester(Probe.List(name).model(),
                                        QAbstractItemModelTester::FailureReportingMode::Warning);
        QSignalSpy resets(Probe.List(name).model(), &QAbstractItemModel::modelReset);
        Form.UpdateLegend(&view);
        EXPECT_EQ(resets.count(), 1) << name;
        // Closing empties the legend, so the next pass's update resets the next model again.
        Form.CloseLegend();
    }
}

TEST_F(LegendFormTest, MarkerRowsUseTheMeasuredWidths) {
    TView& view = ShownView();
    view.Options.IndivContents = icMarkers;
    // Marker 12 is the third locus of chr2, since each group has ten loci: index 12 lies in 10 to
    // 19 at offset 2, hence c2m002.
    view.Options.MarkSel = {12};
    Form.UpdateLegend(&view);
    EXPECT_EQ(Probe.ShownPages(), std::vector<std::string>{"MarkerSheet"});
    ASSERT_EQ(Probe.Rows("MarkerLbox"), 1);
    EXPECT_EQ(Probe.RowTexts("MarkerLbox", 0),
              (std::vector<std::string>{"c2m002", "chr2", "47.2"}));

    auto positionX = [&] {
        const auto texts = Probe.RowRecords("MarkerLbox", 0);
        return texts.empty() ? -1 : texts.back().Record.Pos.x;
    };
    // With no widths measured the columns have zero width, so the position text starts at 10 - 24
    // = -14.
    EXPECT_EQ(positionX(), 10 - 24) << "no widths measured yet";
    Form.CalcLegendWidths();
    // The form's widths match those the free function measures, and the position column then
    // starts after the locus, group and position widths.
    EXPECT_EQ(Form.Widths(), CalcLegendWidths());
    const TLegendWidths& w = Form.Widths();
    EXPECT_EQ(positionX(), w.LocusNameWidth + w.GroupNameWidth + w.PositionWidth + 10 - 24);
}

TEST_F(LegendFormTest, CloseBoxHidesAndKeepsTheContent) {
    TView& view = ShownView();
    view.Options.IndivContents = icIBDall;
    view.Options.LG = 2;
    Form.show();
    Form.UpdateLegend(&view);
    QPointer<QWidget> window(&Form);
    // close only hides the window: the QPointer stays set and the pages and rows of chr3 are still
    // there when shown again.
    EXPECT_TRUE(Form.close());
    ASSERT_TRUE(window);
    EXPECT_FALSE(Form.isVisible());
    Form.show();
    EXPECT_EQ(Probe.ShownPages(), (std::vector<std::string>{"LGMapSheet", "IBDColSheet"}));
    EXPECT_EQ(Probe.Label("LGmapPanel"), "Linkage group chr3");
    EXPECT_EQ(Probe.Rows("LGmapLbox"), 12);
}

TEST_F(LegendFormTest, HidingThePagesHidesEveryPage) {
    TView& view = ShownView();
    view.Options.IndivContents = icMarkers;
    view.Options.MarkSel = {1};
    Form.UpdateLegend(&view);
    // Hiding lasts only until the next update, which shows the marker page again.
    Form.HideLegendPages();
    EXPECT_TRUE(Probe.ShownPages().empty());
    Form.UpdateLegend(&view);
    EXPECT_EQ(Probe.ShownPages(), std::vector<std::string>{"MarkerSheet"});
}

TEST_F(LegendFormTest, ClosedLegendShowsEmptyPages) {
    TView& view = ShownView();
    view.Options.IFixedColor = false;
    view.Options.ColorTrait = TraitIndex("Colour");
    // One colour per category of Colour, so the discrete page has more than one row.
    view.Options.TraitColors.assign(
        size_t(IndivDatum[size_t(TraitIndex("Colour"))].CategoryCount()), clRed);
    view.Options.IndivContents = icIBDprob;
    view.Options.LG = 1;
    Form.show();
    Form.UpdateLegend(&view);
    ASSERT_GT(Probe.Rows("DiscrColListbox"), 1);

    Form.CloseLegend();
    EXPECT_FALSE(Form.isVisible());
    // After CloseLegend and ClearData, showing again gives every page, with empty lists, the
    // starting labels, no options and an empty scale picture.
    ClearData();
    Form.show();
    EXPECT_EQ(Probe.ShownPages().size(), size_t(LegendPageCount));
    for (const char* name : LegendListNames)
        EXPECT_EQ(Probe.Rows(name), 0) << name;
    EXPECT_EQ(Probe.Label("DiscrTraitPanel"), "  Trait:");
    EXPECT_EQ(Probe.Label("LGmapPanel"), "  Linkage group:");
    EXPECT_EQ(Form.Content().Options(), nullptr);
    EXPECT_TRUE(Probe.Box("ContColPaintBox").Picture()->Records.empty());
}

// The rows are as wide as their list, whatever width the list had when it first laid them
// out: a window made narrower needs no horizontal scroll bar.
TEST_F(LegendFormTest, RowsFollowTheWidthOfTheWindow) {
    TView& view = ShownView();
    view.Options.IndivContents = icIBDprob;
    view.Options.LG = 0;
    // Shown first at 400 pixels wide so the rows are laid out wide, then narrowed; processEvents
    // lets each resize and relayout happen.
    Form.resize(400, 374);
    Form.show();
    Form.UpdateLegend(&view);
    QApplication::processEvents();
    Form.resize(192, 374);
    QApplication::processEvents();
    for (const char* name : {"LGmapLbox", "IBDColorListbox"}) {
        SCOPED_TRACE(name);
        // Each list's page is made current and events are processed so the list is laid out at the
        // new width before it is measured.
        Probe.Pages().setCurrentWidget(Probe.List(name).parentWidget());
        QApplication::processEvents();
        QListView& list = Probe.List(name);
        EXPECT_EQ(list.visualRect(list.model()->index(0, 0)).width(), list.viewport()->width());
        EXPECT_EQ(list.horizontalScrollBar()->maximum(), 0);
    }
}

// The window with the main window: made with it, shown by "Show Legend", closed and
// emptied by ClearData (Close project).
TEST_F(MainWindowTest, ShowLegendShowsTheToolWindowAndClearDataClosesIt) {
    // The legend is a child of the main window yet a window of its own, and exactly one is made
    // with it.
    TMainForm& form = MakeForm();
    TLegendForm& legend = Probe(form).LegendForm();
    EXPECT_EQ(legend.parentWidget(), &form);
    EXPECT_TRUE(legend.isWindow());
    EXPECT_FALSE(legend.isVisible());
    EXPECT_EQ(form.findChildren<TLegendForm*>().size(), 1);
    QAction* show = Probe(form).Actions().ToolsShowLegend;
    EXPECT_TRUE(Probe(form).Actions().Attached(show));
    EXPECT_TRUE(show->isEnabled());

    form.show();
    TTempDir dir;
    // A three-line file: A and B without parents, C their child.
    ASSERT_TRUE(ReadDataFile(dir.Write("d.txt", "A - -\nB - -\nC A B\n")));
    TViewPop& base = CreateRootPop(*PopTree.AddRoot("Base"));
    base.AddView("Markers", false);
    // The added view is at index 1, made current and set to show markers, so the legend shows only
    // the marker page.
    base.CurrentView = 1;
    base.Views[1]->Options.IndivContents = icMarkers;
    legend.UpdateLegend(base.Views[1].get());
    show->trigger();
    EXPECT_TRUE(legend.isVisible());
    EXPECT_FALSE(legend.isModal());
    TLegendProbe probe(legend);
    EXPECT_EQ(probe.ShownPages(), std::vector<std::string>{"MarkerSheet"});

    // ClearData hides the legend; "Show Legend" then shows every page empty and no options.
    ClearData();
    EXPECT_FALSE(legend.isVisible());
    show->trigger();
    EXPECT_TRUE(legend.isVisible());
    EXPECT_EQ(probe.ShownPages().size(), size_t(LegendPageCount)) << "empty pages";
    EXPECT_EQ(legend.Content().Options(), nullptr);
}

} // namespace
