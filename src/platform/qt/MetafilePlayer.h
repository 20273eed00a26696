#pragma once

#include "platform/Metafile.h"

#include <QRectF>

class QPainter;

/// How a replay draws. Quick, on the raster painter at a device pixel ratio of 1, plans each
/// small nested metafile (TSmallImagePlan): what later drawings of it cover wholly is left
/// out, and on a 32-bit image the pixels of its one-pixel lines are set directly; it also
/// hands runs of lines in one pen to the painter together. Plain draws every record through
/// the painter by itself: the reference that Quick looks the same as, pixel for pixel.
enum class TReplay { Quick, Plain };

/// Replays the metafile onto the painter, stretched onto `target` (in the painter's
/// coordinates), nested metafiles included. The drawing keeps the classic conventions:
/// a rectangle or ellipse box covers the pixels Left .. Right - 1 by Top .. Bottom - 1,
/// lines run through pixel centres, text is placed by the top-left of its cell and a solid
/// brush fills the cell behind it, and arcs run counter-clockwise. Pens scale with the
/// picture, rounded to whole pixels and at least one pixel wide; a text whose cell is less than one
/// device pixel high is left out (its cell is still filled). Nested metafiles wholly outside
/// the painter's clip are skipped. The painter's state is restored after.
void PlayMetafile(QPainter& painter, const TMetafile& metafile, const QRectF& target,
                  TReplay replay = TReplay::Quick);

/// Replays the metafile with its top-left corner at the painter's origin, every pixel
/// scaled by `scale` (1 for 100 percent of the metafile's own pixels).
void PlayMetafile(QPainter& painter, const TMetafile& metafile, double scale);
