#pragma once

#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Geometry.h"

#include <optional>
#include <string>

/// One row of a colour list: its text and its colour.
struct TColorItem {
    std::string Text;
    TColor Color = clWhite;
    friend bool operator==(const TColorItem&, const TColorItem&) = default;
};

/// The first row of the colour list of a letter or label trait.
inline constexpr const char* MissingValueRowText = "(missing value)";

/// Draws one row of a colour list on `canvas`: the row filled white (white pen), a swatch in
/// `color` with a black outline from (Left + 2, Top + 2) to (Left + 22, Bottom - 2), and the
/// text in black on white at (Left + 25, Top). With `fontHeight` the canvas font takes that
/// height first (the dialogs pass the row height, a cell height); without it the canvas
/// keeps its font.
///
/// Example:
///     DrawColorItem(canvas, clRed, "(missing value)", {0, 0, 200, 16}, 16);
void DrawColorItem(TCanvas& canvas, TColor color, const std::string& text, const TRect& row,
                   std::optional<int> fontHeight);
