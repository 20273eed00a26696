// The button handlers of the view-options dialog, with the colour dialog and the small
// option dialogs answered in advance.

#include "OptionsEditorFixture.h"
#include "charts/ColorHelpers.h"
#include "charts/ViewOptionsText.h"
#include "common/ScopedEnv.h"
#include "common/TempDir.h"

#include <gtest/gtest.h>

namespace {

using enum TOptionsPage;

// Each colour button must start the colour dialog at its own option, leave the option and its
// swatch alone on cancel, and store the answer in both on OK. Pointers to members let one loop
// cover all six buttons.
TEST_F(OptionsEditorTest, ColourButtonsStartAtTheirOptionAndStoreOnOK) {
    BuildData();
    struct TCase {
        TColorButton Button;
        TColor TViewOptions::*Option;
        TColor TOptionsControls::*Swatch;
    };
    using O = TViewOptions;
    using C = TOptionsControls;
    const TCase cases[] = {
        {TColorButton::SetFixedColBtn, &O::IBackCol, &C::FixedColorPanel},
        {TColorButton::PageColBtn, &O::PageCol, &C::PageColPanel},
        {TColorButton::CrossColBtn, &O::CrossCol, &C::CrossColPanel},
        {TColorButton::Par1ColBtn, &O::Par1Col, &C::Par1ColPanel},
        {TColorButton::Par2ColBtn, &O::Par2Col, &C::Par2ColPanel},
        {TColorButton::ParSelfedColBtn, &O::ParSelfedCol, &C::ParSelfedColPanel},
    };
    for (const TCase& t : cases) {
        TViewOptions options;
        options.*t.Option = 0x123456;
        TOptionsEditor& editor = Show(options);
        // Show reuses the one editor across all cases, so the requests of earlier cases are
        // cleared before this case's two calls.
        Dialogs.ColorRequests.clear();
        Dialogs.SetNextColorCancelled();
        editor.ColorbtnClick(t.Button);
        EXPECT_EQ(editor.Options.*t.Option, 0x123456u);
        EXPECT_EQ(editor.Controls.*t.Swatch, 0x123456u);
        Dialogs.SetNextColor(0x654321);
        editor.ColorbtnClick(t.Button);
        // Both dialogs started at 0x123456, which proves the cancelled call changed nothing.
        EXPECT_EQ(Dialogs.ColorRequests, (std::vector<TColor>{0x123456, 0x123456}));
        EXPECT_EQ(editor.Options.*t.Option, 0x654321u);
        EXPECT_EQ(editor.Controls.*t.Swatch, 0x654321u);
    }
}

// The value 99 matches no button, so the handler only shows its message. No colour dialog opens,
// and both the option fields and the controls stay unchanged.
TEST_F(OptionsEditorTest, ColourButtonFromAnInvalidSourceChangesNothing) {
    BuildData();
    TOptionsEditor& editor = Editor();
    const TViewOptions options = editor.Options;
    const TOptionsControls controls = editor.Controls;
    editor.ColorbtnClick(TColorButton(99));
    EXPECT_EQ(Dialogs.Messages,
              std::vector<std::string>{"ColorbtnClick called from invalid source"});
    EXPECT_TRUE(Dialogs.ColorRequests.empty());
    // Only the TViewOptionFields part of the options is compared.
    EXPECT_EQ(static_cast<const TViewOptionFields&>(editor.Options), options);
    EXPECT_EQ(editor.Controls, controls);
}

// The fixed-colour radio enables the fixed-colour button. The trait radio enables the trait box
// and its "Set" button instead.
TEST_F(OptionsEditorTest, FillColourRadiosEnableTheirControls) {
    BuildData();
    TOptionsEditor& editor = Editor();
    editor.Controls.FixedColbtn = false;
    editor.IBackColbtnClick();
    EXPECT_FALSE(editor.Controls.SetFixedColBtnEnabled);
    EXPECT_TRUE(editor.Controls.TraitCombxEnabled);
    EXPECT_TRUE(editor.Controls.SetTraitColbtnEnabled);
    editor.Controls.FixedColbtn = true;
    editor.IBackColbtnClick();
    EXPECT_TRUE(editor.Controls.SetFixedColBtnEnabled);
    EXPECT_FALSE(editor.Controls.TraitCombxEnabled);
    EXPECT_FALSE(editor.Controls.SetTraitColbtnEnabled);
}

// A label trait of `categories` labels coloured by "Set".
struct TCategoryCase {
    // The number of distinct labels in the trait.
    int Categories;
    // Whether the discrete dialog is expected; otherwise the continuous scale dialog is.
    bool Discrete;
};
class TraitColourDialogTest : public OptionsEditorTest,
                              public ::testing::WithParamInterface<TCategoryCase> {};

// The two instantiations put the boundary at 35 categories for the discrete dialog and 36 for the
// scale. A discrete request starts from a gradient running from LoCol to HiCol. A scale request
// starts from the default LoCol, HiCol and MVCol, and its answer replaces all three.
TEST_P(TraitColourDialogTest, ManyCategoriesUseTheContinuousScale) {
    const TCategoryCase t = GetParam();
    BuildLabelFounders(t.Categories);
    TViewOptions options;
    options.IFixedColor = false;
    options.ColorTrait = 0;
    TOptionsEditor& editor = Show(options);
    if (t.Discrete) {
        // A cancelled answer is enough here, because the test checks only what the dialog was
        // given.
        Small.SetNextCategoryColors(std::nullopt);
    } else {
        Small.SetNextScaleColors(TFakeSmallOptionDialogs::TScaleColors{clGreen, clYellow, clGray});
    }
    editor.SetTraitColbtnClick();
    EXPECT_EQ(Small.CategoryRequests.size(), t.Discrete ? 1u : 0u);
    EXPECT_EQ(Small.ScaleRequests.size(), t.Discrete ? 0u : 1u);
    if (t.Discrete) {
        ASSERT_EQ(Small.CategoryRequests[0].Colors.size(), size_t(t.Categories));
        EXPECT_EQ(Small.CategoryRequests[0].Colors.front(), clBlue); // LoCol
        EXPECT_EQ(Small.CategoryRequests[0].Colors.back(), clRed);   // HiCol
        EXPECT_EQ(Small.CategoryRequests[0].Trait, 0);
    } else {
        EXPECT_EQ(Small.ScaleRequests[0],
                  (TFakeSmallOptionDialogs::TScaleColors{clBlue, clRed, clWhite}));
        EXPECT_EQ(editor.Options.LoCol, clGreen);
        EXPECT_EQ(editor.Options.HiCol, clYellow);
        EXPECT_EQ(editor.Options.MVCol, clGray);
    }
}

// The lambda names the cases "35" and "36" after their category counts.
INSTANTIATE_TEST_SUITE_P(Categories, TraitColourDialogTest,
                         ::testing::Values(TCategoryCase{35, true}, TCategoryCase{36, false}),
                         [](const auto& info) { return std::to_string(info.param.Categories); });

// For Flower colour the answer's colours go into TraitColors and its missing colour into MVCol.
// The request started with the default missing colour. After a cancel nothing changes, and the
// next request starts from the stored colours.
TEST_F(OptionsEditorTest, DiscreteTraitColoursAreReadBackOnOK) {
    BuildData();
    TViewOptions options;
    options.IFixedColor = false;
    options.ColorTrait = 1; // Flower colour: blue, red, white
    TOptionsEditor& editor = Show(options);
    Small.SetNextCategoryColors(
        TFakeSmallOptionDialogs::TCategoryColors{1, {clAqua, clLime, clOlive}, clGray});
    editor.SetTraitColbtnClick();
    EXPECT_EQ(editor.Options.TraitColors, (std::vector<TColor>{clAqua, clLime, clOlive}));
    EXPECT_EQ(editor.Options.MVCol, clGray);
    EXPECT_EQ(Small.CategoryRequests.at(0).Missing, clWhite);

    // Cancelled: nothing changes.
    Small.SetNextCategoryColors(std::nullopt);
    editor.SetTraitColbtnClick();
    EXPECT_EQ(editor.Options.TraitColors, (std::vector<TColor>{clAqua, clLime, clOlive}));
    EXPECT_EQ(Small.CategoryRequests.at(1).Colors, (std::vector<TColor>{clAqua, clLime, clOlive}));

    // An integer trait edits the scale; cancelled, nothing changes.
    editor.Controls.TraitCombxIndex = 0;
    Small.SetNextScaleColors(std::nullopt);
    editor.SetTraitColbtnClick();
    EXPECT_EQ(editor.Options.ColorTrait, 0);
    EXPECT_EQ(editor.Options.LoCol, clBlue);
    EXPECT_EQ(Small.ScaleRequests.size(), 1u);
}

// Choosing another trait replaces its colours with a fresh LoCol-to-HiCol gradient, even when the
// new trait has the same count of categories. The gradient is written before the dialog opens, so
// it stays after a cancel. The same trait chosen again keeps its colours.
TEST_F(OptionsEditorTest, AnotherTraitStartsItsColoursFromTheGradient) {
    BuildData();
    TViewOptions options;
    options.IFixedColor = false;
    options.ColorTrait = 2; // Shape: R, S, T
    options.TraitColors = {clAqua, clAqua, clAqua};
    options.LoCol = clBlack;
    options.HiCol = clWhite;
    TOptionsEditor& editor = Show(options);
    editor.Controls.TraitCombxIndex = 1; // Flower colour, also three categories
    Small.SetNextCategoryColors(std::nullopt);
    editor.SetTraitColbtnClick();
    std::vector<TColor> gradient(3, clBlack);
    MakeTraitGradient(gradient, clBlack, clWhite, 1);
    ASSERT_EQ(Small.CategoryRequests.size(), 1u);
    EXPECT_EQ(Small.CategoryRequests[0].Colors, gradient);
    // From black to white over three colours, the middle one is 127 in each channel.
    EXPECT_EQ(gradient[1], MakeColor(127, 127, 127));
    EXPECT_EQ(editor.Options.ColorTrait, 1);
    EXPECT_EQ(editor.Options.TraitColors, gradient); // prepared, though cancelled

    // The same trait again keeps its colours.
    editor.Options.TraitColors = {clRed, clGreen, clBlue};
    Small.SetNextCategoryColors(std::nullopt);
    editor.SetTraitColbtnClick();
    EXPECT_EQ(Small.CategoryRequests[1].Colors, (std::vector<TColor>{clRed, clGreen, clBlue}));
}

// PrepareTraitColors rebuilds TraitColors only when the trait radio is checked, the chosen trait
// has categories, and the stored count differs from the trait's. Here one colour is stored against
// Shape's three categories. FormToOptions prepares the colours too, turning two stored colours
// into three for Flower colour.
TEST_F(OptionsEditorTest, PreparedTraitColoursOnlyForACategoryTraitOfAnotherCount) {
    BuildData();
    TOptionsEditor& editor = Editor();
    TViewOptions& o = editor.Options;
    TOptionsControls& c = editor.Controls;
    c.TraitCombxIndex = 2;
    o.TraitColors = {clRed};
    c.FixedColbtn = true;
    editor.PrepareTraitColors();
    EXPECT_EQ(o.TraitColors, std::vector<TColor>{clRed}) << "the fixed colour is checked";
    c.FixedColbtn = false;
    c.TraitCombxIndex = 0;
    editor.PrepareTraitColors();
    EXPECT_EQ(o.TraitColors, std::vector<TColor>{clRed}) << "an integer trait";
    c.TraitCombxIndex = 2;
    editor.PrepareTraitColors();
    EXPECT_EQ(o.TraitColors.size(), 3u);
    EXPECT_EQ(o.TraitColors.front(), o.LoCol);
    EXPECT_EQ(o.TraitColors.back(), o.HiCol);

    // On OK the chosen trait is prepared too.
    c.TraitCombxIndex = 1;
    o.TraitColors = {clRed, clRed};
    ASSERT_TRUE(editor.FormToOptions());
    EXPECT_EQ(o.ColorTrait, 1);
    EXPECT_FALSE(o.IFixedColor);
    EXPECT_EQ(o.TraitColors.size(), 3u);
}

// MarkSel holds loci in map order (0 is M3, 3 is A5). In name order MarkerLoci becomes 3, 4, 1, 2,
// 0, and the checks of M3, M1 and A5 move with their markers. The radio click leaves MarkSel as 0,
// 1, 3, while reading the rows gives the loci in displayed order: 3, 1, 0.
TEST_F(OptionsEditorTest, MarkerListByPositionOrByNameWithTheSelection) {
    BuildData();
    TViewOptions options;
    options.MarkSel = {0, 3}; // M3 and A5
    TOptionsEditor& editor = Show(options);
    TOptionsControls& c = editor.Controls;
    const std::vector<TCheckRow> byPosition = {{{"M3", "Chr1", "0.0"}, true},
                                               {{"M1", "Chr1", "10.0"}, false},
                                               {{"M2", "Chr2", "0.0"}, false},
                                               {{"A5", "Chr2", "10.0"}, true},
                                               {{"B4", "Chr2", "20.0"}, false}};
    EXPECT_EQ(c.MarkerLview, byPosition);
    EXPECT_EQ(c.MarkerLoci, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(c.MarkerLviewCurrent, 0);
    EXPECT_FALSE(c.MrkNameRbtn);

    // By name: the checks stay with their markers, the selection follows the rows.
    c.MarkerLview[1].Checked = true; // M1
    c.MrkNameRbtn = true;
    editor.MrkPosRbtnClick();
    EXPECT_TRUE(editor.Options.MarkByName);
    EXPECT_EQ(c.MarkerLoci, (std::vector<int>{3, 4, 1, 2, 0}));
    std::vector<bool> checks;
    for (const TCheckRow& row : c.MarkerLview)
        checks.push_back(row.Checked);
    EXPECT_EQ(checks, (std::vector<bool>{true, false, true, false, true}));
    EXPECT_EQ(editor.Options.MarkSel, (std::vector<int32_t>{0, 1, 3}));
    editor.ReadMarkerSelection();
    EXPECT_EQ(editor.Options.MarkSel, (std::vector<int32_t>{3, 1, 0}));

    // Clear All unchecks every row, so reading the rows leaves MarkSel empty.
    editor.ClearAllMarkersbtnClick();
    editor.ReadMarkerSelection();
    EXPECT_TRUE(editor.Options.MarkSel.empty());
    editor.CheckAllMarkersbtnClick();
    // After Check All, OK stores all five loci in the displayed name order.
    ASSERT_TRUE(editor.FormToOptions());
    EXPECT_EQ(editor.Options.MarkSel, (std::vector<int32_t>{3, 4, 1, 2, 0}));

    // Shown again by name.
    editor.FormShow();
    EXPECT_TRUE(c.MrkNameRbtn);
    EXPECT_EQ(c.MarkerLview.front().Texts.front(), "A5");
}

// -1 and 99 are outside the five loci and are skipped. Only locus 4 (B4) is checked, in the last
// row of the map order.
TEST_F(OptionsEditorTest, MarkerSelectionOutsideTheLociIsIgnored) {
    BuildData();
    TViewOptions options;
    options.MarkSel = {-1, 4, 99};
    const TOptionsEditor& editor = Show(options);
    ASSERT_EQ(editor.Controls.MarkerLview.size(), 5u);
    for (size_t r = 0; r < 5; ++r)
        EXPECT_EQ(editor.Controls.MarkerLview[r].Checked, r == 4);
}

// IBDmrkSel keeps one byte per marker of group LG. When every marker is checked, the table is
// dropped and AllIBDmrk is set instead. Each dialog starts from the options: the first request
// shows all checked because there is no table, and after the cancel the third still starts from 1,
// 0, 1.
TEST_F(OptionsEditorTest, IBDMarkersEveryOneCheckedGivesNoTable) {
    BuildData();
    TViewOptions options;
    options.LG = 1; // Chr2: M2, A5, B4
    TOptionsEditor& editor = Show(options);
    using TChecks = std::vector<bool>;

    Small.SetNextMarkerChecks(TChecks{true, false, true});
    editor.SelectMrkbtnClick();
    EXPECT_FALSE(editor.Options.AllIBDmrk);
    EXPECT_EQ(editor.Options.IBDmrkSel, (std::vector<uint8_t>{1, 0, 1}));

    // The rows come from the options every time: a cancelled "Check All" leaves no trace.
    Small.SetNextMarkerChecks(std::nullopt);
    editor.SelectMrkbtnClick();
    Small.SetNextMarkerChecks(TChecks{true, true, true});
    editor.SelectMrkbtnClick();
    ASSERT_EQ(Small.MarkerRequests.size(), 3u);
    EXPECT_EQ(Small.MarkerRequests[0].Group, 1);
    EXPECT_EQ(Small.MarkerRequests[0].Checks, (TChecks{true, true, true}));
    EXPECT_EQ(Small.MarkerRequests[1].Checks, (TChecks{true, false, true}));
    EXPECT_EQ(Small.MarkerRequests[2].Checks, (TChecks{true, false, true}));
    EXPECT_TRUE(editor.Options.AllIBDmrk);
    EXPECT_TRUE(editor.Options.IBDmrkSel.empty());

    // Stored on OK with its group.
    Small.SetNextMarkerChecks(TChecks{false, false, true});
    editor.SelectMrkbtnClick();
    // OK keeps the table together with its group.
    ASSERT_TRUE(editor.FormToOptions());
    EXPECT_EQ(editor.Options.LG, 1);
    EXPECT_EQ(editor.Options.IBDmrkSel, (std::vector<uint8_t>{0, 0, 1}));

    // Shown again, the group keeps its table.
    editor.FormShow();
    EXPECT_FALSE(editor.Options.AllIBDmrk);
    EXPECT_EQ(editor.Options.IBDmrkSel, (std::vector<uint8_t>{0, 0, 1}));
}

// A table belongs to the group it was chosen for. Switching the combo back to LG's group drops the
// table chosen for Chr2, and the next dialog starts with both markers of Chr1 checked. A change
// event that keeps the group leaves LG's own table in place.
TEST_F(OptionsEditorTest, IBDMarkerTableStaysWithItsGroup) {
    BuildData();
    TViewOptions options;
    options.LG = 0; // Chr1: M3, M1
    TOptionsEditor& editor = Show(options);
    using TChecks = std::vector<bool>;

    editor.Controls.LinkGrpCombxIndex = 1; // Chr2, three loci
    editor.LinkGrpCombxChange();
    Small.SetNextMarkerChecks(TChecks{false, true, true});
    editor.SelectMrkbtnClick();
    EXPECT_EQ(editor.Options.IBDmrkSel, (std::vector<uint8_t>{0, 1, 1}));

    // Back to the group of LG: the table of Chr2 goes, every marker of Chr1 is shown.
    editor.Controls.LinkGrpCombxIndex = 0;
    editor.LinkGrpCombxChange();
    EXPECT_TRUE(editor.Options.AllIBDmrk);
    EXPECT_TRUE(editor.Options.IBDmrkSel.empty());
    Small.SetNextMarkerChecks(std::nullopt);
    editor.SelectMrkbtnClick();
    EXPECT_EQ(Small.MarkerRequests.back().Group, 0);
    EXPECT_EQ(Small.MarkerRequests.back().Checks, (TChecks{true, true}));
    ASSERT_TRUE(editor.FormToOptions());
    EXPECT_EQ(editor.Options.LG, 0);
    EXPECT_TRUE(editor.Options.AllIBDmrk);

    // A table chosen for LG's own group stays while the group does not change.
    Small.SetNextMarkerChecks(TChecks{true, false});
    editor.SelectMrkbtnClick();
    editor.LinkGrpCombxChange();
    EXPECT_EQ(editor.Options.IBDmrkSel, (std::vector<uint8_t>{1, 0}));
}

// With no group selected, neither the button nor the combo change opens the marker dialog.
TEST_F(OptionsEditorTest, NoLinkageGroupNoMarkerDialog) {
    BuildData();
    TOptionsEditor& editor = Editor();
    editor.Controls.LinkGrpCombxIndex = -1;
    editor.SelectMrkbtnClick();
    editor.LinkGrpCombxChange();
    EXPECT_TRUE(Small.MarkerRequests.empty());
}

// With founder tables, the rows follow FounderAlleleOrder (3, 0, 1, 2). Each row is named by its
// founder and homolog counted from 1, and an allele with no founder gets its own text. Without the
// tables, the rows are the alleles 0 to 3. Either way a row's colour is IBDColors at its allele,
// and "Set" edits that allele's entry.
TEST_F(OptionsEditorTest, HaplotypeRowsWithAndWithoutFounderTables) {
    struct TCase {
        bool Founders;
        std::vector<std::string> Texts;
        std::vector<int> Alleles;
    };
    const TCase cases[] = {
        {true, {"(3: no founder)", "A-1", "A-2", "B-1"}, {3, 0, 1, 2}},
        {false, {"0", "1", "2", "3"}, {0, 1, 2, 3}},
    };
    for (const TCase& t : cases) {
        // The store is rebuilt for each case, and a local editor is made so that it takes this
        // case's counts.
        ClearData();
        BuildData(t.Founders);
        TOptionsEditor editor(Dialogs, Small);
        editor.Options = TViewOptions();
        editor.Options.IBDColors = {10, 11, 12, 13};
        editor.FormShow();
        const TColorRows& rows = editor.AlleleRows();
        ASSERT_EQ(rows.RowCount(), 4);
        for (int r = 0; r < 4; ++r) {
            EXPECT_EQ(rows.RowText(r), t.Texts[size_t(r)]);
            EXPECT_EQ(HaplotypeAllele(r), t.Alleles[size_t(r)]);
            EXPECT_EQ(rows.RowColor(r), TColor(10 + t.Alleles[size_t(r)]));
        }
        // "Set ..." edits the colour of the selected row's allele.
        editor.Controls.AlleleCombxIndex = 1;
        Dialogs.ColorRequests.clear();
        Dialogs.SetNextColor(clLime);
        editor.AlleleColbtnClick();
        EXPECT_EQ(Dialogs.ColorRequests, std::vector<TColor>{TColor(10 + t.Alleles[1])});
        EXPECT_EQ(editor.Options.IBDColors[size_t(t.Alleles[1])], clLime);
        EXPECT_EQ(rows.RowColor(1), clLime);
    }
}

// The homozygous and heterozygous founder buttons set HomFounders and replace IBDColors with
// FounderAlleleColors for 4 alleles, and the two results differ. "All same color" starts the
// dialog at black and clears HomFounders even when cancelled, leaving the colours as they were. On
// OK it gives all four alleles the chosen colour.
TEST_F(OptionsEditorTest, FounderButtonsResetTheHaplotypeColours) {
    BuildData();
    TOptionsEditor& editor = Editor();
    editor.HomFounderBtnClick();
    EXPECT_TRUE(editor.Options.HomFounders);
    EXPECT_EQ(editor.Options.IBDColors, FounderAlleleColors(4, 2, true));
    editor.HeterzFounderBtnClick();
    EXPECT_FALSE(editor.Options.HomFounders);
    EXPECT_EQ(editor.Options.IBDColors, FounderAlleleColors(4, 2, false));
    EXPECT_NE(FounderAlleleColors(4, 2, true), FounderAlleleColors(4, 2, false));

    // "All same color ..." starts at black and clears HomFounders even when cancelled.
    editor.HomFounderBtnClick();
    Dialogs.SetNextColorCancelled();
    editor.AllSamebtnClick();
    EXPECT_FALSE(editor.Options.HomFounders);
    EXPECT_EQ(editor.Options.IBDColors, FounderAlleleColors(4, 2, true));
    Dialogs.SetNextColor(clTeal);
    editor.AllSamebtnClick();
    EXPECT_EQ(Dialogs.ColorRequests, (std::vector<TColor>{clBlack, clBlack}));
    EXPECT_EQ(editor.Options.IBDColors, std::vector<TColor>(4, clTeal));
}

// There is one row per colour code, named by its number and coloured from DefaultMarkColors. "Set"
// edits the selected code's colour in both the options and the row. With no selection, no dialog
// opens.
TEST_F(OptionsEditorTest, MarkerCodeRowsAndTheirColours) {
    BuildData();
    TOptionsEditor& editor = Editor();
    const TColorRows& rows = editor.MarkCodeRows();
    ASSERT_EQ(rows.RowCount(), 3);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(rows.RowText(r), std::to_string(r));
        EXPECT_EQ(rows.RowColor(r), DefaultMarkColors[r]);
    }
    editor.Controls.MarkColorCombxIndex = 2;
    Dialogs.SetNextColor(clFuchsia);
    editor.CodeColbtnClick();
    EXPECT_EQ(Dialogs.ColorRequests, std::vector<TColor>{DefaultMarkColors[2]});
    EXPECT_EQ(editor.Options.MarkCodeColors[2], clFuchsia);
    EXPECT_EQ(rows.RowColor(2), clFuchsia);
    editor.Controls.MarkColorCombxIndex = -1;
    editor.CodeColbtnClick(); // nothing selected: no dialog
    EXPECT_EQ(Dialogs.ColorRequests.size(), 1u);
}

// Each font button opens the dialog with its own caption and current font. The cancelled allele
// font stays, and the third answer replaces it.
TEST_F(OptionsEditorTest, FontButtonsEditTheirFonts) {
    BuildData();
    TOptionsEditor& editor = Editor();
    const TFntAtt names = editor.Options.INameFont, alleles = editor.Options.AlleleFont;
    Small.SetNextFont(TFntAtt{"Courier", 11, fsBold, clRed});
    editor.INameFontbtnClick();
    Small.SetNextFont(std::nullopt);
    editor.AlleleFontbtnClick();
    Small.SetNextFont(TFntAtt{"Times", 6, fsItalic, clBlue});
    editor.AlleleFontbtnClick(); // also "Marker font ..."
    ASSERT_EQ(Small.FontRequests.size(), 3u);
    EXPECT_EQ(Small.FontRequests[0].Caption, "Individual names font");
    EXPECT_EQ(Small.FontRequests[0].Font, names);
    EXPECT_EQ(Small.FontRequests[1].Caption, "Allele font");
    EXPECT_EQ(Small.FontRequests[1].Font, alleles);
    EXPECT_EQ(editor.Options.INameFont, (TFntAtt{"Courier", 11, fsBold, clRed}));
    EXPECT_EQ(editor.Options.AlleleFont, (TFntAtt{"Times", 6, fsItalic, clBlue}));
}

// InfoTraits keeps one byte per trait, taken from the checklist on OK: None clears all three, one
// check sets only its trait, and All sets all three.
TEST_F(OptionsEditorTest, InfoTraitsCheckAllAndClearAll) {
    BuildData();
    TOptionsEditor& editor = Editor();
    editor.InfNonebtnClick();
    ASSERT_TRUE(editor.FormToOptions());
    EXPECT_EQ(editor.Options.InfoTraits, (std::vector<uint8_t>{0, 0, 0}));
    editor.Controls.InfoTraitChlist[1].Checked = true;
    ASSERT_TRUE(editor.FormToOptions());
    EXPECT_EQ(editor.Options.InfoTraits, (std::vector<uint8_t>{0, 1, 0}));
    editor.InfAllbtnClick();
    ASSERT_TRUE(editor.FormToOptions());
    EXPECT_EQ(editor.Options.InfoTraits, (std::vector<uint8_t>{1, 1, 1}));
}

// "Options.ini" in a private configuration folder.
class OptionsDefaultsTest : public OptionsEditorTest {
protected:
    // The variable is set before the base SetUp, so that RemoveOptionsIni acts on the private
    // folder and not on the user's configuration.
    void SetUp() override {
        Env.Set("XDG_CONFIG_HOME", Config.Path());
        OptionsEditorTest::SetUp();
    }
    std::string IniPath() const { return Config.File("Arbolux/Options.ini"); }

