#pragma once

#include <cstdint>

/// The machine's physical memory in bytes; 0 when it cannot be found out.
uint64_t PhysicalMemoryBytes();
