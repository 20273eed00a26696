#pragma once

#include <cstddef>
#include <memory_resource>
#include <new>
#include <vector>

/// Memory for the large arrays of a data set (its marker bytes, hundreds of megabytes in
/// thousands of arrays). The arrays are handed out from big blocks that the system is asked to
/// back with huge pages, so that touching them for the first time costs a few page faults per
/// block instead of one for every 4 KB. A block goes back once every array in it has been
/// freed. Blocks come from operator new, so whatever limits that limits them too; with the
/// address sanitizer each array is its own operator new, so that it checks every array's
/// bounds. Thread-safe.
///
/// Returns uninitialised memory for `bytes` bytes, aligned for any type (in blocks, to 64);
/// raises std::bad_alloc.
/// Zero bytes give null.
void* AllocateBulk(size_t bytes);
/// Gives back the memory of an AllocateBulk(bytes); null does nothing.
void FreeBulk(void* p, size_t bytes) noexcept;

/// A buffer of its own of `size` bytes (uninitialised), for large buffers that live and go
/// on their own: from the size of a huge page (2 MB) on, its memory is asked to be backed
/// with huge pages like the blocks above; it goes back with the buffer. Raises
/// std::bad_alloc.
class THugePageBuffer {
public:
    explicit THugePageBuffer(size_t size);
    ~THugePageBuffer();
    THugePageBuffer(const THugePageBuffer&) = delete;
    THugePageBuffer& operator=(const THugePageBuffer&) = delete;

    char* data() { return Bytes; }
    const char* data() const { return Bytes; }
    size_t size() const { return Size; }

private:
    void* Memory;
    char* Bytes;
    size_t Size;
};

/// Memory for one large array of its own that is read at random places (millions of
/// individuals, hash tables): from the size of a huge page (2 MB) on, it is mapped from the
/// system on its own, on a huge-page boundary, and asked to be backed with huge pages like
/// the blocks above, so that a read at a random place seldom misses the processor's cache
/// of page addresses; it goes back to the system when freed. Such arrays are not counted by
/// a replacement of operator new; smaller ones come from operator new. Raises
/// std::bad_alloc.
void* AllocateHugePageArray(size_t bytes);
/// Gives back the memory of an AllocateHugePageArray(bytes).
void FreeHugePageArray(void* p, size_t bytes) noexcept;

/// A standard allocator over AllocateHugePageArray.
template <typename T>
struct THugePageAllocator {
    using value_type = T;
    THugePageAllocator() = default;
    template <typename U>
    THugePageAllocator(const THugePageAllocator<U>&) {}
    T* allocate(size_t n) {
        if (n > SIZE_MAX / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(AllocateHugePageArray(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept { FreeHugePageArray(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const THugePageAllocator<U>&) const {
        return true;
    }
};

/// A vector of millions of elements, on huge pages.
template <typename T>
using THugeVector = std::vector<T, THugePageAllocator<T>>;

/// A memory resource over AllocateHugePageArray, as the upstream of a monotonic buffer
/// resource that keeps millions of small texts.
class THugePageResource : public std::pmr::memory_resource {
private:
    void* do_allocate(size_t bytes, size_t alignment) override;
    void do_deallocate(void* p, size_t bytes, size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }
};
