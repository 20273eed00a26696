#pragma once

#include <string>
#include <string_view>

/// ASCII upper-casing: bytes 'a'..'z' become 'A'..'Z', every other byte stays.
std::string UpperCase(std::string_view text);

/// ASCII lower-casing.
std::string LowerCase(std::string_view text);

/// True when the two texts are equal after ASCII upper-casing.
bool SameText(std::string_view a, std::string_view b);

/// True when the two texts hold the same bytes. Inline, without a library call: the marker
/// readers compare short names once per token.
inline bool SameBytes(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

/// True when `text` upper-cased equals `upper` exactly (no copy is made).
bool UpperEquals(std::string_view text, std::string_view upper);

/// The text without leading and trailing bytes at or below blank (0..32).
std::string Trim(std::string_view text);

/// The text with every occurrence of `from` replaced by `to`.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Most characters of an input text that a message quotes.
constexpr size_t MaxExcerptLength = 200;

/// The text as a message quotes it: whole up to MaxExcerptLength characters, otherwise its
/// first MaxExcerptLength characters followed by "...". A line or word of a file can be
/// megabytes long; a message stays short.
std::string Excerpt(std::string_view text);
