/*
 * Compares two store snapshots field by field with gtest checks, expected first and actual second,
 * so a failing test shows which part differs. Scalar settings and whole containers are compared
 * directly. Traits, loci and IBD positions are compared element by element once their counts
 * agree, and each failure names its item.
 */
#include "data/StoreSnapshot.h"

#include <algorithm>
#include <gtest/gtest.h>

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
    // Individuals are compared as a whole, with their crossings, and then name by name so a name
    // mismatch is reported on its own; the loop runs over the shorter list so differing sizes
    // never index past an end.
    EXPECT_TRUE(e.Individuals == a.Individuals) << "individuals or crossings differ";
    for (size_t i = 0; i < std::min(e.Individuals.size(), a.Individuals.size()); ++i)
        EXPECT_EQ(e.Individuals[i].Name, a.Individuals[i].Name);
    // ASSERT leaves the function when the counts differ, because the loops below index both
    // vectors by the expected count; the same holds for loci and positions.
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
