#pragma once

#include <cstddef>
#include <cstdint>

/// The CRC-32C (Castagnoli) checksum of n bytes, continued from the checksum `crc` of the
/// bytes before them (0 for none): Crc32c(Crc32c(0, a), b) is the checksum of a followed by
/// b. Crc32c(0, "123456789", 9) is 0xE3069283. It finds every change of up to four
/// neighbouring bytes. Uses the processor's CRC instruction where there is one.
uint32_t Crc32c(uint32_t crc, const void* data, size_t n);
