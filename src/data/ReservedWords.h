#pragma once

#include <string_view>

// The symbol classes of the data file: unknown symbols, crossing-type indicators and the
// reserved words that no name may be.

/// True when the upper-cased text equals one of CrossTypeIndicators ("*CROSS" .. "*VP").
bool IsCrossTypeIndicator(std::string_view text);

/// True when the text equals one of UnknownSymbols exactly (case-sensitive).
bool IsUnknownSymbol(std::string_view text);

/// True when the text is an unknown symbol, equals NullHomozSymbol or ConfirmedNullSymbol
/// exactly, or is upper-cased a keyword of the data file or a crossing-type indicator.
bool IsReservedWord(std::string_view text);

/// True when the word is "LINKAGEGROUP" or "GROUP" in any case: the start of a linkage group.
bool IsGroupKeyword(std::string_view word);
