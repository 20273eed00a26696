#include "data/ReservedWords.h"

#include "data/DataStore.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>

namespace {
// The keywords of the data file, upper-case; the crossing-type indicators are tested apart.
constexpr std::array<std::string_view, 17> Keywords = {
    "POPULATION",  "UNKNOWN",        "NULLHOMOZ", "CONFIRMEDNULL", "NALLELES",    "PLOIDY",
    "PEDIGREE",    "NAME",           "GROUP",     "LINKAGEGROUP",  "MAP",         "LOCUS",
    "ALLELENAMES", "FOUNDERALLELES", "ALLELES",   "IBDPOSITION",   "IBDPOSITIONS"};
} // namespace

bool IsCrossTypeIndicator(std::string_view text) {
    // Every indicator begins with "*": most texts are refused without a comparison.
    if (text.empty() || text[0] != '*') return false;
    return std::any_of(std::begin(CrossTypeIndicators), std::end(CrossTypeIndicators),
                       [&](const std::string& indicator) { return UpperEquals(text, indicator); });
}

bool IsUnknownSymbol(std::string_view text) {
    return UnknownSymbols.Contains(text);
}

bool IsReservedWord(std::string_view text) {
    if (IsUnknownSymbol(text) || text == NullHomozSymbol || text == ConfirmedNullSymbol)
        return true;
    // Names are tested against the keywords once per marker line: compare only those of
    // the same length.
    return IsCrossTypeIndicator(text) ||
           std::any_of(Keywords.begin(), Keywords.end(), [&](std::string_view keyword) {
               return keyword.size() == text.size() && UpperEquals(text, keyword);
           });
}

bool IsGroupKeyword(std::string_view word) {
    return UpperEquals(word, "LINKAGEGROUP") || UpperEquals(word, "GROUP");
}
