#pragma once

#include "platform/BulkMemory.h"

#include <cstddef>
#include <memory>
#include <vector>

/// An array for millions of small records that grows without copying them: chunks of
/// 65,536 elements (megabytes, on huge pages) that stay where they are. A vector that
/// grows by doubling copies each element once or twice on the way and touches half again
/// as much fresh memory; this one touches each byte once.
template <typename T>
class TChunkedArray {
public:
    size_t size() const { return Count; }
    bool empty() const { return Count == 0; }

    template <typename... Args>
    T& emplace_back(Args&&... args) {
        if (Count % ChunkSize == 0) {
            Chunks.emplace_back();
            Chunks.back().reserve(ChunkSize);
        }
        ++Count;
        return Chunks.back().emplace_back(std::forward<Args>(args)...);
    }

    T& operator[](size_t k) { return Chunks[k / ChunkSize][k % ChunkSize]; }
    const T& operator[](size_t k) const { return Chunks[k / ChunkSize][k % ChunkSize]; }

private:
    static constexpr size_t ChunkSize = size_t(1) << 16;
    std::vector<THugeVector<T>> Chunks;
    size_t Count = 0;
};
