/*
 * Checks Crc32c against fixed values and against a bit-by-bit reference. It also checks that a
 * checksum can be continued across pieces by passing the previous result as the first argument.
 * Starting from 0 gives the checksum of the bytes alone, so empty input gives 0.
 */
#include "platform/Crc32c.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// The checksum bit by bit, as its definition gives it.
uint32_t BitwiseCrc32c(const std::vector<uint8_t>& bytes) {
    // Starts from all ones and shifts one bit per step, XORing the reflected polynomial whenever
    // the bit shifted out was 1; the result is inverted at the end.
    uint32_t crc = 0xFFFFFFFFu;
    for (uint8_t b : bytes) {
        crc ^= b;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc & 1 ? 0x82F63B78u : 0);
    }
    return ~crc;
}

} // namespace

TEST(Crc32c, KnownValues) {
    struct Case {
        std::string bytes;
        uint32_t crc;
    } cases[] = {
        {"", 0},
        {"123456789", 0xE3069283u},
        {std::string(32, '\0'), 0x8A9136AAu},
        {std::string(32, '\xFF'), 0x62A8AB43u},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Crc32c(0, c.bytes.data(), c.bytes.size()), c.crc) << c.bytes.size();
}

TEST(Crc32c, PiecesGiveTheChecksumOfTheWholeAndEveryLengthAndAlignmentAgrees) {
    std::mt19937 random(31);
    std::vector<uint8_t> bytes(1000);
    for (uint8_t& b : bytes)
        b = uint8_t(random());
    // Lengths 7, 8, 9 and 63 with starts 1 and 3 cover pieces shorter than, equal to or just past
    // a multiple of eight bytes, and pieces that begin off an aligned address.
    for (size_t length : {size_t(1), size_t(7), size_t(8), size_t(9), size_t(63), size_t(1000)})
        for (size_t start : {size_t(0), size_t(1), size_t(3)}) {
            if (start + length > bytes.size()) continue;
            const std::vector<uint8_t> part(bytes.begin() + long(start),
                                            bytes.begin() + long(start + length));
            EXPECT_EQ(Crc32c(0, part.data(), part.size()), BitwiseCrc32c(part))
                << start << " " << length;
        }
    const uint32_t whole = Crc32c(0, bytes.data(), bytes.size());
    // Cuts at 0 and 1000 leave one piece empty, which must leave the running value unchanged.
    for (size_t cut : {size_t(0), size_t(1), size_t(13), size_t(500), size_t(999), size_t(1000)})
        EXPECT_EQ(Crc32c(Crc32c(0, bytes.data(), cut), bytes.data() + cut, bytes.size() - cut),
                  whole)
            << cut;
}
