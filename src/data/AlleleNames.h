#pragma once

#include "platform/Text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The allele-name table of a locus and the codes of allele texts. Codes taken modulo 256
// are the allele bytes of TLocus: -1 unknown (255), -2 null homozygote (254), -3 confirmed
// null (253), 0..127 an index into the locus's AlleleNames.

constexpr int UnknownAlleleCode = -1;
constexpr int NullHomozAlleleCode = -2;
constexpr int ConfirmedNullAlleleCode = -3;

/// Index of the name in `names` that equals `name` (case-sensitive), -1 when there is none.
/// Inline: it runs for every allele of every ALLELES line.
inline int FindAlleleName(std::string_view name, const std::vector<std::string>& names) {
    for (size_t k = 0; k < names.size(); ++k)
        if (SameBytes(names[k], name)) return int(k);
    return -1;
}

/// The allele names of a locus for the lines of one ALLELES block, during which they do
/// not change: finds a name with about one comparison instead of one per name.
class TAlleleNameIndex {
public:
    /// Indexes `names`, which must outlive the index and stay unchanged while it is used.
    void Build(const std::vector<std::string>& names);
    /// As FindAlleleName on the indexed names.
    int Find(std::string_view name) const {
        if (name.empty()) return -1;
        for (int k = First[Slot(name)]; k >= 0; k = Next[size_t(k)])
            if (SameBytes((*Names)[size_t(k)], name)) return k;
        return -1;
    }

private:
    static size_t Slot(std::string_view name) {
        return (name.size() * 131 + size_t(uint8_t(name.front())) * 31 + uint8_t(name.back())) &
               255;
    }
    const std::vector<std::string>* Names = nullptr;
    // The first name of each slot and the next one of each name's slot, -1 ending a chain.
    int16_t First[256];
    std::vector<int16_t> Next;
};

/// The code of the allele text `text` at locus `locus` of group `group`. `error` is empty
/// on success; otherwise it holds the reason and the code is -1. In this order: an unknown
/// symbol gives -1; the NULLHOMOZ symbol gives -2 when `nullHomozAllowed`, else the error
/// text + " is not an allowed allele name"; the CONFIRMEDNULL symbol gives -3; any other
/// reserved word is not allowed either; a name of the locus gives its index. Any other text
/// is the error text + " does not occur in ALLELENAMES" when `mustExist`, else it is
/// appended to the locus's names and its new index is the code.
int AlleleIndex(std::string_view text, std::string& error, int group, int locus, bool mustExist,
                bool nullHomozAllowed);

/// As AlleleIndex for a text already known not to be one of `names`, the locus's allele
/// names: the symbols, the reserved words, and the new name appended to `names`.
int UnnamedAlleleIndex(std::string_view text, std::string& error, std::vector<std::string>& names,
                       bool mustExist, bool nullHomozAllowed);
