#pragma once

#include <cstddef>

/// While it exists, the memory allocated with operator new in this process may total at
/// most `bytes` beyond what was allocated when it was made: an allocation past that raises
/// std::bad_alloc, as on a machine with that little memory left. Shows that a reader refuses
/// a count before allocating for it, instead of trying. One at a time.
class TMemoryCeiling {
public:
    explicit TMemoryCeiling(size_t bytes);
    ~TMemoryCeiling();
    TMemoryCeiling(const TMemoryCeiling&) = delete;
    TMemoryCeiling& operator=(const TMemoryCeiling&) = delete;
};
