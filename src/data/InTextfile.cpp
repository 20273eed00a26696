#include "data/InTextfile.h"

#include "data/Tokenizer.h"

#include <algorithm>
#include <cstring>

namespace {

// The buffer starts small and doubles up to ChunkSize, so that reading a small file costs no
// large allocation.
constexpr size_t FirstChunkSize = 1 << 12;
constexpr size_t ChunkSize = 1 << 20;

// The offset of the first NUL among the n bytes at p, or n. Eight bytes at a time: this
// runs over every line of a data file.
size_t NulOffset(const char* p, size_t n) {
    constexpr uint64_t Ones = 0x0101010101010101ull, Highs = 0x8080808080808080ull;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t v;
        std::memcpy(&v, p + i, 8);
        if ((v - Ones) & ~v & Highs) break; // a zero byte among these eight
    }
    for (; i < n; ++i)
        if (p[i] == '\0') return i;
    return n;
}

} // namespace

TInTextfile::TInTextfile(const std::string& fileName, bool& failed)
    : FileName(fileName), Input(fileName) {
    Failed = !Input.IsOpen();
    failed = Failed;
}

TInTextfile::~TInTextfile() {
    Line.clear();
}

bool TInTextfile::Fill() {
    if (Failed) return false;
    if (Buffer.size() < ChunkSize)
        Buffer.resize(Buffer.empty() ? FirstChunkSize : std::min(2 * Buffer.size(), ChunkSize));
    BufferStart += int64_t(BufferLen);
    BufferPos = 0;
    const ptrdiff_t got = Input.Read(Buffer.data(), Buffer.size());
    BufferLen = got > 0 ? size_t(got) : 0;
    if (got < 0) Failed = true;
    return BufferLen > 0;
}

const std::string& TInTextfile::ReadLine() {
    PosBefore = Offset();
    Line.clear();
    // A NUL ends the line's text; the rest up to the line feed is dropped.
    bool ended = false;
    auto take = [&](const char* begin, size_t n) {
        if (ended) return;
        const size_t text = NulOffset(begin, n);
        Line.append(begin, text);
        ended = text < n;
    };
    for (;;) {
        if (BufferPos >= BufferLen && !Fill()) {
            AtEnd = true;
            break;
        }
        const char* begin = Buffer.data() + BufferPos;
        size_t avail = BufferLen - BufferPos;
        const void* lf = std::memchr(begin, '\n', avail);
        if (lf) {
            size_t n = size_t(static_cast<const char*>(lf) - begin);
            take(begin, n);
            BufferPos += n + 1;
            break;
        }
        take(begin, avail);
        BufferPos = BufferLen;
    }
    Col = 1;
    ++LineNo;
    PosAfter = Offset();
    return Line;
}

std::string_view TInTextfile::NextWordView() {
    return ScanWord(Col, Line);
}

std::string_view TInTextfile::NextItemView() {
    return ScanItem(Col, Line);
}

void TInTextfile::SkipBlanksAndComments() {
    for (;;) {
        SkipSeparators(Col, Line);
        if (size_t(Col) <= Line.size() && Line[size_t(Col) - 1] != ';') return;
        if (Eof()) {
            Col = int32_t(Line.size()) + 1;
            return;
        }
        ReadLine();
    }
}

std::string_view TInTextfile::LineStartWord() {
    Col = 1;
    SkipBlanksAndComments();
    return NextWordView();
}

std::vector<std::string> TInTextfile::NextWordsToComment() {
    std::vector<std::string> words;
    for (;;) {
        const std::string_view w = NextWordView();
        if (w.empty() || w[0] == ';') return words;
        words.emplace_back(w);
    }
}

std::string_view TInTextfile::NextLineWord() {
    ReadLine();
    SkipBlanksAndComments();
    return NextWordView();
}

std::string_view TInTextfile::NextLineItem() {
    ReadLine();
    SkipBlanksAndComments();
    return NextItemView();
}

void TInTextfile::SkipPast(char c) {
    size_t from = Col < 1 ? 0 : size_t(Col) - 1;
    size_t hit = from < Line.size() ? Line.find(c, from) : std::string::npos;
    Col = hit == std::string::npos ? int32_t(Line.size()) + 2 : int32_t(hit) + 2;
}
