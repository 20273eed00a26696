#pragma once

#include "platform/Canvas.h"
#include "platform/Color.h"

/// How far the rows of a colour scale reach into its frame of width W and height H.
enum class TScaleExtent {
    /// Rows 1 .. H - 1 and columns 1 .. W - 1: the bottom and right lines of the frame are
    /// painted over (the continuous-colour dialog).
    OverFrame,
    /// Rows 1 .. H - 2 and columns 1 .. W - 2: the frame stays whole (the legend).
    InsideFrame,
};

/// Draws the continuous colour scale of a trait on `canvas`: a black frame (0, 0, width,
/// height) with a hollow brush, then one pixel row y at a time in
/// InterpolateColor(low, high, (height - 1 - y) / (height - 2)), so that row 1 is `high`
/// and the colour falls towards `low` at the bottom. A scale less than 3 pixels high has
/// only its frame.
void DrawColorScale(TCanvas& canvas, int width, int height, TColor low, TColor high,
                    TScaleExtent extent);
