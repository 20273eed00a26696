#include "data/AlleleNames.h"

#include "data/DataStore.h"
#include "data/ReservedWords.h"

int FindAlleleName(std::string_view name, const std::vector<std::string>& names) {
    for (size_t k = 0; k < names.size(); ++k)
        if (names[k] == name) return int(k);
    return -1;
}

int AlleleIndex(std::string_view text, std::string& error, int group, int locus, bool mustExist,
                bool nullHomozAllowed) {
    error.clear();
    std::vector<std::string>& names = LinkGrp[size_t(group)]->Loci[size_t(locus)]->AlleleNames;
    // No allele name is a reserved word (both ways of adding names refuse them), so a name
    // found here is the answer whatever the order of the tests below; looking it up first
    // spares the reserved-word tests on the common path.
    int found = FindAlleleName(text, names);
    if (found >= 0) return found;
    if (IsUnknownSymbol(text)) return UnknownAlleleCode;
    if (text == NullHomozSymbol) {
        if (nullHomozAllowed) return NullHomozAlleleCode;
        error = std::string(text) + " is not an allowed allele name";
        return UnknownAlleleCode;
    }
    if (text == ConfirmedNullSymbol) return ConfirmedNullAlleleCode;
    if (IsReservedWord(text)) {
        error = std::string(text) + " is not an allowed allele name";
        return UnknownAlleleCode;
    }
    if (mustExist) {
        error = std::string(text) + " does not occur in ALLELENAMES";
        return UnknownAlleleCode;
    }
    names.emplace_back(text);
    return int(names.size()) - 1;
}
