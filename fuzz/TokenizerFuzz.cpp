// The tokenizers on any text: TInTextfile on the text as a file, and NextWord, NextItem,
// the list scanners, NextToken and SkipBlanksInList on its lines. Every token lies inside
// its line, words hold no separator, cursors only move forward and stay in their bounds,
// and the file reads back the text line by line.
//
// The first byte chooses the steps taken on each line of the file; the rest is the text.

#include "FuzzSupport.h"
#include "data/InTextfile.h"
#include "data/Tokenizer.h"

#include <algorithm>

namespace {

bool Inside(std::string_view part, std::string_view text) {
    return part.empty() ||
           (part.data() >= text.data() && part.data() + part.size() <= text.data() + text.size());
}

bool HasSeparator(std::string_view word) {
    return std::any_of(word.begin(), word.end(), IsSeparator);
}

// At `pos` (1-based) of `text` stands a token that does not begin with ";".
bool AtToken(int pos, std::string_view text) {
    return pos >= 1 && size_t(pos) <= text.size() && !IsSeparator(text[size_t(pos) - 1]) &&
           text[size_t(pos) - 1] != ';';
}

void RequireWordsOf(std::string_view line) {
    int pos = 1;
    for (;;) {
        const int before = pos;
        const std::string_view word = ScanWord(pos, line);
        Require(Inside(word, line) && !HasSeparator(word), "a word with a separator");
        Require(pos >= before && size_t(pos) <= line.size() + 1, "a word cursor out of bounds");
        if (word.empty()) break;
        Require(pos > before, "a word cursor that does not move");
    }
    pos = 1;
    for (;;) {
        const int before = pos;
        std::string item;
        NextItem(pos, item, line);
        Require(pos >= before && size_t(pos) <= line.size() + 2, "an item cursor out of bounds");
        Require(line.find(item) != std::string_view::npos, "an item not in its line");
        if (size_t(pos) > line.size()) break;
        Require(pos > before, "an item cursor that does not move");
    }
    pos = 1;
    std::string_view entry;
    while (ScanListItem(pos, line, entry))
        Require(Inside(entry, line) && !entry.empty() && entry[0] != ';', "a list item unsound");
    pos = 1;
    while (ScanListWord(pos, line, entry))
        Require(Inside(entry, line) && !HasSeparator(entry) && entry[0] != ';',
                "a list word unsound");
}

void RequireListCursor(const TStringList& lines) {
    int index = 0, pos = 1;
    for (;;) {
        const int before = index;
        SkipBlanksInList(index, pos, lines);
        Require(index >= before && index <= int(lines.size()), "a list cursor out of bounds");
        if (index == int(lines.size())) break;
        Require(AtToken(pos, lines[size_t(index)]), "a list cursor not on a token");
        std::string item;
        NextToken(index, pos, item, lines);
        if (size_t(pos) > lines[size_t(index)].size()) {
            ++index;
            pos = 1;
        }
    }
}

// The current line of `f` is line LineNo of the text, as far as TInTextfile keeps it: up to
// its first NUL, with a CR before the line feed, which SplitLines drops.
void RequireCurrentLine(const TInTextfile& f, const TStringList& expected) {
    const std::string& line = f.Line;
    Require(line.find('\n') == std::string::npos && line.find('\0') == std::string::npos,
            "a line with a line feed or a NUL");
    Require(f.LineNo >= 0 && size_t(f.LineNo) <= expected.size(), "more lines than the text holds");
    if (size_t(f.LineNo) == expected.size()) {
        Require(line.empty(), "text after the end of the file");
        return;
    }
    std::string want = expected[size_t(f.LineNo)];
    want = want.substr(0, want.find('\0'));
    Require(line == want || line == want + "\r", "a line read otherwise than it stands");
}

// The file as TInTextfile reads it, with the steps that `steps` chooses on every line.
void RequireFileReading(const std::string& path, std::string_view text, uint8_t steps) {
    bool failed = true;
    TInTextfile f(path, failed);
    Require(!failed, "the text file does not open");
    const TStringList expected = SplitLines(text);
    while (!f.Eof()) {
        f.ReadLine();
        RequireCurrentLine(f, expected);
        const int before = f.Col;
        if (steps & 1) {
            const std::string_view word = f.NextWordView();
            Require(Inside(word, f.Line) && !HasSeparator(word), "a file word unsound");
        }
        if (steps & 2) f.SkipPast('=');
        if (steps & 4) {
            const std::string_view item = f.NextItemView();
            Require(Inside(item, f.Line), "a file item outside its line");
        }
        Require(f.Col >= before && size_t(f.Col) <= f.Line.size() + 2,
                "a file cursor out of bounds");
        if (steps & 8) {
            f.SkipBlanksAndComments();
            RequireCurrentLine(f, expected);
            Require(AtToken(f.Col, f.Line) || (f.Eof() && size_t(f.Col) == f.Line.size() + 1),
                    "SkipBlanksAndComments stopped off a token");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    InitFuzzTarget();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view text = InputText(data + 1, size - 1);
    const TStringList lines = SplitLines(text);
    for (const std::string& line : lines)
        RequireWordsOf(line);
    RequireListCursor(lines);
    const std::string path = FreshWorkDir() + "text.txt";
    WriteFileBytes(path, text);
    RequireFileReading(path, text, data[0]);
    return 0;
}
