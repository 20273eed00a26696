#pragma once

#include "platform/Color.h"

#include <string>

/// Style bits of a font.
constexpr int fsBold = 1;
constexpr int fsItalic = 2;
constexpr int fsUnderline = 4;

/// (a x b) / c rounded to the nearest integer, halves away from zero; 0 when c is 0.
int MulDiv(int a, int b, int c);

/// A font as drawing calls use it. Its size is held as `Height` in pixels: negative for
/// the character height (the em size), positive for the cell height (ascent plus descent).
/// SetSize converts points with the current `PixelsPerInch`; changing `PixelsPerInch`
/// afterwards keeps the pixel height, so set it first.
struct TFont {
    std::string Name = "Arial";
    int Height = -11;
    int Style = 0; ///< fsBold | fsItalic | fsUnderline; other bits are ignored
    TColor Color = clBlack;
    int PixelsPerInch = 96;

    /// Sets the size in points: Height := -MulDiv(points, PixelsPerInch, 72).
    void SetSize(int points) { Height = -MulDiv(points, PixelsPerInch, 72); }
    /// The size in points: -MulDiv(Height, 72, PixelsPerInch).
    int Size() const { return -MulDiv(Height, 72, PixelsPerInch); }

    friend bool operator==(const TFont&, const TFont&) = default;
};
