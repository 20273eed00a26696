#include "data/Tokenizer.h"

void SkipSeparators(int& pos, std::string_view text) {
    if (pos < 1) pos = 1;
    while (size_t(pos) <= text.size() && IsSeparator(text[size_t(pos) - 1])) ++pos;
}

std::string_view ScanWord(int& pos, std::string_view text) {
    SkipSeparators(pos, text);
    size_t start = size_t(pos) - 1;
    if (start >= text.size()) return {};
    size_t end = start;
    while (end < text.size() && !IsSeparator(text[end])) ++end;
    pos = int(end) + 1;
    return text.substr(start, end - start);
}

std::string_view ScanItem(int& pos, std::string_view text) {
    SkipSeparators(pos, text);
    size_t start = size_t(pos) - 1;
    if (start >= text.size() || text[start] != '"') return ScanWord(pos, text);
    size_t close = text.find('"', start + 1);
    if (close == std::string_view::npos) {
        pos = int(text.size()) + 2;
        return text.substr(start + 1);
    }
    pos = int(close) + 2;
    return text.substr(start + 1, close - start - 1);
}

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
        if (size_t(pos) <= line.size() && line[size_t(pos) - 1] != ';') return;
        ++lineIndex;
        if (lineIndex < count) {
            pos = 1;
            SkipSeparators(pos, list[size_t(lineIndex)]);
        }
    }
}
