/*
 * Drives the legend tool window through the real main window's actions and the real View Options
 * dialog, then reads it back through TLegendProbe: which pages are visible, the label texts, the
 * list row counts and the texts each row's delegate records. Every step goes through Trigger,
 * which refreshes the actions' enabled state, fires the action and settles, so the legend is
 * checked only after the window has reacted. The options dialog is modal, so EditOptions queues
 * its edits on a zero-delay timer that runs inside the dialog's own event loop.
 */
#include "ChartWindowFixture.h"
#include "LegendProbe.h"
#include "app/legend/LegendForm.h"
#include "data/DataStore.h"
#include "data/TextHelpers.h"
#include "platform/Canvas.h"

#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

// The legend window on the real main window: opened by "Show Legend", following the tab
// changes, View Options, Paste View options and Close project, with the data imported
// through the File menu and the options set in the real options dialog.

namespace {

using TPages = std::vector<std::string>;
// The pages a view showing IBD probabilities of a linkage group brings, in page-control order.
const TPages MapPages = {"LGMapSheet", "IBDColSheet"};

class LegendWindowTest : public ChartWindowTest {
protected:
    // The form is looked up through the main window's probe on each call rather than stored in the
    // fixture.
    TLegendForm& Legend() const { return Probe(*Form).LegendForm(); }
    // The probe only holds a reference to the form, so a probe made once stays usable across the
    // tab changes and pastes later in a test.
    TLegendProbe LegendProbe() const { return TLegendProbe(Legend()); }

    // UpdateActions runs first so that the enabled check sees the state left by the earlier steps;
    // the fatal assertion returns from Trigger only, not from the calling test.
    void Trigger(QAction* action) {
        Probe(*Form).UpdateActions();
        ASSERT_TRUE(action->isEnabled()) << action->objectName().toStdString();
        action->trigger();
        Settle();
    }

    /// Imports `text` as the data file `name` through File > Import.
    void ImportFile(const std::string& name, const std::string& text) {
        // The file is written into the test folder and its path is queued as the answer of the
        // file dialog that Import opens.
        Dialogs.SetNextFileName(Dir.Write(name, text));
        Trigger(Probe(*Form).Actions().FileImport);
        // A failed import leaves no current population; the first collected message is printed to
        // tell why.
        ASSERT_NE(CurrentViewPop, nullptr) << (Dialogs.Messages.empty() ? "" : Dialogs.Messages[0]);
    }

    /// View Options on the shown view, answered by `edit` on the real dialog, then OK.
    void EditOptions(const std::function<void(QDialog&)>& edit) {
        // Stays false if the timer finds no active modal widget or one that is not the options
        // dialog, in which case nothing is clicked and the assertion after Trigger fails.
        bool shown = false;
        // A zero-delay single shot runs only once an event loop spins, here the loop of the modal
        // dialog the action opens, so the edits and the OK click happen while the dialog is shown.
        QTimer::singleShot(0, Form.get(), [&] {
            auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!form || form->objectName() != "OptionsForm") return;
            shown = true;
            edit(*form);
            NamedChild<QPushButton>(*form, "OKbtn").click();
        });
        Trigger(Probe(*Form).Actions().ToolsViewOptions);
        ASSERT_TRUE(shown) << "the options dialog";
        // Any message the dialogs collected while OK was handled fails the test, showing the
        // first.
        ASSERT_TRUE(Dialogs.Messages.empty()) << Dialogs.Messages[0];
    }
    /// In the options dialog: the item `text` of combo box `name` chosen by the user.
    static void Choose(QDialog& form, const char* name, const char* text) {
        auto& combo = NamedChild<QComboBox>(form, name);
        // findText gives -1 when the combo box has no such item, which the next assertion reports
        // with the missing text.
        const int index = combo.findText(text);
        ASSERT_GE(index, 0) << text;
        combo.setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt sends only on user interaction, so it
        // is emitted by hand to run the dialog's handlers as a user's choice would.
        emit combo.activated(index);
    }
    /// In the options dialog: "Name and IBD probabilities" of linkage group `group`.
    static void ShowIBDProbabilities(QDialog& form, const char* group) {
        NamedChild<QRadioButton>(form, "IBDprobRbtn").click();
        Choose(form, "LinkGrpCombx", group);
    }
    /// In the options dialog: the boxes coloured by trait `trait`.
    static void ColourByTrait(QDialog& form, const char* trait) {
        NamedChild<QRadioButton>(form, "TraitColbtn").click();
        Choose(form, "TraitCombx", trait);
    }

