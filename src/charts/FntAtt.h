#pragma once

#include "platform/Color.h"
#include "platform/Font.h"

#include <string>

/// Font attributes of a view option: face name, size in points, style bits (fsBold 1,
/// fsItalic 2, fsUnderline 4; other bits are kept but ignored) and colour.
struct TFntAtt {
    std::string Name;
    int Size = 0;
    int Style = 0;
    TColor Color = clBlack;

    friend bool operator==(const TFntAtt&, const TFntAtt&) = default;
};

/// Gives `font` the attributes: name, size (converted with the font's PixelsPerInch, so set
/// that first), the bold, italic and underline bits of the style alone, and the colour.
void ApplyFntAtt(const TFntAtt& attributes, TFont& font);

/// Reads name, size in points, the bold, italic and underline bits and the colour of `font`.
void GetFntAtt(const TFont& font, TFntAtt& attributes);
