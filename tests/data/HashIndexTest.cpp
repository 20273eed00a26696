/*
 * Tests THashIndex, which maps 64-bit hashes to int32 indices but holds no keys itself. Insert,
 * Find and Replace each take a callback that says whether the key at a held index is the one
 * sought, so the caller's own storage settles collisions. TNames pairs a name vector with such an
 * index, a name's index being its position in the vector. The cases cover growth to 100000
 * entries, duplicates, replacement, identical hashes, renumbering and how well Hash separates
 * short strings.
 */
#include "data/HashIndex.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// An index of the names, by their position in the vector.
struct TNames {
    std::vector<std::string> Names;
    THashIndex Index;

    // The name is pushed first so its index exists for the callback; Insert returns -1 when it
    // stored the index, else the index already held for an equal name, and then the pushed copy is
    // dropped so Names and the index stay aligned.
    int32_t Insert(const std::string& name) {
        Names.push_back(name);
        const int32_t held = Index.Insert(THashIndex::Hash(name), int32_t(Names.size() - 1),
                                          [&](int32_t k) { return Names[size_t(k)] == name; });
        if (held >= 0) Names.pop_back();
        return held;
    }
    int32_t Find(const std::string& name) const {
        return Index.Find(THashIndex::Hash(name),
                          [&](int32_t k) { return Names[size_t(k)] == name; });
    }
};

} // namespace

TEST(HashIndex, FindsEveryNameItHoldsAndNoOtherAcrossGrowth) {
    TNames names;
    EXPECT_EQ(names.Find("x"), -1); // an empty index
    for (int k = 0; k < 100000; ++k)
        ASSERT_EQ(names.Insert("I" + std::to_string(k)), -1);
    EXPECT_EQ(names.Index.Size(), 100000u);
    for (int k = 0; k < 100000; ++k)
        ASSERT_EQ(names.Find("I" + std::to_string(k)), k);
    // None of these is held: the empty name, a bare prefix, another case, a number past the last,
    // a leading zero and stray spaces.
    for (const char* other : {"", "I", "i0", "I100000", "I00", " I1", "I1 "})
        EXPECT_EQ(names.Find(other), -1) << other;
}

TEST(HashIndex, AHeldNameKeepsItsFirstIndexAndCanBeReplaced) {
    TNames names;
    EXPECT_EQ(names.Insert("A"), -1);
    EXPECT_EQ(names.Insert("B"), -1);
    // A second A is refused, and its index 0 from the first insert is returned.
    EXPECT_EQ(names.Insert("A"), 0);
    EXPECT_EQ(names.Find("A"), 0);
    names.Names.push_back("A");
    // The entry whose held index the callback accepts, 0, is pointed at index 2, so A is
    // afterwards found only as 2 while B at 1 is untouched.
    names.Index.Replace(THashIndex::Hash("A"), 2, [&](int32_t k) { return k == 0; });
    EXPECT_EQ(names.Index.Find(THashIndex::Hash("A"), [](int32_t k) { return k == 2; }), 2);
    EXPECT_EQ(names.Find("B"), 1);
}

TEST(HashIndex, KeysWithEqualHashBitsAreToldApartByTheCaller) {
    // The same hash for every key: the index probes on and asks the caller each time.
    THashIndex index;
    const uint64_t hash = 0x123456789ABCDEFull;
    for (int32_t k = 0; k < 50; ++k)
        ASSERT_EQ(index.Insert(hash, k, [](int32_t) { return false; }), -1);
    for (int32_t k = 0; k < 50; ++k)
        EXPECT_EQ(index.Find(hash, [&](int32_t i) { return i == k; }), k);
    EXPECT_EQ(index.Find(hash, [](int32_t) { return false; }), -1);
    // Guess uses hash bits alone, without asking the caller, and returns a non-negative index when
    // some entry has them.
    EXPECT_GE(index.Guess(hash), 0);
    EXPECT_EQ(index.Guess(~hash), -1); // no key has those hash bits
}

TEST(HashIndex, RenumberMapsEveryIndex) {
    TNames names;
    for (const char* name : {"A", "B", "C"})
        names.Insert(name);
    // Each held index k is mapped to the k-th value, so A, B, C at 0, 1, 2 move to 2, 0, 1; Names
    // is reordered to match before the lookups.
    names.Index.Renumber(std::vector<int32_t>{2, 0, 1});
    names.Names = {"B", "C", "A"};
    for (int32_t k = 0; k < 3; ++k)
        EXPECT_EQ(names.Find(names.Names[size_t(k)]), k);
}

TEST(HashIndex, HashesTellShortAndLongNamesApart) {
    // Names that differ in one byte, in their length only, or in the bytes that two
    // overlapping loads read twice.
    const std::vector<std::string> names = {"",
                                            "a",
                                            "b",
                                            "ab",
                                            "ba",
                                            "abc",
                                            "abcd",
                                            "abce",
                                            "abcdefgh",
                                            "abcdefgi",
                                            "abcdefghi",
                                            "bbcdefghi",
                                            "0123456789abcdef",
                                            "0123456789abcdeg",
                                            "0123456789abcdef0",
                                            "1123456789abcdef0",
                                            std::string(1, '\0'),
                                            std::string(2, '\0')};
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t j = i + 1; j < names.size(); ++j)
            EXPECT_NE(THashIndex::Hash(names[i]), THashIndex::Hash(names[j]))
                << names[i] << " " << names[j];
    // A std::string and a literal of the same text hash alike.
    EXPECT_EQ(THashIndex::Hash(std::string("I473")), THashIndex::Hash("I473"));
}
