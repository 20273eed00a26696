/*
 * Reads and writes text as lists of lines. Loading pulls a whole stream into one string and splits
 * it at LF. Saving writes line by line through TLineSink. A file save hands SaveStringList to
 * WriteFileAtomically as its writer.
 */
#include "platform/StringList.h"

#include "platform/AtomicFile.h"
#include "platform/Exception.h"
#include "platform/LineSink.h"

#include <fstream>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>

TStringList SplitLines(std::string_view text) {
    TStringList lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t lf = text.find('\n', pos);
        size_t end = (lf == std::string_view::npos) ? text.size() : lf;
        size_t lineEnd = end;
        // The CR is dropped only before an LF: "a\r\nb" gives "a" and "b", but a last line "c\r"
        // without LF keeps its CR.
        if (lf != std::string_view::npos && lineEnd > pos && text[lineEnd - 1] == '\r') --lineEnd;
        lines.emplace_back(text.substr(pos, lineEnd - pos));
        if (lf == std::string_view::npos) break;
        pos = lf + 1;
    }
    return lines;
}

TStringList LoadStringList(std::istream& in) {
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return SplitLines(text);
}

TStringList LoadStringListFromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw EFileError("Cannot open file " + path);
    TStringList lines = LoadStringList(in);
    // Only bad() counts as a read error here, since reaching the end of the file is the normal
    // finish.
    if (in.bad()) throw EFileError("Cannot read file " + path);
    return lines;
}

bool SaveStringList(std::ostream& out, const TStringList& lines) {
    TLineSink sink(out);
    for (const std::string& line : lines) {
        sink.Line(line);
        // Stops at the first failed write and leaves the remaining lines unwritten.
        if (!sink.Good()) return false;
    }
    out.flush();
    return bool(out);
}

void SaveStringListToFile(const std::string& path, const TStringList& lines) {
    WriteFileAtomically(path, [&](std::ostream& out) { return SaveStringList(out, lines); });
}

std::string JoinLines(const TStringList& lines) {
    std::ostringstream out;
    SaveStringList(out, lines);
    return out.str();
}
