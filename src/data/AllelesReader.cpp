#include "data/AllelesReader.h"

#include "data/AlleleNames.h"
#include "data/DataFileRead.h"
#include "data/DataStore.h"
#include "data/ReadProgress.h"
#include "data/ReservedWords.h"
#include "data/Tokenizer.h"
#include "platform/Exception.h"
#include "platform/Host.h"
#include "platform/NumberText.h"
#include "platform/Text.h"

namespace {

constexpr int32_t MaxColorCode = 254;

std::string LocusPlace(const TLocus& locus) {
    return "locus " + locus.Name + " in linkage group " + LinkGrp[size_t(locus.GroupIndex)]->Name;
}

// The start of the messages about one individual's observation line.
std::string LinePlace(const char* what, const TLocus& locus, int indiv) {
    return std::string(what) + " of individual " + IntToStr(indiv) + ": " +
           Indiv[size_t(indiv)].Name + " in " + LocusPlace(locus) + ":\n";
}

Exception BlockError(const TLocus& locus, const std::string& text) {
    return Exception("Error reading ALLELES of " + LocusPlace(locus) + ":\n" + text);
}

// Number of items from `col` to the end of the line or a ";" comment, counted up to `limit`.
int64_t CountItems(int col, std::string_view line, int64_t limit) {
    int64_t count = 0;
    std::string_view item;
    while (count < limit && ScanListItem(col, line, item)) ++count;
    return count;
}

} // namespace

void ReadAlleles(TDataFileRead& read, int g, int i) {
    TInTextfile& f = *read.File;
    const TLocus& locus = *LinkGrp[size_t(g)]->Loci[size_t(i)];
    if (!UpperEquals(f.LineStartWord(), "ALLELES") || f.NextWordView() != locus.Name)
        throw Exception("Looking for 'ALLELES " + locus.Name + "'\nbut found: '" + f.Line + "'");
    if (ColorCodeCount == 0) ColorCodeCount = 1;
    THost* host = WindowHost();
    if (host) {
        host->SetProgressPosition(0);
        host->SetProgressBarVisible(true);
    }
    read.BeginBlock(size_t(IndivCount()));
    for (;;) {
        const std::string_view name = f.NextLineItem();
        if (name.empty() || IsReservedWord(name)) break;
        const int k = IndivIndexByName(name);
        if (k < 0) throw BlockError(locus, "individual name " + std::string(name) + " unknown");
        if (!read.MarkSeen(k))
            throw BlockError(locus, "individual " + std::string(name) + " occurs more than once");
        if (host) {
            host->StepProgress();
            host->ProcessMessages();
            StopTest();
        }
        ReadAllelesLine(f.Col, f.Line, g, i, k);
    }
    f.Col = 1;
}

void ReadAllelesLine(int col, std::string_view line, int g, int i, int k) {
    TLocus& locus = *LinkGrp[size_t(g)]->Loci[size_t(i)];
    const int64_t count = CountItems(col, line, 2 * int64_t(Ploidy) + 1);
    if (count != Ploidy && count != 2 * int64_t(Ploidy))
        throw Exception(LinePlace("Error reading ALLELES", locus, k) + "incorrect number of data");
    const bool withColors = count != Ploidy;
    std::string error;
    int pos = col;
    for (int h = 0; h < Ploidy; ++h) {
        const int code = AlleleIndex(ScanItem(pos, line), error, g, i, true, true);
        if (!error.empty())
            throw Exception(LinePlace("Error reading allele observations", locus, k) + error);
        locus.SetAllele(k, h, uint8_t(code)); // the special codes -1..-3 become 255..253
        if (!withColors) continue;
        const std::string_view text = ScanWord(pos, line);
        int32_t color;
        if (!TryStrToInt(text, color) || color < 0 || color > MaxColorCode)
            throw Exception(LinePlace("Error reading allele observations", locus, k) + "'" +
                            std::string(text) + "' is not a valid color code");
        locus.SetColorCode(k, h, uint8_t(color));
        if (color >= ColorCodeCount) ColorCodeCount = uint8_t(color + 1);
    }
}
