/*
 * Copies font attributes between a TFntAtt and a TFont in both directions.
 */
#include "charts/FntAtt.h"

namespace {
// Style bits outside these three are dropped by both copies.
constexpr int KnownStyleBits = fsBold | fsItalic | fsUnderline;
}

void ApplyFntAtt(const TFntAtt& attributes, TFont& font) {
    font.Name = attributes.Name;
    font.SetSize(attributes.Size);
    font.Style = attributes.Style & KnownStyleBits;
    font.Color = attributes.Color;
}

void GetFntAtt(const TFont& font, TFntAtt& attributes) {
    attributes.Name = font.Name;
    attributes.Size = font.Size();
    attributes.Style = font.Style & KnownStyleBits;
    attributes.Color = font.Color;
}