    static int TraitNamed(const std::string& name) {
        // The index of the first trait with that name, or -1 when none has it; the tests assert it
        // is not negative before indexing with it.
        for (int t = 0; t < TraitCount(); ++t)
            if (IndivDatum[size_t(t)].Name == name) return t;
        return -1;
    }
    /// The right edge of a recorded text in the legend's font.
    static int RightEdge(const TTextRecord& text) {
        // The recorded position is the text's left edge; adding its width measured in the legend
        // font gives where it ends, which the map test compares with the column widths to check
        // right alignment.
        TCanvas canvas;
        canvas.Font = LegendFont();
        return text.Pos.x + canvas.TextWidth(text.Text);
    }
};

TEST_P(LegendWindowTest, ShowLegendOpensTheToolWindowAndTheTabsChooseItsPages) {
    QAction* show = Probe(*Form).Actions().ToolsShowLegend;
    Trigger(show);
    EXPECT_TRUE(Legend().isVisible());
    EXPECT_FALSE(Legend().isModal());
    // With no data yet, every page of the page control is visible.
    EXPECT_EQ(LegendProbe().ShownPages().size(), size_t(LegendPageCount)) << "before any view";

    ImportDemo();
    EXPECT_EQ(Tabs().currentIndex(), 1) << "the overview";
    // Tab 1 is the overview, which brings no legend pages.
    EXPECT_TRUE(LegendProbe().ShownPages().empty()) << "the overview shows names only";
    Trigger(Probe(*Form).Actions().ToolsCreateView);
    EditOptions([](QDialog& form) { ShowIBDProbabilities(form, "chr1"); });
    EXPECT_EQ(LegendProbe().ShownPages(), MapPages);

    ClickTab(0);
    EXPECT_EQ(Pop().CurrentView, -1);
    EXPECT_TRUE(LegendProbe().ShownPages().empty()) << "the list tab: an empty page control";
    // Besides the tab flags, each page widget itself must be hidden on the list tab.
    for (int p = 0; p < LegendPageCount; ++p)
        EXPECT_FALSE(LegendProbe().Pages().widget(p)->isVisible()) << p;
    ClickTab(2);
    EXPECT_EQ(LegendProbe().ShownPages(), MapPages) << "back on the view";
    ClickTab(1);
    EXPECT_TRUE(LegendProbe().ShownPages().empty()) << "the overview again";
    ClickTab(2);
    EXPECT_EQ(LegendProbe().ShownPages(), MapPages);
    EXPECT_TRUE(Legend().isVisible()) << "the tab changes leave the window open";
}

