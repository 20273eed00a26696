/*
 * Turns stored text bytes into UTF-16 for showing. The whole text is first checked as UTF-8; if
 * every sequence is well-formed it is decoded and re-encoded, code points above U+FFFF as
 * surrogate pairs, and otherwise every byte is mapped through Windows-1252. The choice is made
 * once for the whole text, so a single malformed byte makes all of it read as Windows-1252.
 */
#include "platform/DisplayText.h"

#include <cstdint>

namespace {

/// Unicode of the Windows-1252 bytes 0x80..0x9F; the unassigned ones keep their code.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t Cp1252(uint8_t byte) {
    // Bytes outside 0x80..0x9F map to the code point of the same value.
    return byte >= 0x80 && byte < 0xA0 ? Cp1252High[byte - 0x80] : char16_t(byte);
}

/// Decodes the UTF-8 sequence at `pos`; returns its length and sets `code`, or 0 when the
/// bytes there are not a well-formed sequence.
size_t DecodeUtf8(std::string_view bytes, size_t pos, char32_t& code) {
    const uint8_t lead = uint8_t(bytes[pos]);
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    size_t length;
    char32_t min;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        min = 0x80;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        min = 0x800;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        min = 0x10000;
        code = lead & 0x07;
    } else {
        return 0; // a continuation byte, an overlong two-byte lead or beyond U+10FFFF
    }
    // Checked before reading continuation bytes, so a sequence cut off at the end is rejected
    // without reading past the text.
    if (bytes.size() - pos < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        const uint8_t next = uint8_t(bytes[pos + i]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // Rejects overlong, surrogate and too large results: E0 80 80 decodes to 0, below 0x800; ED A0
    // 80 gives U+D800; F4 90 80 80 gives 0x110000.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

void AppendUtf16(std::u16string& out, char32_t code) {
    if (code < 0x10000) {
        out.push_back(char16_t(code));
    } else {
        // Example U+1F600: 0xF600 after subtracting, giving 0xD800 + 0x3D = D83D and 0xDC00 +
        // 0x200 = DE00.
        code -= 0x10000;
        out.push_back(char16_t(0xD800 + (code >> 10)));
        out.push_back(char16_t(0xDC00 + (code & 0x3FF)));
    }
}

} // namespace

bool IsValidUtf8(std::string_view bytes) {
    char32_t code;
    for (size_t pos = 0; pos < bytes.size();) {
        const size_t length = DecodeUtf8(bytes, pos, code);
        if (length == 0) return false;
        pos += length;
    }
    return true;
}

std::u16string DisplayText(std::string_view bytes) {
    std::u16string shown;
    // No UTF-8 sequence yields more UTF-16 units than it has bytes, so this reserve covers both
    // branches.
    shown.reserve(bytes.size());
    if (IsValidUtf8(bytes)) {
        char32_t code;
        for (size_t pos = 0; pos < bytes.size();) {
            // The text was validated above, so the length here is never 0 and the loop always
            // advances.
            pos += DecodeUtf8(bytes, pos, code);
            AppendUtf16(shown, code);
        }
    } else {
        for (char c : bytes)
            shown.push_back(Cp1252(uint8_t(c)));
    }
    return shown;
}
