#pragma once

#include "charts/FntAtt.h"
#include "platform/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// What an individual's box shows below its name.
enum TIndivContents : uint8_t {
    icNone = 0,    ///< the name only
    icTraits = 1,  ///< the traits of TraitSel (always empty, so the name only)
    icIBDprob = 2, ///< IBD probability bars of linkage group LG, one per homolog
    icIBDall = 3,  ///< the most probable founder allele at each shown marker of group LG
    icMarkers = 4, ///< the alleles of the markers of MarkSel
};
constexpr int IndivContentsCount = 5;

/// The key=value texts of TIndivContents, by value: "icNone", "icTraits", "icIBDprob",
/// "icIBDall", "icMarkers".
extern const std::string IndivContentsNames[IndivContentsCount];

// The ranges that the view-options dialog accepts; values read from project files and
// "Options.ini" are clamped to them. Lengths in 1/100 mm, thresholds in 1/10000.
constexpr int MaxCrossSizeMM = 99990;
constexpr int MaxGenerDist = 100;
constexpr int MaxBetwFamSpace = 10000;
constexpr int MaxBetwSibSpace = 100;
constexpr int MaxProbSizeMM = 99990; ///< ProbWidthMM and ProbHeighMM
constexpr int MaxProbBig = 11000;    ///< ProbSmall is at most ProbBig
constexpr int MinFontSize = 1;

/// The fields of TViewOptions, kept apart so that copying all of them is one assignment.
/// Colours are 0x00BBGGRR; lengths are in 1/100 mm. Tables carry their own length: those
/// sized by the data store (MarkCodeColors, IBDColors, InfoTraits, IBDmrkSel) have the
/// size of the count when the options were last reset, copied or read.
struct TViewOptionFields {
    /// Page colour; the crossing symbols are filled with it.
    TColor PageCol = 0;
    bool ShowCrossings = false;
    /// Side of a crossing symbol.
    int CrossSizeMM = 0;
    /// Generations run from left to right instead of top to bottom.
    bool LeftRight = false;
    /// Distance between generation strips, in crossing-symbol sizes.
    int GenerDist = 0;
    /// Space between families, percent of the box size.
    int BetwFamSpace = 0;
    /// Space between sibs, percent of the space between families.
    int BetwSibSpace = 0;
    /// Fixed fill colour of the boxes.
    TColor IBackCol = 0;
    /// Trait colours at the low and the high end of the range, and for a missing value.
    TColor LoCol = 0;
    TColor HiCol = 0;
    TColor MVCol = 0;
    /// Colour of each category of a letter or label colour trait, in category order.
    std::vector<TColor> TraitColors;
    /// Index into IndivDatum of the trait that colours the boxes; -1 none.
    int ColorTrait = -1;
    /// Stored, copied and written; no chart depends on it.
    bool IndFront = false;
    /// Boxes in IBackCol instead of by ColorTrait.
    bool IFixedColor = false;
    bool IndFrames = false;
    bool NameCentered = false;
    TIndivContents IndivContents = icNone;
    /// Font of the names.
    TFntAtt INameFont;
    /// Trait indices shown by icTraits; nothing fills it.
    std::vector<int32_t> TraitSel;
    /// Colour of each allele colour code (ColorCodeCount entries).
    std::vector<TColor> MarkCodeColors;
    /// The options dialog lists the markers by name instead of by map order.
    bool MarkByName = false;
    /// Global locus indices of the markers shown by icMarkers, in display order.
    std::vector<int32_t> MarkSel;
    /// Width of one homolog's IBD probability bar and height of the IBD area.
    int ProbWidthMM = 0;
    int ProbHeighMM = 0;
    /// Index into LinkGrp of the group shown by the IBD modes; -1 none.
    int LG = -1;
    /// Thresholds in 1/10000: at or above ProbBig the most probable allele is bold, below
    /// ProbSmall italic.
    int ProbBig = 0;
    int ProbSmall = 0;
    /// Every marker of group LG is shown in the IBD modes.
    bool AllIBDmrk = true;
    /// 1 per locus of group LG that is shown; present only while AllIBDmrk is false and LG
    /// is a valid group, with one entry per locus of that group.
    std::vector<uint8_t> IBDmrkSel;
    /// Colour of each founder allele (NALLELES entries).
    std::vector<TColor> IBDColors;
    /// Founders are taken as homozygous: one default colour per founder.
    bool HomFounders = false;
    /// Font of allele and marker texts.
    TFntAtt AlleleFont;
    /// Crossing symbols and lines to the progeny; lines to parent 1, parent 2 and to the
    /// single parent of a selfing.
    TColor CrossCol = 0;
    TColor Par1Col = 0;
    TColor Par2Col = 0;
    TColor ParSelfedCol = 0;
    /// What the hover information shows: the selection mark, the parents, and per trait
    /// (TraitCount entries) whether its value.
    bool InfoSelected = false;
    bool InfoParents = false;
    std::vector<uint8_t> InfoTraits;

