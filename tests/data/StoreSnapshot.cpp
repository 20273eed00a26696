/*
 * Builds a comparable copy of the global data store, and a variant reduced to what a file written
 * without IBD data reads back. TakeSnapshot walks the individuals, the trait columns, the linkage
 * groups with their loci and IBD positions, and the founder-allele tables in store order, so two
 * snapshots compare equal only when the stores held the same items in the same order.
 */
#include "data/StoreSnapshot.h"

#include "data/TextHelpers.h"

#include <cmath>

TStoreSnapshot TakeSnapshot(int mapDecimals) {
    TStoreSnapshot s;
    s.Population = PopulationName;
    s.Unknown = UnknownSymbols;
    s.NullHomoz = NullHomozSymbol;
    s.ConfirmedNull = ConfirmedNullSymbol;
    s.Ploidy = Ploidy;
    s.Alleles = NALLELES;
    s.Mother = MotherColumn;
    s.ColorCodes = ColorCodeCount;
    s.FounderAllelesRead = HasFounderAlleles;
    for (const TIndiv& ind : Indiv) {
        TStoreSnapshot::Individual i;
        i.Name = ind.Name;
        // An individual without a crossing keeps the -1 defaults for type, parents and serial.
        if (const TCrossing* c = ind.Crossing) {
            i.Type = c->Type;
            i.Parent1 = c->Parent1;
            i.Parent2 = c->Parent2;
            i.Serial = c->Serial;
        }
        s.Individuals.push_back(i);
    }
    for (int t = 0; t < TraitCount(); ++t) {
        TStoreSnapshot::Trait trait{IndivDatum[size_t(t)].Name, IndivDatum[size_t(t)].Type, {}};
        // Each value becomes text, with "<missing>" for a missing one, so columns of every type
        // compare as strings.
        for (int i = 0; i < IndivCount(); ++i)
            trait.Values.push_back(TraitValueText(t, i, "<missing>"));
        s.Traits.push_back(trait);
    }
    // A negative mapDecimals leaves positions as read; with 2, a position of 3.14159 becomes
    // round(314.159) / 100 = 3.14.
    auto round = [&](float p) {
        if (mapDecimals < 0) return p;
        const double scale = std::pow(10.0, mapDecimals);
        return float(std::round(double(p) * scale) / scale);
    };
    for (const auto& group : LinkGrp) {
        s.Groups.push_back(group->Name);
        for (const auto& locus : group->Loci)
            s.Loci.push_back({group->Name, locus->Name, round(locus->Position), locus->IBDIndex,
                              locus->AlleleNames, locus->FounderAlleles, locus->Alleles,
                              locus->ColorCodes});
        for (const auto& position : group->IBDPos)
            s.Positions.push_back({group->Name, round(position->Position), position->Prob});
    }
    s.FounderIndiv = FounderAlleleIndiv;
    s.FounderHomolog = FounderAlleleHomolog;
    s.FounderOrder = FounderAlleleOrder;
    for (const TLocus* locus : SortedLoci)
        s.SortedLoci.push_back(locus->Name);
    return s;
}

TStoreSnapshot WithoutIBD(TStoreSnapshot s) {
    s.Alleles = 0;
    s.FounderAllelesRead = false;
    s.Positions.clear();
    s.FounderIndiv.clear();
    s.FounderHomolog.clear();
    s.FounderOrder.clear();
    for (auto& locus : s.Loci) {
        locus.FounderAlleles.clear();
        locus.IBDIndex = -1;
    }
    // Groups and the sorted-locus list are cleared only when no locus remains at all.
    if (s.Loci.empty()) {
        s.Groups.clear();
        s.SortedLoci.clear();
    }
    return s;
}
