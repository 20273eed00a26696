#pragma once

#include "platform/Files.h"

#include <cstddef>
#include <string>

/// A regular file opened for reading. Anything else at the path, a FIFO, a pipe, a
/// terminal, a device such as /dev/zero or a directory, is refused at once, without waiting
/// for a writer or reading endlessly: only a regular file has a size and an end.
class TInputFile {
public:
    /// Opens the file; IsOpen() tells whether that worked.
    explicit TInputFile(const std::string& path);
    ~TInputFile();
    TInputFile(const TInputFile&) = delete;
    TInputFile& operator=(const TInputFile&) = delete;

    bool IsOpen() const { return Descriptor >= 0; }
    /// The size and modification time of the open file, taken when it was opened.
    const TFileIdentity& Identity() const { return OpenedIdentity; }
    /// Reads up to n bytes into `buffer`: the number read, 0 at the end of the file, -1 when
    /// the file cannot be read (or is not open).
    ptrdiff_t Read(char* buffer, size_t n);

private:
    int Descriptor = -1;
    TFileIdentity OpenedIdentity;
};
