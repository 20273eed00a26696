/*
 * ASCII-only text helpers. Case mapping touches only the letters a-z and A-Z, so bytes of UTF-8 or
 * other encodings pass unchanged, and the comparisons run byte by byte through that same mapping.
 */
#include "platform/Text.h"

namespace {
char UpperChar(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}
char LowerChar(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}
bool IsTrimmed(char c) {
    // Every control byte and the blank count as space, while bytes from 128 up stay because the
    // cast to unsigned char keeps them above 32.
    return static_cast<unsigned char>(c) <= 32;
}
} // namespace

std::string UpperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = UpperChar(c);
    return result;
}

std::string LowerCase(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = LowerChar(c);
    return result;
}

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (UpperChar(a[i]) != UpperChar(b[i])) return false;
    return true;
}

// `upper` is compared as given, so it must already be upper case: ("abc", "ABC") is true but
// ("abc", "abc") is false.
bool UpperEquals(std::string_view text, std::string_view upper) {
    if (text.size() != upper.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (UpperChar(text[i]) != upper[i]) return false;
    return true;
}

std::string Trim(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && IsTrimmed(text[b]))
        ++b;
    while (e > b && IsTrimmed(text[e - 1]))
        --e;
    return std::string(text.substr(b, e - b));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would match everywhere, so the text is returned unchanged.
    if (from.empty()) return std::string(text);
    std::string result;
    size_t pos = 0;
    for (;;) {
        size_t hit = text.find(from, pos);
        if (hit == std::string_view::npos) break;
        result.append(text.substr(pos, hit - pos));
        result.append(to);
        // The search resumes after each match, so inserted text is never searched again:
        // ReplaceAll("aaa", "aa", "a") gives "aa".
        pos = hit + from.size();
    }
    result.append(text.substr(pos));
    return result;
}

std::string Excerpt(std::string_view text) {
    if (text.size() <= MaxExcerptLength) return std::string(text);
    // A 201-byte text gives its first 200 bytes plus "...", 203 bytes in all.
    return std::string(text.substr(0, MaxExcerptLength)) + "...";
}
