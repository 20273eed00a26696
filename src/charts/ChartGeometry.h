#pragma once

#include "platform/Canvas.h"

#include <array>
#include <string>

// Helpers of the chart geometry and drawing, all at the drawing resolution DrawPPI. The
// geometry itself is a set of TView operations (View.h).

/// A view-option length in 1/100 mm as pixels at DrawPPI: v x DrawPPI / 2540, truncated
/// toward zero.
int LengthToPixels(int hundredthsOfMM);

/// A canvas that only measures text, its font's pixels per inch set to DrawPPI so that
/// point sizes become pixels at the drawing resolution.
TCanvas MeasuringCanvas();

/// The three lines of the notice that a population above DrawLimit shows instead of a
/// chart.
std::array<std::string, 3> DrawLimitNoticeLines();

/// Shows a fault of the geometry or the drawing in a plain message box when the program
/// runs interactively; the caller goes on.
void ShowChartFault(const std::string& text);
