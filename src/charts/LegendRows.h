#pragma once

#include "charts/LegendContent.h"
#include "charts/LegendWidths.h"
#include "platform/Canvas.h"
#include "platform/Geometry.h"

// The drawing of the legend's rows, its colour scale and its missing-value swatch, from the
// content that UpdateLegend took from a view. Rows are drawn in LegendFont; every row is
// first filled white, and a row that the content does not have (beyond its count, or whose
// table entry is missing) stays white. Positions are written by MapPositionText.

/// Row `row` of the IBD colour list: the founder allele's colour and name
/// (FounderAlleleRow), drawn by DrawColorItem.
void DrawIBDColorRow(TCanvas& canvas, const TLegendContent& legend, int row, const TRect& rect);

/// Row `row` of the discrete trait list: row 0 "(missing value)" in MVColor, row r the
/// trait's category r - 1 (its label, or its letter) in TraitColors[r - 1].
void DrawDiscreteTraitRow(TCanvas& canvas, const TLegendContent& legend, int row,
                          const TRect& rect);

/// Row `row` of the linkage-map list: "(start)" with the group's first IBD position, the
/// loci in map order, "(end)" with its last IBD position. A locus's name stands at the
/// left and its position ends at Left + LocusNameWidth + PositionWidth + 5, in black when
/// the view shows the locus (no IBDmrkSel, or its entry set), else in grey; the "(start)"
/// and "(end)" rows are grey, their positions ending at Left + LocusNameWidth +
/// PositionWidth.
void DrawLGMapRow(TCanvas& canvas, const TLegendContent& legend, const TLegendWidths& widths,
                  int row, const TRect& rect);

/// Row `row` of the marker list, for the marker MarkSel[row], in black: its name at the
/// left, its linkage group's name at Left + LocusNameWidth + 5 and its position ending at
/// Left + LocusNameWidth + GroupNameWidth + PositionWidth + 10.
void DrawMarkerRow(TCanvas& canvas, const TLegendContent& legend, const TLegendWidths& widths,
                   int row, const TRect& rect);

/// The continuous scale of `width` x `height` from HighColor at the top to LowColor, inside
/// its frame (DrawColorScale, TScaleExtent::InsideFrame); nothing while the continuous page
/// is not present or no view was taken.
void DrawLegendScale(TCanvas& canvas, const TLegendContent& legend, int width, int height);

/// The missing-value swatch of `width` x `height`: MVColor with a black frame.
void DrawMissingValueShape(TCanvas& canvas, const TLegendContent& legend, int width, int height);
