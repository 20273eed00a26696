/*
 * Builds the edited project texts that the project-reader tests open. Two helpers replace the
 * first occurrence of a marker or cut the text after one, and small factories wrap them as edit
 * functions. Each helper fails the calling test through EXPECT_NE when its marker is missing, so a
 * change to the golden text shows up as a test failure and not as a silently unedited file.
 * FailingProjects pairs edits with expected messages, and CutShortProjects pairs cuts with the
 * tree, the left-out sections and the view counts expected after the open. Both tables are built
 * on first call and then returned by reference.
 */
#include "common/DamagedProjects.h"

#include "platform/Text.h"

#include <gtest/gtest.h>

// Only the first match changes: with text "a=10 b=10", from "10" and to "11" the result is "a=11
// b=10". EXPECT_NE records a failure but does not stop the test, so a missing `from` returns the
// text as it came.
std::string ReplaceFirst(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The end mark is kept: with text "ab]cd" and end "]", `at` is 2 and the result is "ab]". A
// missing mark yields an empty string, so the test then reads an empty file.
std::string CutAfter(const std::string& text, const std::string& end) {
    const size_t at = text.find(end);
    EXPECT_NE(at, std::string::npos) << end;
    return text.substr(0, at == std::string::npos ? 0 : at + end.size());
}

// The placeholder is swapped through ReplaceAll, so a message such as "Cannot open file %" names
// the path the test actually used.
std::string TDamagedProject::MessageFor(const std::string& path) const {
    return ReplaceAll(Message, "%", path);
}

namespace {

using TEdit = std::function<std::optional<std::string>(const std::string&)>;

// `from` and `to` are captured by value because the lambdas outlive the call and live on in the
// static tables. The result always holds a value, so only an explicit nullopt edit stands for a
// missing file.
TEdit Replace(std::string from, std::string to) {
    return [=](const std::string& text) -> std::optional<std::string> {
        return ReplaceFirst(text, from, to);
    };
}

// Captures `end` by value for the same reason as Replace.
TEdit Cut(std::string end) {
    return
        [=](const std::string& text) -> std::optional<std::string> { return CutAfter(text, end); };
}

} // namespace

// An edit that returns an empty string makes a file that exists but holds nothing. An edit that
// returns nullopt makes no file, which is why the two cases expect different messages.
const std::vector<TDamagedProject>& FailingProjects() {
    static const std::vector<TDamagedProject> projects = {
        {"version 11", Replace("ArboluxFileVersion=10", "ArboluxFileVersion=11"),
         "Project file saved by newer version of Arbolux"},
        {"a one-digit version", Replace("ArboluxFileVersion=10", "ArboluxFileVersion=1"),
         "\"ArboluxFileVersion\" not found"},
        {"a version that is no number", Replace("ArboluxFileVersion=10", "ArboluxFileVersion=1x"),
         "Invalid ArboluxFileVersion number"},
        {"datafile in lower case", Replace("DataFile ", "datafile "), "\"DataFile\" not found"},
        {"IBDAlleles missing", Replace("IBDAlleles 4", "Alleles 4"), "\"IBDAlleles\" not found"},
        {"IBDAlleles no integer", Replace("IBDAlleles 4", "IBDAlleles four"),
         "'four' is not a valid integer value"},
        {"an empty file", [](const std::string&) { return std::string(); },
         "\"ArboluxFileVersion\" not found"},
        {"a missing file", [](const std::string&) { return std::nullopt; }, "Cannot open file %"},
        {"a section head in lower case is found and refused", Replace("[SUBPOP 1 ]", "[subpop 1 ]"),
         "ReadData: SUBPOP not found"},
        {"an empty view name", Replace("[View \"Heights\"]", "[View \"\"]"),
         "ReadView: View not found"},
        {"a view name with a double quote", Replace("[View \"Heights\"]", "[View Hei\"ghts]"),
         "ReadView: View not found"},
        {"a missing Ordering line", Replace("Ordering 2\r\n", ""), "ReadData: Ordering not found"},
        {"an extra line inside the head", Replace("Name Sel\r\n", "Name Sel\r\nColour red\r\n"),
         "ReadData: Ordering not found"},
        {"a missing Origin line", Replace("Origin 1\r\n", ""), "ReadData: Origin not found"},
        {"a missing LastSub line", Replace("LastSub 3\r\n", ""), "ReadData: LastSub not found"},
        {"a missing Name line", Replace("Name Combined\r\n", ""), "ReadData: Name not found"},
        {"a section number that is no integer", Replace("[SUBPOP 2 ]", "[SUBPOP two ]"),
         "'two' is not a valid integer value"},
        {"cut inside notes", Cut("Crossed in 2019\r\n"), "ReadData: Notes_End not found"},
        // Cut short where the reader cannot tell the rest of a section.
        {"cut after a section's head", Cut("[SUBPOP 3 ]"), "ReadData: Name not found"},
        {"SelLines reaching into a view block", Replace("SelLines 2", "SelLines 12"),
         "ReadData: SUBPOP_END not found"},
        // Its end mark is passed over: the file is whole, but damaged.
        {"SelLines beyond the end of the file", Replace("SelLines 2", "SelLines 2000"),
         "ReadData: SUBPOP_END not found"},
        {"SelLines too small", Replace("SelLines 2", "SelLines 1"),
         "ReadData: SUBPOP_END not found"},
        {"a notes count too large", Replace("[Notes 3 lines]", "[Notes 4 lines]"),
         "ReadData: Notes_End not found"},
        {"a notes count far beyond the file",
         Replace("[Notes 3 lines]", "[Notes 2000000000 lines]"), "ReadData: Notes_End not found"},
        {"a notes count too small", Replace("[Notes 3 lines]", "[Notes 2 lines]"),
         "ReadData: SUBPOP_END not found"},
        {"a missing [SUBPOP_END]",
         Replace("[View_end]\r\n\r\n[SUBPOP_END]\r\n\r\n[SUBPOP 3 ]",
                 "[View_end]\r\n\r\n\r\n[SUBPOP 3 ]"),
         "ReadData: SUBPOP_END not found"},
        {"a section number of 2147483647", Replace("[SUBPOP 3 ]", "[SUBPOP 2147483647 ]"),
         "ReadData: invalid SUBPOP number"},
        {"a negative section number", Replace("[SUBPOP 3 ]", "[SUBPOP -3 ]"),
         "ReadData: invalid SUBPOP number"},
        {"a marker list line missing at the view block's end",
         [](const std::string& text) -> std::optional<std::string> {
             // The inner call runs first and deletes the count line together with its name line.
             // The outer call then puts the count line back just before the [View_end] of the
             // block ahead of [SUBPOP 3 ], so a count stands with no names after it.
             return ReplaceFirst(
                 ReplaceFirst(text, "MarkSelCount=2\r\nM1 M2 \r\n", ""),
                 "InfoTraits 0 1\r\n[View_end]\r\n\r\n[SUBPOP_END]\r\n\r\n[SUBPOP 3 ]",
                 "InfoTraits 0 1\r\nMarkSelCount=2\r\n[View_end]\r\n\r\n[SUBPOP_END]"
                 "\r\n\r\n[SUBPOP 3 ]");
         },
         "ReadViewOptions: Marker names not found"},
    };
    // A reference to the function-local static, which is initialized once and lives to program
    // exit.
    return projects;
}

namespace {

/// The text up to the end of the last `end`, which must occur.
std::string CutAfterLast(const std::string& text, const std::string& end) {
    // Matches from the back: with text "x]y]z" and end "]", `at` is 3 and the result is "x]y]".
    const size_t at = text.rfind(end);
    EXPECT_NE(at, std::string::npos) << end;
    return text.substr(0, at == std::string::npos ? 0 : at + end.size());
}

} // namespace

const std::vector<TCutShortProject>& CutShortProjects() {
    using TEdit = std::function<std::string(const std::string&)>;
    // Builds an edit that cuts after the first occurrence of `end`, capturing `end` by value.
    auto cut = [](std::string end) -> TEdit {
        return [=](const std::string& text) { return CutAfter(text, end); };
    };
    // Builds an edit that cuts after the last occurrence of `end`, so the cut falls in the file's
    // final section.
    auto cutLast = [](std::string end) -> TEdit {
        return [=](const std::string& text) { return CutAfterLast(text, end); };
    };
    // The tree expected when no section is lost. It is copied into the entries while the static
    // table below is initialized.
    const std::vector<std::string> whole = {"All plants", "Line 7", "Sel", "Combined"};
    // Initialized only on the first call; later calls build the local lambdas and vector but do
    // not use them.
    static const std::vector<TCutShortProject> projects = {
        {"without [FILE_END]",
         [](const std::string& text) { return ReplaceFirst(text, "[FILE_END]\r\n", ""); },
         whole,
         {},
         {2, 2, 2, 2}},
        {"ending at the last [SUBPOP_END]", cutLast("[SUBPOP_END]"), whole, {}, {2, 2, 2, 2}},
        {"ending at the last [View_end]", cutLast("[View_end]\r\n"), whole, {}, {2, 2, 2, 2}},
        {"ending inside the last view block",
         cutLast("[View \"Left to right\"]"),
         whole,
         {},
         {2, 2, 2, 1}},
        {"ending at a section's [SUBPOP_END]", cut("[SUBPOP_END]\r\n"), {"All plants"}, {}, {2}},
        {"ending after a current view",
         cut("CurrentView 0\r\n"),
         {"All plants", "Line 7"},
         {},
         {2, 1}},
        {"ending inside a view block",
         cut("[View \"Markers\"]\r\nPageCol=16777215\r\n"),
         {"All plants", "Line 7"},
         {},
         {2, 1}},
        {"ending inside a line of a view block",
         cut("[View \"Markers\"]\r\nPageCol=1677"),
         {"All plants", "Line 7"},
         {},
         {2, 1}},
        {"ending inside a script", cut("0 1 D 1 1 0 0 2\r\n"), {"All plants"}, {"Line 7"}, {2}},
    };
    // A reference to the static table, valid for the rest of the program.
    return projects;
}