    TTempDir Config;
    // Declared after Config, so the variable is restored before the temporary folder goes.
    TScopedEnv Env;
};

// Saving writes the options as they stand: the GenerDist still holds its default of 5, not the
// typed "9", but the page colour chosen by button is included. The file must match
// WriteViewOptions line for line with CRLF endings. A later OK takes the typed value into the
// options only and does not touch the file.
TEST_F(OptionsDefaultsTest, SavingWritesTheOptionsWithoutWhatWasTypedSince) {
    BuildData();
    TOptionsEditor& editor = Editor();
    ASSERT_EQ(OptionsIniPath(), IniPath());
    editor.Controls.BetwGenerEd = "9"; // typed, not yet taken
    editor.Options.PageCol = clSilver; // a button's choice, taken at once
    Small.SetNextDefault(TDefaultsChoice::SaveAsDefaults);
    editor.DefaultbtnClick();
    TStringList lines;
    WriteViewOptions(editor.Options, lines, true);
    std::string expected;
    for (const std::string& line : lines)
        expected += line + "\r\n";
    const std::string saved = ReadFileBytes(IniPath());
    EXPECT_EQ(saved, expected);
    EXPECT_NE(saved.find("GenerDist=5\r\n"), std::string::npos);
    EXPECT_NE(saved.find("PageCol=" + std::to_string(clSilver) + "\r\n"), std::string::npos);
    EXPECT_TRUE(Dialogs.Messages.empty());

    // OK afterwards takes the typed value into the options only.
    ASSERT_TRUE(editor.FormCloseQuery(true));
    EXPECT_EQ(editor.Options.GenerDist, 9);
    EXPECT_EQ(ReadFileBytes(IniPath()), saved);
}

// Preset defaults replace the option fields with SetDefaults and refresh the controls. Saved
// defaults are read from the file into both the options and the controls, and the IBDColors line
// supplies one colour per allele.
TEST_F(OptionsDefaultsTest, PresetAndSavedDefaultsReplaceTheOptions) {
    BuildData();
    TOptionsEditor& editor = Editor();
    editor.Options.GenerDist = 9;
    editor.Options.PageCol = clSilver;
    editor.OptionsToForm();
    Small.SetNextDefault(TDefaultsChoice::PresetDefaults);
    editor.DefaultbtnClick();
    TViewOptions preset;
    preset.SetDefaults();
    EXPECT_EQ(static_cast<const TViewOptionFields&>(editor.Options), preset);
    EXPECT_EQ(editor.Controls.BetwGenerEd, "5");
    EXPECT_EQ(editor.Controls.PageColPanel, clWhite);

    WriteFileBytes(IniPath(), "GenerDist=7\r\nPageCol=255\r\nIBDColors 1 2 3 4\r\n");
    Small.SetNextDefault(TDefaultsChoice::SavedDefaults);
    editor.DefaultbtnClick();
    EXPECT_EQ(editor.Options.GenerDist, 7);
    EXPECT_EQ(editor.Options.PageCol, clRed);
    EXPECT_EQ(editor.Options.IBDColors, (std::vector<TColor>{1, 2, 3, 4})); // for NALLELES
    EXPECT_EQ(editor.Controls.BetwGenerEd, "7");
    EXPECT_EQ(editor.Controls.PageColPanel, clRed);
    EXPECT_TRUE(Dialogs.Messages.empty());
}

// A missing file and a folder in its place give the same "not found" message, and the options keep
// their values.
TEST_F(OptionsDefaultsTest, MissingOrUnreadableSavedDefaultsChangeNothing) {
    BuildData();
    TOptionsEditor& editor = Editor();
    editor.Options.GenerDist = 9;
    const TViewOptions before = editor.Options;
    Small.SetNextDefault(TDefaultsChoice::SavedDefaults);
    editor.DefaultbtnClick();
    std::filesystem::create_directories(IniPath()); // a folder in its place
    Small.SetNextDefault(TDefaultsChoice::SavedDefaults);
    editor.DefaultbtnClick();
    const std::string message = "Saved options file " + IniPath() + " not found";
    EXPECT_EQ(Dialogs.Messages, (std::vector<std::string>{message, message}));
    EXPECT_EQ(static_cast<const TViewOptionFields&>(editor.Options), before);
}

TEST_F(OptionsDefaultsTest, FailedSaveShowsItsErrorAndChangesNothing) {
    BuildData();
    // A file where the configuration folder belongs makes the save fail.
    WriteFileBytes(Config.File("Arbolux"), "a file where the folder belongs");
    TOptionsEditor& editor = Editor();
    const TViewOptions before = editor.Options;
    Small.SetNextDefault(TDefaultsChoice::SaveAsDefaults);
    editor.DefaultbtnClick();
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    // The message names the path that failed, and the options are left as they were.
    EXPECT_NE(Dialogs.Messages[0].find("Arbolux"), std::string::npos) << Dialogs.Messages[0];
    EXPECT_EQ(static_cast<const TViewOptionFields&>(editor.Options), before);
}

// An OK without a chosen item and a cancelled dialog are both counted as requests, but they change
// neither the options nor the controls and write no file.
TEST_F(OptionsDefaultsTest, NoChoiceDoesNothing) {
    BuildData();
    TOptionsEditor& editor = Editor();
    editor.Options.GenerDist = 9;
    editor.Controls.BetwGenerEd = "8";
    const TViewOptions before = editor.Options;
    const TOptionsControls controls = editor.Controls;
    Small.SetNextDefault(std::nullopt); // OK without a chosen item
    editor.DefaultbtnClick();
    Small.SetNextDefaultCancelled();
    editor.DefaultbtnClick();
    EXPECT_EQ(Small.DefaultRequests, 2);
    EXPECT_EQ(static_cast<const TViewOptionFields&>(editor.Options), before);
    EXPECT_EQ(editor.Controls, controls);
    EXPECT_FALSE(std::filesystem::exists(IniPath()));
    EXPECT_TRUE(Dialogs.Messages.empty());
}

} // namespace
