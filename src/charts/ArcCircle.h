#pragma once

#include "platform/Geometry.h"

/// A circle through `a` and `b` that touches the edge line x = e (axis 0) or y = e (axis
/// 1), so that a connector arc near the chart edge touches the edge instead of leaving the
/// chart. The first fitting candidate whose centre lies level with the chord (across the
/// edge's axis, within half a pixel) and whose bounding square fits the int range gives
/// `centre` and `radius`, both rounded; without one `radius` is 0 and `centre` is left
/// as it was.
void CalcArcCircle(TPoint a, TPoint b, int e, int axis, TPoint& centre, int& radius);