    friend bool operator==(const TViewOptionFields&, const TViewOptionFields&) = default;
};

/// Every option of one chart. Each view embeds one, the view-options dialog edits one and
/// the Copy View options command keeps one (CopiedViewOptions). Their key=value form is in
/// ViewOptionsText.h.
class TViewOptions : public TViewOptionFields {
public:
    /// The built-in defaults, then the saved defaults of "Options.ini" when that file can be
    /// read (its founder-allele colours are never taken). Reads the file afresh every time,
    /// except while a TSavedDefaultsOnce lives.
    TViewOptions();
    /// A deep copy (Assign); does not read "Options.ini".
    TViewOptions(const TViewOptions& source);
    /// The same as Assign.
    TViewOptions& operator=(const TViewOptions& source);

    int TraitColCount() const { return int(TraitColors.size()); }
    int TraitSelCount() const { return int(TraitSel.size()); }
    int MarkSelCount() const { return int(MarkSel.size()); }

    /// Deep copy of every field of `source` (nothing happens for the object itself). The
    /// tables sized by the data store are then fitted to the store's current counts: what
    /// the source has is kept, missing entries take their built-in defaults, and IBDmrkSel
    /// is kept only while AllIBDmrk is false and LG a valid group, with one entry per locus.
    void Assign(const TViewOptions& source);

    /// Drops every table.
    void FreeArrays();

    /// The built-in defaults; the tables take the data store's counts (ColorCodeCount,
    /// NALLELES, TraitCount) and the parent-line colours its parent convention.
    void SetDefaults();

    /// The compact layout of the built-in overview view: left to right, narrow family gaps,
    /// white unframed boxes with the name only, in "Arial" 9 (the name colour stays), and the
    /// default page and line colours. Everything else keeps its value.
    void SetOverviewDefaults();

    /// Replaces IBDColors by NALLELES default colours for the current HomFounders and
    /// Ploidy (FounderAlleleColors).
    void MakeIBDColors();

    /// True when the global locus index is one of MarkSel.
    bool IsMarkerSelected(int locusIndex) const;

private:
    /// Par1Col and Par2Col by the parent convention: the mother's lines red, the other
    /// parent's blue, parent 1 taken as the mother unless MotherColumn is 1.
    void SetParentLineDefaults();
};

/// While one lives, every new TViewOptions is a copy of the options that TViewOptions()
/// gave when it was made, instead of reading "Options.ini" once more: opening a project
/// makes a view for every population, on one data set. An inner one changes nothing.
class TSavedDefaultsOnce {
public:
    TSavedDefaultsOnce();
    ~TSavedDefaultsOnce();
    TSavedDefaultsOnce(const TSavedDefaultsOnce&) = delete;
    TSavedDefaultsOnce& operator=(const TSavedDefaultsOnce&) = delete;

private:
    std::unique_ptr<TViewOptions> Options;
};
