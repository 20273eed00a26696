/*
 * Exercises the bulk allocator and the huge-page helpers by filling each allocation with one byte
 * value and later checking that every byte still holds it. Make and Intact carry that fill through
 * TArray. Churn mixes allocating, freeing a random half and allocating again, and runs alone and
 * on four threads at once. Sizes go back to FreeBulk and FreeHugePageArray as they were allocated,
 * and zero sizes and null pointers are probed too.
 */
#include "platform/BulkMemory.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <thread>
#include <vector>

// Arrays handed out from shared blocks: each keeps its own bytes whatever is allocated and
// freed around it, also from several threads at once.

namespace {

struct TArray {
    uint8_t* Bytes;
    size_t Size;
    uint8_t Fill;
};

TArray Make(size_t size, uint8_t fill) {
    auto* bytes = static_cast<uint8_t*>(AllocateBulk(size));
    std::memset(bytes, fill, size);
    return {bytes, size, fill};
}

bool Intact(const TArray& a) {
    return std::all_of(a.Bytes, a.Bytes + a.Size, [&](uint8_t b) { return b == a.Fill; });
}

// Allocates arrays of many sizes, frees a random half, allocates again, then checks and
// frees everything; returns the number of arrays that lost their bytes.
int Churn(unsigned seed) {
    // A fixed seed gives the same sizes, fills and frees on every run, so a failure repeats.
    std::mt19937 random(seed);
    // Sizes from a byte to beyond the largest block, which gets a block of its own.
    std::vector<size_t> sizes = {1, 63, 64, 65, 4000, 40000, size_t(3) << 20, size_t(70) << 20};
    std::vector<TArray> arrays;
    // The first 290 arrays draw from the six sizes up to 40000 bytes; only the last ten may also
    // take 3 MiB or 70 MiB.
    for (int k = 0; k < 300; ++k)
        arrays.push_back(Make(sizes[random() % (k < 290 ? 6 : sizes.size())], uint8_t(random())));
    std::shuffle(arrays.begin(), arrays.end(), random);
    // After the shuffle the first half is a random choice of arrays; these are freed and then
    // erased, so only live arrays are checked and freed at the end.
    for (size_t k = 0; k < arrays.size() / 2; ++k)
        FreeBulk(arrays[k].Bytes, arrays[k].Size);
    arrays.erase(arrays.begin(), arrays.begin() + std::ptrdiff_t(arrays.size() / 2));
    for (int k = 0; k < 100; ++k)
        arrays.push_back(Make(sizes[random() % 6], uint8_t(random())));
    int lost = 0;
    for (const TArray& a : arrays) {
        lost += !Intact(a);
        FreeBulk(a.Bytes, a.Size);
    }
    return lost;
}

} // namespace

TEST(BulkMemory, ArraysAreAlignedAndKeepTheirBytes) {
    std::vector<TArray> arrays;
    // Each array's fill is its size as a byte; for example, 5000 gives 5000 mod 256 = 136.
    for (size_t size : {1u, 100u, 64u, 5000u})
        arrays.push_back(Make(size, uint8_t(size)));
    for (const TArray& a : arrays) {
        EXPECT_EQ(reinterpret_cast<uintptr_t>(a.Bytes) % alignof(std::max_align_t), 0u) << a.Size;
        EXPECT_TRUE(Intact(a)) << a.Size;
    }
    for (const TArray& a : arrays)
        FreeBulk(a.Bytes, a.Size);
    // A zero-size request yields null, and freeing null with size zero must be accepted.
    EXPECT_EQ(AllocateBulk(0), nullptr);
    FreeBulk(nullptr, 0);
}

TEST(BulkMemory, ArraysAllocatedAndFreedInAnyOrderKeepTheirBytes) {
    EXPECT_EQ(Churn(1), 0);
}

TEST(BulkMemory, ThreadsAllocatingAtOnceGetArraysOfTheirOwn) {
    // Starting each slot at -1 makes a thread that never stored its result fail the comparison;
    // seeds 10 to 13 give each thread its own sequence.
    std::vector<int> lost(4, -1);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < lost.size(); ++t)
        threads.emplace_back([t, &lost] { lost[t] = Churn(10 + t); });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(lost, std::vector<int>(4, 0));
}

TEST(BulkMemory, BuffersOfTheirOwnHoldTheirSize) {
    for (size_t size : {size_t(0), size_t(1), size_t(4096), (size_t(2) << 20) + 1}) {
        THugePageBuffer buffer(size);
        EXPECT_EQ(buffer.size(), size);
        ASSERT_NE(buffer.data(), nullptr) << size;
        std::memset(buffer.data(), 0x5A, size);
        EXPECT_TRUE(std::all_of(buffer.data(), buffer.data() + size, [](char c) {
            return c == 0x5A;
        })) << size;
    }
}

TEST(BulkMemory, LargeArraysOfTheirOwnBeginOnHugePagesAndKeepTheirBytes) {
    constexpr size_t HugePage = size_t(2) << 20;
    std::vector<TArray> arrays;
    for (size_t size : {size_t(1), HugePage - 1, HugePage, HugePage + 1, 3 * HugePage + 4097}) {
        auto* bytes = static_cast<uint8_t*>(AllocateHugePageArray(size));
        ASSERT_NE(bytes, nullptr);
        // Huge-page alignment is required only from one huge page (2 MiB) up; smaller arrays need
        // only a non-null pointer.
        if (size >= HugePage) {
            EXPECT_EQ(reinterpret_cast<uintptr_t>(bytes) % HugePage, 0u) << size;
        }
        std::memset(bytes, uint8_t(size), size);
        arrays.push_back({bytes, size, uint8_t(size)});
    }
    for (const TArray& a : arrays) {
        EXPECT_TRUE(Intact(a)) << a.Size;
        FreeHugePageArray(a.Bytes, a.Size);
    }
    FreeHugePageArray(nullptr, HugePage);
    // As a vector's memory, across growth.
    THugeVector<int32_t> values;
    // 3000000 int32 values take 12 MB, several huge pages, so the vector reallocates more than
    // once and must carry its elements across each time.
    for (int32_t k = 0; k < 3000000; ++k)
        values.push_back(k);
    EXPECT_EQ(values[2999999], 2999999);
    EXPECT_EQ(values[1234567], 1234567);
}
