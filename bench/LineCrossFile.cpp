/*
 * Builds a whole data file as one string from a line kept by selfing and cloning, crossed with
 * founders. Every random choice comes from one mt19937 seeded from the description, so equal
 * descriptions give equal text. The pedigree is written first (the line, then founder and child
 * pairs), then linkage groups of up to ten loci with maps and allele names. Last comes one ALLELES
 * block per locus that genotypes only the origin L0 and the children.
 */
#include "LineCrossFile.h"

#include <algorithm>
#include <random>
#include <vector>

std::string LineCrossFileText(const TLineCrossFile& d) {
    std::mt19937 rng(d.Seed);
    // n must be positive. It gives a value in 0..n-1.
    const auto below = [&](int n) { return int(rng() % uint32_t(n)); };
    // With 5000 individuals: 1250 founders and a line of 2500. With 2, both are clamped to 1.
    const int founders = std::max(1, d.Individuals / 4);
    const int line = std::max(1, d.Individuals - 2 * founders);

    std::string out = "POPULATION = LineCross\nUNKNOWN = -\nPLOIDY = 2\nPEDIGREE\n"
                      "Name Parent1 Parent2\nL0 - -\n";
    // Each member descends from the one before it, every third by *VP, the others by *SELF.
    for (int k = 1; k < line; ++k)
        out += "L" + std::to_string(k) + " L" + std::to_string(k - 1) +
               (k % 3 == 0 ? " *VP\n" : " *SELF\n");
    for (int j = 0; j < founders; ++j) {
        // Spreads the children along the line: with a line of 2500 and 1250 founders, child j gets
        // L(2j). int64_t keeps j*line from overflowing.
        const int other = d.OtherMembers ? int(int64_t(j) * line / founders) : line - 1;
        out += "F" + std::to_string(j) + " - -\nC" + std::to_string(j) + " F" + std::to_string(j) +
               " L" + std::to_string(other) + "\n";
    }

    // Rounds up: 25 loci give 3 groups of 10, 10 and 5. There is at least one group even with no
    // loci. Map positions run 0, 10, ... cM within each group.
    const int groups = std::max(1, (d.Loci + 9) / 10);
    const auto locusName = [](int l) { return "m" + std::to_string(l); };
    for (int g = 0, l = 0; g < groups; ++g) {
        out += "LINKAGEGROUP chr" + std::to_string(g + 1) + "\nMAP\n";
        const int first = l, end = std::min(d.Loci, l + 10);
        for (; l < end; ++l)
            out += locusName(l) + " " + std::to_string((l - first) * 10) + "\n";
        for (int k = first; k < end; ++k)
            out += "LOCUS " + locusName(k) + "\nALLELENAMES A1 A2 A3 A4 A5 A6\n";
    }
    const auto allele = [](int a) { return "A" + std::to_string(a + 1); };
    for (int l = 0; l < d.Loci; ++l) {
        // The origin's two alleles, each one of the six names.
        const int origin[2] = {below(6), below(6)};
        out += "ALLELES " + locusName(l) + "\nL0 " + allele(origin[0]) + " " + allele(origin[1]) +
               "\n";
        for (int j = 0; j < founders; ++j) {
            // Now and then a child carries an allele that the line cannot give: an error line.
            const int fromLine = below(50) == 0 ? below(6) : origin[below(2)];
            const int fromFounder = below(6);
            out += "C" + std::to_string(j) + " " +
                   (below(20) == 0 ? std::string("-") : allele(fromLine)) + " " +
                   allele(fromFounder) + "\n";
        }
    }
    return out;
}
