/*
 * Checks the data store after a read. RequireEmptyStore is for a failed read and RequireWholeStore
 * for one that succeeded. The whole-store check walks the individuals and their crossings, the
 * trait tables, the linkage groups with their loci and IBD positions, and then the founder-allele
 * tables and SortedLoci. Each step aborts through Require at the first broken rule. Most array
 * sizes are derived from IndivCount, Ploidy and NALLELES, which are range-checked first.
 */
#include "StoreChecks.h"

#include "FuzzSupport.h"
#include "data/DataStore.h"
#include "data/LocusOrder.h"

#include <algorithm>
#include <numeric>

namespace {

void RequireIndividuals() {
    const int n = IndivCount();
    Require(n >= 1, "a data set without individuals");
    for (int i = 0; i < n; ++i) {
        const TIndiv& ind = Indiv[size_t(i)];
        Require(!ind.Name.empty(), "an individual without a name");
        // Looking an individual up by its name must return its own index, so a repeated name fails
        // here.
        Require(IndivIndexByName(ind.Name) == i, "an individual not found by its name");
        const TCrossing* c = ind.Crossing;
        if (!c) continue;
        Require(c->Type >= ctCross && c->Type <= ctVegProp, "a crossing of no type");
        // Parents come before their children; -1 passes this test and the next one.
        Require(c->Parent1 < i && c->Parent2 < i, "a parent after its child");
        Require(c->Parent1 >= -1 && c->Parent2 >= -1, "a parent index below -1");
        // A crossing that is not ctCross has one parent, stored in both fields.
        if (c->Type != ctCross)
            Require(c->Parent1 >= 0 && c->Parent2 == c->Parent1, "a uniparental crossing unsound");
        // Each child must appear exactly once in its crossing's Children.
        Require(std::count(c->Children.begin(), c->Children.end(), i) == 1,
                "a child missing from its crossing");
    }
}

void RequireTraits() {
    const size_t n = size_t(IndivCount());
    for (const TIndivDatum& d : IndivDatum) {
        const int index = d.TableIndex;
        // The lambda checks the index before using it, then returns the size of that table so it
        // can be compared with the number of individuals.
        auto tableSize = [&](const auto& tables) {
            Require(index >= 0 && index < int(tables.size()), "a trait without its table");
            return tables[size_t(index)].size();
        };
        switch (d.Type) {
        case ttLetter:
            Require(tableSize(LetterTraits) == n, "a letter table of the wrong size");
            break;
        case ttInteger:
            Require(tableSize(IntTraits) == n, "an integer table of the wrong size");
            break;
        case ttReal:
            Require(tableSize(RealTraits) == n, "a real table of the wrong size");
            break;
        case ttLabel:
            Require(tableSize(LabelTraits) == n, "a label table of the wrong size");
            for (int32_t v : LabelTraits[size_t(index)])
                Require(v == MissingInt || (v >= 0 && v < int32_t(d.Categories.size())),
                        "a label index beyond the categories");
            break;
        default:
            Require(false, "a trait of no type");
        }
        // Either extreme may be -1; otherwise it must be an index of an individual.
        Require(d.MinIndiv >= -1 && d.MinIndiv < int(n) && d.MaxIndiv >= -1 && d.MaxIndiv < int(n),
                "an extreme value at no individual");
    }
}

void RequireLocus(const TLinkGrp& group, const TLocus& locus, size_t rowBytes) {
    // Both of a locus's arrays hold one byte per individual and homolog, rowBytes in all.
    Require(locus.Alleles.size() == rowBytes && locus.ColorCodes.size() == rowBytes,
            "locus arrays of the wrong size");
    Require(locus.nAlleleNames() <= MaxAlleleNames, "more than 128 allele names");
    const unsigned names = unsigned(locus.nAlleleNames());
    for (uint8_t a : locus.Alleles)
        Require(a < names || a >= ConfirmedNullAllele, "an allele code beyond the names");
    for (uint8_t c : locus.ColorCodes)
        Require(c < ColorCodeCount, "a colour code not below ColorCodeCount");
    Require(locus.FounderAlleles.size() == (HasFounderAlleles ? size_t(NALLELES) : 0),
            "founder alleles of the wrong number");
    for (int8_t f : locus.FounderAlleles)
        Require(f == -1 || f == -3 || (f >= 0 && f < int(names)), "a founder allele of no name");
    // A locus points at an IBD position exactly when there is IBD data, that is NALLELES above 0
    // and at least one position in the group; otherwise its IBDIndex must be -1.
    if (NALLELES > 0 && !group.IBDPos.empty())
        Require(locus.IBDIndex >= 0 && locus.IBDIndex < group.nIBDPos(),
                "a locus without its IBD position");
    else
        Require(locus.IBDIndex == -1, "an IBD position attached without IBD data");
}

void RequireGroups() {
    const size_t rowBytes = size_t(IndivCount()) * size_t(Ploidy);
    int32_t loci = 0;
    for (int g = 0; g < LinkGrpCount(); ++g) {
        const TLinkGrp& group = *LinkGrp[size_t(g)];
        // FirstLocus is the running total of the loci in earlier groups. Example: groups of 3 and
        // 2 loci have FirstLocus 0 and 3, and LocusCount must be 5.
        Require(group.Index == g && group.FirstLocus == loci, "a group's indices unsound");
        for (int i = 0; i < group.nLoci(); ++i) {
            const TLocus& locus = *group.Loci[size_t(i)];
            Require(locus.IndexInGroup == i && locus.GroupIndex == g, "a locus's indices unsound");
            if (i > 0)
                Require(group.Loci[size_t(i) - 1]->Position <= locus.Position,
                        "loci out of map order");
            RequireLocus(group, locus, rowBytes);
        }
        loci += group.nLoci();
        for (int p = 0; p < group.nIBDPos(); ++p) {
            const TIBDposition& position = *group.IBDPos[size_t(p)];
            Require(position.GroupIndex == g, "an IBD position of another group");
            Require(position.Prob.size() == rowBytes * size_t(NALLELES),
                    "IBD probabilities of the wrong size");
            if (p > 0)
                Require(group.IBDPos[size_t(p) - 1]->Position < position.Position,
                        "IBD positions not ascending");
            for (uint8_t b : position.Prob)
                Require(b <= IBDProbScale, "an IBD probability above 240");
        }
    }
    Require(loci == LocusCount, "LocusCount differs from the loci");
    if (LocusCount > 0) Require(ColorCodeCount >= 1, "loci without a colour code count");
}

void RequireFounderTablesAndSortedLoci() {
    // Without groups, every one of these tables must be empty.
    if (LinkGrpCount() == 0) {
        Require(FounderAlleleOrder.empty() && FounderAlleleIndiv.empty() && SortedLoci.empty(),
                "tables of linkage groups without groups");
        return;
    }
    const size_t a = size_t(NALLELES);
    Require(FounderAlleleIndiv.size() == a && FounderAlleleHomolog.size() == a &&
                FounderAlleleOrder.size() == a,
            "founder-allele tables of the wrong size");
    // A sorted copy equal to 0 … a-1 proves a permutation. Example with a = 4: {2, 0, 3, 1} sorts
    // to {0, 1, 2, 3}, while a repeated value would fail.
    std::vector<int32_t> order = FounderAlleleOrder;
    std::sort(order.begin(), order.end());
    std::vector<int32_t> identity(a);
    std::iota(identity.begin(), identity.end(), 0);
    Require(order == identity, "FounderAlleleOrder is no permutation");
    for (size_t k = 0; k < a; ++k) {
        const int32_t i = FounderAlleleIndiv[k], h = FounderAlleleHomolog[k];
        // An origin is either both -1 or a valid individual together with a valid homolog.
        Require((i == -1 && h == -1) || (i >= 0 && i < IndivCount() && h >= 0 && h < Ploidy),
                "a founder-allele origin outside the data set");
    }
    Require(int(SortedLoci.size()) == LocusCount, "SortedLoci misses loci");
    // Neighbours may compare equal, so only an order that is non-decreasing under CompareLoci is
    // required.
    for (size_t k = 1; k < SortedLoci.size(); ++k)
        Require(CompareLoci(*SortedLoci[k - 1], *SortedLoci[k]) <= 0, "SortedLoci not sorted");
}

} // namespace

// Everything a read can fill must be empty again, including the booked marker memory.
void RequireEmptyStore() {
    Require(IndivCount() == 0 && FirstCrossing == nullptr && LastCrossing == nullptr,
            "individuals or crossings left after a failed read");
    Require(TraitCount() == 0 && LetterTraitCount() == 0 && IntTraitCount() == 0 &&
                RealTraitCount() == 0 && LabelTraitCount() == 0,
            "trait columns left after a failed read");
    Require(LinkGrpCount() == 0 && LocusCount == 0 && ColorCodeCount == 0 && NALLELES == 0,
            "marker data left after a failed read");
    Require(FounderAlleleIndiv.empty() && FounderAlleleHomolog.empty() &&
                FounderAlleleOrder.empty() && SortedLoci.empty(),
            "founder-allele tables or sorted loci left after a failed read");
    Require(MarkerMemoryInUse() == 0, "marker memory booked after a failed read");
}

void RequireWholeStore() {
    // Checked first, because the later size checks multiply by these values.
    Require(Ploidy >= 1 && NALLELES >= 0, "PLOIDY or NALLELES out of range");
    RequireIndividuals();
    RequireTraits();
    RequireGroups();
    RequireFounderTablesAndSortedLoci();
}