TEST_P(LegendWindowTest, IBDProbabilitiesOfChr1ShowTheMapAroundItsLociAndTheFounderColours) {
    ImportDemo();
    // The widths held by the form equal a fresh measurement after the import, so the import
    // re-measures them.
    EXPECT_EQ(Legend().Widths(), CalcLegendWidths()) << "measured after the import";
    EXPECT_GT(Legend().Widths().PositionWidth, 0);
    Trigger(Probe(*Form).Actions().ToolsCreateView);
    EditOptions([](QDialog& form) { ShowIBDProbabilities(form, "chr1"); });
    ASSERT_EQ(ShownView().Options.IndivContents, icIBDprob);
    Trigger(Probe(*Form).Actions().ToolsShowLegend);

    const TLegendProbe probe = LegendProbe();
    EXPECT_EQ(probe.ShownPages(), MapPages);
    EXPECT_EQ(probe.Label("LGmapPanel"), "Linkage group chr1");
    const TLinkGrp& chr1 = *LinkGrp[0];
    ASSERT_EQ(chr1.Name, "chr1");
    ASSERT_EQ(chr1.nLoci(), 10);
    // Twelve rows: ten loci framed by a start and an end row.
    ASSERT_EQ(probe.Rows("LGmapLbox"), 12) << "(start), ten loci, (end)";

    const TLegendWidths& w = Legend().Widths();
    // Each map row records exactly two texts, the name at x = 0 and the position ending at
    // `positionEnd`, both in one colour.
    auto expectRow = [&](int row, const std::string& name, const std::string& position,
                         int positionEnd, TColor colour) {
        SCOPED_TRACE(name);
        const auto texts = probe.RowRecords("LGmapLbox", row);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].Record.Text, name);
        EXPECT_EQ(texts[0].Record.Pos.x, 0) << "at the left";
        EXPECT_EQ(texts[1].Record.Text, position);
        EXPECT_EQ(RightEdge(texts[1].Record), positionEnd) << "right-aligned";
        for (const auto& text : texts)
            EXPECT_EQ(text.Font.Color, colour);
    };
    // The start and end rows are gray and end at LocusNameWidth + PositionWidth; locus rows are
    // black and end 5 further right, so with widths 100 and 40 the start row ends at 140 and a
    // locus row at 145.
    expectRow(0, "(start)", "0.0", w.LocusNameWidth + w.PositionWidth, clGray);
    for (int j = 0; j < 10; ++j) {
        const TLocus& locus = *chr1.Loci[size_t(j)];
        expectRow(j + 1, locus.Name, MapPositionText(locus.Position),
                  w.LocusNameWidth + w.PositionWidth + 5, clBlack);
    }
    expectRow(11, "(end)", "100.0", w.LocusNameWidth + w.PositionWidth, clGray);

    ASSERT_EQ(probe.Rows("IBDColorListbox"), 18) << "NALLELES";
    EXPECT_EQ(probe.Rows("IBDColorListbox"), NALLELES);
    for (int row = 0; row < 18; ++row)
        EXPECT_EQ(probe.RowTexts("IBDColorListbox", row).size(), 1u) << row;
    // Recording a row past the list's end yields no text.
    EXPECT_TRUE(probe.RowTexts("IBDColorListbox", 18).empty()) << "no row past NALLELES";
}

TEST_P(LegendWindowTest, AViewColouredByHeightShowsTheScaleWithTheTraitsRange) {
    ImportDemo();
    const int height = TraitNamed("Height");
    ASSERT_GE(height, 0);
    ASSERT_EQ(IndivDatum[size_t(height)].Type, ttInteger);
    // The range is taken straight from the integer table, skipping missing values, and the scale's
    // labels must show it as decimal text.
    int32_t lowest = INT32_MAX, highest = INT32_MIN;
    for (int32_t v : IntTraits[size_t(IndivDatum[size_t(height)].TableIndex)])
        if (v != MissingInt) lowest = std::min(lowest, v), highest = std::max(highest, v);
    // A real range is required, so that the two labels differ.
    ASSERT_LT(lowest, highest);

    // The legend is opened before the view exists, so it has to follow both the new view and its
    // options change.
    Trigger(Probe(*Form).Actions().ToolsShowLegend);
    Trigger(Probe(*Form).Actions().ToolsCreateView);
    EditOptions([](QDialog& form) { ColourByTrait(form, "Height"); });
    ASSERT_EQ(ShownView().Options.ColorTrait, height);
    const TLegendProbe probe = LegendProbe();
    EXPECT_EQ(probe.ShownPages(), TPages{"ContinuousTraitColSheet"});
    EXPECT_EQ(probe.Label("ContTraitLbl"), "Trait: Height");
    EXPECT_EQ(probe.Label("MaxVallbl"), std::to_string(highest));
    EXPECT_EQ(probe.Label("MinVallbl"), std::to_string(lowest));
    EXPECT_EQ(Legend().Content().HighColor, ShownView().Options.HiCol);
    EXPECT_EQ(Legend().Content().LowColor, ShownView().Options.LoCol);
    // The scale is drawn into the metafile box, so its picture holds records.
    EXPECT_FALSE(probe.Box("ContColPaintBox").Picture()->Records.empty()) << "the scale";

    EditOptions([](QDialog& form) { NamedChild<QRadioButton>(form, "FixedColbtn").click(); });
    // With a fixed colour and no IBD contents, the view brings no page at all.
    EXPECT_TRUE(probe.ShownPages().empty()) << "a fixed colour has no trait page";
}

