#include "data/FounderAlleles.h"

#include "common/TempDir.h"
#include "data/DataFileTesting.h"
#include "data/MarkerTesting.h"

#include <gtest/gtest.h>

namespace {

struct TIndivSpec {
    std::string Name;
    int Parent1, Parent2, Type; // Parent1 -2: a founder without crossing
};

// A diploid pedigree of the given individuals with `alleles` founder alleles and one group
// whose first IBD position holds `bytes` (individual x homolog x allele).
void SetUpOrigins(const std::vector<TIndivSpec>& specs, int alleles,
                  const std::vector<uint8_t>& bytes) {
    std::vector<std::string> names;
    for (const TIndivSpec& s : specs)
        names.push_back(s.Name);
    SetUpPedigree(names, 2, alleles);
    for (size_t i = 0; i < specs.size(); ++i)
        if (specs[i].Parent1 != -2) {
            TCrossing* c = NewCrossing(specs[i].Parent1, specs[i].Parent2, specs[i].Type);
            c->AddChild(int32_t(i));
            Indiv[i].Crossing = c;
        }
    AddLinkGrp("g");
    LinkGrp[0]->IBDPos.push_back(std::make_unique<TIBDposition>(0, 0.0f));
    LinkGrp[0]->IBDPos[0]->Prob = bytes;
    NamesNumeric = false;
}

std::vector<int32_t> Origins() {
    std::vector<int32_t> result;
    for (size_t a = 0; a < FounderAlleleIndiv.size(); ++a) {
        result.push_back(FounderAlleleIndiv[a]);
        result.push_back(FounderAlleleHomolog[a]);
    }
    return result;
}

class FounderAllelesTest : public ::testing::Test {
protected:
    void TearDown() override {
        ClearData();
        NamesNumeric = false;
    }
    TTempDir Dir;
};

} // namespace

TEST_F(FounderAllelesTest, OriginsAreSearchedInFoundersThenHalfUnknownCrosses) {
    // Five founder alleles; per individual the bytes of homolog 0, then homolog 1.
    const std::vector<TIndivSpec> specs = {
        {"F1", -2, -2, 0},      // 0: founder
        {"C", 0, -1, ctCross},  // 1: parent 2 unknown, searched on homolog 1
        {"D", -1, 0, ctCross},  // 2: parent 1 unknown, searched on homolog 0
        {"S", 0, 0, ctSelfing}, // 3: in no list
        {"F2", -2, -2, 0},      // 4: founder
        {"E", 0, -1, ctCross},  // 5: parent 2 unknown
    };
    // clang-format off
    const std::vector<uint8_t> bytes = {
        //  a0   a1   a2   a3   a4
        0,   238, 0,   0,   0,      240, 0,   0,   0,   0,     // F1: a1 only 238; a0 239 below
        0,   0,   240, 0,   0,      0,   0,   239, 0,   0,     // C: a2 on homolog 1 counts
        0,   0,   0,   240, 0,      0,   0,   0,   0,   0,     // D: a3, but E comes first
        0,   0,   0,   0,   240,    0,   0,   0,   0,   240,   // S: never searched
        0,   240, 0,   0,   0,      0,   0,   0,   0,   0,     // F2: a1
        0,   0,   0,   0,   0,      0,   0,   0,   240, 0,     // E: a3 on homolog 1
    };
    // clang-format on
    SetUpOrigins(specs, 5, bytes);
    LinkGrp[0]->IBDPos[0]->Prob[1 * 5 + 0] = 239; // F1 homolog 1, a0
    TDataFileRead read("");
    FindFounderAlleleOrigins(read);
    EXPECT_EQ(Origins(), (std::vector<int32_t>{0, 1, 4, 0, 1, 1, 5, 1, -1, -1}));
    EXPECT_EQ(read.OriginFounders, (std::vector<int32_t>{0, 4}));
    EXPECT_EQ(read.OriginParent2Unknown, (std::vector<int32_t>{1, 5}));
    EXPECT_EQ(read.OriginParent1Unknown, (std::vector<int32_t>{2}));
    // By name: without an origin first, then C, E, F1, F2.
    OrderFounderAlleles();
    EXPECT_EQ(FounderAlleleOrder, (std::vector<int32_t>{4, 2, 3, 0, 1}));
}

