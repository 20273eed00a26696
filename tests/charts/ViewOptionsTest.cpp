/*
 * Tests TViewOptions: its built-in defaults, the tables it sizes from the data store's counts
 * (colour codes, founder alleles, traits, loci of a group), the overview layout laid over them,
 * and how construction takes saved defaults from "Options.ini". Construction reads the file afresh
 * unless a TSavedDefaultsOnce is alive. Copies and assignment take the source's values and fit its
 * tables to the counts current at that moment. Further cases cover where the file lives, files
 * that cannot be read, how saving replaces the file, and IsMarkerSelected. Each test starts from
 * the fixture's cleared store with Ploidy and MotherColumn 2 and no options file.
 */
#include "ViewOptionsFixture.h"
#include "charts/ColorHelpers.h"
#include "charts/PopTree.h"
#include "charts/ViewOptionsText.h"
#include "charts/ViewPop.h"
#include "common/ScopedEnv.h"
#include "common/TempDir.h"
#include "platform/Exception.h"
#include "platform/StringList.h"

#include <optional>
#include <sys/stat.h>

namespace {

class ViewOptionsTest : public TViewOptionsFixture {};

// With an empty store, every table sized by a count is empty, and neither a colour trait nor a
// linkage group is chosen (-1).
TEST_F(ViewOptionsTest, DefaultsWithoutData) {
    TViewOptions o;
    EXPECT_TRUE(o.MarkCodeColors.empty());
    EXPECT_TRUE(o.IBDColors.empty());
    EXPECT_TRUE(o.InfoTraits.empty());
    EXPECT_TRUE(o.TraitColors.empty());
    EXPECT_TRUE(o.MarkSel.empty());
    EXPECT_TRUE(o.IBDmrkSel.empty());
    EXPECT_EQ(o.PageCol, clWhite);
    EXPECT_EQ(o.IBackCol, MakeColor(255, 255, 150));
    EXPECT_EQ(o.INameFont, (TFntAtt{"Arial", 9, 0, clBlack}));
    EXPECT_EQ(o.AlleleFont, (TFntAtt{"Arial", 7, 0, clBlack}));
    EXPECT_EQ(o.ColorTrait, -1);
    EXPECT_EQ(o.LG, -1);
    EXPECT_TRUE(o.AllIBDmrk);
}

// Raising ColorCodeCount to 12 after BuildData shows the marker colour table is sized when the
// options are built: DefaultMarkColors in order, then clGray for the codes past its end.
// InfoTraits holds one flag per trait, four here, all set.
TEST_F(ViewOptionsTest, TablesTakeTheDataStoreCounts) {
    BuildData();
    ColorCodeCount = 12;
    TViewOptions o;
    std::vector<TColor> codes(std::begin(DefaultMarkColors), std::end(DefaultMarkColors));
    codes.push_back(clGray);
    codes.push_back(clGray);
    EXPECT_EQ(o.MarkCodeColors, codes);
    EXPECT_EQ(o.IBDColors, FounderAlleleColors(4, 2, false));
    EXPECT_EQ(o.InfoTraits, std::vector<uint8_t>(4, 1));
}

// MotherColumn 1 swaps the two parent line colours, while 0 and 2 give the same pair.
// SetOverviewDefaults restores that pair after both were overwritten, so it derives them from
// MotherColumn as construction does.
TEST_F(ViewOptionsTest, ParentLineColoursFollowTheParentConvention) {
    struct Case {
        int motherColumn;
        TColor par1, par2;
    } cases[] = {{0, clRed, clBlue}, {1, clBlue, clRed}, {2, clRed, clBlue}};
    for (const Case& c : cases) {
        MotherColumn = c.motherColumn;
        TViewOptions o;
        EXPECT_EQ(o.Par1Col, c.par1) << c.motherColumn;
        EXPECT_EQ(o.Par2Col, c.par2) << c.motherColumn;
        o.Par1Col = o.Par2Col = clGreen;
        o.SetOverviewDefaults();
        EXPECT_EQ(o.Par1Col, c.par1) << c.motherColumn;
        EXPECT_EQ(o.Par2Col, c.par2) << c.motherColumn;
    }
}

// MakeIBDColors rebuilds the table from NALLELES, Ploidy and HomFounders as they stand at the
// call, not as they were at construction.
TEST_F(ViewOptionsTest, MakeIBDColorsUsesTheStoreAndHomFounders) {
    NALLELES = 4;
    Ploidy = 2;
    TViewOptions o;
    o.HomFounders = true;
    o.MakeIBDColors();
    EXPECT_EQ(o.IBDColors, FounderAlleleColors(4, 2, true));
    NALLELES = 5;
    Ploidy = 3;
    o.HomFounders = false;
    o.MakeIBDColors();
    EXPECT_EQ(o.IBDColors, FounderAlleleColors(5, 3, false));
}

// Every field is first moved off its default, and `expected` starts as a full copy of that state.
// The comparison therefore shows which fields SetOverviewDefaults overwrites and that the rest
// (GenerDist, LoCol, ProbBig, AlleleFont, InfoTraits) keep the changed values.
TEST_F(ViewOptionsTest, OverviewDefaultsSetTheCompactLayoutAndKeepTheRest) {
    BuildData();
    TViewOptions o;
    o.PageCol = o.IBackCol = o.CrossCol = o.ParSelfedCol = clGreen;
    o.ShowCrossings = o.IFixedColor = o.IndFrames = o.NameCentered = false;
    o.IndFront = o.LeftRight = true;
    o.CrossSizeMM = 123;
    o.BetwFamSpace = o.BetwSibSpace = 77;
    o.INameFont = {"Courier", 20, fsBold, clBlue};
    o.IndivContents = icMarkers;
    o.GenerDist = 9;
    o.LoCol = clLime;
    o.ProbBig = 7000;
    o.AlleleFont.Size = 11;
    o.InfoTraits[1] = 0;

    TViewOptions expected = o;
    expected.PageCol = clWhite;
    expected.ShowCrossings = true;
    expected.CrossSizeMM = 400;
    expected.LeftRight = true;
    expected.BetwFamSpace = 30;
    expected.BetwSibSpace = 100;
    expected.IBackCol = clWhite;
    expected.IndFront = false;
    expected.IFixedColor = true;
    expected.IndFrames = false;
    expected.NameCentered = false;
    expected.INameFont = {"Arial", 9, 0, clBlue}; // the name colour stays
    expected.IndivContents = icNone;
    expected.CrossCol = clBlack;
    // MotherColumn is 2 from SetUp, so the parent colours match that row of the table above.
    expected.Par1Col = clRed;
    expected.Par2Col = clBlue;
    expected.ParSelfedCol = clPurple;

    o.SetOverviewDefaults();
    EXPECT_TRUE(o == expected);
}

// The saved file sets four options. The root population's first view is taken as the overview and
// AddView appends the plain one at index 1. The plain view takes all four saved values. The
// overview keeps the saved values it does not set itself, but its own BetwFamSpace of 30 and
// LeftRight win over the file.
TEST_F(ViewOptionsTest, OverviewViewKeepsSavedDefaultsItDoesNotSet) {
    BuildData();
    WriteOptionsIni("GenerDist=9\r\nINameFontColor=255\r\nBetwFamSpace=70\r\nLoCol=65280\r\n");
    TViewPop& base = CreateRootPop(*PopTree.AddRoot("Pop"));
    base.AddView("Plain", false);
    const TViewOptions& overview = base.Views[0]->Options;
    const TViewOptions& plain = base.Views[1]->Options;

    EXPECT_EQ(plain.GenerDist, 9);
    EXPECT_EQ(plain.BetwFamSpace, 70);
    EXPECT_FALSE(plain.LeftRight);
    EXPECT_EQ(plain.INameFont.Color, clRed);
    EXPECT_EQ(plain.LoCol, clLime);

    EXPECT_EQ(overview.GenerDist, 9);
    EXPECT_EQ(overview.INameFont.Color, clRed);
    EXPECT_EQ(overview.LoCol, clLime);
    EXPECT_EQ(overview.BetwFamSpace, 30);
    EXPECT_TRUE(overview.LeftRight);
}

// The file is written from a TViewOptions in the defaults form. A new object takes GenerDist and
// IFixedColor from it, while ColorTrait and IBDColors come from the data instead.
TEST_F(ViewOptionsTest, ConstructorReadsOptionsIniAfreshAndCopiesDoNot) {
    BuildData();
    TViewOptions builtIn;
    TStringList saved;
    builtIn.GenerDist = 8;
    builtIn.IBDColors.assign(4, clGreen); // never taken from the saved file
    builtIn.ColorTrait = 1;               // not part of the defaults form
    builtIn.IFixedColor = false;
    WriteViewOptions(builtIn, saved, true);
    WriteOptionsIni(JoinLines(saved));

    TViewOptions first;
    EXPECT_EQ(first.GenerDist, 8);
    EXPECT_FALSE(first.IFixedColor);
    EXPECT_EQ(first.ColorTrait, -1);
    EXPECT_EQ(first.IBDColors, FounderAlleleColors(4, 2, false));

    // The replacement file lacks IFixedColor, so `second` falls back to the built-in value there;
    // copies of `first` keep 8, showing that copying and assignment read no file.
    WriteOptionsIni("GenerDist=3\n");
    TViewOptions second;
    EXPECT_EQ(second.GenerDist, 3);
    EXPECT_TRUE(second.IFixedColor);
    TViewOptions copy(first);
    EXPECT_EQ(copy.GenerDist, 8);
    TViewOptions assigned;
    assigned = first;
    EXPECT_EQ(assigned.GenerDist, 8);

    RemoveOptionsIni();
    // With no file, GenerDist is the built-in 5.
    TViewOptions third;
    EXPECT_EQ(third.GenerDist, 5);
}

// `expected` is built while the file says GenerDist=8. While a TSavedDefaultsOnce lives, new
// options keep matching it although the file now says 3. A nested one, and even removing the file,
// change nothing. Once the outer one is destroyed, construction reads the file again.
TEST_F(ViewOptionsTest, WhileSavedDefaultsAreTakenOnceTheFileIsNotReadAgain) {
    BuildData();
    WriteOptionsIni("GenerDist=8\r\nLoCol=65280\r\n");
    TViewOptions expected;
    {
        const TSavedDefaultsOnce once;
        WriteOptionsIni("GenerDist=3\n");
        const TViewOptions during;
        EXPECT_TRUE(during == expected) << "as when it was made";
        {
            const TSavedDefaultsOnce inner;
            RemoveOptionsIni();
            EXPECT_TRUE(TViewOptions() == expected) << "an inner one changes nothing";
        }
        EXPECT_TRUE(TViewOptions() == expected) << "until the outer one goes";
        // Views made meanwhile, the overview's defaults on top.
        TViewPop& base = CreateRootPop(*PopTree.AddRoot("Pop"));
        // A view made inside the scope has the held GenerDist with the overview layout applied
        // over it.
        EXPECT_EQ(base.Views[0]->Options.GenerDist, 8);
        EXPECT_TRUE(base.Views[0]->Options.LeftRight);
    }
    WriteOptionsIni("GenerDist=3\n");
    EXPECT_EQ(TViewOptions().GenerDist, 3) << "read afresh again";
}

// SetDefaults gives the reference values. A directory or a FIFO with no writer at the file's path
// must neither block nor change the options, and LoadOptionsIni returns false without touching the
// list it is given.
TEST_F(ViewOptionsTest, OptionsIniThatCannotBeReadCountsAsAbsent) {
    BuildData();
    const std::string path = OptionsIniPath();
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    TViewOptions defaults;
    defaults.SetDefaults();

    // A directory of that name.
    std::filesystem::create_directories(path);
    EXPECT_TRUE(TViewOptions() == defaults);
    TStringList lines{"kept"};
    EXPECT_FALSE(LoadOptionsIni(lines));
    EXPECT_EQ(lines, TStringList{"kept"});
    RemoveOptionsIni();

    // A FIFO without a writer: opening it would block every new view.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    EXPECT_TRUE(TViewOptions() == defaults);
    EXPECT_FALSE(LoadOptionsIni(lines));
    RemoveOptionsIni();

    // Bytes that are no options at all.
    const char garbage[] = "\x00\xFF=\x01\r\n=\r\nIBDColors x\r\nMarkSelCount=5";
    // Subtracting one drops the array's terminating null while the leading \x00 stays part of the
    // content, which a constructor taking a plain char pointer would stop at.
    WriteOptionsIni(std::string(garbage, sizeof garbage - 1));
    EXPECT_TRUE(TViewOptions() == defaults);
    // The file opens, so LoadOptionsIni reports true although none of its lines is a valid option.
    EXPECT_TRUE(LoadOptionsIni(lines));
}

// XDG_CONFIG_HOME is used only when absolute; empty, unset or relative falls back to HOME plus
// ".config". A trailing slash is absorbed. Without an absolute HOME the path is empty, loading
// reports false and saving throws EFileError.
TEST_F(ViewOptionsTest, OptionsIniPathFollowsTheConfigDirectory) {
    struct Case {
        std::optional<std::string> xdg, home;
        std::string path;
    } cases[] = {
        {"/x/cfg", "/h", "/x/cfg/Arbolux/Options.ini"},
        {"/x/cfg/", "/h", "/x/cfg/Arbolux/Options.ini"},
        {"", "/h", "/h/.config/Arbolux/Options.ini"},
        {std::nullopt, "/h/", "/h/.config/Arbolux/Options.ini"},
        {"relative/cfg", "/h", "/h/.config/Arbolux/Options.ini"},
        {std::nullopt, std::nullopt, ""},
        {std::nullopt, "relative", ""},
    };
    for (const Case& c : cases) {
        TScopedEnv env;
        env.Set("XDG_CONFIG_HOME", c.xdg);
        env.Set("HOME", c.home);
        EXPECT_EQ(OptionsIniPath(), c.path)
            << c.xdg.value_or("(unset)") << " " << c.home.value_or("(unset)");
        if (c.path.empty()) {
            TStringList lines;
            EXPECT_FALSE(LoadOptionsIni(lines));
            EXPECT_THROW(SaveOptionsIni({"GenerDist=3"}), EFileError);
        }
    }
}

// Removing the parent directory first shows that SaveOptionsIni creates it. Every line, the last
// included, ends in CRLF, and a second save replaces the content instead of appending.
TEST_F(ViewOptionsTest, SaveOptionsIniCreatesTheDirectoryAndReplacesTheFile) {
    std::filesystem::remove_all(std::filesystem::path(OptionsIniPath()).parent_path());
    SaveOptionsIni({"GenerDist=4", "InfoTraits"});
    EXPECT_EQ(ReadFileBytes(OptionsIniPath()), "GenerDist=4\r\nInfoTraits\r\n");
    EXPECT_EQ(TViewOptions().GenerDist, 4);
    SaveOptionsIni({"GenerDist=6"});
    EXPECT_EQ(ReadFileBytes(OptionsIniPath()), "GenerDist=6\r\n");

    // A file where the directory should be.
    const std::string dir = std::filesystem::path(OptionsIniPath()).parent_path().string();
    std::filesystem::remove_all(dir);
    std::ofstream(dir) << "not a directory";
    try {
        SaveOptionsIni({"GenerDist=6"});
        ADD_FAILURE() << "no error";
    } catch (const EFileError& e) {
        EXPECT_NE(e.Message.find(dir), std::string::npos) << e.Message;
    }
    std::filesystem::remove(dir);
}

// Self-assignment through a reference and Assign with itself leave everything as it was. The copy
// shares no storage with o: changing its tables leaves o equal to `before`.
TEST_F(ViewOptionsTest, AssignIsADeepCopyAndSelfAssignmentChangesNothing) {
    BuildData();
    TViewOptions o;
    o.TraitColors = {1, 2, 3};
    o.MarkSel = {0, 4};
    o.AllIBDmrk = false;
    o.LG = 0;
    o.IBDmrkSel = {1, 0, 1};
    o.GenerDist = 7;
    const TViewOptions before = o;
    TViewOptions& self = o;
    o = self;
    o.Assign(o);
    EXPECT_TRUE(o == before);

    TViewOptions copy(o);
    EXPECT_TRUE(copy == o);
    copy.TraitColors[0] = 9;
    copy.MarkCodeColors[0] = 9;
    copy.IBDmrkSel[1] = 1;
    copy.InfoTraits[0] = 0;
    EXPECT_TRUE(o == before);
}

// The source's tables fit three codes, four alleles, four traits and Chr1's three loci. The counts
// then change to 12 codes, 6 alleles, five traits and two loci in Chr1.
TEST_F(ViewOptionsTest, AssignFitsTablesToCountsThatChangedInBetween) {
    BuildData(); // three colour codes, four founder alleles, four traits
    TViewOptions source;
    source.MarkCodeColors = {11, 12, 13};
    source.IBDColors = {21, 22, 23, 24};
    source.InfoTraits = {0, 0, 0, 0};
    source.AllIBDmrk = false;
    source.LG = 0;
    source.IBDmrkSel = {1, 1, 1};

    ColorCodeCount = 12;
    NALLELES = 6;
    AddIntTrait("Extra", {1, 2, 3, 4, 5});
    LinkGrp[0]->Loci.pop_back();
    --LocusCount;
    TViewOptions grown;
    // Assignment keeps the source's leading entries and fills new slots with defaults: codes 3 to
    // 11 from DefaultMarkColor, alleles 4 and 5 from FounderAlleleColors(6, 2, false), the new
    // trait flag set. The IBD marker table is cut to the two loci left.
    grown = source;
    std::vector<TColor> codes = {11, 12, 13};
    for (int k = 3; k < 12; ++k)
        codes.push_back(DefaultMarkColor(k));
    EXPECT_EQ(grown.MarkCodeColors, codes);
    std::vector<TColor> ibd = FounderAlleleColors(6, 2, false);
    std::copy_n(source.IBDColors.begin(), 4, ibd.begin());
    EXPECT_EQ(grown.IBDColors, ibd);
    EXPECT_EQ(grown.InfoTraits, (std::vector<uint8_t>{0, 0, 0, 0, 1}));
    EXPECT_EQ(grown.IBDmrkSel, (std::vector<uint8_t>{1, 1}));
    TStringList lines;
    WriteViewOptions(grown, lines, false); // reads only what the tables hold

    // Shrinking counts trims: two codes keep 11 and 12, and zero alleles leave IBDColors empty.
    ColorCodeCount = 2;
    NALLELES = 0;
    TViewOptions shrunk(source);
    EXPECT_EQ(shrunk.MarkCodeColors, (std::vector<TColor>{11, 12}));
    EXPECT_TRUE(shrunk.IBDColors.empty());

    // A group that no longer exists keeps no marker table.
    source.LG = 5;
    TViewOptions lost(source);
    EXPECT_TRUE(lost.IBDmrkSel.empty());
    source.LG = 0;
    source.AllIBDmrk = true;
    TViewOptions all(source);
    EXPECT_TRUE(all.IBDmrkSel.empty());
}

// MarkSel holds locus indices in any order, and the check is membership: 4, 0 and 2 are found,
// while 1, 5 and -1 are not. An empty selection finds nothing.
TEST_F(ViewOptionsTest, IsMarkerSelected) {
    TViewOptions o;
    EXPECT_FALSE(o.IsMarkerSelected(0));
    o.MarkSel = {4, 0, 2};
    struct Case {
        int locus;
        bool selected;
    } cases[] = {{0, true}, {1, false}, {2, true}, {4, true}, {5, false}, {-1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(o.IsMarkerSelected(c.locus), c.selected) << c.locus;
}

// IndivContentsNames lists the enumerator names as text, at indices equal to their values.
TEST_F(ViewOptionsTest, IndivContentsNames) {
    const std::string expected[] = {"icNone", "icTraits", "icIBDprob", "icIBDall", "icMarkers"};
    for (int c = 0; c < IndivContentsCount; ++c)
        EXPECT_EQ(IndivContentsNames[c], expected[c]);
    EXPECT_EQ(int(icMarkers), 4);
}

// ClearData resets CopiedViewOptions to null along with the store.
TEST_F(ViewOptionsTest, ClearDataDropsTheCopiedOptions) {
    BuildData();
    CopiedViewOptions = std::make_unique<TViewOptions>();
    ClearData();
    EXPECT_EQ(CopiedViewOptions, nullptr);
}

} // namespace
