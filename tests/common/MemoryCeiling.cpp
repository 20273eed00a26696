#include "common/MemoryCeiling.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The replaceable operator new and delete of the test programs that use TMemoryCeiling:
// every block carries its size in a header in front of it, so that the bytes in use are
// known at every moment.

namespace {

constexpr size_t Header = alignof(std::max_align_t);

std::atomic<size_t> InUse{0};
std::atomic<size_t> Ceiling{0}; // 0: none

void* Allocate(size_t size) {
    const size_t ceiling = Ceiling.load();
    const size_t now = InUse.fetch_add(size) + size;
    if (ceiling != 0 && now > ceiling) {
        InUse.fetch_sub(size);
        return nullptr;
    }
    void* block = std::malloc(Header + size);
    if (!block) {
        InUse.fetch_sub(size);
        return nullptr;
    }
    *static_cast<size_t*>(block) = size;
    return static_cast<char*>(block) + Header;
}

void Free(void* p) {
    if (!p) return;
    void* block = static_cast<char*>(p) - Header;
    InUse.fetch_sub(*static_cast<size_t*>(block));
    std::free(block);
}

void* AllocateOrThrow(size_t size) {
    void* p = Allocate(size);
    if (!p) throw std::bad_alloc();
    return p;
}

} // namespace

TMemoryCeiling::TMemoryCeiling(size_t bytes) {
    Ceiling.store(InUse.load() + bytes);
}

TMemoryCeiling::~TMemoryCeiling() {
    Ceiling.store(0);
}

void* operator new(size_t size) {
    return AllocateOrThrow(size);
}
void* operator new[](size_t size) {
    return AllocateOrThrow(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    Free(p);
}
void operator delete[](void* p) noexcept {
    Free(p);
}
void operator delete(void* p, size_t) noexcept {
    Free(p);
}
void operator delete[](void* p, size_t) noexcept {
    Free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    Free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    Free(p);
}
