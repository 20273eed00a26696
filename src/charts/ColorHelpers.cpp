/*
 * Packs colours as r + 256 g + 65536 b and splits them back. Interpolation, luminance, lightened
 * partners, trait gradients and founder-allele palettes are built on these two operations. Real
 * arithmetic runs in long double and truncates toward zero.
 */
#include "charts/ColorHelpers.h"

#include "data/DataStore.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

const TColor DefaultMarkColors[10] = {0x000000, 0x0000FF, 0x0088FF, 0x008000, 0xFFFF00,
                                      0xFF0000, 0x808000, 0x000080, 0xFF00FF, 0x800080};

TColor DefaultMarkColor(int code) {
    // Codes outside 0 to 9 give gray.
    return code >= 0 && code < 10 ? DefaultMarkColors[code] : clGray;
}

void SplitColor(TColor color, int& r, int& g, int& b) {
    const int32_t c = int32_t(color);
    r = c % 256;
    g = (c / 256) % 256;
    b = (c / 65536) % 256;
}

TColor MakeColor(int r, int g, int b) {
    return TColor(uint32_t(int64_t(r) + 256 * int64_t(g) + 65536 * int64_t(b)));
}

TColor InterpolateColor(TColor c1, TColor c2, float t) {
    if (t <= 0) return c1;
    if (t >= 1) return c2;
    int r1, g1, b1, r2, g2, b2;
    SplitColor(c1, r1, g1, b1);
    SplitColor(c2, r2, g2, b2);
    const long double f = t;
    // Halfway from 0 to 255 gives trunc(127.5) = 127.
    auto channel = [f](int a, int b) { return int(std::trunc(a + f * (b - a))); };
    return MakeColor(channel(r1, r2), channel(g1, g2), channel(b1, b2));
}

int CalcLuminance(TColor color) {
    int r, g, b;
    SplitColor(color, r, g, b);
    // The weights are doubles, the products and the sum extended: white then gives 254.
    const long double sum = static_cast<long double>(0.299) * r +
                            static_cast<long double>(0.587) * g +
                            static_cast<long double>(0.114) * b;
    return int(std::trunc(sum));
}

namespace {
/// trunc(sqrt(x) x 255.99999999): a channel level for a lattice fraction or a lightened one.
int ChannelLevel(long double x) {
    return int(std::trunc(std::sqrt(x) * 255.99999999L));
}
} // namespace

TColor LightenColor(TColor color) {
    int rgb[3];
    SplitColor(color, rgb[0], rgb[1], rgb[2]);
    for (int& c : rgb) {
        const long double f = static_cast<long double>(c) / 255;
        // A channel of 0 gives sqrt(0.5) x 255.99999999 = 181.
        c = ChannelLevel((f * f + 1) / 2);
    }
    return MakeColor(rgb[0], rgb[1], rgb[2]);
}

void MakeTraitGradient(std::span<TColor> colors, TColor low, TColor high, int trait) {
    if (trait < 0 || trait >= TraitCount()) return;
    const TIndivDatum& datum = IndivDatum[size_t(trait)];
    if (datum.CategoryCount() < 1) return;
    // A zero range (one letter or one label) gives `low` for the entry.
    auto put = [&](size_t i, long double numerator, long double denominator) {
        colors[i] =
            denominator == 0 ? low : InterpolateColor(low, high, float(numerator / denominator));
    };
    if (datum.Type == ttLetter) {
        const std::vector<char>& letters = datum.LetterCategories;
        // The letters are taken in stored order, with the first and last as the ends. For a to e,
        // c gives (99 - 97) / 4 = 0.5.
        const int first = static_cast<signed char>(letters.front());
        const int last = static_cast<signed char>(letters.back());
        const size_t n = std::min(colors.size(), letters.size());
        for (size_t i = 0; i < n; ++i)
            put(i, static_cast<signed char>(letters[i]) - first, last - first);
    } else if (datum.Type == ttLabel) {
        // A single entry gives span 0, hence `low`.
        const long double span = static_cast<long double>(colors.size()) - 1;
        for (size_t i = 0; i < colors.size(); ++i)
            put(i, static_cast<long double>(i), span);
    }
}

std::vector<TColor> FounderAlleleColors(int alleles, int ploidy, bool homFounders) {
    std::vector<TColor> colors(size_t(std::max(alleles, 0)));
    if (colors.empty()) return colors;
    ploidy = std::max(ploidy, 1);
    const bool even = ploidy % 2 == 0;
    // The number of distinct colours, and a lattice of k red levels, a green and b blue
    // levels with at least that many cells (more than that many when k^3 exceeds it).
    const int64_t n = homFounders ? alleles / ploidy : even ? (int64_t(alleles) + 1) / 2 : alleles;
    int64_t k = 2;
    // k is the smallest value of at least 2 with k cubed >= n.
    while (k * k * k < n)
        ++k;
    int64_t a = k, b = k;
    // The green levels a and then the blue levels b shrink while the lattice still exceeds n. For
    // n 10, k is 3 and a and b drop to 2, leaving 3 x 2 x 2 = 12 cells.
    for (bool changed = true; changed;) {
        changed = false;
        if (k * b * (a - 1) > n) {
            --a;
            changed = true;
        }
        if ((b - 1) * k * a > n) {
            --b;
            changed = true;
        }
    }
    // Walk the lattice from its second cell, green fastest; the black cell is never used.
    int64_t e = 0, d = 0, j = 0;
    size_t i = 0;
    while (i < colors.size()) {
        // Green is incremented before use, so the black cell (0, 0, 0) is skipped; it carries into
        // blue, and blue carries into red.
        if (++j == a) {
            j = 0;
            ++d;
        }
        if (d == b) {
            d = 0;
            ++e;
        }
        auto level = [](int64_t num, int64_t den) {
            return ChannelLevel(static_cast<long double>(num) / static_cast<long double>(den));
        };
        // Red is e / k, green j / a and blue d / b, each square-rooted and scaled to a channel.
        const TColor color = MakeColor(level(e, k), level(j, a), level(d, b));
        if (homFounders) {
            // With homFounders, ploidy consecutive alleles share the colour.
            for (int h = 0; h < ploidy && i < colors.size(); ++h)
                colors[i++] = color;
        } else {
            colors[i++] = color;
            // With an even ploidy the next allele gets the lighter partner.
            if (even && i < colors.size()) colors[i++] = LightenColor(color);
        }
    }
    return colors;
}
