#include "data/AllelesReader.h"

#include "data/AlleleNames.h"
#include "data/DataFileRead.h"
#include "data/DataStore.h"
#include "data/ReadProgress.h"
#include "data/Tokenizer.h"
#include "platform/Exception.h"
#include "platform/NumberText.h"
#include "platform/Text.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int32_t MaxColorCode = 254;

std::string LocusPlace(const TLocus& locus) {
    return "locus " + Excerpt(locus.Name) + " in linkage group " +
           Excerpt(LinkGrp[size_t(locus.GroupIndex)]->Name);
}

// The start of the messages about one individual's observation line.
std::string LinePlace(const char* what, const TLocus& locus, int indiv) {
    return std::string(what) + " of individual " + IntToStr(indiv) + ": " +
           Excerpt(Indiv[size_t(indiv)].Name) + " in " + LocusPlace(locus) + ":\n";
}

// An item of a line: its text, and where its token begins (its quote, when quoted). Plain
// members, so that an array of them costs nothing until it is filled.
struct TItem {
    const char* Begin;
    size_t Length;
    const char* Token;
    std::string_view Text() const { return std::string_view(Begin, Length); }
};

Exception BlockError(const TLocus& locus, const std::string& text) {
    return Exception("Error reading ALLELES of " + LocusPlace(locus) + ":\n" + text);
}

// The items from `col` to the end of the line or a ";" comment, at most `limit` of them, by
// the item rule; returns their number. A pointer runs over the line: this is done for every
// observation line.
size_t CollectItems(int col, std::string_view line, size_t limit, TItem* items) {
    const char* const end = line.data() + line.size();
    const char* at = col <= 1                     ? line.data()
                     : size_t(col) <= line.size() ? line.data() + col - 1
                                                  : end;
    size_t count = 0;
    while (count < limit) {
        while (at < end && IsSeparator(*at))
            ++at;
        if (at == end) break;
        const char* token = at;
        std::string_view item;
        if (*at == '"') {
            // To the closing quote, or to the end of the line without one.
            const auto* close =
                static_cast<const char*>(std::memchr(at + 1, '"', size_t(end - at - 1)));
            item = std::string_view(at + 1, size_t((close ? close : end) - at - 1));
            at = close ? close + 1 : end;
        } else {
            while (at < end && !IsSeparator(*at))
                ++at;
            item = std::string_view(token, size_t(at - token));
        }
        if (item.empty() || item[0] == ';') break;
        items[count++] = {item.data(), item.size(), token};
    }
    return count;
}

// A colour code: a single digit is its value, anything else goes through the conversion.
bool TryColorCode(std::string_view text, int32_t& value) {
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') {
        value = text[0] - '0';
        return true;
    }
    return TryStrToInt(text, value);
}

// The colour code of an item: colour codes are read by the word rule, so a quoted item
// stands for the word that begins with its quote.
std::string_view ColorWord(std::string_view line, const TItem& item) {
    if (*item.Token != '"') return item.Text();
    const char* const end = line.data() + line.size();
    const char* at = item.Token;
    while (at < end && !IsSeparator(*at))
        ++at;
    return std::string_view(item.Token, size_t(at - item.Token));
}

} // namespace

void ReadAlleles(TDataFileRead& read, int g, int i) {
    TInTextfile& f = *read.File;
    const TLocus& locus = *LinkGrp[size_t(g)]->Loci[size_t(i)];
    if (!UpperEquals(f.LineStartWord(), "ALLELES") || f.NextWordView() != locus.Name)
        throw Exception("Looking for 'ALLELES " + Excerpt(locus.Name) + "'\nbut found: '" +
                        Excerpt(f.Line) + "'");
    if (ColorCodeCount == 0) ColorCodeCount = 1;
    read.Progress.ShowBlock();
    read.BlockIndividuals.Begin();
    // ALLELES lines name only known alleles: the locus's names stay as they are.
    read.MarkerLines.BeginAlleles(g, i);
    for (;;) {
        std::string_view line;
        const std::string_view name = f.NextLineItemInPlace(line);
        int k;
        if (!read.BlockIndividuals.LineIndividual(name, k)) break;
        if (k < 0) throw BlockError(locus, "individual name " + Excerpt(name) + " unknown");
        if (!read.BlockIndividuals.MarkSeen(k))
            throw BlockError(locus, "individual " + Excerpt(name) + " occurs more than once");
        read.Progress.Step();
        read.MarkerLines.Add(f.Col, line, k, f);
    }
    f.KeepLine();
    f.Col = 1;
}

void ReadAllelesLine(int col, std::string_view line, int g, int i, int k,
                     const TAlleleNameIndex* index, uint8_t& colorCodeCount) {
    TLocus& locus = *LinkGrp[size_t(g)]->Loci[size_t(i)];
    // One pass over the line: the items, counted up to one more than the most allowed;
    // on the stack (left uninitialised) for the usual ploidies.
    constexpr size_t StackItems = 17;
    // No line holds more items than half its length, rounded up: the count is exact below
    // that, whatever Ploidy claims, so nothing beyond the line is allocated.
    const size_t limit = std::min(2 * size_t(Ploidy) + 1, line.size() / 2 + 2);
    TItem stackItems[StackItems];
    std::vector<TItem> heapItems(limit > StackItems ? limit : 0);
    TItem* items = limit > StackItems ? heapItems.data() : stackItems;
    const size_t count = CollectItems(col, line, limit, items);
    if (count != size_t(Ploidy) && count != 2 * size_t(Ploidy))
        throw Exception(LinePlace("Error reading ALLELES", locus, k) + "incorrect number of data");
    const size_t step = count / size_t(Ploidy); // 2 with colour codes
    const std::vector<std::string>& names = locus.AlleleNames;
    uint8_t* alleles = locus.AlleleRow(k);
    uint8_t* colors = locus.ColorRow(k);
    std::string error;
    for (int h = 0; h < Ploidy; ++h) {
        const std::string_view text = items[size_t(h) * step].Text();
        // A name of the locus is its code; only other texts need the symbol tests.
        int code = index ? index->Find(text) : FindAlleleName(text, names);
        if (code < 0) {
            // Refused when it is no symbol: with mustExist nothing is added to the names.
            code = UnnamedAlleleIndex(text, error, locus.AlleleNames, true, true);
            if (!error.empty())
                throw Exception(LinePlace("Error reading allele observations", locus, k) + error);
        }
        alleles[h] = uint8_t(code); // the special codes -1..-3 become 255..253
        if (step == 1) continue;
        const size_t c = size_t(h) * step + 1;
        const std::string_view colorText = ColorWord(line, items[c]);
        int32_t color;
        if (!TryColorCode(colorText, color) || color < 0 || color > MaxColorCode)
            throw Exception(LinePlace("Error reading allele observations", locus, k) + "'" +
                            Excerpt(colorText) + "' is not a valid color code");
        colors[h] = uint8_t(color);
        if (color >= colorCodeCount) colorCodeCount = uint8_t(color + 1);
    }
}
