#pragma once

#include "platform/StringList.h"

#include <string>
#include <string_view>

/// The separator rule of every tokenizer: a character separates when its code, taken as a
/// signed byte, is at most 32 (control characters, blank, and every byte 0x80..0xFF).
inline bool IsSeparator(char c) {
    return static_cast<signed char>(c) <= 32;
}

// Positions are 1-based indices into the text.

/// Moves `pos` over separators.
inline void SkipSeparators(int& pos, std::string_view text) {
    if (pos < 1) pos = 1;
    if (size_t(pos) > text.size()) return;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* at = begin + (pos - 1);
    while (at < end && IsSeparator(*at))
        ++at;
    pos = int(at - begin) + 1;
}

// The scanners run once per token of the marker data, so they are inline.

/// Skips separators from `pos`, then takes the word (a maximal run of non-separators);
/// `pos` ends on the character after it. Empty when no word is left.
inline std::string_view ScanWord(int& pos, std::string_view text) {
    SkipSeparators(pos, text);
    const size_t start = size_t(pos) - 1;
    if (start >= text.size()) return {};
    const char* const word = text.data() + start;
    const char* const end = text.data() + text.size();
    const char* at = word;
    while (at < end && !IsSeparator(*at))
        ++at;
    pos += int(at - word);
    return std::string_view(word, size_t(at - word));
}

/// Skips separators, then takes an item: text between double quotes (to the end of the
/// text when the closing quote is missing; `pos` then ends two past the end), or a word.
inline std::string_view ScanItem(int& pos, std::string_view text) {
    SkipSeparators(pos, text);
    const size_t start = size_t(pos) - 1;
    if (start >= text.size() || text[start] != '"') return ScanWord(pos, text);
    const size_t close = text.find('"', start + 1);
    if (close == std::string_view::npos) {
        pos = int(text.size()) + 2;
        return text.substr(start + 1);
    }
    pos = int(close) + 2;
    return text.substr(start + 1, close - start - 1);
}

/// The next entry of a list that runs to the end of the text or up to a ";" comment, by the
/// item rule (ScanListItem) or the word rule (ScanListWord). False, with `pos` after the
/// token that ended the list, when the list is exhausted: no token is left, the token is
/// empty (an empty quoted item) or it begins with ";".
bool ScanListItem(int& pos, std::string_view text, std::string_view& item);
bool ScanListWord(int& pos, std::string_view text, std::string_view& word);

/// The word rule on a text.
void NextWord(int& pos, std::string& word, std::string_view text);

/// The item rule on a text.
void NextItem(int& pos, std::string& item, std::string_view text);

/// The item rule on line `lineIndex` of a list; an index outside the list gives an empty
/// item and leaves `pos` unchanged.
void NextToken(int lineIndex, int& pos, std::string& item, const TStringList& list);

/// Moves the cursor (line, position) over a list to the next token, passing over empty
/// lines, separators and ";" comments. After the last line the index equals the count.
void SkipBlanksInList(int& lineIndex, int& pos, const TStringList& list);
