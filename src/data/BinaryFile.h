#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

/// How a TBinaryfile opens its file.
enum class TBinaryMode {
    Read,  ///< reading an existing file
    Write, ///< writing: creates the file or empties an existing one
};

/// A binary file over a standard file stream. Values are transferred as little-endian bytes,
/// n at a time. No transfer reports an error: once the stream has failed, transfers do
/// nothing, and Good() tells whether everything so far went through.
class TBinaryfile {
public:
    /// Opens `fileName` in `mode`; `failed` tells whether the stream could not be opened.
    TBinaryfile(const std::string& fileName, TBinaryMode mode, bool& failed);
    TBinaryfile(const TBinaryfile&) = delete;
    TBinaryfile& operator=(const TBinaryfile&) = delete;
    /// Closes the stream.
    ~TBinaryfile() = default;

    void ReadBytes(uint8_t* values, size_t n);
    void ReadChars(char* values, size_t n);
    void ReadShorts(int16_t* values, size_t n);
    void WriteBytes(const uint8_t* values, size_t n);
    void WriteChars(const char* values, size_t n);
    void WriteShorts(const int16_t* values, size_t n);
    void WriteInts(const int32_t* values, size_t n);

    /// Moves the read, respectively the write position to the absolute byte offset.
    void SeekRead(uint64_t offset);
    void SeekWrite(uint64_t offset);

    /// True while the stream is open and every transfer and seek so far succeeded; a read
    /// that met the end of the file counts as failed.
    bool Good() const { return !Stream.fail(); }
    /// Flushes and closes the stream; true when it was good up to and including the close.
    bool Close();

    /// The file's name.
    const std::string FileName;

private:
    std::fstream Stream;
};
