#include "SyntheticPedigree.h"

#include <algorithm>
#include <random>
#include <vector>

namespace {

// The individual's name; names with a blank are quoted, as a data file writes them.
std::string Name(int i) {
    return i % 97 == 5 ? "\"Line " + std::to_string(i) + "\"" : "I" + std::to_string(i);
}

} // namespace

std::string SyntheticPedigreeText(const TSyntheticPedigree& d) {
    std::mt19937 rng(d.Seed);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const int founders = std::clamp(d.Founders, 1, std::max(d.Individuals, 1));

    std::vector<std::string> lines;
    lines.reserve(size_t(d.Individuals));
    int lastMother = -1, lastFather = -1;
    for (int i = 0; i < d.Individuals; ++i) {
        std::string line = Name(i) + " ";
        if (i < founders) {
            line += "- -";
        } else {
            int parent = pick(i);
            int kind = pick(20);
            if (kind < 10) {
                // A cross; half of them repeat the last cross's parents (full sibs).
                if (lastMother >= 0 && kind < 5) {
                    line += Name(lastMother) + " " + Name(lastFather);
                } else {
                    lastMother = parent;
                    lastFather = pick(i);
                    if (lastFather == lastMother) lastFather = (lastMother + 1) % i;
                    line += Name(lastMother) + " " + (kind == 9 ? "-" : Name(lastFather));
                }
            } else if (kind < 13) {
                line += Name(parent) + (kind == 10 ? " " + Name(parent) : " *SELF");
            } else if (kind < 15) {
                line += Name(parent) + " *DH";
            } else if (kind < 17) {
                line += Name(parent) + " *MUT";
            } else {
                line += Name(parent) + " *VP";
            }
        }
        if (d.Traits) {
            static const char* labels[] = {"red", "white", "pink", "\"deep red\"", "yellow"};
            const bool missing = pick(25) == 0;
            line += missing ? " -" : std::string(" ") + char('A' + pick(4));
            line += " " + std::to_string(50 + pick(150));
            line += " " + std::to_string(pick(1000)) + "." + std::to_string(pick(100));
            line += std::string(" ") + (missing ? "-" : labels[pick(5)]);
        }
        lines.push_back(std::move(line));
    }
    if (d.Reversed)
        std::reverse(lines.begin(), lines.end());
    else
        std::shuffle(lines.begin(), lines.end(), rng);

    std::string text = "; synthetic pedigree, seed " + std::to_string(d.Seed) + "\n";
    text += d.Traits ? "Name Mother Father Class Height Weight Colour\n" : "Name Mother Father\n";
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}
