/*
 * Tests the text form of view options. WriteViewOptions appends key=value lines; list options
 * follow a count line with one line of values, while founder-allele colours and info traits sit on
 * keyword lines. ReadViewOptions fills a TViewOptions from such lines, starting from the built-in
 * defaults. The project form carries everything, and the defaults form leaves out the colour
 * trait, its colours and the marker selections. Read tests are TReadCase tables run by Check,
 * which sets NALLELES and ColorCodeCount, reads, renders one option as text through an OPTION
 * getter and compares it with the expected string.
 */
#include "charts/ViewOptionsText.h"

#include "ViewOptionsFixture.h"
#include "charts/ColorHelpers.h"
#include "platform/Exception.h"
#include "platform/NumberText.h"
#include "platform/StringList.h"

#include <functional>
#include <string>

namespace {

// Integers render in decimal and strings as they are. Vectors render as comma-separated integers
// with no trailing comma, so an empty vector gives "".
std::string Str(int64_t v) {
    return IntToStr(v);
}
std::string Str(const std::string& s) {
    return s;
}
template <typename T>
std::string Str(const std::vector<T>& values) {
    std::string text;
    for (const T& v : values)
        text += (text.empty() ? "" : ",") + IntToStr(int64_t(v));
    return text;
}
/// A getter of one option as text, for the tables below.
#define OPTION(expr) [](const TViewOptions& o) { return Str(o.expr); }

class ViewOptionsTextTest : public TViewOptionsFixture {
protected:
    static TStringList Written(const TViewOptions& o, bool forDefaults) {
        TStringList lines;
        WriteViewOptions(o, lines, forDefaults);
        return lines;
    }
    // alleleCount is the founder-allele count the lines were written for; the FounderAlleleColours
    // cases show how it decides whether the IBDColors line is taken.
    static TViewOptions Read(const TStringList& lines, int alleleCount, bool forDefaults) {
        TViewOptions o;
        ReadViewOptions(o, lines, alleleCount, forDefaults);
        return o;
    }

