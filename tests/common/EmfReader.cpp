/*
 * Parses the whole byte string once, in the constructor, into record views holding type, size and
 * offset. It stops at the first malformed record, keeping the records before it and a message in
 * Problem. The readers decode little-endian values at absolute offsets through at(), so an offset
 * past the end throws std::out_of_range.
 */
#include "common/EmfReader.h"

TEmfReader::TEmfReader(std::string bytes) : Data(std::move(bytes)) {
    size_t pos = 0;
    while (pos < Data.size()) {
        if (Data.size() - pos < 8) {
            Problem = "truncated record at " + std::to_string(pos);
            return;
        }
        TEmfRecordView r{U32(pos), U32(pos + 4), pos};
        // 8 bytes, type plus size, is the smallest record. Comparing against Data.size() - pos
        // avoids the overflow that pos + r.Size could cause.
        if (r.Size < 8 || r.Size % 4 != 0 || r.Size > Data.size() - pos) {
            Problem = "bad size " + std::to_string(r.Size) + " at " + std::to_string(pos);
            return;
        }
        List.push_back(r);
        pos += r.Size;
        if (r.Type == emr::Eof && pos != Data.size()) {
            Problem = "bytes after EOF";
            return;
        }
    }
}

uint32_t TEmfReader::U32(size_t offset) const {
    uint32_t v = 0;
    // Bytes 01 02 03 04 give 0x04030201.
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | uint8_t(Data.at(offset + size_t(i)));
    return v;
}

uint16_t TEmfReader::U16(size_t offset) const {
    return uint16_t(uint8_t(Data.at(offset)) | (uint8_t(Data.at(offset + 1)) << 8));
}

std::string TEmfReader::Utf16(size_t offset, size_t chars) const {
    std::string text;
    for (size_t i = 0; i < chars; ++i) {
        uint16_t c = U16(offset + 2 * i);
        text.push_back(c <= 0xFF ? char(c) : '?');
    }
    return text;
}

std::u16string TEmfReader::Utf16Units(size_t offset, size_t chars) const {
    std::u16string text;
    for (size_t i = 0; i < chars; ++i)
        text.push_back(char16_t(U16(offset + 2 * i)));
    return text;
}

std::vector<TEmfRecordView> TEmfReader::OfType(uint32_t type) const {
    std::vector<TEmfRecordView> found;
    for (const TEmfRecordView& r : List)
        if (r.Type == type) found.push_back(r);
    return found;
}

std::vector<uint32_t> TEmfReader::Types() const {
    std::vector<uint32_t> types;
    for (const TEmfRecordView& r : List)
        types.push_back(r.Type);
    return types;
}