// A letter trait of three categories and a label trait of ten.
const char* const CategoryData = "PEDIGREE\n"
                                 "Name Parent1 Parent2 Shape Kind\n"
                                 "P0 - - A k0\nP1 - - B k1\nP2 - - C k2\nP3 - - A k3\n"
                                 "P4 - - B k4\nP5 - - C k5\nP6 P0 P1 A k6\nP7 P2 P3 B k7\n"
                                 "P8 P4 P5 C k8\nP9 P6 P7 - k9\n";

// The legend draws the rows of the options it was given: a paste brings its own number of
// category rows, and no row reads past the pasted colours.
TEST_P(LegendWindowTest, PastedOptionsBringTheirCategoryRows) {
    // Kind has ten categories and Shape three, so their lists differ in length: one "(missing
    // value)" row first, then a row per category.
    ImportFile("categories.txt", CategoryData);
    ASSERT_EQ(IndivDatum[size_t(TraitNamed("Kind"))].CategoryCount(), 10);
    Trigger(Probe(*Form).Actions().ToolsShowLegend);
    for (const char* trait : {"Shape", "Kind", "Kind"}) {
        Trigger(Probe(*Form).Actions().ToolsCreateView);
        EditOptions([trait](QDialog& form) { ColourByTrait(form, trait); });
    }
    // Three views were created here; the tabs 2, 3 and 4 used below show them in creation order.
    ASSERT_EQ(Pop().Views.size(), 4u);
    const TLegendProbe probe = LegendProbe();
    EXPECT_EQ(probe.ShownPages(), TPages{"DiscreteTraitColSheet"});
    EXPECT_EQ(probe.Label("DiscrTraitPanel"), "Trait: Kind");
    // Ten categories of Kind plus the missing-value row.
    EXPECT_EQ(probe.Rows("DiscrColListbox"), 11);

    ClickTab(2); // the view coloured by Shape
    EXPECT_EQ(probe.Label("DiscrTraitPanel"), "Trait: Shape");
    ASSERT_EQ(probe.Rows("DiscrColListbox"), 4);
    EXPECT_EQ(probe.RowTexts("DiscrColListbox", 0), TPages{"(missing value)"});
    EXPECT_EQ(probe.RowTexts("DiscrColListbox", 3), TPages{"C"});
    // Copies the options of the view coloured by Shape.
    Trigger(Probe(*Form).Actions().ViewTabCopyOptions);

    ClickTab(3); // ten categories, then the three pasted
    ASSERT_EQ(probe.Rows("DiscrColListbox"), 11);
    EXPECT_EQ(probe.RowTexts("DiscrColListbox", 10), TPages{"k9"});
    Trigger(Probe(*Form).Actions().ViewTabPasteOptions);
    // After the paste onto a Kind view, its options carry the three Shape colours.
    ASSERT_EQ(ShownView().Options.TraitColCount(), 3);
    EXPECT_EQ(probe.Label("DiscrTraitPanel"), "Trait: Shape");
    EXPECT_EQ(probe.Rows("DiscrColListbox"), 4) << "the rows follow the paste";
    EXPECT_EQ(*Legend().Content().Options(), ShownView().Options);
    // Rows 4 and 10 record no text, so the delegate reads no colour past the three pasted.
    for (int row : {4, 10})
        EXPECT_TRUE(probe.RowTexts("DiscrColListbox", row).empty()) << "blank row " << row;

    // The reverse paste: the ten Kind colours copied from tab 4 onto the Shape view on tab 2,
    // giving eleven rows with row 11 blank.
    ClickTab(4); // and back: ten categories pasted over three
    Trigger(Probe(*Form).Actions().ViewTabCopyOptions);
    ClickTab(2);
    Trigger(Probe(*Form).Actions().ViewTabPasteOptions);
    EXPECT_EQ(probe.Label("DiscrTraitPanel"), "Trait: Kind");
    ASSERT_EQ(probe.Rows("DiscrColListbox"), 11);
    EXPECT_EQ(probe.RowTexts("DiscrColListbox", 10), TPages{"k9"});
    EXPECT_TRUE(probe.RowTexts("DiscrColListbox", 11).empty());
}