    /// Options of the fixture's data set with every field away from its default.
    static TViewOptions Changed() {
        // Marker indices count loci across groups in order, so index 4 is the second locus of the
        // second group.
        TViewOptions o;
        o.PageCol = 0x102030;
        o.ShowCrossings = false;
        o.CrossSizeMM = 450;
        o.LeftRight = true;
        o.GenerDist = 7;
        o.BetwFamSpace = 120;
        o.BetwSibSpace = 40;
        o.IBackCol = clYellow;
        o.LoCol = clLime;
        o.HiCol = clFuchsia;
        o.MVCol = clGray;
        o.IFixedColor = false;
        o.ColorTrait = 1; // "Flower colour", three labels
        o.TraitColors = {255, 65280, 16711680};
        o.IndFront = true;
        o.IndFrames = false;
        o.NameCentered = false;
        o.IndivContents = icIBDall;
        o.INameFont = {"Times New Roman", 11, fsBold | fsItalic, clRed};
        o.MarkCodeColors = {1, 2, 3};
        o.MarkByName = true;
        o.MarkSel = {4, 0}; // "M 5", M1
        o.ProbWidthMM = 1200;
        o.ProbHeighMM = 3000;
        o.LG = 1; // "Chr 2"
        o.ProbBig = 9500;
        o.ProbSmall = 4000;
        o.AllIBDmrk = false;
        // IBDmrkSel has one flag per locus of group LG, so {0, 1} selects only "M 5", written as
        // one quoted name after AllIBDmrk=0.
        o.IBDmrkSel = {0, 1};
        // 0xFFFFFFFF comes out as -1 on the IBDColors line.
        o.IBDColors = {5, 6, 7, 0xFFFFFFFF};
        o.HomFounders = true;
        o.AlleleFont = {"Courier New", 8, fsUnderline, clLime};
        o.CrossCol = 0x111111;
        o.Par1Col = 0x222222;
        o.Par2Col = 0x333333;
        o.ParSelfedCol = 0x80000000; // written as a negative number
        o.InfoSelected = false;
        o.InfoParents = false;
        o.InfoTraits = {1, 0, 0, 1};
        return o;
    }
};

/// The built-in defaults of a diploid data set with two colour codes, four founder alleles,
/// two traits and no parent convention, in the project form.
const TStringList ExampleBlock = {
    "PageCol=16777215",
    "ShowCrossings=1",
    "CrossSizeMM=400",
    "LeftRight=0",
    "GenerDist=5",
    "BetwFamSpace=100",
    "BetwSibSpace=50",
    "IBackCol=9895935",
    "LoCol=16711680",
    "HiCol=255",
    "MVCol=16777215",
    "IFixedColor=1",
    "IndFront=0",
    "IndFrames=1",
    "NameCentered=1",
    "IndivContents=icNone",
    "INameFontName=Arial",
    "INameFontSize=9",
    "INameFontStyle=0",
    "INameFontColor=0",
    "TraitSelCount=0",
    "MarkByName=0",
    "MarkCodeColors=2",
    "0 255 ",
    "MarkSelCount=0",
    "ProbWidthMM=1000",
    "ProbHeighMM=2500",
    "LG=",
    "ProbBig=9000",
    "ProbSmall=5000",
    "IBDColors 11862016 14529973 181 11908573",
    "HomFounders=0",
    "AlleleFontName=Arial",
    "AlleleFontSize=7",
    "AlleleFontStyle=0",
    "AlleleFontColor=0",
    "AllIBDmrk=1",
    "CrossCol=0",
    "Par1Col=255",
    "Par2Col=16711680",
    "ParSelfedCol=8388736",
    "InfoSelected=1",
    "InfoParents=1",
    "InfoTraits 0 1",
};

// Two traits, two codes and four alleles match ExampleBlock. Lines are appended after the header
// already in the list. The find shows that JoinLines ends each line with CRLF and keeps the blank
// after the last value. With no marker selection, the defaults form lacks just the MarkSelCount
// line.
TEST_F(ViewOptionsTextTest, BuiltInDefaultsInBothForms) {
    BuildPedigree({{"A", "-", "-"}, {"B", "-", "-"}});
    AddIntTrait("Yield", {1, 2});
    AddIntTrait("Height", {3, 4});
    ColorCodeCount = 2;
    NALLELES = 4;
    TViewOptions o;

    TStringList lines = {"[View \"Tall\"]"}; // appended to, not cleared
    WriteViewOptions(o, lines, false);
    TStringList expected = {"[View \"Tall\"]"};
    expected.insert(expected.end(), ExampleBlock.begin(), ExampleBlock.end());
    EXPECT_EQ(lines, expected);
    lines.erase(lines.begin());
    EXPECT_EQ(JoinLines(lines), JoinLines(ExampleBlock));
    EXPECT_NE(JoinLines(lines).find("MarkCodeColors=2\r\n0 255 \r\nMarkSelCount=0\r\n"),
              std::string::npos);

    // The defaults form lacks only the marker selection here.
    expected = ExampleBlock;
    std::erase(expected, "MarkSelCount=0");
    EXPECT_EQ(Written(o, true), expected);
}

// With an empty store a list count of 0 has no values line, IBDColors stands alone, and
// "InfoTraits" with nothing after it is the last line.
TEST_F(ViewOptionsTextTest, WithoutDataTheListsAreEmpty) {
    TViewOptions o;
    const TStringList lines = Written(o, false);
    EXPECT_TRUE(HasRun(lines, {"MarkCodeColors=0", "MarkSelCount=0"}));
    EXPECT_TRUE(HasRun(lines, {"ProbSmall=5000", "IBDColors", "HomFounders=0"}));
    EXPECT_EQ(lines.back(), "InfoTraits");
}

// The project form writes the colour trait's name quoted because it contains a blank, then the
// count and the values. The marker selection is written as names in MarkSel order. The defaults
// form omits those three keys with their value lines. It also writes AllIBDmrk=1 with no IBD
// marker line, six lines fewer in all.
TEST_F(ViewOptionsTextTest, DefaultsFormLeavesOutWhatDependsOnTheDataSet) {
    BuildData();
    const TViewOptions o = Changed();
    const TStringList project = Written(o, false);
    const TStringList defaults = Written(o, true);

    EXPECT_TRUE(HasRun(project, {"IFixedColor=0", "ColorTrait=\"Flower colour\"", "TraitColCount=3",
                                 "255 65280 16711680 ", "IndFront=1"}));
    EXPECT_TRUE(HasRun(project, {"MarkCodeColors=3", "1 2 3 ", "MarkSelCount=2", "\"M 5\" M1 ",
                                 "ProbWidthMM=1200"}));
    EXPECT_TRUE(HasRun(project, {"AllIBDmrk=0", "\"M 5\" ", "CrossCol=1118481"}));

    EXPECT_TRUE(HasRun(defaults, {"IFixedColor=0", "IndFront=1"}));
    EXPECT_TRUE(HasRun(defaults, {"MarkCodeColors=3", "1 2 3 ", "ProbWidthMM=1200"}));
    EXPECT_TRUE(HasRun(defaults, {"AllIBDmrk=1", "CrossCol=1118481"}));
    for (const std::string& line : defaults)
        for (const char* key : {"ColorTrait=", "TraitColCount=", "MarkSelCount="})
            EXPECT_NE(line.rfind(key, 0), 0u) << line;
    EXPECT_EQ(project.size(), defaults.size() + 6);

    // Both forms carry the rest, quoted names included.
    for (const TStringList* lines : {&project, &defaults}) {
        EXPECT_TRUE(HasRun(*lines, {"LG=\"Chr 2\""}));
        EXPECT_TRUE(HasRun(*lines, {"IndivContents=icIBDall"}));
        EXPECT_TRUE(HasRun(*lines, {"INameFontName=Times New Roman", "INameFontSize=11",
                                    "INameFontStyle=3", "INameFontColor=255"}));
        EXPECT_TRUE(HasRun(*lines, {"IBDColors 5 6 7 -1"}));
        EXPECT_TRUE(HasRun(*lines, {"ParSelfedCol=-2147483648"}));
        EXPECT_EQ(lines->back(), "InfoTraits 0 3");
    }
}

// Reading resets to the built-in defaults, not to "Options.ini". With GenerDist=9 saved, reading
// no lines from Changed() gives exactly what SetDefaults gives, in both forms.
TEST_F(ViewOptionsTextTest, EmptyLinesGiveTheBuiltInDefaults) {
    BuildData();
    WriteOptionsIni("GenerDist=9\r\n"); // saved defaults are not what reading starts from
    TViewOptions builtIn;
    builtIn.SetDefaults();
    for (bool forDefaults : {false, true}) {
        TViewOptions o = Changed();
        ReadViewOptions(o, {}, NALLELES, forDefaults);
        EXPECT_TRUE(o == builtIn) << forDefaults;
    }
}

// The variants cover label, letter and real colour traits, IBD markers on Chr1, all IBD markers
// with no selections, and a table with no marker set, which is still written and read back. Each
// must read back equal and rewrite identical lines.
TEST_F(ViewOptionsTextTest, ProjectFormRoundTrips) {
    BuildData();
    TViewOptions label = Changed();
    TViewOptions letter = Changed();
    letter.ColorTrait = 2; // Shape, five letters
    letter.TraitColors = {10, 20, 30, 40, 50};
    letter.IndivContents = icMarkers;
    letter.HomFounders = false;
    TViewOptions real = Changed();
    real.ColorTrait = 3; // the real Height, the last of that name
    real.TraitColors.clear();
    real.LG = 0;
    real.IBDmrkSel = {1, 0, 1};
    real.IndivContents = icIBDprob;
    TViewOptions allMarkers = Changed();
    allMarkers.AllIBDmrk = true;
    allMarkers.IBDmrkSel.clear();
    allMarkers.MarkSel.clear();
    TViewOptions noMarkers = Changed();
    noMarkers.IBDmrkSel = {0, 0};

    for (const TViewOptions* o : {&label, &letter, &real, &allMarkers, &noMarkers}) {
        const TStringList lines = Written(*o, false);
        const TViewOptions back = Read(lines, NALLELES, false);
        EXPECT_TRUE(back == *o) << JoinLines(lines);
        EXPECT_EQ(Written(back, false), lines);
    }
}

// Two colours for a trait of three labels: the writer names the trait but writes no count or
// values. Reading then finds no table and falls back to the fixed colour.
TEST_F(ViewOptionsTextTest, ColourTraitWhoseTableDoesNotFitComesBackAsFixedColour) {
    BuildData();
    TViewOptions o = Changed();
    o.TraitColors = {1, 2}; // three categories
    const TStringList lines = Written(o, false);
    EXPECT_TRUE(HasRun(lines, {"IFixedColor=0", "ColorTrait=\"Flower colour\"", "IndFront=1"}));
    const TViewOptions back = Read(lines, NALLELES, false);
    EXPECT_TRUE(back.IFixedColor);
    EXPECT_EQ(back.ColorTrait, -1);
    EXPECT_TRUE(back.TraitColors.empty());
}

// What the defaults form omits comes back at its default; the rest round-trips. With alleleCount
// -1 the IBDColors line is ignored and the colours built from the data stay.
TEST_F(ViewOptionsTextTest, DefaultsFormRoundTripsWhatItCarries) {
    BuildData();
    TViewOptions o = Changed();
    TViewOptions expected = o;
    expected.ColorTrait = -1;
    expected.TraitColors.clear();
    expected.MarkSel.clear();
    expected.AllIBDmrk = true;
    expected.IBDmrkSel.clear();
    const TViewOptions back = Read(Written(o, true), NALLELES, true);
    EXPECT_TRUE(back == expected);
    // Read as the constructor reads "Options.ini": never the founder-allele colours.
    EXPECT_EQ(Read(Written(o, true), -1, true).IBDColors, FounderAlleleColors(4, 2, false));
}

// The defaults match BuildData: four founder alleles and three colour codes.
struct TReadCase {
    const char* name;
    TStringList lines;
    std::function<std::string(const TViewOptions&)> get;
    std::string expected;
    bool forDefaults = false;
    int alleleCount = 4; ///< the founder-allele count the lines were written for
    int alleles = 4;     ///< NALLELES while reading
    int codes = 3;       ///< ColorCodeCount while reading
};

class ViewOptionsReadTest : public ViewOptionsTextTest {
protected:
    // Data is built once, and the store carries over from case to case, so each case sets both
    // counts itself before reading.
    void Check(const std::vector<TReadCase>& cases) {
        BuildData();
        for (const TReadCase& c : cases) {
            NALLELES = c.alleles;
            ColorCodeCount = uint8_t(c.codes);
            const TViewOptions o = Read(c.lines, c.alleleCount, c.forDefaults);
            EXPECT_EQ(c.get(o), c.expected) << c.name;
        }
    }
};

// The IBDColors values of ExampleBlock, which a read keeps when it rejects the line.
const std::string DefaultIBD = "11862016,14529973,181,11908573";

// Keys of single values, ColorTrait included, match in any case, and the first matching line wins.
// The TraitColCount and MarkCodeColors keys, the IBDColors and InfoTraits keywords and
// IndivContents values must match exactly. Trait, group and marker names must match exactly too.
// "markcodecolors=3" is not found, so the defaults for three codes stay.
TEST_F(ViewOptionsReadTest, CaseRulesOfTheLookUps) {
    Check({
        {"value key in lower case", {"showcrossings=0"}, OPTION(ShowCrossings), "0"},
        {"value key in upper case", {"SHOWCROSSINGS=0"}, OPTION(ShowCrossings), "0"},
        {"first line of a key wins", {"GenerDist=3", "generdist=7"}, OPTION(GenerDist), "3"},
        {"colour trait key in any case",
         {"IFixedColor=0", "colortrait=\"Flower colour\"", "TraitColCount=3", "1 2 3 "},
         OPTION(TraitColors),
         "1,2,3"},
        {"list key in lower case is not found",
         {"IFixedColor=0", "ColorTrait=\"Flower colour\"", "traitcolcount=3", "1 2 3 "},
         OPTION(IFixedColor),
         "1"},
        {"list key in lower case: no colour trait",
         {"IFixedColor=0", "ColorTrait=\"Flower colour\"", "traitcolcount=3", "1 2 3 "},
         OPTION(ColorTrait),
         "-1"},
        {"marker colour list key exact",
         {"markcodecolors=3", "7 8 9 "},
         OPTION(MarkCodeColors),
         "0,255,35071"},
        {"IBDColors keyword exact", {"ibdcolors 1 2 3 4"}, OPTION(IBDColors), DefaultIBD},
        {"IBDColors keyword", {"IBDColors 1 2 3 4"}, OPTION(IBDColors), "1,2,3,4"},
        {"InfoTraits keyword exact", {"infotraits 1"}, OPTION(InfoTraits), "1,1,1,1"},
        {"IndivContents value exact", {"IndivContents=icmarkers"}, OPTION(IndivContents), "0"},
        {"IndivContents value", {"indivcontents=icMarkers"}, OPTION(IndivContents), "4"},
        {"trait names exact", {"IFixedColor=0", "ColorTrait=height"}, OPTION(ColorTrait), "-1"},
        {"group names exact", {"LG=chr1"}, OPTION(LG), "-1"},
        {"marker names exact",
         {"IndivContents=icMarkers", "MarkSelCount=1", "m1 "},
         OPTION(MarkSelCount()),
         "0"},
    });
}

// 2 and -1 both read as false. Leading blanks are accepted, while a trailing blank, an empty value
// or a missing '=' keeps the default. 4294967295 is rejected as too large, but -1 is accepted and
// stored as 4294967295. Runs of quotes around text are stripped, yet a value of only one or two
// quotes leaves one quote. The written TraitSelCount is ignored on reading.
TEST_F(ViewOptionsReadTest, ValuesThatDoNotConvertKeepTheDefault) {
    Check({
        {"2 is false", {"ShowCrossings=2"}, OPTION(ShowCrossings), "0"},
        {"-1 is false", {"IFixedColor=-1"}, OPTION(IFixedColor), "0"},
        {"no integer", {"ShowCrossings=yes"}, OPTION(ShowCrossings), "1"},
        {"leading blanks", {"GenerDist=  8"}, OPTION(GenerDist), "8"},
        {"trailing blank", {"GenerDist=8 "}, OPTION(GenerDist), "5"},
        {"empty value", {"GenerDist="}, OPTION(GenerDist), "5"},
        {"no equals sign", {"GenerDist 8"}, OPTION(GenerDist), "5"},
        {"out of the integer range", {"PageCol=4294967295"}, OPTION(PageCol), "16777215"},
        {"negative colour", {"PageCol=-1"}, OPTION(PageCol), "4294967295"},
        {"text in quotes",
         {"INameFontName=\"Times New Roman\""},
         OPTION(INameFont.Name),
         "Times New Roman"},
        {"runs of quotes", {"AlleleFontName=\"\"Mono\"\""}, OPTION(AlleleFont.Name), "Mono"},
        {"one quote stays", {"AlleleFontName=\""}, OPTION(AlleleFont.Name), "\""},
        {"two quotes leave one", {"AlleleFontName=\"\""}, OPTION(AlleleFont.Name), "\""},
        {"empty text keeps the default", {"INameFontName="}, OPTION(INameFont.Name), "Arial"},
        {"the fixed TraitSelCount is not read", {"TraitSelCount=3"}, OPTION(TraitSelCount()), "0"},
    });
}

// An unknown colour trait gives -1 but leaves IFixedColor as read. With two traits named Height
// the later column, index 3, wins. The fixed colour or the defaults form leave no colour trait.
TEST_F(ViewOptionsReadTest, NamesThatDoNotFitTheDataFallBack) {
    // Shape has five letters, so its table needs TraitColCount=5 and five values. A different
    // count, a short line or a missing values line drop back to the fixed colour, and a bad item
    // leaves the table empty.
    const TStringList shape = {"IFixedColor=0", "ColorTrait=Shape"};
    // Takes the base lines by value and returns them with the extra lines appended.
    auto with = [](TStringList lines, const TStringList& more) {
        lines.insert(lines.end(), more.begin(), more.end());
        return lines;
    };
    // An unknown mode reads as icNone. Marker names keep their order, and an unknown or missing
    // name drops both the selection and icMarkers. The group comes from the LG= value alone. IBD
    // modes need a known group and founder alleles: without alleles the group goes too, though a
    // group alone stays. The line after AllIBDmrk=0 lists the group's chosen loci. An unknown name
    // there selects all loci, drops the table and drops the IBD mode. InfoTraits clears every
    // flag, then sets indices until the first item that is not a valid index.
    Check({
        {"unknown colour trait", {"IFixedColor=0", "ColorTrait=Weight"}, OPTION(ColorTrait), "-1"},
        {"unknown colour trait keeps IFixedColor",
         {"IFixedColor=0", "ColorTrait=Weight"},
         OPTION(IFixedColor),
         "0"},
        {"the later of two columns",
         {"IFixedColor=0", "ColorTrait=Height"},
         OPTION(ColorTrait),
         "3"},
        {"no colour trait with the fixed colour", {"ColorTrait=Height"}, OPTION(ColorTrait), "-1"},
        {"no colour trait in the defaults form", with(shape, {"TraitColCount=5", "1 2 3 4 5 "}),
         OPTION(ColorTrait), "-1", true},
        {"letter trait", with(shape, {"TraitColCount=5", "1 2 3 4 5 "}), OPTION(TraitColors),
         "1,2,3,4,5"},
        {"letter trait, count differs", with(shape, {"TraitColCount=4", "1 2 3 4 "}),
         OPTION(IFixedColor), "1"},
        {"letter trait, count differs: no trait", with(shape, {"TraitColCount=4", "1 2 3 4 "}),
         OPTION(ColorTrait), "-1"},
        {"letter trait, short list", with(shape, {"TraitColCount=5", "1 2 3 4 "}),
         OPTION(IFixedColor), "1"},
        {"letter trait, bad item", with(shape, {"TraitColCount=5", "1 2 x 4 5 "}),
         OPTION(TraitColors), ""},
        {"letter trait, count line last", with(shape, {"TraitColCount=5"}), OPTION(IFixedColor),
         "1"},
        {"unknown IndivContents", {"IndivContents=icEverything"}, OPTION(IndivContents), "0"},
        {"icTraits", {"IndivContents=icTraits"}, OPTION(IndivContents), "1"},
        {"markers", {"MarkSelCount=2", "\"M 5\" M1 "}, OPTION(MarkSel), "4,0"},
        {"unknown marker drops the selection",
         {"IndivContents=icMarkers", "MarkSelCount=2", "M1 Nope "},
         OPTION(MarkSelCount()),
         "0"},
        {"unknown marker drops the marker mode",
         {"IndivContents=icMarkers", "MarkSelCount=2", "M1 Nope "},
         OPTION(IndivContents),
         "0"},
        {"missing marker item",
         {"IndivContents=icMarkers", "MarkSelCount=3", "M1 M2 "},
         OPTION(IndivContents),
         "0"},
        {"no marker selection in the defaults form",
         {"MarkSelCount=1", "M1 "},
         OPTION(MarkSelCount()),
         "0",
         true},
        {"LG= after a marker list naming a group",
         {"MarkSelCount=2", "M1 Chr1", "LG="},
         OPTION(LG),
         "-1"},
        {"group", {"LG=\"Chr 2\""}, OPTION(LG), "1"},
        {"unknown group", {"LG=Chr9", "IndivContents=icIBDprob"}, OPTION(LG), "-1"},
        {"unknown group drops the IBD mode",
         {"LG=Chr9", "IndivContents=icIBDprob"},
         OPTION(IndivContents),
         "0"},
        {"IBD mode without a group", {"IndivContents=icIBDprob"}, OPTION(IndivContents), "0"},
        {"IBD mode with a group",
         {"LG=Chr1", "IndivContents=icIBDall"},
         OPTION(IndivContents),
         "3"},
        {"IBD mode without founder alleles",
         {"LG=Chr1", "IndivContents=icIBDall"},
         OPTION(IndivContents),
         "0",
         false,
         0,
         0},
        {"IBD mode without founder alleles drops the group",
         {"LG=Chr1", "IndivContents=icIBDall"},
         OPTION(LG),
         "-1",
         false,
         0,
         0},
        {"group without IBD mode stays", {"LG=Chr1"}, OPTION(LG), "0", false, 0, 0},
        {"IBD markers", {"LG=Chr1", "AllIBDmrk=0", "M3 M1 "}, OPTION(IBDmrkSel), "1,0,1"},
        {"AllIBDmrk=2 is 0", {"LG=Chr1", "AllIBDmrk=2", "M2 "}, OPTION(IBDmrkSel), "0,1,0"},
        {"empty IBD marker line", {"LG=Chr1", "AllIBDmrk=0", ""}, OPTION(IBDmrkSel), "0,0,0"},
        {"unknown IBD marker selects all",
         {"LG=Chr1", "IndivContents=icIBDprob", "AllIBDmrk=0", "M1 M4 "},
         OPTION(AllIBDmrk),
         "1"},
        {"unknown IBD marker drops the table",
         {"LG=Chr1", "IndivContents=icIBDprob", "AllIBDmrk=0", "M1 M4 "},
         OPTION(IBDmrkSel),
         ""},
        {"unknown IBD marker drops the IBD mode",
         {"LG=Chr1", "IndivContents=icIBDprob", "AllIBDmrk=0", "M1 M4 "},
         OPTION(IndivContents),
         "0"},
        {"IBD markers without a group", {"AllIBDmrk=0"}, OPTION(AllIBDmrk), "1"},
        {"IBD markers in the defaults form",
         {"LG=Chr1", "AllIBDmrk=0", "M1 "},
         OPTION(AllIBDmrk),
         "1",
         true},
        {"info traits", {"InfoTraits 1 x 0"}, OPTION(InfoTraits), "0,1,0,0"},
        {"info traits alone", {"InfoTraits"}, OPTION(InfoTraits), "0,0,0,0"},
        {"no info traits line", {"InfoSelected=0"}, OPTION(InfoTraits), "1,1,1,1"},
        {"info trait out of range ends", {"InfoTraits 3 7 0"}, OPTION(InfoTraits), "0,0,0,1"},
        {"negative info trait ends", {"InfoTraits -1 2"}, OPTION(InfoTraits), "0,0,0,0"},
    });
}

// A line with at least the current number of colours is taken and extra items are ignored. Fewer
// items or a bad one keep the defaults. A line written for another allele count, or read with -1,
// is ignored, while the defaults form with a matching count takes it. HomFounders=1 alone does not
// rebuild the table.
TEST_F(ViewOptionsReadTest, FounderAlleleColours) {
    Check({
        {"same count", {"IBDColors 1 2 3 4"}, OPTION(IBDColors), "1,2,3,4"},
        {"extra items", {"IBDColors 1 2 3 4 5"}, OPTION(IBDColors), "1,2,3,4"},
        {"three colours for four alleles", {"IBDColors 1 2 3"}, OPTION(IBDColors), DefaultIBD},
        {"bad item", {"IBDColors 1 2 x 4"}, OPTION(IBDColors), DefaultIBD},
        {"written for three alleles",
         {"IBDColors 1 2 3 4"},
         OPTION(IBDColors),
         DefaultIBD,
         false,
         3},
        {"as Options.ini at construction",
         {"IBDColors 1 2 3 4"},
         OPTION(IBDColors),
         DefaultIBD,
         true,
         -1},
        {"as saved defaults of the dialog",
         {"IBDColors 1 2 3 4"},
         OPTION(IBDColors),
         "1,2,3,4",
         true},
        {"no alleles", {"IBDColors"}, OPTION(IBDColors), "", false, 0, 0},
        {"HomFounders without colours", {"HomFounders=1"}, OPTION(HomFounders), "1"},
        {"HomFounders keeps heterozygous defaults",
         {"HomFounders=1"},
         OPTION(IBDColors),
         DefaultIBD},
        {"HomFounders with a bad line",
         {"HomFounders=1", "IBDColors 1"},
         OPTION(IBDColors),
         DefaultIBD},
    });
}

// min(count, ColorCodeCount) values are read: 20 with three codes reads three. The codes after the
// read ones or after a bad item keep their defaults. A count line with no values line, or a count
// that is not a number, keeps the whole default table.
TEST_F(ViewOptionsReadTest, MarkerCodeColours) {
    const std::string twelve = "1 2 3 4 5 6 7 8 9 10 11 12 ";
    Check({
        {"all twelve",
         {"MarkCodeColors=12", twelve},
         OPTION(MarkCodeColors),
         "1,2,3,4,5,6,7,8,9,10,11,12",
         false,
         4,
         4,
         12},
        {"five of twelve",
         {"MarkCodeColors=5", twelve},
         OPTION(MarkCodeColors),
         "1,2,3,4,5,16711680,8421376,128,16711935,8388736,8421504,8421504",
         false,
         4,
         4,
         12},
        {"bad third item",
         {"MarkCodeColors=12", "1 2 x 4 5 6 7 8 9 10 11 12 "},
         OPTION(MarkCodeColors),
         "1,2,35071,32768,16776960,16711680,8421376,128,16711935,8388736,8421504,8421504",
         false,
         4,
         4,
         12},
        {"more than the codes",
         {"MarkCodeColors=20", twelve},
         OPTION(MarkCodeColors),
         "1,2,3",
         false,
         4,
         4,
         3},
        {"count line last", {"MarkCodeColors=3"}, OPTION(MarkCodeColors), "0,255,35071"},
        {"no count", {"MarkCodeColors=x", "7 8 9 "}, OPTION(MarkCodeColors), "0,255,35071"},
        {"no codes", {"MarkCodeColors=2", "7 8 "}, OPTION(MarkCodeColors), "", false, 4, 4, 0},
    });
}

// CrossSizeMM, ProbWidthMM and ProbHeighMM are clamped to 0 to 99990. GenerDist and BetwSibSpace
// go to 0 to 100, BetwFamSpace to 0 to 10000, and ProbBig to at most 11000. ProbSmall is kept
// between 0 and ProbBig, the default 9000 included, and the default ProbSmall of 5000 is pulled
// down to a lower ProbBig. Font sizes are at least 1.
TEST_F(ViewOptionsReadTest, ValuesAreClampedToTheRangesOfTheOptionsDialog) {
    Check({
        {"cross size below", {"CrossSizeMM=-5"}, OPTION(CrossSizeMM), "0"},
        {"cross size above", {"CrossSizeMM=100000"}, OPTION(CrossSizeMM), "99990"},
        {"cross size in range", {"CrossSizeMM=99990"}, OPTION(CrossSizeMM), "99990"},
        {"generation distance", {"GenerDist=1000"}, OPTION(GenerDist), "100"},
        {"generation distance below", {"GenerDist=-1"}, OPTION(GenerDist), "0"},
        {"family space", {"BetwFamSpace=-1"}, OPTION(BetwFamSpace), "0"},
        {"family space above", {"BetwFamSpace=2000000000"}, OPTION(BetwFamSpace), "10000"},
        {"sib space", {"BetwSibSpace=-300"}, OPTION(BetwSibSpace), "0"},
        {"sib space above", {"BetwSibSpace=500"}, OPTION(BetwSibSpace), "100"},
        {"bar width", {"ProbWidthMM=-3"}, OPTION(ProbWidthMM), "0"},
        {"bar height", {"ProbHeighMM=999999"}, OPTION(ProbHeighMM), "99990"},
        {"bold threshold", {"ProbBig=20000"}, OPTION(ProbBig), "11000"},
        {"italic threshold above bold",
         {"ProbBig=9000", "ProbSmall=9500"},
         OPTION(ProbSmall),
         "9000"},
        {"italic threshold above the default bold", {"ProbSmall=9500"}, OPTION(ProbSmall), "9000"},
        {"italic threshold below", {"ProbSmall=-1"}, OPTION(ProbSmall), "0"},
        {"default italic threshold above a lower bold", {"ProbBig=100"}, OPTION(ProbSmall), "100"},
        {"name font size", {"INameFontSize=0"}, OPTION(INameFont.Size), "1"},
        {"allele font size", {"AlleleFontSize=-7"}, OPTION(AlleleFont.Size), "1"},
        {"large font size", {"AlleleFontSize=72"}, OPTION(AlleleFont.Size), "72"},
        {"in the defaults form too", {"BetwSibSpace=500"}, OPTION(BetwSibSpace), "100", true},
    });
}

// In the project form, an exception is raised by a positive marker count with no names line after
// the exactly spelled key. AllIBDmrk=0 with a group and no names line raises one as well. The
// third case finds its names after the exact key and takes the first count.
TEST_F(ViewOptionsTextTest, MissingListLinesRaiseOnlyInTheProjectForm) {
    BuildData();
    struct Case {
        TStringList lines;
        std::string message; // empty: no exception in the project form
    } cases[] = {
        {{"MarkSelCount=2"}, "ReadViewOptions: Marker names not found"},
        {{"markselcount=1", "M1 "}, "ReadViewOptions: Marker names not found"},
        {{"MarkSelCount=1", "M1 ", "markselcount=2"}, ""},
        {{"MarkSelCount=0"}, ""},
        {{"MarkSelCount=-3"}, ""},
        {{"LG=Chr1", "AllIBDmrk=0"}, "ReadViewOptions: IBD Marker names not found"},
        {{"LG=Chr1", "allibdmrk=0", "M1 "}, "ReadViewOptions: IBD Marker names not found"},
        {{"AllIBDmrk=0"}, ""},
        {{"LG=Chr1", "AllIBDmrk=1"}, ""},
    };
    for (const Case& c : cases) {
        TViewOptions o;
        if (c.message.empty()) {
            EXPECT_NO_THROW(ReadViewOptions(o, c.lines, NALLELES, false)) << JoinLines(c.lines);
        } else {
            try {
                // The exception's text is compared, so the call is wrapped by hand.
                ReadViewOptions(o, c.lines, NALLELES, false);
                ADD_FAILURE() << "no exception: " << JoinLines(c.lines);
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message, c.message);
            }
        }
        // The same object is read again in the defaults form. That read starts from the built-in
        // defaults, so the checks after it see only what it produced.
        EXPECT_NO_THROW(ReadViewOptions(o, c.lines, NALLELES, true)) << JoinLines(c.lines);
        EXPECT_TRUE(o.AllIBDmrk);
        EXPECT_TRUE(o.MarkSel.empty());
    }
}

} // namespace
