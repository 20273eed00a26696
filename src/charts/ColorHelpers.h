#pragma once

#include "platform/Color.h"

#include <span>
#include <vector>

// Colour arithmetic shared by the charts, the colour dialogs and the legend. Channels are
// ints; real arithmetic runs in extended precision (long double) and truncates toward zero,
// which the exact values below depend on.

/// The channels of a colour: r = color mod 256, g = (color div 256) mod 256, b = (color div
/// 65536) mod 256, in signed arithmetic truncating toward zero. For a colour below 2^31 these
/// are its three low bytes; the fourth byte is ignored.
void SplitColor(TColor color, int& r, int& g, int& b);

/// r + 256 g + 65536 b, without masking or clamping.
TColor MakeColor(int r, int g, int b);

/// `c1` for t <= 0, `c2` for t >= 1; otherwise each channel is trunc(a + t (b - a)) of the
/// channels a of c1 and b of c2. Halfway from black to white is RGB(127, 127, 127).
TColor InterpolateColor(TColor c1, TColor c2, float t);

/// trunc(0.299 r + 0.587 g + 0.114 b) with the weights as doubles: their sum is slightly below
/// 1, so a gray of level g >= 1 gives g - 1 (white gives 254).
int CalcLuminance(TColor color);

/// A lighter partner colour: each channel c becomes trunc(sqrt(((c / 255)^2 + 1) / 2) x
/// 255.99999999); 0 becomes 181, 128 becomes 202, 255 stays.
TColor LightenColor(TColor color);

/// Fills `colors` for trait column `trait` (an index into IndivDatum) on the gradient from
/// `low` to `high`: for a letter trait entry i by the position of its i-th sorted letter
/// (signed codes) between the first and the last letter, for a label trait by i / (n - 1);
/// every entry is `low` when that range is empty. Entries beyond a letter trait's letters,
/// and every entry for other traits or an invalid index, are left as they are.
void MakeTraitGradient(std::span<TColor> colors, TColor low, TColor high, int trait);

/// Default colours of the founder alleles: well separated colours from a lattice of red,
/// green and blue levels (black is never used). With `homFounders` each founder's `ploidy`
/// alleles share one colour; otherwise with an even ploidy the second allele of each pair
/// gets the LightenColor partner of the first; with an odd ploidy every allele has its own.
/// `alleles` entries (none when it is 0 or less).
std::vector<TColor> FounderAlleleColors(int alleles, int ploidy, bool homFounders);

/// Built-in colours of the allele colour codes 0 to 9: black, red, orange, green, cyan,
/// blue, teal, maroon, magenta, purple.
extern const TColor DefaultMarkColors[10];

/// The built-in colour of allele colour code `code`: DefaultMarkColors for 0 to 9, gray
/// 0x808080 from 10 on.
TColor DefaultMarkColor(int code);