TEST_F(FounderAllelesTest, FirstGroupWithoutIBDPositions) {
    SetUpOrigins({{"F", -2, -2, 0}}, 1, {240, 0});
    LinkGrp[0]->IBDPos.clear();
    TDataFileRead read("");
    try {
        FindFounderAlleleOrigins(read);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "NALLELES>0 but IBD probabilities missing in some or all linkage "
                             "groups");
    }
}

TEST_F(FounderAllelesTest, OrderByNumberOrByName) {
    // F1 and F2 carry a0, a1 and a2, a3 (homologs crosswise in F1); a4 has no origin.
    struct Case {
        std::string name1, name2;
        bool numeric;
        std::vector<int32_t> order;
    } cases[] = {
        {"20", "10", true, {4, 2, 3, 1, 0}},
        {"9", "10", true, {4, 1, 0, 2, 3}},
        {"9", "10", false, {4, 2, 3, 1, 0}}, // "10" < "9" as texts
        {"b", "a", false, {4, 2, 3, 1, 0}},
    };
    for (const Case& c : cases) {
        SetUpOrigins({{c.name1, -2, -2, 0}, {c.name2, -2, -2, 0}}, 5, {});
        FounderAlleleIndiv = {0, 0, 1, 1, -1};
        FounderAlleleHomolog = {1, 0, 0, 1, -1};
        NamesNumeric = c.numeric;
        if (c.numeric) {
            Indiv[0].NumName = std::stoi(c.name1);
            Indiv[1].NumName = std::stoi(c.name2);
        }
        OrderFounderAlleles();
        EXPECT_EQ(FounderAlleleOrder, c.order) << c.name1 << " " << c.name2 << " " << c.numeric;
    }
    // Without any origin the order is the identity.
    FounderAlleleIndiv.assign(5, -1);
    FounderAlleleHomolog.assign(5, -1);
    OrderFounderAlleles();
    EXPECT_EQ(FounderAlleleOrder, (std::vector<int32_t>{0, 1, 2, 3, 4}));
}

TEST_F(FounderAllelesTest, Comparators) {
    FounderAlleleHomolog = {0, 1, 0};
    const std::vector<int64_t> numbers = {5, 5, -999999998};
    EXPECT_TRUE(CompareFounderAllelesByNumber(numbers, 1, 0));
    EXPECT_FALSE(CompareFounderAllelesByNumber(numbers, 0, 1));
    EXPECT_TRUE(CompareFounderAllelesByNumber(numbers, 0, 2));
    EXPECT_FALSE(CompareFounderAllelesByNumber(numbers, 0, 0));
    const std::vector<std::string> texts = {"F", "F", "                   2"};
    EXPECT_TRUE(CompareFounderAllelesByName(texts, 1, 0));
    EXPECT_TRUE(CompareFounderAllelesByName(texts, 0, 2));
    EXPECT_FALSE(CompareFounderAllelesByName(texts, 2, 0));
    // Bytes compare unsigned: a name with a byte above 0x7F sorts after plain letters.
    EXPECT_TRUE(CompareFounderAllelesByName({"\xC4", "Z", "x"}, 0, 1));
}

TEST_F(FounderAllelesTest, OddPloidyHasNoOrigins) {
    const std::string file = "PLOIDY = 3\nNALLELES = 2\nPEDIGREE\nA - -\nGROUP g\n";
    ASSERT_EQ(ReadDataText(Dir, file + "IBDPOSITIONS 0\nIBDPOSITION 0\nA 1 0 1 0 0 1\n"), "");
    EXPECT_EQ(FounderAlleleIndiv, (std::vector<int32_t>{-1, -1}));
    EXPECT_EQ(FounderAlleleHomolog, (std::vector<int32_t>{-1, -1}));
    EXPECT_EQ(FounderAlleleOrder, (std::vector<int32_t>{0, 1}));
    // No origin is searched, so a first group without IBD positions is no error.
    ASSERT_EQ(ReadDataText(Dir, file + "IBDPOSITIONS\nGROUP h\nIBDPOSITIONS 1\nIBDPOSITION 1\n"
                                       "A 1 0 1 0 0 1\n"),
              "");
    EXPECT_EQ(FounderAlleleOrder, (std::vector<int32_t>{0, 1}));
    // An even ploidy needs them.
    EXPECT_EQ(ReadDataText(Dir, "NALLELES = 2\nPEDIGREE\nA - -\nGROUP g\nIBDPOSITIONS\nGROUP h\n"
                                "IBDPOSITIONS 1\nIBDPOSITION 1\nA 1 0 0 1\n"),
              "NALLELES>0 but IBD probabilities missing in some or all linkage groups");
}
