/*
 * Wraps the inline scanners of Tokenizer.h for lists, owned strings and string lists. Positions
 * are 1-based, and every call moves `pos` past what it reads. The list cursor moves line by line,
 * starting each new line at position 1.
 */
#include "data/Tokenizer.h"

bool ScanListItem(int& pos, std::string_view text, std::string_view& item) {
    item = ScanItem(pos, text);
    return !item.empty() && item[0] != ';';
}

bool ScanListWord(int& pos, std::string_view text, std::string_view& word) {
    word = ScanWord(pos, text);
    return !word.empty() && word[0] != ';';
}

void NextWord(int& pos, std::string& word, std::string_view text) {
    word.assign(ScanWord(pos, text));
}

void NextItem(int& pos, std::string& item, std::string_view text) {
    item.assign(ScanItem(pos, text));
}

void NextToken(int lineIndex, int& pos, std::string& item, const TStringList& list) {
    if (lineIndex < 0 || size_t(lineIndex) >= list.size()) {
        item.clear();
        return;
    }
    NextItem(pos, item, list[size_t(lineIndex)]);
}

void SkipBlanksInList(int& lineIndex, int& pos, const TStringList& list) {
    const int count = int(list.size());
    if (lineIndex < 0 || lineIndex >= count) return;
    SkipSeparators(pos, list[size_t(lineIndex)]);
    while (lineIndex < count) {
        const std::string& line = list[size_t(lineIndex)];
        // After the skip, `pos` is either on a non-separator or one past the line's end. A token
        // is found only when a character is left and it does not open a ";" comment; otherwise the
        // rest of the line is passed over. For example, "  ; note" stops at position 3 on ';' and
        // moves on.
        if (size_t(pos) <= line.size() && line[size_t(pos) - 1] != ';') return;
        ++lineIndex;
        if (lineIndex < count) {
            // When the last line is passed, `pos` keeps its old value and only `lineIndex` reaches
            // the count.
            pos = 1;
            SkipSeparators(pos, list[size_t(lineIndex)]);
        }
    }
}
