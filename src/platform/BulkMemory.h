#pragma once

#include <cstddef>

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
