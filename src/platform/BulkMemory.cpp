#include "platform/BulkMemory.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <new>
#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#define ARBOLUX_BULK_PER_ARRAY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ARBOLUX_BULK_PER_ARRAY 1
#endif
#endif

#if defined(ARBOLUX_BULK_PER_ARRAY)

void* AllocateBulk(size_t bytes) {
    return bytes == 0 ? nullptr : ::operator new(bytes);
}

void FreeBulk(void* p, size_t) noexcept {
    ::operator delete(p);
}

THugePageBuffer::THugePageBuffer(size_t size)
    : Memory(::operator new(size)), Bytes(static_cast<char*>(Memory)), Size(size) {}

// Under the address sanitizer each array comes from operator new, so that it checks every
// access; large ones still begin on a huge-page boundary, as they do without it.
constexpr size_t HugePageAlignment = size_t(2) << 20;

void* AllocateHugePageArray(size_t bytes) {
    if (bytes < HugePageAlignment) return ::operator new(bytes);
    return ::operator new(bytes, std::align_val_t(HugePageAlignment));
}

void FreeHugePageArray(void* p, size_t bytes) noexcept {
    if (bytes < HugePageAlignment)
        ::operator delete(p);
    else
        ::operator delete(p, std::align_val_t(HugePageAlignment));
}

THugePageBuffer::~THugePageBuffer() {
    ::operator delete(Memory);
}

#else

namespace {

constexpr size_t HugePage = size_t(2) << 20;
constexpr size_t Alignment = 64;
// The first block of a data set is small, so that small data sets take little; each further
// one is twice as large, up to the last size.
constexpr size_t FirstBlock = size_t(4) << 20;
constexpr size_t LastBlock = size_t(64) << 20;

size_t RoundUp(size_t n, size_t unit) {
    return (n + unit - 1) / unit * unit;
}

// Memory from operator new for `size` bytes (a multiple of the huge-page size) beginning on a
// huge-page boundary, advised for huge pages; `memory` is what operator delete takes back.
char* AllocateHugePages(size_t size, void*& memory) {
    if (size > SIZE_MAX - HugePage) throw std::bad_alloc();
    // One huge page more than asked for, so that the pages can begin on a boundary.
    memory = ::operator new(size + HugePage);
    char* begin = reinterpret_cast<char*>(RoundUp(reinterpret_cast<uintptr_t>(memory), HugePage));
#if defined(MADV_HUGEPAGE)
    // Only advice: without huge pages the memory works all the same.
    madvise(begin, size, MADV_HUGEPAGE);
#endif
    return begin;
}

struct TBlock {
    void* Memory; ///< from operator new
    char* End;
    char* Next;      ///< where the next array goes
    size_t Live = 0; ///< arrays handed out and not freed
};

struct TBulk {
    std::mutex Mutex;
    /// The blocks in use, by their first byte (on a huge-page boundary).
    std::map<char*, TBlock> Blocks;
    /// The block that takes the new arrays; null when none has room.
    TBlock* Current = nullptr;
    size_t NextBlockSize = FirstBlock;

    // A block of `size` bytes becomes the current one.
    void AddBlock(size_t size) {
        void* memory;
        char* begin = AllocateHugePages(size, memory);
        try {
            Current = &Blocks.emplace(begin, TBlock{memory, begin + size, begin}).first->second;
        } catch (...) {
            ::operator delete(memory);
            throw;
        }
    }
};

// Never destroyed: arrays of global objects are freed after every other global is gone.
TBulk& Bulk() {
    static TBulk* const bulk = new TBulk;
    return *bulk;
}

} // namespace

void* AllocateBulk(size_t bytes) {
    if (bytes == 0) return nullptr;
    const size_t size = RoundUp(bytes, Alignment);
    if (size < bytes || size > SIZE_MAX / 2) throw std::bad_alloc();
    TBulk& bulk = Bulk();
    std::lock_guard lock(bulk.Mutex);
    if (!bulk.Current || size_t(bulk.Current->End - bulk.Current->Next) < size) {
        bulk.AddBlock(std::max(bulk.NextBlockSize, RoundUp(size, HugePage)));
        bulk.NextBlockSize = std::min(2 * bulk.NextBlockSize, LastBlock);
    }
    char* p = bulk.Current->Next;
    bulk.Current->Next += size;
    ++bulk.Current->Live;
    return p;
}

void FreeBulk(void* p, size_t) noexcept {
    if (!p) return;
    TBulk& bulk = Bulk();
    std::lock_guard lock(bulk.Mutex);
    // The block that begins at or before p holds it.
    auto block = std::prev(bulk.Blocks.upper_bound(static_cast<char*>(p)));
    if (--block->second.Live > 0) return;
    if (bulk.Current == &block->second) bulk.Current = nullptr;
    ::operator delete(block->second.Memory);
    bulk.Blocks.erase(block);
    // A data set that is gone altogether: the next one starts small again.
    if (bulk.Blocks.empty()) bulk.NextBlockSize = FirstBlock;
}

THugePageBuffer::THugePageBuffer(size_t size) : Size(size) {
    if (size < HugePage) {
        Memory = ::operator new(std::max<size_t>(size, 1));
        Bytes = static_cast<char*>(Memory);
    } else {
        Bytes = AllocateHugePages(RoundUp(size, HugePage), Memory);
    }
}

THugePageBuffer::~THugePageBuffer() {
    ::operator delete(Memory);
}

// A large array is mapped on its own, beginning on a huge-page boundary, so that it goes
// back to the system as soon as it is freed: from the heap, where an allocator would keep a
// freed array for later small ones, the huge pages advised for it would hold those. Only
// its whole huge pages get huge pages; the rest of its last one is mapped in small pages.
constexpr size_t SmallPage = 4096;

void* AllocateHugePageArray(size_t bytes) {
    if (bytes < HugePage) return ::operator new(bytes);
    if (bytes > SIZE_MAX - 2 * HugePage) throw std::bad_alloc();
    const size_t size = RoundUp(bytes, SmallPage);
    // One huge page more than needed, then what lies before and after the aligned part goes.
    void* mapped =
        mmap(nullptr, size + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    char* const begin = static_cast<char*>(mapped);
    char* const aligned =
        reinterpret_cast<char*>(RoundUp(reinterpret_cast<uintptr_t>(begin), HugePage));
    char* const end = begin + size + HugePage;
    if (aligned > begin) munmap(begin, size_t(aligned - begin));
    if (end > aligned + size) munmap(aligned + size, size_t(end - (aligned + size)));
#if defined(MADV_HUGEPAGE)
    madvise(aligned, size, MADV_HUGEPAGE);
#endif
    return aligned;
}

void FreeHugePageArray(void* p, size_t bytes) noexcept {
    if (!p) return;
    if (bytes < HugePage)
        ::operator delete(p);
    else
        munmap(p, RoundUp(bytes, SmallPage));
}

#endif

void* THugePageResource::do_allocate(size_t bytes, size_t alignment) {
    // Arrays of a huge page and more begin on a huge-page boundary; operator new gives
    // smaller ones the alignment of any type.
    if (alignment > alignof(std::max_align_t)) throw std::bad_alloc();
    return AllocateHugePageArray(bytes);
}

void THugePageResource::do_deallocate(void* p, size_t bytes, size_t) {
    FreeHugePageArray(p, bytes);
}