TEST_P(LegendWindowTest, CloseProjectClosesTheWindowAndShowLegendThenShowsEmptyPages) {
    ImportDemo();
    Trigger(Probe(*Form).Actions().ToolsCreateView);
    EditOptions([](QDialog& form) {
        ShowIBDProbabilities(form, "chr2");
        ColourByTrait(form, "Colour");
    });
    Trigger(Probe(*Form).Actions().ToolsShowLegend);
    const TLegendProbe probe = LegendProbe();
    // IBD probabilities and a discrete colour trait together bring three pages.
    ASSERT_EQ(probe.ShownPages(), (TPages{"LGMapSheet", "IBDColSheet", "DiscreteTraitColSheet"}));
    ASSERT_GT(probe.Rows("DiscrColListbox"), 1);

    // The answer to the save question after Close project.
    Dialogs.SetNextAnswer(TAnswer::No); // the imported data are not saved
    Trigger(Probe(*Form).Actions().FileClear);
    ASSERT_EQ(CurrentViewPop, nullptr);
    EXPECT_FALSE(Legend().isVisible()) << "closed with the project";

    Trigger(Probe(*Form).Actions().ToolsShowLegend);
    EXPECT_TRUE(Legend().isVisible());
    // Reopened without a project, every page is visible again but with no rows and placeholder
    // labels.
    EXPECT_EQ(probe.ShownPages().size(), size_t(LegendPageCount)) << "every page, empty";
    for (const char* name : LegendListNames) {
        EXPECT_EQ(probe.Rows(name), 0) << name;
        EXPECT_TRUE(probe.RowTexts(name, 0).empty()) << name;
    }
    EXPECT_EQ(probe.Label("ContTraitLbl"), "Trait: ");
    EXPECT_EQ(probe.Label("LGmapPanel"), "  Linkage group:");
    EXPECT_EQ(probe.Label("DiscrTraitPanel"), "  Trait:");
    // The legend keeps no options once the project is closed.
    EXPECT_EQ(Legend().Content().Options(), nullptr);
}

// IBD positions without loci: the group's map has no rows, its founder alleles have theirs.
TEST_P(LegendWindowTest, AGroupWithIBDPositionsOnlyHasAnEmptyMap) {
    ImportFile("ibd-only.txt", ReadFileBytes(FixturePath("markers/ibd-only.txt")));
    ASSERT_EQ(LinkGrp[0]->nLoci(), 0);
    Trigger(Probe(*Form).Actions().ToolsCreateView);
    EditOptions([](QDialog& form) { ShowIBDProbabilities(form, "G1"); });
    Trigger(Probe(*Form).Actions().ToolsShowLegend);
    const TLegendProbe probe = LegendProbe();
    EXPECT_EQ(probe.ShownPages(), MapPages);
    EXPECT_EQ(probe.Label("LGmapPanel"), "Linkage group G1");
    // With no loci the map has not even the start and end rows.
    EXPECT_EQ(probe.Rows("LGmapLbox"), 0);
    EXPECT_TRUE(probe.RowTexts("LGmapLbox", 0).empty());
    // The founder-allele list is filled even though the map is empty.
    EXPECT_EQ(probe.Rows("IBDColorListbox"), 5);
}

// One instance of the suite, with parameter 0.
INSTANTIATE_TEST_SUITE_P(Screen, LegendWindowTest, ::testing::Values(0));

} // namespace
