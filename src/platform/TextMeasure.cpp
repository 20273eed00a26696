/*
 * Measures shown text in UTF-16 units. The base class converts the program's bytes with
 * DisplayText and leaves the pixel work to ShownExtent and ShownAdvances. The fixed measurer
 * derives every width from the font height. A process-wide pointer picks the measurer the canvas
 * uses.
 */
#include "platform/TextMeasure.h"

#include "platform/DisplayText.h"

#include <algorithm>

namespace {
/// True for the second unit of a surrogate pair: it belongs to the character before it.
bool SecondOfPair(const std::u16string& shown, size_t i) {
    // A low surrogate counts as a second unit only right after a high one, and an unpaired one
    // stands as its own character.
    return i > 0 && shown[i] >= 0xDC00 && shown[i] <= 0xDFFF && shown[i - 1] >= 0xD800 &&
           shown[i - 1] <= 0xDBFF;
}
} // namespace

TSize TTextMeasure::TextExtent(const TFont& font, std::string_view text) {
    return ShownExtent(font, DisplayText(text));
}

std::vector<int> TTextMeasure::CharWidths(const TFont& font, std::string_view text) {
    return ShownAdvances(font, DisplayText(text));
}

std::vector<int> TTextMeasure::ShownAdvances(const TFont& font, const std::u16string& shown) {
    std::vector<int> widths;
    widths.reserve(shown.size());
    int before = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (SecondOfPair(shown, i)) {
            widths.push_back(0);
            continue;
        }
        // A prefix never ends inside a surrogate pair.
        const size_t end = i + 1 < shown.size() && SecondOfPair(shown, i + 1) ? i + 2 : i + 1;
        // This takes one ShownExtent per unit, each over the whole prefix so far.
        const int upTo = ShownExtent(font, shown.substr(0, end)).cx;
        widths.push_back(upTo - before);
        before = upTo;
    }
    return widths;
}

int TFixedTextMeasure::EmPixels(const TFont& font) {
    // A negative Height is the character height itself, and a positive one is a cell height taken
    // at 4/5: Height 20 gives 16, -12 gives 12. The max keeps it at least 1.
    int em = font.Height < 0 ? -font.Height : font.Height * 4 / 5;
    return std::max(em, 1);
}

TSize TFixedTextMeasure::ShownExtent(const TFont& font, const std::u16string& shown) {
    int characters = 0;
    for (size_t i = 0; i < shown.size(); ++i)
        if (!SecondOfPair(shown, i)) ++characters;
    const int em = EmPixels(font);
    // With em 16, each character is 8 pixels wide and the cell is 20 high, so three characters
    // give 24 x 20.
    return {characters * ((em + 1) / 2), em + em / 4};
}

std::vector<int> TFixedTextMeasure::ShownAdvances(const TFont& font, const std::u16string& shown) {
    const int advance = (EmPixels(font) + 1) / 2;
    std::vector<int> widths(shown.size(), advance);
    for (size_t i = 0; i < shown.size(); ++i)
        if (SecondOfPair(shown, i)) widths[i] = 0;
    return widths;
}

namespace {
TTextMeasure* Installed = nullptr;
}

TTextMeasure& CurrentTextMeasure() {
    static TFixedTextMeasure fixed;
    // The fixed measurer is made on first use and serves whenever nothing is installed.
    return Installed ? *Installed : fixed;
}

TTextMeasure* SetTextMeasure(TTextMeasure* measure) {
    TTextMeasure* previous = Installed;
    Installed = measure;
    return previous;
}
