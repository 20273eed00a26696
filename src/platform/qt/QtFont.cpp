/*
 * Builds the Qt font of a TFont: the style flags map directly, and the pixel size comes from the
 * sign of Height.
 */
#include "platform/qt/QtFont.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>

QFont ToQFont(const TFont& font) {
    QFont f(DisplayQText(font.Name));
    f.setBold(font.Style & fsBold);
    f.setItalic(font.Style & fsItalic);
    f.setUnderline(font.Style & fsUnderline);
    int pixels = -font.Height;
    if (font.Height > 0) {
        // A cell height: scale a reference size by the face's cell-to-em ratio.
        constexpr int reference = 100;
        f.setPixelSize(reference);
        double cell = QFontMetricsF(f).height();
        // Example: Height 20, with a 115-pixel cell at size 100, gives lround(2000 / 115.0) = 17
        // pixels.
        pixels = cell > 0 ? int(std::lround(font.Height * reference / cell)) : font.Height;
    }
    // A zero Height gives 0 here, which is raised to 1.
    f.setPixelSize(std::max(pixels, 1));
    return f;
}
