#include "platform/AlphabeticOrder.h"

#include "platform/DisplayText.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace {

// The groups of the first comparison, in their order.
enum TGroup : uint32_t { Symbol = 1, Digit = 2, Letter = 3, Other = 4 };

/// The letters U+00C0..U+00FF of Latin-1 without their accents, in lower case; nullptr for
/// × and ÷, which are no letters.
constexpr const char* Latin1Letters[64] = {
    "a", "a", "a", "a", "a", "a", "ae", "c",     "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  nullptr, "o", "u", "u", "u", "u", "y", "th", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c",     "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  nullptr, "o", "u", "u", "u", "u", "y", "th", "y"};

/// The keys of one text, level by level.
struct TSortKey {
    std::vector<uint32_t> Primary;
    std::vector<uint32_t> Accent; ///< per primary weight: 0, or the accented letter's code
    std::vector<uint8_t> Upper;   ///< per primary weight: 1 for an upper-case letter
    std::vector<std::pair<size_t, char16_t>> Ignored; ///< position and character

    void Add(TGroup group, uint32_t value, uint32_t accent = 0, bool upper = false) {
        Primary.push_back(uint32_t(group) << 16 | value);
        Accent.push_back(accent);
        Upper.push_back(upper ? 1 : 0);
    }
    void AddLetters(const char* base, uint32_t accent, bool upper) {
        for (const char* c = base; *c; ++c)
            Add(Letter, uint8_t(*c), accent, upper);
    }
};

/// The accented letter `c` without its accent, lower case, and its lower-case form and
/// case; false when `c` is none of them.
bool AccentedLetter(char16_t c, const char*& base, uint32_t& lower, bool& upper) {
    if (c >= 0xC0 && c <= 0xFF) {
        base = Latin1Letters[c - 0xC0];
        upper = c < 0xDF; // ß has no upper case here
        lower = upper ? c + 0x20 : c;
        return base != nullptr;
    }
    // The letters that Windows-1252 adds to Latin-1.
    static constexpr struct {
        char16_t Code;
        const char* Base;
        char16_t Lower;
    } extra[] = {{0x152, "oe", 0x153}, {0x153, "oe", 0x153}, {0x160, "s", 0x161},
                 {0x161, "s", 0x161},  {0x178, "y", 0xFF},   {0x17D, "z", 0x17E},
                 {0x17E, "z", 0x17E},  {0x192, "f", 0x192}};
    for (const auto& letter : extra) {
        if (letter.Code != c) continue;
        base = letter.Base;
        lower = letter.Lower;
        upper = letter.Lower != c;
        return true;
    }
    return false;
}

TSortKey MakeKey(std::string_view bytes) {
    const std::u16string text = DisplayText(bytes);
    TSortKey key;
    key.Primary.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const char* base = nullptr;
        uint32_t lower = 0;
        bool upper = false;
        if (c == '-' || c == '\'' || c < 0x20 || c == 0x7F)
            key.Ignored.emplace_back(i, c);
        else if (c >= 'a' && c <= 'z')
            key.Add(Letter, c);
        else if (c >= 'A' && c <= 'Z')
            key.Add(Letter, c + ('a' - 'A'), 0, true);
        else if (c >= '0' && c <= '9')
            key.Add(Digit, c);
        else if (c < 0xC0)
            key.Add(Symbol, c);
        else if (AccentedLetter(c, base, lower, upper))
            key.AddLetters(base, lower, upper);
        else if (c <= 0xFF)
            key.Add(Symbol, c); // × and ÷
        else
            key.Add(Other, c);
    }
    return key;
}

template <class T>
int Compare(const std::vector<T>& a, const std::vector<T>& b) {
    if (a < b) return -1;
    return b < a ? 1 : 0;
}

} // namespace

int CompareAlphabetically(std::string_view a, std::string_view b) {
    const TSortKey ka = MakeKey(a), kb = MakeKey(b);
    if (const int c = Compare(ka.Primary, kb.Primary)) return c;
    if (const int c = Compare(ka.Accent, kb.Accent)) return c;
    if (const int c = Compare(ka.Upper, kb.Upper)) return c;
    return Compare(ka.Ignored, kb.Ignored);
}
