#pragma once

#include "platform/Font.h"

/// The column widths of the legend's linkage-map and marker lists, in pixels of the
/// legend's font; shared by every view and measured again for each data set.
struct TLegendWidths {
    /// The widest locus name of the data set, at least the width of "(Start)".
    int LocusNameWidth = 0;
    /// The widest linkage-group name.
    int GroupNameWidth = 0;
    /// The wider of the lowest and the highest map position, as MapPositionText writes them.
    int PositionWidth = 0;

    friend bool operator==(const TLegendWidths&, const TLegendWidths&) = default;
};

/// The font that the legend's rows are measured and drawn in: "Arial" of height -11 at the
/// screen's pixels per inch.
TFont LegendFont();

/// The three widths for the data set in the store, measured in LegendFont through the
/// current text measurer. The positions run from the lowest to the highest of 0, the first
/// and last locus of every group that has loci and, with founder alleles, the first and last
/// IBD position of every group that has some.
TLegendWidths CalcLegendWidths();
