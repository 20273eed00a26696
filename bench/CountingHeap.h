#pragma once

#include <cstdint>

// The replaceable operator new and delete of the benchmark programs that link
// CountingHeap.cpp count the heap bytes in use and their peak.

/// Heap bytes in use now.
int64_t HeapBytesInUse();
/// Starts a new peak at the bytes in use now.
void ResetHeapPeak();
/// The most heap bytes that were in use since the last ResetHeapPeak.
int64_t HeapPeakBytes();
