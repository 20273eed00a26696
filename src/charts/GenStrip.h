#pragma once

#include "platform/Metafile.h"

#include <cstdint>
#include <memory>
#include <vector>

class TCrossing;
class TView;

/// One generation strip of a chart: a row of boxes (a column in left-to-right charts). Its
/// entries are the members' VPIs in display order, each with its coordinate along the strip
/// and its cached image; the three arrays always have one entry per individual.
class TGenStrip {
public:
    explicit TGenStrip(TView* view) : View(view) {}

    int ICount() const { return int(VPIs.size()); }

    /// Inserts member `vpi` at `position` (a position outside 0..ICount appends) with no
    /// coordinate (-1) and no image; returns the position used. A VPI of -1 changes nothing
    /// and returns -1.
    int InsertVPI(int vpi, int position);
    /// Removes the entry at `position` with its image and returns the new ICount; -1, with
    /// nothing changed, for a position outside 0..ICount-1.
    int RemoveAt(int position);
    /// First position holding `vpi`, else -1.
    int IndexOf(int vpi) const;
    /// Puts the entries in a new order: new position i takes the entry at old position
    /// order[i]. `order` is a permutation of 0..ICount-1.
    void Reorder(const std::vector<int>& order);
    /// Recounts FamilyBreaks and SibJoins: between two neighbours there is a family break
    /// when their parental crossings differ or the second is a population founder (so a
    /// founder always starts a family), else a sibling join.
    void CountFamilies();

    /// The view that owns the strip.
    TView* View;
    int FamilyBreaks = 0;
    int SibJoins = 0;
    /// The members by VPI, in display order.
    std::vector<int32_t> VPIs;
    /// Coordinate across the strips: the boxes' top edge (top-down) or left edge; -1 until
    /// positioned.
    int Coord = -1;
    /// Leading coordinate of each box along the strip; -1 until positioned.
    std::vector<int32_t> IndCoord;
    /// Cached image of each individual; null until made.
    std::vector<std::shared_ptr<TMetafile>> IndImages;
};

/// The crossing symbols above a generation strip g >= 1: the crossings (not owned) in
/// order along the strip, each with the leading coordinate of its symbol.
class TCrossStrip {
public:
    int CCount() const { return int(Crossings.size()); }

    /// Inserts `crossing` at `position` (a position outside 0..CCount appends) with no
    /// coordinate (-1); returns the position used, or -1 for a null crossing.
    int AddCrossing(TCrossing* crossing, int position);
    /// Empties the strip.
    void Clear();

    std::vector<TCrossing*> Crossings;
    /// Leading coordinate of the symbols across the strips; -1 until positioned.
    int Coord = -1;
    std::vector<int32_t> SymbolCoord;
};
