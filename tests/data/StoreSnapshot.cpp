#include "data/StoreSnapshot.h"

#include "data/TextHelpers.h"

#include <cmath>
#include <gtest/gtest.h>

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
        for (int i = 0; i < IndivCount(); ++i)
            trait.Values.push_back(TraitValueText(t, i, "<missing>"));
        s.Traits.push_back(trait);
    }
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
    if (s.Loci.empty()) {
        s.Groups.clear();
        s.SortedLoci.clear();
    }
    return s;
}

void ExpectSameStore(const TStoreSnapshot& e, const TStoreSnapshot& a) {
    EXPECT_EQ(e.Population, a.Population);
    EXPECT_EQ(e.Unknown, a.Unknown);
    EXPECT_EQ(e.NullHomoz, a.NullHomoz);
    EXPECT_EQ(e.ConfirmedNull, a.ConfirmedNull);
    EXPECT_EQ(e.Ploidy, a.Ploidy);
    EXPECT_EQ(e.Alleles, a.Alleles);
    EXPECT_EQ(e.Mother, a.Mother);
    EXPECT_EQ(e.ColorCodes, a.ColorCodes);
    EXPECT_EQ(e.FounderAllelesRead, a.FounderAllelesRead);
    EXPECT_TRUE(e.Individuals == a.Individuals) << "individuals or crossings differ";
    for (size_t i = 0; i < std::min(e.Individuals.size(), a.Individuals.size()); ++i)
        EXPECT_EQ(e.Individuals[i].Name, a.Individuals[i].Name);
    ASSERT_EQ(e.Traits.size(), a.Traits.size());
    for (size_t t = 0; t < e.Traits.size(); ++t) {
        EXPECT_EQ(e.Traits[t].Name, a.Traits[t].Name);
        EXPECT_EQ(e.Traits[t].Type, a.Traits[t].Type) << e.Traits[t].Name;
        EXPECT_EQ(e.Traits[t].Values, a.Traits[t].Values) << e.Traits[t].Name;
    }
    EXPECT_EQ(e.Groups, a.Groups);
    ASSERT_EQ(e.Loci.size(), a.Loci.size());
    for (size_t k = 0; k < e.Loci.size(); ++k)
        EXPECT_TRUE(e.Loci[k] == a.Loci[k]) << "locus " << e.Loci[k].Name << " differs";
    ASSERT_EQ(e.Positions.size(), a.Positions.size());
    for (size_t p = 0; p < e.Positions.size(); ++p)
        EXPECT_TRUE(e.Positions[p] == a.Positions[p])
            << "IBD position " << e.Positions[p].Position << " of " << e.Positions[p].Group;
    EXPECT_EQ(e.FounderIndiv, a.FounderIndiv);
    EXPECT_EQ(e.FounderHomolog, a.FounderHomolog);
    EXPECT_EQ(e.FounderOrder, a.FounderOrder);
    EXPECT_EQ(e.SortedLoci, a.SortedLoci);
}
