/*
 * Implements TBinaryfile, which opens a file stream either for reading or for a truncating write
 * and moves arrays of values between memory and the file. Short and int arrays pass through a
 * stack buffer of at most 4096 values at a time, so the file always holds little-endian bytes.
 * Byte and char arrays go straight to the stream. Each transfer and seek does nothing once the
 * stream has failed, so callers check Good() or Close() after a series of calls rather than after
 * each one.
 */
#include "data/BinaryFile.h"

#include <array>
#include <type_traits>

namespace {

// Values go through a small byte buffer, so that the file holds little-endian bytes
// whatever the byte order of the machine.
constexpr size_t ChunkValues = 4096;

template <typename T>
void WriteLittleEndian(std::fstream& stream, const T* values, size_t n) {
    std::array<char, ChunkValues * sizeof(T)> bytes;
    while (n > 0 && stream) {
        const size_t count = n < ChunkValues ? n : ChunkValues;
        for (size_t k = 0; k < count; ++k) {
            // The cast to the unsigned type makes the right shift bring in zeros; byte b of the
            // file gets bits 8b to 8b+7, so the int16 0x1234 is written as 0x34 and then 0x12.
            auto v = static_cast<std::make_unsigned_t<T>>(values[k]);
            for (size_t b = 0; b < sizeof(T); ++b)
                bytes[k * sizeof(T) + b] = char((v >> (8 * b)) & 0xFF);
        }
        stream.write(bytes.data(), std::streamsize(count * sizeof(T)));
        values += count;
        n -= count;
    }
}

template <typename T>
void ReadLittleEndian(std::fstream& stream, T* values, size_t n) {
    std::array<unsigned char, ChunkValues * sizeof(T)> bytes;
    while (n > 0 && stream) {
        const size_t count = n < ChunkValues ? n : ChunkValues;
        // A short read ends the loop with the stream failed; the values of that incomplete chunk
        // and of any later chunk are left as they were.
        if (!stream.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(count * sizeof(T))))
            return;
        for (size_t k = 0; k < count; ++k) {
            // Rebuilds each value lowest byte first; the cast back to T turns the two's-complement
            // bytes of a negative value back into the negative value.
            std::make_unsigned_t<T> v = 0;
            for (size_t b = 0; b < sizeof(T); ++b)
                v = std::make_unsigned_t<T>(
                    v | (std::make_unsigned_t<T>(bytes[k * sizeof(T) + b]) << (8 * b)));
            values[k] = static_cast<T>(v);
        }
        values += count;
        n -= count;
    }
}

} // namespace

TBinaryfile::TBinaryfile(const std::string& fileName, TBinaryMode mode, bool& failed)
    : FileName(fileName) {
    const auto openMode = mode == TBinaryMode::Read
                              ? std::ios::in | std::ios::binary
                              : std::ios::out | std::ios::binary | std::ios::trunc;
    Stream.open(fileName, openMode);
    // Reports both a file that could not be opened and a stream that opened in a failed state.
    failed = !Stream.is_open() || Stream.fail();
}

void TBinaryfile::ReadBytes(uint8_t* values, size_t n) {
    ReadChars(reinterpret_cast<char*>(values), n);
}

void TBinaryfile::ReadChars(char* values, size_t n) {
    if (n > 0 && Stream) Stream.read(values, std::streamsize(n));
}

void TBinaryfile::ReadShorts(int16_t* values, size_t n) {
    ReadLittleEndian(Stream, values, n);
}

void TBinaryfile::WriteBytes(const uint8_t* values, size_t n) {
    WriteChars(reinterpret_cast<const char*>(values), n);
}

void TBinaryfile::WriteChars(const char* values, size_t n) {
    if (n > 0 && Stream) Stream.write(values, std::streamsize(n));
}

void TBinaryfile::WriteShorts(const int16_t* values, size_t n) {
    WriteLittleEndian(Stream, values, n);
}

void TBinaryfile::WriteInts(const int32_t* values, size_t n) {
    WriteLittleEndian(Stream, values, n);
}

void TBinaryfile::SeekRead(uint64_t offset) {
    if (Stream) Stream.seekg(std::streamoff(offset));
}

void TBinaryfile::SeekWrite(uint64_t offset) {
    if (Stream) Stream.seekp(std::streamoff(offset));
}

bool TBinaryfile::Close() {
    // A stream that never opened reports failure. Otherwise the result is false when an earlier
    // transfer, the flush or the close failed.
    if (!Stream.is_open()) return false;
    bool good = !Stream.fail();
    Stream.flush();
    good = good && !Stream.fail();
    Stream.close();
    return good && !Stream.fail();
}
