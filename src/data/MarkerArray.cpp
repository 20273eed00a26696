/*
 * Each array owns one bulk allocation. Reset obtains the new block before it frees the old one, so
 * if AllocateBulk throws, the old bytes stay. Copy assignment builds a full copy first and then
 * moves it in.
 */
#include "data/MarkerArray.h"

#include "platform/BulkMemory.h"

#include <algorithm>
#include <cstring>
#include <utility>

TMarkerArray::TMarkerArray(size_t n, uint8_t value) {
    Reset(n);
    if (n > 0) std::memset(Bytes, value, n);
}

TMarkerArray::TMarkerArray(const TMarkerArray& other) {
    Reset(other.Size);
    if (Size > 0) std::memcpy(Bytes, other.Bytes, Size);
}

// The source is left empty, like a default-constructed array.
TMarkerArray::TMarkerArray(TMarkerArray&& other) noexcept
    : Bytes(std::exchange(other.Bytes, nullptr)), Size(std::exchange(other.Size, 0)) {}

TMarkerArray& TMarkerArray::operator=(const TMarkerArray& other) {
    if (this != &other) {
        TMarkerArray copy(other);
        *this = std::move(copy);
    }
    return *this;
}

TMarkerArray& TMarkerArray::operator=(TMarkerArray&& other) noexcept {
    if (this != &other) {
        FreeBulk(Bytes, Size);
        Bytes = std::exchange(other.Bytes, nullptr);
        Size = std::exchange(other.Size, 0);
    }
    return *this;
}

TMarkerArray& TMarkerArray::operator=(const std::vector<uint8_t>& bytes) {
    // The block is replaced only when the size differs; otherwise the existing bytes are
    // overwritten in place.
    if (bytes.size() != Size) Reset(bytes.size());
    if (Size > 0) std::memcpy(Bytes, bytes.data(), Size);
    return *this;
}

TMarkerArray::~TMarkerArray() {
    FreeBulk(Bytes, Size);
}

void TMarkerArray::Reset(size_t n) {
    uint8_t* bytes = static_cast<uint8_t*>(AllocateBulk(n));
    FreeBulk(Bytes, Size);
    Bytes = bytes;
    Size = n;
}

// The four-iterator std::equal also compares the lengths, so arrays of different sizes are
// unequal.
bool operator==(const TMarkerArray& a, const TMarkerArray& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

bool operator==(const TMarkerArray& a, const std::vector<uint8_t>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}
