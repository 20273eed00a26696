/*
 * Generates a reproducible pedigree. TDraw wraps a seeded Mersenne Twister, and RandomPedigree
 * fills the rows generation by generation. Parents are drawn only from rows already written, so
 * every parent comes before its children.
 */
#include "common/RandomPedigree.h"

#include <algorithm>
#include <random>
#include <string>

namespace {
/// Uniform draws from a fixed generator; the standard distributions differ between
/// libraries, a modulo does not.
class TDraw {
public:
    explicit TDraw(uint32_t seed) : Engine(seed) {}
    /// A number in 0 .. n-1.
    int Below(int n) { return int(Engine() % uint32_t(n)); }
    /// A number in from .. to-1.
    int Between(int from, int to) { return from + Below(to - from); }

private:
    std::mt19937 Engine;
};
} // namespace

std::vector<TPedRow> RandomPedigree(int count, uint32_t seed) {
    TDraw draw(seed);
    std::vector<TPedRow> rows;
    // A count of zero or below yields an empty list.
    rows.reserve(size_t(std::max(count, 0)));
    const int generation = std::max(4, count / 20);
    auto name = [&](int i) { return "N" + std::to_string(i); };
    auto add = [&](std::string p1, std::string p2) {
        rows.push_back({name(int(rows.size())), std::move(p1), std::move(p2)});
    };

    // Bounds of the previous generation. They stay 0 until the founder generation is written,
    // which is why that generation takes no draws.
    int prevStart = 0, prevEnd = 0;
    while (int(rows.size()) < count) {
        const int start = int(rows.size());
        const int end = std::min(count, start + generation);
        if (start == 0) {
            while (int(rows.size()) < end)
                add("-", "-");
        }
        while (int(rows.size()) < end) {
            // Out of 100: 0-3 is a new founder, 4-9 selfing, 10-12 doubled haploid, 13-14 mutation
            // and 15-16 vegetative propagation. 17-19 gives an unknown second parent, 20-26 a
            // second parent from any generation before this one, and the rest a cross within the
            // previous generation.
            const int kind = draw.Below(100);
            if (kind < 4) {
                add("-", "-");
                continue;
            }
            const std::string p1 = name(draw.Between(prevStart, prevEnd));
            std::string p2;
            if (kind < 10)
                p2 = "*SELF";
            else if (kind < 13)
                p2 = "*DH";
            else if (kind < 15)
                p2 = "*MUT";
            else if (kind < 17)
                p2 = "*VP";
            else if (kind < 20)
                p2 = "-";
            else if (kind < 27)
                p2 = name(draw.Below(prevEnd)); // any earlier individual
            else
                p2 = name(draw.Between(prevStart, prevEnd));
            // For kinds 17 and 18, a coin toss may put the unknown parent first instead.
            const bool unknownFirst = kind >= 17 && kind < 19 && draw.Below(2) == 0;
            // A family of 1 to 6 full sibs with the same parent texts, cut short at the end of the
            // generation.
            const int family = 1 + draw.Below(6);
            for (int k = 0; k < family && int(rows.size()) < end; ++k) {
                if (unknownFirst)
                    add("-", p1);
                else
                    add(p1, p2);
            }
        }
        prevStart = start;
        prevEnd = end;
    }
    return rows;
}
