// The transfer of the view-options dialog without widgets: options to controls, the page
// and focus on showing, and the typed values back into the options.

#include "OptionsEditorFixture.h"

#include <gtest/gtest.h>

namespace {

using enum TOptionsPage;

// Each case starts from a one-individual pedigree and checks which IBD and marker choices open up.
// The table gives these rules: the IBD probability radio and the IBD page need NALLELES above
// zero. The most probable alleles radio also needs HasFounderAlleles. The marker radio and the
// Markers page depend only on whether the group holds a locus. The last case shows that the IBD
// page needs no loci.
TEST_F(OptionsEditorTest, IBDAndMarkerChoicesFollowTheData) {
    struct TCase {
        const char* Name;
        int Alleles;
        bool FounderAlleles;
        bool Loci;
        bool IBDprob, IBDall, IBDPage, Markers;
    };
    const TCase cases[] = {
        {"nothing", 0, false, false, false, false, false, false},
        {"loci only", 0, false, true, false, false, false, true},
        {"IBD without founder alleles", 4, false, true, true, false, true, true},
        {"IBD with founder alleles", 4, true, true, true, true, true, true},
        {"IBD, no loci", 4, true, false, true, true, true, false},
    };
    for (const TCase& c : cases) {
        // ClearData runs first in every case, so the group and the pedigree from the case before
        // do not carry over.
        ClearData();
        BuildPedigree({{"A", "-", "-"}});
        // With loci the group gets one locus "L". Otherwise it is a linkage group with no loci, so
        // there is still one group name to list.
        if (c.Loci)
            AddGroup("G", {{"L", 0.0f}});
        else
            AddLinkGrp("G");
        // Both globals are set before the editor is built and filled, so OptionsToForm sees this
        // case's values.
        NALLELES = c.Alleles;
        HasFounderAlleles = c.FounderAlleles;
        TOptionsEditor editor(Dialogs, Small);
        editor.OptionsToForm();
        const TOptionsControls& k = editor.Controls;
        EXPECT_EQ(k.IBDprobRbtnEnabled, c.IBDprob) << c.Name;
        EXPECT_EQ(k.IBDallRbtnEnabled, c.IBDall) << c.Name;
        EXPECT_EQ(editor.PageVisible(IBD), c.IBDPage) << c.Name;
        EXPECT_EQ(k.MarkRbtnEnabled, c.Markers) << c.Name;
        EXPECT_EQ(editor.PageVisible(Markers), c.Markers) << c.Name;
        // A hidden page shows nothing of the data.
        EXPECT_EQ(k.LinkGrpCombxItems.size(), c.IBDPage ? 1u : 0u) << c.Name;
        EXPECT_EQ(k.AlleleCombxCount, c.IBDPage ? c.Alleles : 0) << c.Name;
        // With loci, the single locus "L" gives one row in the marker list.
        EXPECT_EQ(k.MarkerLview.size(), c.Markers ? 1u : 0u) << c.Name;
        // These four pages stay visible in every case, whatever the data.
        for (TOptionsPage page : {Layout, Individuals, Colors, Info})
            EXPECT_TRUE(editor.PageVisible(page));
    }
}

// The pedigree has no trait columns, so showing it rewrites the options too. Fixed colour is
// forced on, and the asked-for trait 0 is replaced by -1.
TEST_F(OptionsEditorTest, WithoutTraitColumnsTheFixedColourIsForced) {
    BuildPedigree({{"A", "-", "-"}});
    TViewOptions options;
    options.IFixedColor = false;
    options.ColorTrait = 0;
    const TOptionsEditor& editor = Show(options);
    const TOptionsControls& c = editor.Controls;
    EXPECT_FALSE(c.TraitColbtnEnabled);
    EXPECT_TRUE(c.FixedColbtn);
    EXPECT_TRUE(editor.Options.IFixedColor);
    EXPECT_EQ(editor.Options.ColorTrait, -1);
    EXPECT_TRUE(c.TraitCombxItems.empty());
    // With an empty trait list the index -1 means nothing is selected.
    EXPECT_EQ(c.TraitCombxIndex, -1);
    // The enabled states follow the forced fixed choice: the fixed-colour setter is on, and the
    // trait combo and its setter are off.
    EXPECT_TRUE(c.SetFixedColBtnEnabled);
    EXPECT_FALSE(c.TraitCombxEnabled);
    EXPECT_FALSE(c.SetTraitColbtnEnabled);
}

TEST_F(OptionsEditorTest, ColourTraitInRangeIsShownAndOutOfRangeFallsBack) {
    // BuildData gives three traits, so a ColorTrait from 0 to 2 is valid.
    BuildData();
    struct TCase {
        int ColorTrait;
        bool Fixed;
        int ShownTrait, StoredTrait;
        bool ShownFixed;
    };
    // Out of range means 3 (one past the end) or any negative value. The combo then shows index 0,
    // but the stored trait becomes -1 and fixed colour is forced on.
    const TCase cases[] = {
        {1, false, 1, 1, false}, // a valid trait colours the boxes
        {2, true, 2, 2, true},   // a valid trait behind the fixed colour
        {3, false, 0, -1, true}, // one beyond the last trait
        {-1, false, 0, -1, true}, {-7, false, 0, -1, true},
    };
    for (const TCase& t : cases) {
        TViewOptions options;
        options.ColorTrait = t.ColorTrait;
        options.IFixedColor = t.Fixed;
        const TOptionsEditor& editor = Show(options);
        const TOptionsControls& c = editor.Controls;
        // The trait list is filled the same way whether or not the asked-for trait is valid.
        EXPECT_EQ(c.TraitCombxItems,
                  (std::vector<std::string>{"Height", "Flower colour", "Shape"}));
        EXPECT_TRUE(c.TraitColbtnEnabled);
        EXPECT_EQ(c.TraitCombxIndex, t.ShownTrait) << t.ColorTrait;
        EXPECT_EQ(editor.Options.ColorTrait, t.StoredTrait) << t.ColorTrait;
        EXPECT_EQ(c.FixedColbtn, t.ShownFixed) << t.ColorTrait;
        EXPECT_EQ(editor.Options.IFixedColor, t.ShownFixed) << t.ColorTrait;
        // The setter for the fixed colour is enabled exactly when fixed colour is shown. The trait
        // combo and the trait setter take the opposite state.
        EXPECT_EQ(c.SetFixedColBtnEnabled, t.ShownFixed);
        EXPECT_EQ(c.TraitCombxEnabled, !t.ShownFixed);
        EXPECT_EQ(c.SetTraitColbtnEnabled, !t.ShownFixed);
    }
}

// Every page's options get values away from the defaults, so each control must show its own option
// rather than a default.
TEST_F(OptionsEditorTest, ShowsEveryPageFromTheOptions) {
    BuildData();
    TViewOptions options;
    options.ShowCrossings = false;
    options.CrossSizeMM = 456;
    options.LeftRight = true;
    options.GenerDist = 7;
    options.BetwFamSpace = 250;
    options.BetwSibSpace = 40;
    options.ProbWidthMM = 1099;
    options.ProbHeighMM = 2500;
    options.ProbBig = 9000;
    options.ProbSmall = 500;
    options.LG = 1;
    options.IBackCol = clAqua;
    options.PageCol = clYellow;
    options.CrossCol = clGray;
    options.Par1Col = clGreen;
    options.Par2Col = clNavy;
    options.ParSelfedCol = clMaroon;
    options.InfoSelected = false;
    options.InfoParents = true;
    options.InfoTraits = {1, 0, 1};
    const TOptionsEditor& editor = Show(options);
    const TOptionsControls& c = editor.Controls;

    EXPECT_FALSE(c.ShowCrossCbx);
    // CrossSizeMM is held in hundredths, so 456 is 4.56, which is shown rounded to one decimal as
    // "4.6".
    EXPECT_EQ(c.CrossSizeEd, "4.6"); // one decimal
    // LeftRight true selects the radio group's second entry, index 1.
    EXPECT_EQ(c.PedOrientRGrp, 1);
    EXPECT_EQ(c.BetwGenerEd, "7");
    EXPECT_EQ(c.BetwFamEd, "250");
    EXPECT_EQ(c.BetwSibEd, "40");

    // BuildData has two linkage groups, and LG 1 selects "Chr2".
    EXPECT_EQ(c.LinkGrpCombxItems, (std::vector<std::string>{"Chr1", "Chr2"}));
    EXPECT_EQ(c.LinkGrpCombxIndex, 1);
    // ProbWidthMM 1099 is 10.99 mm but shows as "10": the fraction is cut, not rounded.
    EXPECT_EQ(c.ProbWidthEd, "10"); // whole millimetres
    EXPECT_EQ(c.ProbHeightEd, "25");
    // ProbBig and ProbSmall are held in ten-thousandths: 9000 shows as "0.9" and 500 as "0.05".
    EXPECT_EQ(c.BoldEd, "0.9");
    EXPECT_EQ(c.ItalEd, "0.05");
    EXPECT_EQ(c.AlleleCombxCount, 4);
    EXPECT_EQ(c.AlleleCombxIndex, 0);
    EXPECT_EQ(c.MarkColorCombxCount, 3);
    EXPECT_EQ(c.MarkColorCombxIndex, 0);

    // The fixed colour panel shows IBackCol.
    EXPECT_EQ(c.FixedColorPanel, clAqua);
    EXPECT_EQ(c.PageColPanel, clYellow);
    EXPECT_EQ(c.CrossColPanel, clGray);
    EXPECT_EQ(c.Par1ColPanel, clGreen);
    EXPECT_EQ(c.Par2ColPanel, clNavy);
    EXPECT_EQ(c.ParSelfedColPanel, clMaroon);

    EXPECT_FALSE(c.InfoSelChbx);
    EXPECT_TRUE(c.InfoParentsChbx);
    // InfoTraits flags go to check rows in trait order, and a nonzero flag gives a checked row.
    EXPECT_EQ(c.InfoTraitChlist,
              (std::vector<TCheckRow>{
                  {{"Height"}, true}, {{"Flower colour"}, false}, {{"Shape"}, true}}));
}

// Each case maps IndivContents to a radio and a page, then reads the form back. icTraits has no
// radio of its own. It shows as names only and is stored back as icNone, so one show-and-accept
// cycle changes it.
TEST_F(OptionsEditorTest, ContentRadiosShowTheirPage) {
    BuildData();
    struct TCase {
        TIndivContents Contents;
        TContentRadio Radio;
        TOptionsPage Page;
        TIndivContents Stored;
    };
    const TCase cases[] = {
        {icNone, TContentRadio::NameRbtn, Colors, icNone},
        {icTraits, TContentRadio::NameRbtn, Colors, icNone}, // shown and stored as names only
        {icIBDprob, TContentRadio::IBDprobRbtn, IBD, icIBDprob},
        {icIBDall, TContentRadio::IBDallRbtn, IBD, icIBDall},
        {icMarkers, TContentRadio::MarkRbtn, Markers, icMarkers},
    };
    for (const TCase& t : cases) {
        TOptionsEditor& editor = Editor();
        // The page is reset to Colors each time, so any change after OptionsToForm comes from the
        // contents. For icNone and icTraits it stays on Colors.
        editor.Controls.ActivePage = Colors;
        editor.Options.IndivContents = t.Contents;
        editor.OptionsToForm();
        EXPECT_EQ(editor.Controls.Content, t.Radio) << int(t.Contents);
        EXPECT_EQ(editor.Controls.ActivePage, t.Page) << int(t.Contents);
        // ASSERT stops the test if the read fails, before the stored value is compared.
        ASSERT_TRUE(editor.FormToOptions());
        EXPECT_EQ(editor.Options.IndivContents, t.Stored) << int(t.Contents);
    }
    // A click switches the page as well; "Name only" keeps it.
    TOptionsEditor& editor = Editor();
    editor.Controls.ActivePage = Layout;
    // A click moves to the page of the chosen content. NameRbtn changes the radio but leaves the
    // page where it was, here IBD.
    editor.ContentRbtnClick(TContentRadio::MarkRbtn);
    EXPECT_EQ(editor.Controls.ActivePage, Markers);
    editor.ContentRbtnClick(TContentRadio::IBDallRbtn);
    EXPECT_EQ(editor.Controls.ActivePage, IBD);
    editor.ContentRbtnClick(TContentRadio::NameRbtn);
    EXPECT_EQ(editor.Controls.ActivePage, IBD);
    EXPECT_EQ(editor.Controls.Content, TContentRadio::NameRbtn);
}

TEST_F(OptionsEditorTest, HiddenPageGivesWayToTheIndividualsPage) {
    // With neither IBD data nor loci, both the IBD page and the Markers page are hidden.
    BuildPedigree({{"A", "-", "-"}}); // no IBD data, no loci
    TOptionsEditor editor(Dialogs, Small);
    for (TOptionsPage page : {IBD, Markers}) {
        // A remembered hidden page is replaced by Individuals when the form is filled.
        editor.Controls.ActivePage = page;
        editor.OptionsToForm();
        EXPECT_EQ(editor.Controls.ActivePage, Individuals);
    }
    // An IBD mode from elsewhere shows its radio, but not the hidden page.
    editor.Options.IndivContents = icIBDprob;
    editor.Controls.ActivePage = Colors;
    editor.OptionsToForm();
    EXPECT_EQ(editor.Controls.Content, TContentRadio::IBDprobRbtn);
    EXPECT_EQ(editor.Controls.ActivePage, Individuals);
}

// Typed numbers: one field typed, the others as shown.
TEST_F(OptionsEditorTest, TypedNumbersAreReadAndScaled) {
    BuildData();
    struct TCase {
        // Member pointers let one table drive differently named pairs: Edit is the text control
        // and Field is the integer option it fills.
        std::string TOptionsControls::*Edit;
        const char* Text;
        int TViewOptions::*Field;
        int Expected;
    };
    using C = TOptionsControls;
    using O = TViewOptions;
    // Traced scales: CrossSize and ProbWidth/ProbHeight are multiplied by 100 ("4.5" gives 450).
    // GenerDist and the spaces are whole numbers with the fraction cut ("4.9" gives 4). Bold and
    // italics are multiplied by 10000. Comma and point both work as the decimal point. "4.567"
    // gives 456, so the third decimal is cut. In binary floating point, 4.1, 0.29 and 0.57 times
    // their scale fall just below 410, 29 and 5700; those cases check the stored value is not cut
    // to one less.
    const TCase cases[] = {
        {&C::CrossSizeEd, "4,5", &O::CrossSizeMM, 450}, // comma as decimal separator
        {&C::CrossSizeEd, "4.5", &O::CrossSizeMM, 450},
        {&C::CrossSizeEd, "4.1", &O::CrossSizeMM, 410}, // not 409
        {&C::CrossSizeEd, "999.9", &O::CrossSizeMM, 99990},
        {&C::CrossSizeEd, "0", &O::CrossSizeMM, 0},
        {&C::CrossSizeEd, "4.567", &O::CrossSizeMM, 456},
        {&C::BetwGenerEd, "4.9", &O::GenerDist, 4},
        {&C::BetwGenerEd, "100", &O::GenerDist, 100},
        {&C::BetwFamEd, "10000", &O::BetwFamSpace, 10000},
        {&C::BetwSibEd, " 12", &O::BetwSibSpace, 12},
        {&C::ProbWidthEd, "0.29", &O::ProbWidthMM, 29}, // not 28
        {&C::ProbHeightEd, "10,5", &O::ProbHeighMM, 1050},
        {&C::BoldEd, "0.57", &O::ProbBig, 5700}, // not 5699
        {&C::BoldEd, "1,1", &O::ProbBig, 11000},
        {&C::ItalEd, "0.29", &O::ProbSmall, 2900},
        {&C::ItalEd, "0.9", &O::ProbSmall, 9000}, // equal to the bold threshold
    };
    for (const TCase& t : cases) {
        // Each case starts from default options, so only the typed field differs from what was
        // shown.
        TOptionsEditor& editor = Show(TViewOptions());
        editor.Controls.*t.Edit = t.Text;
        ASSERT_TRUE(editor.FormToOptions()) << t.Text;
        EXPECT_EQ(editor.Options.*t.Field, t.Expected) << t.Text;
    }
    // No case in the table produced a message.
    EXPECT_TRUE(Dialogs.Messages.empty());
}

// A rejected field makes FormToOptions return false and puts up a single message: a page prefix
// plus the reason. It also switches to that field's page and selects and focuses the field.
TEST_F(OptionsEditorTest, InvalidNumbersAreRefusedWithThePagesMessage) {
    BuildData();
    struct TCase {
        std::string TOptionsControls::*Edit;
        const char* Name;
        const char* Text;
        TOptionsPage Page;
        const char* Reason;
    };
    using C = TOptionsControls;
    const char* const range = "Number out of range";
    const char* const format = "Invalid number format";
    // "1e5" counts as a number and fails only on range, because 100000 is above the BetwFamEd
    // limit. Empty text, trailing units, a doubled point and "inf" fail on format. Italics "0.95"
    // fails because it is above the bold value 0.9 shown from the defaults.
    const TCase cases[] = {
        {&C::CrossSizeEd, "CrossSizeEd", "1000", Layout, range},
        {&C::CrossSizeEd, "CrossSizeEd", "-0.1", Layout, range},
        {&C::CrossSizeEd, "CrossSizeEd", "4 mm", Layout, format},
        {&C::CrossSizeEd, "CrossSizeEd", "", Layout, format},
        {&C::BetwGenerEd, "BetwGenerEd", "101", Layout, range},
        {&C::BetwFamEd, "BetwFamEd", "1e5", Layout, range},
        {&C::BetwSibEd, "BetwSibEd", "x", Layout, format},
        {&C::ProbWidthEd, "ProbWidthEd", "1000", IBD, range},
        {&C::ProbHeightEd, "ProbHeightEd", "1..2", IBD, format},
        {&C::BoldEd, "BoldEd", "1.2", IBD, range},
        {&C::ItalEd, "ItalEd", "0.95", IBD, range}, // above the bold threshold 0.9
        {&C::ItalEd, "ItalEd", "inf", IBD, format},
    };
    for (const TCase& t : cases) {
        Dialogs.Messages.clear();
        TOptionsEditor& editor = Show(TViewOptions());
        // No field in the table lives on Colors, so the page check proves the editor switched
        // pages.
        editor.Controls.ActivePage = Colors;
        editor.Controls.*t.Edit = t.Text;
        EXPECT_FALSE(editor.FormToOptions()) << t.Text;
        // The Layout page's messages say "Other".
        const std::string prefix =
            t.Page == IBD ? "Error in IBD options:\n" : "Error in Other options:\n";
        EXPECT_EQ(Dialogs.Messages, std::vector<std::string>{prefix + t.Reason}) << t.Text;
        EXPECT_EQ(editor.Controls.ActivePage, t.Page) << t.Text;
        EXPECT_EQ(editor.Controls.SelectedEdit, t.Name) << t.Text;
        EXPECT_EQ(editor.Controls.FocusControl, t.Name) << t.Text;
        // Closing with OK reads the form again and refuses to close. Closing with Cancel closes
        // without reading.
        EXPECT_FALSE(editor.FormCloseQuery(true)) << t.Text;
        EXPECT_TRUE(editor.FormCloseQuery(false)) << "Cancel reads nothing";
    }
}

// The read goes through pages in the order Layout, Individuals, Markers, IBD, then Info. Within a
// page, fields before the failing one are stored, and everything after it is left alone.
TEST_F(OptionsEditorTest, FailingPageKeepsEarlierFieldsAndSkipsLaterPages) {
    BuildData();
    TViewOptions options;
    options.IndivContents = icNone;
    TOptionsEditor& editor = Show(options);
    TOptionsControls& c = editor.Controls;
    c.ShowCrossCbx = false;
    c.CrossSizeEd = "4,5";
    c.PedOrientRGrp = 1;
    c.BetwGenerEd = "8";
    // The failing field on the Layout page. Fields before it are stored; BetwSibEd after it is
    // not.
    c.BetwFamEd = "oops";
    c.BetwSibEd = "20";
    // This stays unstored (IndivContents is still icNone) because the Individuals page is read
    // after Layout.
    c.Content = TContentRadio::MarkRbtn; // Individuals page, after the failing one
    c.ProbWidthEd = "20";                // IBD page
    c.InfoSelChbx = false;               // Info page
    EXPECT_FALSE(editor.FormToOptions());
    const TViewOptions& o = editor.Options;
    EXPECT_FALSE(o.ShowCrossings);
    EXPECT_EQ(o.CrossSizeMM, 450);
    EXPECT_TRUE(o.LeftRight);
    EXPECT_EQ(o.GenerDist, 8);
    // 100 and 50 are the defaults that were shown, kept because the read stopped at BetwFamEd.
    EXPECT_EQ(o.BetwFamSpace, 100);
    EXPECT_EQ(o.BetwSibSpace, 50);
    EXPECT_EQ(o.IndivContents, icNone);
    EXPECT_EQ(o.ProbWidthMM, 1000);
    EXPECT_TRUE(o.InfoSelected);
    EXPECT_EQ(c.ActivePage, Layout);
    EXPECT_EQ(c.SelectedEdit, "BetwFamEd");

    // The IBD page fails after the Layout, Individuals and Markers pages were stored.
    c.BetwFamEd = "300";
    // Checking marker row 4 stores its index in MarkSel once the Markers page is read.
    c.MarkerLview[4].Checked = true;
    c.LinkGrpCombxIndex = 1;
    c.ProbHeightEd = "9999";
    Dialogs.Messages.clear();
    EXPECT_FALSE(editor.FormToOptions());
    EXPECT_EQ(Dialogs.Messages,
              std::vector<std::string>{"Error in IBD options:\nNumber out of range"});
    EXPECT_EQ(o.BetwFamSpace, 300);
    EXPECT_EQ(o.IndivContents, icMarkers);
    EXPECT_EQ(o.MarkSel, std::vector<int32_t>{4});
    EXPECT_EQ(o.LG, 1);
    // ProbWidthEd "20" is read before ProbHeightEd, so 2000 is kept. The out-of-range 9999 leaves
    // the height at its earlier 2500.
    EXPECT_EQ(o.ProbWidthMM, 2000);
    EXPECT_EQ(o.ProbHeighMM, 2500);
    EXPECT_TRUE(o.InfoSelected);
    EXPECT_EQ(c.ActivePage, IBD);
    EXPECT_EQ(c.SelectedEdit, "ProbHeightEd");

    // All pass: the page shown before is shown again.
    c.ProbHeightEd = "30";
    // On success the page the user had open, Info, stays open; no page switch happens.
    c.ActivePage = Info;
    EXPECT_TRUE(editor.FormToOptions());
    EXPECT_EQ(o.ProbHeighMM, 3000);
    EXPECT_FALSE(o.InfoSelected);
    EXPECT_EQ(c.ActivePage, Info);
}

// The stored value is the shown text read back, so rounding on show loses detail. For example,
// 9500 shows as "1" and returns as 10000, 5700 returns as 6000, and 1050 mm returns as 1000.
TEST_F(OptionsEditorTest, ShownValuesComeBackAsTheDialogRoundsThem) {
    BuildData();
    struct TCase {
        int TViewOptions::*Field;
        int Value;
        std::string TOptionsControls::*Edit;
        const char* Shown;
        int Stored;
    };
    using C = TOptionsControls;
    using O = TViewOptions;
    const TCase cases[] = {
        {&O::ProbBig, 9500, &C::BoldEd, "1", 10000}, // one significant digit
        {&O::ProbBig, 9000, &C::BoldEd, "0.9", 9000},
        {&O::ProbBig, 5700, &C::BoldEd, "0.6", 6000},
        {&O::ProbWidthMM, 1050, &C::ProbWidthEd, "10", 1000}, // whole millimetres
        {&O::ProbHeighMM, 99990, &C::ProbHeightEd, "999", 99900},
        {&O::CrossSizeMM, 456, &C::CrossSizeEd, "4.6", 460},
        {&O::CrossSizeMM, 410, &C::CrossSizeEd, "4.1", 410},
        {&O::CrossSizeMM, 99990, &C::CrossSizeEd, "999.9", 99990},
    };
    for (const TCase& t : cases) {
        TViewOptions options;
        options.*t.Field = t.Value;
        // ProbSmall 0 keeps the italics value at or below every bold value in the table, which the
        // read requires.
        options.ProbSmall = 0;
        TOptionsEditor& editor = Show(options);
        EXPECT_EQ(editor.Controls.*t.Edit, t.Shown) << t.Value;
        ASSERT_TRUE(editor.FormToOptions()) << t.Value;
        EXPECT_EQ(editor.Options.*t.Field, t.Stored) << t.Value;
    }
}

// FormShow keeps the remembered page and focus only when they fit. Markers stays only with
// icMarkers, and IBD only with icIBDprob or icIBDall; otherwise the page becomes Individuals.
// Focus stays only on a known, enabled control on the shown page or below the pages; otherwise it
// goes to OKbtn.
TEST_F(OptionsEditorTest, FormShowRestoresThePageAndTheFocusWhereTheyFit) {
    BuildData();
    struct TCase {
        const char* Name;
        TIndivContents Contents;
        TOptionsPage Page;
        const char* Focus;
        TOptionsPage ShownPage;
        const char* ShownFocus;
    };
    const TCase cases[] = {
        {"Markers page, names only", icNone, Markers, "CodeColbtn", Individuals, "OKbtn"},
        {"IBD page, markers shown", icMarkers, IBD, "BoldEd", Individuals, "OKbtn"},
        {"Markers page, markers shown", icMarkers, Markers, "CodeColbtn", Markers, "CodeColbtn"},
        {"IBD page, IBD bars", icIBDprob, IBD, "BoldEd", IBD, "BoldEd"},
        {"IBD page, most probable alleles", icIBDall, IBD, "LinkGrpCombx", IBD, "LinkGrpCombx"},
        {"Colors page", icMarkers, Colors, "PageColBtn", Colors, "PageColBtn"},
        {"control on another page", icNone, Info, "PageColBtn", Info, "OKbtn"},
        {"disabled control", icNone, Individuals, "SetTraitColbtn", Individuals, "OKbtn"},
        {"enabled control", icNone, Individuals, "SetFixedColBtn", Individuals, "SetFixedColBtn"},
        {"button below the pages", icNone, Layout, "Cancelbtn", Layout, "Cancelbtn"},
        {"no control", icNone, Layout, "", Layout, "OKbtn"},
        {"unknown control", icNone, Layout, "qt_tabwidget_tabbar", Layout, "OKbtn"},
    };
    for (const TCase& t : cases) {
        TOptionsEditor& editor = Editor();
        editor.Controls.ActivePage = t.Page;
        editor.Controls.FocusControl = t.Focus;
        TViewOptions options;
        options.IndivContents = t.Contents;
        // LG 0 names an existing linkage group.
        options.LG = 0;
        // The options are assigned directly and FormShow fills the form itself, with no
        // OptionsToForm call first.
        editor.Options = options;
        editor.FormShow();
        EXPECT_EQ(editor.Controls.ActivePage, t.ShownPage) << t.Name;
        EXPECT_EQ(editor.Controls.FocusControl, t.ShownFocus) << t.Name;
    }
}

TEST_F(OptionsEditorTest, FormShowOnDataWithoutThePageRemembered) {
    // This pedigree has no IBD data, so the remembered IBD page is hidden. The page falls back to
    // Individuals, and the focus on BoldEd falls back to OKbtn.
    BuildPedigree({{"A", "-", "-"}});
    TOptionsEditor& editor = Editor();
    editor.Controls.ActivePage = IBD;
    editor.Controls.FocusControl = "BoldEd";
    editor.Options.IndivContents = icIBDprob; // kept from other data
    editor.FormShow();
    EXPECT_EQ(editor.Controls.ActivePage, Individuals);
    EXPECT_EQ(editor.Controls.FocusControl, "OKbtn");
}

TEST_F(OptionsEditorTest, ControlsKnowTheirPages) {
    EXPECT_EQ(TOptionsEditor::ControlPage("CrossSizeEd"), Layout);
    EXPECT_EQ(TOptionsEditor::ControlPage("TraitCombx"), Individuals);
    EXPECT_EQ(TOptionsEditor::ControlPage("AlleleCombx"), IBD);
    EXPECT_EQ(TOptionsEditor::ControlPage("MarkFontbtn"), Markers);
    EXPECT_EQ(TOptionsEditor::ControlPage("ParSelfedColBtn"), Colors);
    EXPECT_EQ(TOptionsEditor::ControlPage("InfNonebtn"), Info);
    // The OK button lies below the pages, so it has no page.
    EXPECT_EQ(TOptionsEditor::ControlPage("OKbtn"), std::nullopt);
}

TEST_F(OptionsEditorTest, ParentCaptionsFollowTheConvention) {
    struct TCase {
        int Convention;
        const char* Par1;
        const char* Par2;
    };
    // Convention 0 puts the female parent first and 1 the male parent first. Any other value, such
    // as 2 or -1, gives numbered parents, which is also the caption before any call.
    const TCase cases[] = {
        {0, "Line to female parent ...", "Line to male parent ..."},
        {1, "Line to male parent ...", "Line to female parent ..."},
        {2, "Line to parent 1 ...", "Line to parent 2 ..."},
        {-1, "Line to parent 1 ...", "Line to parent 2 ..."},
    };
    TOptionsEditor editor(Dialogs, Small);
    EXPECT_EQ(editor.Controls.Par1ColBtnCaption, "Line to parent 1 ...");
    for (const TCase& t : cases) {
        editor.SetParentCaptions(t.Convention);
        EXPECT_EQ(editor.Controls.Par1ColBtnCaption, t.Par1) << t.Convention;
        EXPECT_EQ(editor.Controls.Par2ColBtnCaption, t.Par2) << t.Convention;
    }
}

TEST_F(OptionsEditorTest, UpDownsStepWithinTheirRanges) {
    struct TCase {
        TUpDownButton Button;
        std::string TOptionsControls::*Edit;
        const char* Text;
        int Step;
        const char* Result;
    };
    using C = TOptionsControls;
    // Ranges from the table: BetwGenerUd runs from 1 to 100, BetwFamUd from 0 to 10000, and
    // BetwSibUd tops out at 100. A step that would leave the range stays at the limit. Text beyond
    // a limit snaps back to it: "500" becomes "100" and "0" becomes "1".
    const TCase cases[] = {
        {TUpDownButton::BetwGenerUd, &C::BetwGenerEd, "5", 1, "6"},
        {TUpDownButton::BetwGenerUd, &C::BetwGenerEd, "100", 1, "100"},
        {TUpDownButton::BetwGenerUd, &C::BetwGenerEd, "1", -1, "1"},
        {TUpDownButton::BetwGenerUd, &C::BetwGenerEd, "0", 1, "1"},   // below its range
        {TUpDownButton::BetwGenerUd, &C::BetwGenerEd, "4.5", 1, "6"}, // no integer: from 5
        {TUpDownButton::BetwFamUd, &C::BetwFamEd, "0", -1, "0"},
        {TUpDownButton::BetwFamUd, &C::BetwFamEd, "9999", 1, "10000"},
        {TUpDownButton::BetwFamUd, &C::BetwFamEd, "10000", 1, "10000"},
        {TUpDownButton::BetwSibUd, &C::BetwSibEd, "500", 1, "100"},
        {TUpDownButton::BetwSibUd, &C::BetwSibEd, "50", -1, "49"},
    };
    for (const TCase& t : cases) {
        // A fresh editor for every case, so an earlier step cannot leak into the next one.
        TOptionsEditor editor(Dialogs, Small);
        editor.Controls.*t.Edit = t.Text;
        editor.UpDownClick(t.Button, t.Step);
        EXPECT_EQ(editor.Controls.*t.Edit, t.Result) << t.Text << " " << t.Step;
    }
}

} // namespace
