#include "data/SymbolList.h"

TSymbolList::TSymbolList(std::vector<std::string> symbols) : Symbols(std::move(symbols)) {
    Members.reserve(Symbols.size());
    for (const std::string& symbol : Symbols)
        Members.insert(symbol);
}

TSymbolList& TSymbolList::operator=(const TSymbolList& other) {
    if (this != &other) *this = TSymbolList(other.Symbols);
    return *this;
}

void TSymbolList::clear() {
    Members.clear();
    Symbols.clear();
}
