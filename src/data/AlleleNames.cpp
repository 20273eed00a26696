#include "data/AlleleNames.h"

#include "data/DataStore.h"
#include "data/ReservedWords.h"
#include "platform/Text.h"

#include <algorithm>

void TAlleleNameIndex::Build(const std::vector<std::string>& names) {
    Names = &names;
    std::fill(std::begin(First), std::end(First), int16_t(-1));
    Next.assign(names.size(), -1);
    // Backwards, so that each chain runs in index order.
    for (size_t k = names.size(); k-- > 0;) {
        if (names[k].empty()) continue;
        const size_t slot = Slot(names[k]);
        Next[k] = First[slot];
        First[slot] = int16_t(k);
    }
}

int AlleleIndex(std::string_view text, std::string& error, int group, int locus, bool mustExist,
                bool nullHomozAllowed) {
    std::vector<std::string>& names = LinkGrp[size_t(group)]->Loci[size_t(locus)]->AlleleNames;
    // No allele name is a reserved word (both ways of adding names refuse them), so a name
    // found here is the answer whatever the order of the tests that follow; looking it up
    // first spares the reserved-word tests on the common path.
    const int found = FindAlleleName(text, names);
    if (found >= 0) {
        error.clear();
        return found;
    }
    return UnnamedAlleleIndex(text, error, names, mustExist, nullHomozAllowed);
}

int UnnamedAlleleIndex(std::string_view text, std::string& error, std::vector<std::string>& names,
                       bool mustExist, bool nullHomozAllowed) {
    error.clear();
    if (IsUnknownSymbol(text)) return UnknownAlleleCode;
    if (text == NullHomozSymbol) {
        if (nullHomozAllowed) return NullHomozAlleleCode;
        error = Excerpt(text) + " is not an allowed allele name";
        return UnknownAlleleCode;
    }
    if (text == ConfirmedNullSymbol) return ConfirmedNullAlleleCode;
    if (IsReservedWord(text)) {
        error = Excerpt(text) + " is not an allowed allele name";
        return UnknownAlleleCode;
    }
    if (mustExist) {
        error = Excerpt(text) + " does not occur in ALLELENAMES";
        return UnknownAlleleCode;
    }
    names.emplace_back(text);
    return int(names.size()) - 1;
}
