/*
 * Builds, copies and resets the options of one chart. A new TViewOptions either copies the options
 * held by a living TSavedDefaultsOnce, or starts from SetDefaults and overlays the saved defaults
 * of "Options.ini" through ReadViewOptions. Every copy goes through Assign, which fits the tables
 * sized by the data store to its current counts.
 */
#include "charts/ViewOptions.h"

#include "charts/ColorHelpers.h"
#include "charts/OptionsIni.h"
#include "charts/ViewOptionsText.h"
#include "data/DataStore.h"

#include <algorithm>

const std::string IndivContentsNames[IndivContentsCount] = {"icNone", "icTraits", "icIBDprob",
                                                            "icIBDall", "icMarkers"};

namespace {
/// The options every new TViewOptions copies while a TSavedDefaultsOnce lives.
const TViewOptions* SavedDefaults = nullptr;
} // namespace

TViewOptions::TViewOptions() {
    // The TSavedDefaultsOnce built its own options here before it set SavedDefaults, so those
    // options did read the file.
    if (SavedDefaults) {
        Assign(*SavedDefaults);
        return;
    }
    SetDefaults();
    TStringList lines;
    // An allele count of -1 never equals NALLELES, so the file's IBDColors are skipped; true also
    // skips the colour trait and the marker selections.
    if (LoadOptionsIni(lines)) ReadViewOptions(*this, lines, -1, true);
}

TSavedDefaultsOnce::TSavedDefaultsOnce() {
    // An inner one leaves Options empty, so its destructor leaves the outer one's pointer alone.
    if (SavedDefaults) return;
    Options = std::make_unique<TViewOptions>();
    SavedDefaults = Options.get();
}

TSavedDefaultsOnce::~TSavedDefaultsOnce() {
    if (Options) SavedDefaults = nullptr;
}

TViewOptions::TViewOptions(const TViewOptions& source) {
    Assign(source);
}

TViewOptions& TViewOptions::operator=(const TViewOptions& source) {
    Assign(source);
    return *this;
}

void TViewOptions::Assign(const TViewOptions& source) {
    if (&source == this) return;
    // The slicing assignment copies every field, tables included, in one step.
    static_cast<TViewOptionFields&>(*this) = source;

    // The source may have been sized for other counts (options kept while the data
    // changed): keep what exists, give the rest its built-in default.
    const size_t codes = ColorCodeCount;
    for (size_t k = MarkCodeColors.size(); k < codes; ++k)
        MarkCodeColors.push_back(DefaultMarkColor(int(k)));
    // Example: 3 source code colours with ColorCodeCount 5 gain defaults for codes 3 and 4; with
    // ColorCodeCount 2 the list is cut to two.
    MarkCodeColors.resize(codes);

    const size_t alleles = size_t(std::max(NALLELES, 0));
    if (IBDColors.size() != alleles) {
        std::vector<TColor> colors = FounderAlleleColors(int(alleles), Ploidy, HomFounders);
        // The source's first colours overwrite the defaults: 4 source colours with NALLELES 6 keep
        // those 4 and add 2 defaults.
        std::copy_n(IBDColors.begin(), std::min(IBDColors.size(), alleles), colors.begin());
        IBDColors = std::move(colors);
    }

    // Traits beyond the source's entries are shown in the hover information (1).
    InfoTraits.resize(size_t(TraitCount()), 1);

    if (!AllIBDmrk && LG >= 0 && LG < LinkGrpCount())
        IBDmrkSel.resize(size_t(LinkGrp[size_t(LG)]->nLoci()), 0);
    else
        IBDmrkSel.clear();
}

void TViewOptions::FreeArrays() {
    IBDColors.clear();
    TraitColors.clear();
    MarkCodeColors.clear();
    TraitSel.clear();
    MarkSel.clear();
    IBDmrkSel.clear();
    InfoTraits.clear();
}

void TViewOptions::SetParentLineDefaults() {
    const bool secondIsMother = MotherColumn == 1;
    // Example: with MotherColumn 1 parent 2 is the mother, so Par2Col is red and Par1Col blue.
    Par1Col = secondIsMother ? clBlue : clRed;
    Par2Col = secondIsMother ? clRed : clBlue;
}

void TViewOptions::SetDefaults() {
    // Emptying the tables first lets the push_back loop below start from an empty list.
    FreeArrays();
    PageCol = clWhite;
    ShowCrossings = true;
    CrossSizeMM = 400;
    LeftRight = false;
    GenerDist = 5;
    BetwFamSpace = 100;
    BetwSibSpace = 50;
    IBackCol = MakeColor(255, 255, 150);

    ColorTrait = -1;
    LoCol = clBlue;
    HiCol = clRed;
    MVCol = clWhite;

    IndFront = false;
    IFixedColor = true;
    IndFrames = true;
    NameCentered = true;
    IndivContents = icNone;

    INameFont = {"Arial", 9, 0, clBlack};
    MarkByName = false;

    for (int k = 0; k < ColorCodeCount; ++k)
        MarkCodeColors.push_back(DefaultMarkColor(k));

    ProbWidthMM = 1000;
    ProbHeighMM = 2500;
    LG = -1;
    ProbBig = 9000;
    ProbSmall = 5000;
    AllIBDmrk = true;
    // Set before MakeIBDColors, so the default founder colours are those of heterozygous founders.
    HomFounders = false;
    MakeIBDColors();

    AlleleFont = {"Arial", 7, 0, clBlack};

    CrossCol = clBlack;
    SetParentLineDefaults();
    ParSelfedCol = clPurple;

    InfoSelected = true;
    InfoParents = true;
    InfoTraits.assign(size_t(TraitCount()), 1);
}

void TViewOptions::SetOverviewDefaults() {
    PageCol = clWhite;
    ShowCrossings = true;
    CrossSizeMM = 400;
    LeftRight = true;
    BetwFamSpace = 30;
    BetwSibSpace = 100;
    IBackCol = clWhite;
    IndFront = false;
    IFixedColor = true;
    IndFrames = false;
    NameCentered = false;
    INameFont.Name = "Arial";
    INameFont.Size = 9;
    INameFont.Style = 0;
    IndivContents = icNone;
    CrossCol = clBlack;
    SetParentLineDefaults();
    ParSelfedCol = clPurple;
}

void TViewOptions::MakeIBDColors() {
    IBDColors = FounderAlleleColors(NALLELES, Ploidy, HomFounders);
}

bool TViewOptions::IsMarkerSelected(int locusIndex) const {
    return std::find(MarkSel.begin(), MarkSel.end(), locusIndex) != MarkSel.end();
}
