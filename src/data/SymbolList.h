#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

/// An ordered list of symbols (the UNKNOWN symbols of a data file) that also answers in
/// constant time whether a text is one of them, however long the list: a header line may
/// name hundreds of thousands of symbols, and every parent, trait value and allele of the
/// file is tested against them. The order is kept (the first symbol is the one written for
/// a missing value), and so are repeated symbols.
class TSymbolList {
public:
    TSymbolList() = default;
    TSymbolList(std::initializer_list<std::string> symbols) : TSymbolList(std::vector(symbols)) {}
    TSymbolList(std::vector<std::string> symbols);
    TSymbolList(const TSymbolList& other) : TSymbolList(other.Symbols) {}
    TSymbolList(TSymbolList&&) = default;
    TSymbolList& operator=(const TSymbolList& other);
    TSymbolList& operator=(TSymbolList&&) = default;

    /// True when the text equals one of the symbols exactly (case-sensitive). A text whose
    /// first byte begins no symbol (most names and values) is answered without hashing.
    bool Contains(std::string_view text) const {
        if (text.empty() ? !HasEmpty
                         : !(FirstBytes[uint8_t(text[0]) / 64] >> (uint8_t(text[0]) % 64) & 1))
            return false;
        return Members.count(text) > 0;
    }

    using const_iterator = std::vector<std::string>::const_iterator;
    using iterator = const_iterator;

    size_t size() const { return Symbols.size(); }
    bool empty() const { return Symbols.empty(); }
    const std::string& front() const { return Symbols.front(); }
    const std::string& operator[](size_t k) const { return Symbols[k]; }
    auto begin() const { return Symbols.begin(); }
    auto end() const { return Symbols.end(); }
    void clear();

    /// The symbols in order.
    operator const std::vector<std::string>&() const { return Symbols; }
    friend bool operator==(const TSymbolList& a, const std::vector<std::string>& b) {
        return a.Symbols == b;
    }
    friend bool operator==(const TSymbolList& a, const TSymbolList& b) {
        return a.Symbols == b.Symbols;
    }

private:
    std::vector<std::string> Symbols;
    /// Views of the strings in Symbols, which stay where they are: the vector is never
    /// changed after construction, and moving it keeps its elements in place.
    std::unordered_set<std::string_view> Members;
    /// The first bytes of the symbols, one bit each, and whether the empty text is one.
    uint64_t FirstBytes[4] = {};
    bool HasEmpty = false;
};
