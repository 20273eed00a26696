/*
 * Replaces the global new and delete so that every allocation passes through CountedAlloc and
 * CountedFree. These add or subtract the block's usable size in the atomic InUse. Allocation also
 * raises Peak, and ResetHeapPeak lowers Peak to the current use.
 */
#include "CountingHeap.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {
std::atomic<int64_t> InUse{0};
std::atomic<int64_t> Peak{0};

void* CountedAlloc(size_t size) {
    // A zero-byte request still gets a block, so new returns a distinct non-null pointer.
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    // Counting the usable size rather than the requested size makes the free subtract exactly what
    // the allocation added.
    const int64_t now = InUse += int64_t(malloc_usable_size(p));
    int64_t peak = Peak.load(std::memory_order_relaxed);
    // On failure, compare_exchange_weak reloads peak. The loop ends once the stored peak is at
    // least now.
    while (now > peak && !Peak.compare_exchange_weak(peak, now)) {
    }
    return p;
}

void CountedFree(void* p) {
    if (!p) return;
    InUse -= int64_t(malloc_usable_size(p));
    std::free(p);
}
} // namespace

int64_t HeapBytesInUse() {
    return InUse.load();
}

void ResetHeapPeak() {
    Peak = InUse.load();
}

int64_t HeapPeakBytes() {
    return Peak.load();
}

void* operator new(size_t size) {
    return CountedAlloc(size);
}
void* operator new[](size_t size) {
    return CountedAlloc(size);
}
void operator delete(void* p) noexcept {
    CountedFree(p);
}
void operator delete[](void* p) noexcept {
    CountedFree(p);
}
void operator delete(void* p, size_t) noexcept {
    CountedFree(p);
}
void operator delete[](void* p, size_t) noexcept {
    CountedFree(p);
}
