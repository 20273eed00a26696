// ReadViewOptions on any lines, in both forms, against a small loaded data set, and the
// same lines as "Options.ini" read by a new TViewOptions. Whatever the lines, the options
// keep their invariants (every table of the size the data store gives it, every index
// valid, every value in its range), and writing them and reading them back gives them again.
//
// The first byte chooses: bit 0 the defaults form, bits 1 and 2 the founder-allele count
// the lines are read for (-1, NALLELES, NALLELES + 1, 0), bit 3 the way through
// "Options.ini". The rest are the lines.

#include "FuzzSupport.h"
#include "SampleDataSet.h"
#include "charts/OptionsIni.h"
#include "charts/Populations.h"
#include "charts/ViewOptions.h"
#include "charts/ViewOptionsText.h"
#include "data/DataStore.h"
#include "platform/Exception.h"

namespace {

bool HasCategories(const TIndivDatum& d) {
    return d.Type == ttLetter || d.Type == ttLabel;
}

void RequireSoundOptions(const TViewOptions& o) {
    if (o.ColorTrait >= 0) {
        Require(o.ColorTrait < TraitCount() && !o.IFixedColor, "a colour trait out of range");
        const TIndivDatum& d = IndivDatum[size_t(o.ColorTrait)];
        if (HasCategories(d))
            Require(o.TraitColCount() == d.CategoryCount(), "trait colours of the wrong number");
    } else {
        Require(o.ColorTrait == -1, "a colour trait below -1");
    }
    Require(o.MarkCodeColors.size() == ColorCodeCount, "marker colours of the wrong number");
    for (int32_t k : o.MarkSel)
        Require(LocusByIndex(k) != nullptr, "a selected marker that is no locus");
    Require(o.IndivContents < IndivContentsCount, "IndivContents out of range");
    Require(o.LG >= -1 && o.LG < LinkGrpCount(), "a linkage group out of range");
    if (o.IndivContents == icIBDprob || o.IndivContents == icIBDall)
        Require(NALLELES > 0 && o.LG >= 0, "an IBD mode without IBD data");
    if (!o.IBDmrkSel.empty())
        Require(o.LG >= 0 && !o.AllIBDmrk &&
                    int(o.IBDmrkSel.size()) == LinkGrp[size_t(o.LG)]->nLoci(),
                "IBD markers chosen without their group");
    Require(int(o.IBDColors.size()) == NALLELES, "IBD colours of the wrong number");
    Require(int(o.InfoTraits.size()) == TraitCount(), "info traits of the wrong number");
    Require(o.CrossSizeMM >= 0 && o.CrossSizeMM <= MaxCrossSizeMM && o.GenerDist >= 0 &&
                o.GenerDist <= MaxGenerDist && o.BetwFamSpace >= 0 &&
                o.BetwFamSpace <= MaxBetwFamSpace && o.BetwSibSpace >= 0 &&
                o.BetwSibSpace <= MaxBetwSibSpace,
            "a distance out of range");
    Require(o.ProbWidthMM >= 0 && o.ProbWidthMM <= MaxProbSizeMM && o.ProbHeighMM >= 0 &&
                o.ProbHeighMM <= MaxProbSizeMM,
            "an IBD bar size out of range");
    Require(o.ProbBig >= 0 && o.ProbBig <= MaxProbBig && o.ProbSmall >= 0 &&
                o.ProbSmall <= o.ProbBig,
            "an IBD threshold out of range");
    Require(o.INameFont.Size >= MinFontSize && o.AlleleFont.Size >= MinFontSize,
            "a font size out of range");
}

const TViewOptionFields& Fields(const TViewOptions& o) {
    return o;
}

// Written and read back in the same form, the options come back unchanged.
void RequireRoundTrip(const TViewOptions& o, bool forDefaults) {
    TStringList lines;
    WriteViewOptions(o, lines, forDefaults);
    TViewOptions back;
    ReadViewOptions(back, lines, NALLELES, forDefaults);
    Require(Fields(back) == Fields(o), "the options do not read back as written");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    InitFuzzTarget();
    InstallPopulationHooks();
    LoadSampleDataSet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t how = data[0];
    const std::string_view text = InputText(data + 1, size - 1);
    const bool viaOptionsIni = how & 8;
    if (viaOptionsIni) {
        WriteFileBytes(OptionsIniPath(), text);
        const TViewOptions fromFile; // reads "Options.ini" in the defaults form
        RequireSoundOptions(fromFile);
        RequireRoundTrip(fromFile, true);
        std::remove(OptionsIniPath().c_str());
        return 0;
    }
    const bool forDefaults = how & 1;
    const int alleleCounts[] = {-1, NALLELES, NALLELES + 1, 0};
    const int alleleCount = alleleCounts[(how >> 1) & 3];
    TViewOptions o;
    try {
        ReadViewOptions(o, SplitLines(text), alleleCount, forDefaults);
    } catch (const Exception& e) {
        Require(!forDefaults, "the defaults form raised an exception");
        const std::string message = e.Message;
        Require(message == "ReadViewOptions: Marker names not found" ||
                    message == "ReadViewOptions: IBD Marker names not found",
                "ReadViewOptions raised another message");
        return 0; // the options are left partly read, and the project that held them is closed
    }
    RequireSoundOptions(o);
    RequireRoundTrip(o, forDefaults);
    return 0;
}
