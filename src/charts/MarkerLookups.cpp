/*
 * Reads marker alleles, colour codes, IBD probabilities and allele texts with every index checked
 * against the real array sizes. The locus's or position's own Offset locates the entry, and any
 * miss falls back to the unknown allele, zero, an empty span or the missing-value text.
 */
#include "charts/MarkerLookups.h"

#include "data/DataStore.h"

#include <algorithm>

uint8_t AlleleCodeAt(const TLocus& locus, int g, int h) {
    // Negative indices and h beyond RowLength return before Offset is called; the offset found is
    // still checked against the array size.
    if (g < 0 || h < 0 || h >= locus.RowLength) return UnknownAllele;
    const size_t k = locus.Offset(g, h);
    return k < locus.Alleles.size() ? locus.Alleles[k] : UnknownAllele;
}

uint8_t ColorCodeAt(const TLocus& locus, int g, int h) {
    if (g < 0 || h < 0 || h >= locus.RowLength) return 0;
    const size_t k = locus.Offset(g, h);
    return k < locus.ColorCodes.size() ? locus.ColorCodes[k] : 0;
}

std::span<const uint8_t> ProbBytesAt(const TIBDposition& position, int g, int h, int alleles) {
    if (g < 0 || h < 0 || h >= position.PloidyAtCreation || alleles <= 0 ||
        position.AllelesAtCreation <= 0)
        return {};
    const size_t start = position.Offset(g, h, 0);
    if (start >= position.Prob.size()) return {};
    // The span is the smaller of the requested and stored allele counts and the bytes left; for
    // example, 4 requested, 3 stored and 2 left give 2.
    size_t n = size_t(std::min(alleles, position.AllelesAtCreation));
    n = std::min(n, position.Prob.size() - start);
    return {position.Prob.data() + start, n};
}

const std::string& AlleleText(const TLocus& locus, uint8_t code) {
    // Codes below MaxAlleleNames index the names; codes at or above it are the unknown and null
    // symbols.
    if (code < MaxAlleleNames)
        return code < locus.AlleleNames.size() ? locus.AlleleNames[code] : MissingValueText();
    if (code == UnknownAllele) return MissingValueText();
    if (code == NullHomozAllele) return NullHomozSymbol;
    return ConfirmedNullSymbol;
}

const std::string& FounderAlleleText(const TLocus& locus, int a) {
    if (a < 0 || size_t(a) >= locus.FounderAlleles.size()) return MissingValueText();
    const int code = locus.FounderAlleles[size_t(a)];
    // -3 is tested before the name range, because a negative code has no name.
    if (code == -3) return ConfirmedNullSymbol;
    if (code >= 0 && size_t(code) < locus.AlleleNames.size())
        return locus.AlleleNames[size_t(code)];
    return MissingValueText();
}
