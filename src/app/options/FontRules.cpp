/*
 * Keeps the font dialog's rules on a TFont. The size field is text that only ApplySizeText
 * commits, and that call either sets the font's size or resets the text to the font's size.
 */
#include "app/options/FontRules.h"

#include "platform/NumberText.h"
#include "platform/Text.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

void TFontRules::Show() {
    SizeText = FontSizeText();
}

bool TFontRules::TakeName(const std::string& text) {
    const bool listed = std::any_of(Names.begin(), Names.end(),
                                    [&](const std::string& name) { return SameText(name, text); });
    if (listed) Font.Name = text;
    return listed;
}

void TFontRules::ApplySizeText() {
    int32_t value = 0;
    const bool isInteger = TryStrToInt(SizeText, value);
    const int64_t points = std::llabs(int64_t(value));
    // The pixel height MulDiv(points, PixelsPerInch, 72), rounded, must be an int; a size
    // of 0 would draw no text.
    const int64_t pixels = (points * std::llabs(int64_t(Font.PixelsPerInch)) + 36) / 72;
    // For example, at 96 pixels per inch 14 points gives (14 x 96 + 36) / 72 = 18 pixels. The
    // 64-bit product cannot overflow even for the largest int32 value, and a typed "-12" becomes
    // 12.
    if (!isInteger || points == 0 || pixels > std::numeric_limits<int>::max()) {
        SizeText = FontSizeText();
        return;
    }
    Font.SetSize(int(points));
}

void TFontRules::ToggleStyle(int styleBit) {
    Font.Style ^= styleBit;
    ApplySizeText();
}

std::string TFontRules::FontSizeText() const {
    return IntToStr(std::llabs(int64_t(Font.Size())));
}
