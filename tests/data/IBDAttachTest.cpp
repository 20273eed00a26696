/*
 * Tests AttachLociToIBDPositions, which gives each locus of a linkage group an IBDIndex into the
 * group's IBD positions and inserts positions where a locus lacks one. SetUpGroup builds a
 * pedigree of founders and one group g from locus positions and IBD positions with their bytes,
 * one per individual, homolog and founder allele. Between two read positions an inserted row is
 * the linear interpolation apportioned back to IBDProbScale; before the first or after the last
 * read position the nearest row is copied. A final test caps memory to show that a failed attach
 * leaves the group as it was.
 */
#include "data/IBDAttach.h"

#include "common/MemoryCeiling.h"
#include "data/Apportion.h"
#include "data/MarkerTesting.h"

#include <gtest/gtest.h>
#include <new>
#include <random>

namespace {

struct TPositionSpec {
    float Position;
    std::vector<uint8_t> Bytes; // all individuals, homologs and founder alleles
};

// A group g of the given loci and IBD positions, with `individuals` founders.
void SetUpGroup(int individuals, int ploidy, int alleles, const std::vector<float>& loci,
                const std::vector<TPositionSpec>& positions) {
    std::vector<std::string> names;
    for (int i = 0; i < individuals; ++i)
        names.push_back("I" + std::to_string(i));
    SetUpPedigree(names, ploidy, alleles);
    TLinkGrp& group = *LinkGrp[size_t(AddLinkGrp("g"))];
    for (float position : loci)
        group.Loci.push_back(std::make_unique<TLocus>(group.nLoci(), 0, "L", position));
    LocusCount = group.nLoci();
    for (const TPositionSpec& entry : positions) {
        group.IBDPos.push_back(std::make_unique<TIBDposition>(0, entry.Position));
        group.IBDPos.back()->Prob = entry.Bytes;
    }
}

std::vector<float> Positions() {
    std::vector<float> result;
    for (const auto& p : LinkGrp[0]->IBDPos)
        result.push_back(p->Position);
    return result;
}

std::vector<int> Indices() {
    std::vector<int> result;
    for (const auto& locus : LinkGrp[0]->Loci)
        result.push_back(locus->IBDIndex);
    return result;
}

class IBDAttachTest : public ::testing::Test {
protected:
    void TearDown() override { ClearData(); }
};

} // namespace

TEST_F(IBDAttachTest, Cases) {
    // Each case gives the loci and the positions read, then the positions, the IBDIndex of every
    // locus and the bytes of every position expected afterwards.
    struct Case {
        const char* what;
        int alleles;
        std::vector<float> loci;
        std::vector<TPositionSpec> read;
        std::vector<float> positions;
        std::vector<int> indices;
        std::vector<std::vector<uint8_t>> bytes; // of every position after attaching
    } cases[] = {
        {"interpolated a quarter of the way",
         2,
         {0, 5, 20},
         {{0, {240, 0}}, {20, {0, 240}}},
         {0, 5, 20},
         {0, 1, 2},
         {{240, 0}, {180, 60}, {0, 240}}},
        {"copies at both ends",
         2,
         {0, 10},
         {{5, {200, 40}}},
         {0, 5, 10},
         {0, 2},
         {{200, 40}, {200, 40}, {200, 40}}},
        {"several loci before the first and after the last position",
         2,
         {1, 2, 5, 7, 9},
         {{4, {10, 230}}, {5, {20, 220}}},
         {1, 4, 5, 9},
         {0, 0, 2, 3, 3},
         {{10, 230}, {10, 230}, {20, 220}, {20, 220}}},
        {"within the tolerance the nearer position, the lower one at a tie",
         2,
         {0.25f, 0.5f, 0.75f, 100},
         {{0, {240, 0}}, {1, {0, 240}}, {100, {120, 120}}},
         {0, 1, 100},
         {0, 0, 1, 2},
         {{240, 0}, {0, 240}, {120, 120}}},
        {"the tolerance is 1 % of the extent, exclusive",
         2,
         {0.99f, 1, 99.5f},
         {{0, {240, 0}}, {100, {0, 240}}},
         {0, 1, 100},
         {0, 1, 2},
         {{240, 0}, {238, 2}, {0, 240}}},
        {"the interpolated bytes are apportioned to exactly 240",
         3,
         {0, 3, 10},
         {{0, {80, 80, 80}}, {10, {82, 82, 76}}},
         {0, 3, 10},
         {0, 1, 2},
         {{80, 80, 80}, {81, 80, 79}, {82, 82, 76}}},
        {"loci at the same position share one inserted position",
         2,
         {0, 4, 4, 8},
         {{0, {240, 0}}, {8, {0, 240}}},
         {0, 4, 8},
         {0, 1, 1, 2},
         {{240, 0}, {120, 120}, {0, 240}}},
        {"one locus at one position: the tolerance becomes 1",
         1,
         {3},
         {{3.5f, {240}}},
         {3, 3.5f},
         {0},
         {{240}, {240}}},
    };
    // One individual at ploidy 1 makes each position a single row of founder alleles; for the
    // quarter case, locus 5 of 0..20 gives 240 − 240·0.25 = 180 and 240·0.25 = 60.
    for (const Case& c : cases) {
        SetUpGroup(1, 1, c.alleles, c.loci, c.read);
        // Tolerance case: positions 0 and 100 give a tolerance of 1, so locus 0.99 attaches to 0,
        // while locus 1 is exactly 1 away and gets a new position with 240·0.99 ≈ 238 and 2.
        // Apportion case: at 0.3 of the way the shares 80.6, 80.6, 78.8 round to 241 and are
        // apportioned to 81, 80, 79.
        AttachLociToIBDPositions(0);
        EXPECT_EQ(Positions(), c.positions) << c.what;
        EXPECT_EQ(Indices(), c.indices) << c.what;
        std::vector<std::vector<uint8_t>> bytes;
        for (const auto& p : LinkGrp[0]->IBDPos) {
            bytes.push_back(p->Prob);
            // Inserted positions report group index 0 like the read ones.
            EXPECT_EQ(p->GroupIndex, 0);
        }
        EXPECT_EQ(bytes, c.bytes) << c.what;
    }
}

