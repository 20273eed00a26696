#pragma once

#include <string_view>

/// Compares two texts (as DisplayText shows them) in the alphabetical order of the Windows
/// shell's lists, the same in every locale: <0, 0 or >0.
///
/// Letters compare with case and accents ignored first; of texts that differ only there,
/// the first accent difference decides (a letter without one first), then the first case
/// difference (lower case first). Blanks, punctuation and other symbols come before digits,
/// digits before letters, and digits count one by one (so "Pop-10" comes before "Pop-2").
/// Hyphens, apostrophes and control characters count only when all else is equal, so
/// "co-op" stands right after "coop". The accented letters are those of Latin-1 and of
/// Windows-1252 (Æ, Œ and ß count as "ae", "oe" and "ss", Þ as "th"); other characters come
/// after all letters, in the order of their code.
///
/// Example: "Combination_1" < "combination_2" < "Combination_3"; "alpha" < "Alpha" < "beta".
int CompareAlphabetically(std::string_view a, std::string_view b);
