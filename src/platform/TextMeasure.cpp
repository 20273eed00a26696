#include "platform/TextMeasure.h"

#include <algorithm>

std::vector<int> TTextMeasure::CharWidths(const TFont& font, std::string_view text) {
    std::vector<int> widths;
    widths.reserve(text.size());
    int before = 0;
    for (size_t i = 1; i <= text.size(); ++i) {
        int upTo = TextExtent(font, text.substr(0, i)).cx;
        widths.push_back(upTo - before);
        before = upTo;
    }
    return widths;
}

int TFixedTextMeasure::EmPixels(const TFont& font) {
    int em = font.Height < 0 ? -font.Height : font.Height * 4 / 5;
    return std::max(em, 1);
}

TSize TFixedTextMeasure::TextExtent(const TFont& font, std::string_view text) {
    int em = EmPixels(font);
    return {int(text.size()) * ((em + 1) / 2), em + em / 4};
}

std::vector<int> TFixedTextMeasure::CharWidths(const TFont& font, std::string_view text) {
    return std::vector<int>(text.size(), (EmPixels(font) + 1) / 2);
}

namespace {
TTextMeasure* Installed = nullptr;
}

TTextMeasure& CurrentTextMeasure() {
    static TFixedTextMeasure fixed;
    return Installed ? *Installed : fixed;
}

TTextMeasure* SetTextMeasure(TTextMeasure* measure) {
    TTextMeasure* previous = Installed;
    Installed = measure;
    return previous;
}