TEST_F(IBDAttachTest, EveryIndividualAndHomologIsInterpolatedOnItsOwn) {
    // Two individuals, two homologs, two founder alleles; a locus halfway.
    SetUpGroup(2, 2, 2, {0, 5, 10},
               {{0, {240, 0, 0, 240, 120, 120, 60, 180}}, {10, {0, 240, 0, 240, 240, 0, 180, 60}}});
    AttachLociToIBDPositions(0);
    ASSERT_EQ(Positions(), (std::vector<float>{0, 5, 10}));
    // Each row is halved on its own: (240,0)→(0,240) gives 120,120; (0,240) both sides stays;
    // (120,120)→(240,0) gives 180,60; (60,180)→(180,60) gives 120,120.
    EXPECT_EQ(LinkGrp[0]->IBDPos[1]->Prob,
              (std::vector<uint8_t>{120, 120, 0, 240, 180, 60, 120, 120}));
}

TEST_F(IBDAttachTest, InsertedRowsAreTheApportionedInterpolationOfTheirNeighbours) {
    // Rows of every kind at every row width: equal rows (summing to 240 or not), rows that
    // differ in a few founder alleles, dense rows, all-zero rows; a locus 30 % of the way.
    for (const int alleles : {1, 3, 7, 8, 9, 16, 20, 33}) {
        SCOPED_TRACE(alleles);
        // 40 individuals at ploidy 2 make 80 rows of n founder alleles each.
        const size_t n = size_t(alleles), rows = 40 * 2;
        // Seeded by the allele count, so each width gets a fixed, repeatable pattern.
        std::mt19937 random{unsigned(alleles)};
        auto next = [&](unsigned below) { return uint8_t(random() % below); };
        std::vector<uint8_t> lower(rows * n), upper(rows * n);
        for (size_t r = 0; r < rows; ++r) {
            uint8_t* e = lower.data() + r * n;
            uint8_t* d = upper.data() + r * n;
            if (r % 5 == 0) { // one founder allele each, the same one now and then
                e[next(unsigned(n))] = 240;
                d[0] = 240;
            } else if (r % 5 == 1) { // a few founder alleles
                e[next(unsigned(n))] += 200;
                e[next(unsigned(n))] += 40;
                d[next(unsigned(n))] = 239;
            } else if (r % 5 == 2) { // equal rows that do not sum to 240
                for (size_t a = 0; a < n; ++a)
                    e[a] = d[a] = next(9);
            } else if (r % 5 == 3) { // dense rows
                for (size_t a = 0; a < n; ++a) {
                    e[a] = next(30);
                    d[a] = next(30);
                }
            } // else all zero
        }
        SetUpGroup(40, 2, alleles, {0, 3, 10}, {{0, lower}, {10, upper}});
        AttachLociToIBDPositions(0);
        ASSERT_EQ(Positions(), (std::vector<float>{0, 3, 10}));

        // Per row: the interpolated shares, apportioned to 240.
        const double t = 0.3;
        std::vector<uint8_t> expected;
        std::vector<float> shares(n);
        std::vector<int> bytes(n);
        for (size_t r = 0; r < rows; ++r) {
            for (size_t a = 0; a < n; ++a) {
                const int e = lower[r * n + a], d = upper[r * n + a];
                // Locus 3 lies 0.3 of the way from 0 to 10; the expected share repeats the
                // interpolation in double, scaled down by IBDProbScale, before ApportionTotal
                // turns the row back into bytes.
                shares[a] = float((e + (double(d) - e) * t) / IBDProbScale);
            }
            ApportionTotal(shares, bytes, IBDProbScale);
            for (int b : bytes)
                expected.push_back(uint8_t(b));
        }
        EXPECT_EQ(LinkGrp[0]->IBDPos[1]->Prob, expected);
    }
}

