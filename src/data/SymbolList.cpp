/*
 * Builds the list's lookup state, a hash set of views into the owned strings plus a 256-bit filter
 * of first bytes, and rebuilds it on copy so the views point into this list's own strings.
 */
#include "data/SymbolList.h"

#include <algorithm>
#include <iterator>

TSymbolList::TSymbolList(std::vector<std::string> symbols) : Symbols(std::move(symbols)) {
    Members.reserve(Symbols.size());
    for (const std::string& symbol : Symbols) {
        Members.insert(symbol);
        if (symbol.empty())
            HasEmpty = true;
        else
            FirstBytes[uint8_t(symbol[0]) / 64] |= uint64_t(1) << (uint8_t(symbol[0]) % 64);
    }
}

TSymbolList& TSymbolList::operator=(const TSymbolList& other) {
    // Members is rebuilt, not copied: copied views would still point into the other list's
    // strings.
    if (this != &other) *this = TSymbolList(other.Symbols);
    return *this;
}

void TSymbolList::clear() {
    Members.clear();
    std::fill(std::begin(FirstBytes), std::end(FirstBytes), 0);
    HasEmpty = false;
    Symbols.clear();
}
