#pragma once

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
int FindAlleleName(std::string_view name, const std::vector<std::string>& names);

/// The code of the allele text `text` at locus `locus` of group `group`. `error` is empty
/// on success; otherwise it holds the reason and the code is -1. In this order: an unknown
/// symbol gives -1; the NULLHOMOZ symbol gives -2 when `nullHomozAllowed`, else the error
/// text + " is not an allowed allele name"; the CONFIRMEDNULL symbol gives -3; any other
/// reserved word is not allowed either; a name of the locus gives its index. Any other text
/// is the error text + " does not occur in ALLELENAMES" when `mustExist`, else it is
/// appended to the locus's names and its new index is the code.
int AlleleIndex(std::string_view text, std::string& error, int group, int locus, bool mustExist,
                bool nullHomozAllowed);