TEST_F(IBDAttachTest, NothingToAttach) {
    struct Case {
        int alleles;
        std::vector<float> loci;
        std::vector<TPositionSpec> read;
    } cases[] = {
        {2, {0, 1}, {}},          // a group without IBD positions keeps -1
        {2, {}, {{0, {240, 0}}}}, // no loci
        {0, {0, 1}, {{0, {}}}},   // no founder alleles
    };
    for (const Case& c : cases) {
        SetUpGroup(1, 1, c.alleles, c.loci, c.read);
        AttachLociToIBDPositions(0);
        // Every locus keeps IBDIndex -1 and the position count is unchanged, so nothing was
        // inserted.
        EXPECT_EQ(Indices(), std::vector<int>(c.loci.size(), -1));
        EXPECT_EQ(LinkGrp[0]->nIBDPos(), int(c.read.size()));
    }
}

TEST_F(IBDAttachTest, AttachThatRunsOutOfMemoryLeavesTheGroupAsItWas) {
    // Positions are inserted before, between and after the ones read: a copy at the first
    // locus, two interpolated ones, a copy at the last locus.
    const std::vector<uint8_t> lower = {240, 0, 0, 240, 120, 120, 60, 180};
    const std::vector<uint8_t> upper = {0, 240, 0, 240, 240, 0, 180, 60};
    // Loci 0, 5, 12, 20 against positions 2, 10, 15: loci 0 and 20 get copies of the nearest rows
    // and loci 5 and 12 get interpolated ones, so seven positions result.
    SetUpGroup(2, 2, 2, {0, 5, 12, 20}, {{2, lower}, {10, upper}, {15, lower}});
    // The addresses of the read positions, to check that a failed attach keeps the very same
    // objects in place.
    std::vector<const TIBDposition*> read;
    for (const auto& p : LinkGrp[0]->IBDPos)
        read.push_back(p.get());
    // Memory for one more allocation each time, until the attach goes through.
    int failures = 0;
    // The ceiling grows by 16 bytes per round, and each round starts from the unattached group
    // that a failed round must leave behind.
    for (size_t bytes = 0;; bytes += 16) {
        ASSERT_LT(bytes, size_t(1) << 20) << "never attached";
        bool attached = true;
        {
            // The ceiling applies only inside this block, so the checks below run without it.
            TMemoryCeiling ceiling(bytes);
            try {
                AttachLociToIBDPositions(0);
            } catch (const std::bad_alloc&) {
                attached = false;
            }
        }
        // The first round that gets through ends the loop; the checks after it test that result.
        if (attached) break;
        ++failures;
        SCOPED_TRACE(bytes);
        // The positions as read, with their bytes; no locus attached.
        ASSERT_EQ(LinkGrp[0]->nIBDPos(), 3);
        for (size_t k = 0; k < read.size(); ++k)
            EXPECT_EQ(LinkGrp[0]->IBDPos[k].get(), read[k]);
        EXPECT_EQ(Positions(), (std::vector<float>{2, 10, 15}));
        EXPECT_EQ(LinkGrp[0]->IBDPos[1]->Prob, upper);
        EXPECT_EQ(Indices(), std::vector<int>(4, -1));
    }
    EXPECT_GE(failures, 5) << "the attach failed at each of its allocations";
    EXPECT_EQ(Positions(), (std::vector<float>{0, 2, 5, 10, 12, 15, 20}));
    // Indices 0, 2, 4, 6: each locus has its own inserted position among the read ones at 2, 10,
    // 15.
    EXPECT_EQ(Indices(), (std::vector<int>{0, 2, 4, 6}));
    // The end copies take the rows of positions 2 and 15, both read as lower.
    EXPECT_EQ(LinkGrp[0]->IBDPos[0]->Prob, lower);
    EXPECT_EQ(LinkGrp[0]->IBDPos[6]->Prob, lower);
}
