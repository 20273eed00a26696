#pragma once

#include "charts/ViewOptions.h"
#include "platform/Color.h"

#include <array>
#include <optional>
#include <string>

class TView;

/// The pages of the legend window, in the order of its page control.
enum TLegendPage : int {
    lpContinuousTrait = 0, ///< "Trait colors": the colour scale of an integer or real trait
    lpLGMap = 1,           ///< "LG map": the loci of the IBD group
    lpIBDColors = 2,       ///< "IBD colors": the colours of the founder alleles
    lpMarkers = 3,         ///< "Markers": the markers whose alleles are shown
    lpDiscreteTrait = 4,   ///< "Trait colors": the colours of a letter or label trait
};
constexpr int LegendPageCount = 5;

/// What the legend shows for one view: which pages are present, their label texts, the row
/// count of each list, and a copy of the view's options. Every row and the scale are drawn
/// from this copy alone (LegendRows.h), so that a view whose options change later, or a
/// population that is deleted, never makes the legend read past the tables it counted.
///
/// Example:
///     TLegendContent legend;           // as at start-up: every page, every list empty
///     legend.UpdateLegend(&view);      // the pages and rows of this view
///     legend.HideLegendPages();        // a tab change, before the next UpdateLegend
class TLegendContent {
public:
    /// The label texts before any view was shown.
    static constexpr const char* FirstContTraitLbl = "Trait: ";
    static constexpr const char* FirstMaxVallbl = "(Max.value)";
    static constexpr const char* FirstMinVallbl = "(Min.value)";
    static constexpr const char* FirstLGmapPanel = "  Linkage group:";
    static constexpr const char* FirstDiscrTraitPanel = "  Trait:";

    /// The content of `view` (the view shown; null for the individuals list tab). No page
    /// without a view or when the view's population shows its individuals list. Otherwise:
    /// - the continuous page when the boxes are coloured by an integer or real trait, with
    ///   "Trait: " + its name and its largest and smallest value as the list shows them ("-"
    ///   when it has none), the scale from LoCol to HiCol and the missing-value colour MVCol;
    /// - the discrete page when they are coloured by a letter or label trait, with "Trait: "
    ///   + its name and TraitColCount + 1 rows ("(missing value)" and the categories);
    /// - the map and the IBD colours pages for icIBDprob and icIBDall with a valid LG, with
    ///   "Linkage group " + its name, one row per locus, a "(start)" row first when the
    ///   group's IBD positions begin before its first locus and an "(end)" row last when
    ///   they end beyond its last one (none without loci), and NALLELES colour rows;
    /// - the markers page for icMarkers, with MarkSelCount rows.
    void UpdateLegend(const TView* view);

    /// Hides every page; the rows and labels stay.
    void HideLegendPages();

    /// Back to the start-up content: every page present with its first labels, every list
    /// empty, no copy of any options.
    void CloseLegend();

    bool Present(TLegendPage page) const { return Pages[size_t(page)]; }
    /// The copy of the view's options; null before the first view and after CloseLegend.
    const TViewOptions* Options() const { return Copy ? &*Copy : nullptr; }

    std::string ContTraitLbl = FirstContTraitLbl;
    std::string MaxVallbl = FirstMaxVallbl;
    std::string MinVallbl = FirstMinVallbl;
    std::string LGmapPanel = FirstLGmapPanel;
    std::string DiscrTraitPanel = FirstDiscrTraitPanel;
    /// The colours of the top and the bottom of the continuous scale, and of missing values.
    TColor HighColor = clWhite;
    TColor LowColor = clWhite;
    TColor MVColor = clWhite;
    /// The row counts of the four lists.
    int DiscrColCount = 0;
    int LGmapCount = 0;
    int IBDColorCount = 0;
    int MarkerCount = 0;
    /// The map list begins with a "(start)" row, and ends with an "(end)" row.
    bool HasStartRow = false;
    bool HasEndRow = false;

private:
    std::array<bool, LegendPageCount> Pages = {true, true, true, true, true};
    std::optional<TViewOptions> Copy;
};
