#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// The bytes of one marker array (a locus's allele or colour codes, an IBD position's
/// probabilities): a byte array of fixed size in bulk memory (platform/BulkMemory.h), whose
/// first touch is cheap however large the marker data are. Compares with, converts to and is
/// assigned from std::vector<uint8_t>, as the arrays were before.
class TMarkerArray {
public:
    using value_type = uint8_t;
    using size_type = size_t;
    using iterator = uint8_t*;
    using const_iterator = const uint8_t*;

    TMarkerArray() = default;
    /// `n` bytes of `value`. Raises std::bad_alloc.
    TMarkerArray(size_t n, uint8_t value);
    TMarkerArray(const TMarkerArray& other);
    TMarkerArray(TMarkerArray&& other) noexcept;
    TMarkerArray& operator=(const TMarkerArray& other);
    TMarkerArray& operator=(TMarkerArray&& other) noexcept;
    /// The bytes of `bytes`, with its size.
    TMarkerArray& operator=(const std::vector<uint8_t>& bytes);
    ~TMarkerArray();

    operator std::vector<uint8_t>() const { return std::vector<uint8_t>(begin(), end()); }

    size_t size() const { return Size; }
    bool empty() const { return Size == 0; }
    uint8_t* data() { return Bytes; }
    const uint8_t* data() const { return Bytes; }
    uint8_t* begin() { return Bytes; }
    uint8_t* end() { return Bytes + Size; }
    const uint8_t* begin() const { return Bytes; }
    const uint8_t* end() const { return Bytes + Size; }
    uint8_t& operator[](size_t k) { return Bytes[k]; }
    const uint8_t& operator[](size_t k) const { return Bytes[k]; }

    friend bool operator==(const TMarkerArray& a, const TMarkerArray& b);
    friend bool operator==(const TMarkerArray& a, const std::vector<uint8_t>& b);

private:
    /// Takes `n` uninitialised bytes in place of the old ones.
    void Reset(size_t n);

    uint8_t* Bytes = nullptr;
    size_t Size = 0;
};
