#include "data/InTextfile.h"

#include "data/Tokenizer.h"

#include <algorithm>
#include <cstring>

namespace {

// The buffer starts small and doubles up to ChunkSize, so that reading a small file costs no
// large allocation.
constexpr size_t FirstChunkSize = 1 << 12;
constexpr size_t ChunkSize = 2 << 20; // a huge page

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
    const size_t size = !Buffer ? FirstChunkSize
                                : std::min(2 * Buffer->size(), std::max(Buffer->size(), ChunkSize));
    // A buffer that someone holds keeps its lines: the file goes on in another one.
    if (!Buffer || Buffer.use_count() > 1 || Buffer->size() != size) {
        if (Buffer && Buffer.use_count() > 1) Spares.push_back(std::move(Buffer));
        Buffer.reset();
        for (auto& spare : Spares)
            if (spare.use_count() == 1 && spare->size() == size) {
                Buffer = std::move(spare);
                spare = std::move(Spares.back());
                Spares.pop_back();
                break;
            }
        if (!Buffer) Buffer = std::make_shared<TTextReadBuffer>(size);
    }
    BufferStart += int64_t(BufferLen);
    BufferPos = 0;
    NextNul = NulUnknown;
    const ptrdiff_t got = Input.Read(Buffer->data(), Buffer->size());
    BufferLen = got > 0 ? size_t(got) : 0;
    if (got < 0) Failed = true;
    return BufferLen > 0;
}

const std::string& TInTextfile::ReadLine() {
    LineInBuffer = false;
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
        const char* begin = Buffer->data() + BufferPos;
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
    KeepLine();
    return ScanWord(Col, Line);
}

std::string_view TInTextfile::NextItemView() {
    KeepLine();
    return ScanItem(Col, Line);
}

void TInTextfile::SkipBlanksAndComments() {
    KeepLine();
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
    KeepLine();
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

std::string_view TInTextfile::NextLineInPlace() {
    if (BufferPos < BufferLen) {
        const char* data = Buffer->data();
        const char* begin = data + BufferPos;
        if (const void* lf = std::memchr(begin, '\n', BufferLen - BufferPos)) {
            const size_t n = size_t(static_cast<const char*>(lf) - begin);
            // A NUL ends the line's text, as in ReadLine; the buffer is searched for NULs
            // once, not each line.
            if (NextNul == NulUnknown || NextNul < BufferPos) {
                const void* nul = std::memchr(begin, '\0', BufferLen - BufferPos);
                NextNul = nul ? size_t(static_cast<const char*>(nul) - data) : BufferLen;
            }
            const size_t text = std::min(n, NextNul - BufferPos);
            PosBefore = Offset();
            BufferPos += n + 1;
            Col = 1;
            ++LineNo;
            PosAfter = Offset();
            BufferLine = std::string_view(begin, text);
            LineInBuffer = true;
            return BufferLine;
        }
    }
    // A line that runs past the buffer, or the end of the file.
    return ReadLine();
}

std::string_view TInTextfile::NextLineItemInPlace(std::string_view& line) {
    // ReadLine, SkipBlanksAndComments and NextItemView on the line in place.
    for (;;) {
        line = NextLineInPlace();
        int col = 1;
        SkipSeparators(col, line);
        if (size_t(col) <= line.size() && line[size_t(col) - 1] != ';') {
            Col = col;
            return ScanItem(Col, line);
        }
        // Only ReadLine meets the end of the file, so Line holds the last line.
        if (Eof()) {
            Col = int32_t(line.size()) + 1;
            return {};
        }
    }
}

void TInTextfile::SkipPast(char c) {
    KeepLine();
    size_t from = Col < 1 ? 0 : size_t(Col) - 1;
    size_t hit = from < Line.size() ? Line.find(c, from) : std::string::npos;
    Col = hit == std::string::npos ? int32_t(Line.size()) + 2 : int32_t(hit) + 2;
}
