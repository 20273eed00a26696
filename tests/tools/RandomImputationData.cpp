/*
 * Builds a random data-file text from a seed: TPedigreeDraw grows a pedigree in Rows, and the rest
 * of the function writes the header, pedigree lines, linkage groups, loci and observations from
 * those rows. Every random choice goes through one TDraw in a fixed order, so the text depends on
 * the exact order of draws. Adding, removing or moving a single draw changes everything written
 * after it for a given seed. Names handed out by TPedigreeDraw are references into Rows, so
 * callers copy them before the next Add.
 */
#include "RandomImputationData.h"

#include <algorithm>
#include <random>
#include <vector>

namespace {

// Draws by modulo from a fixed generator, so that a seed gives the same file everywhere
// (the standard distributions differ between libraries).
class TDraw {
public:
    explicit TDraw(uint32_t seed) : Engine(seed) {}
    // Takes the engine output modulo n, so n must be positive. For example, Below(4) is Engine() %
    // 4, a value from 0 to 3.
    int Below(int n) { return int(Engine() % uint32_t(n)); }
    bool Percent(int p) { return Below(100) < p; }
    template <class T>
    const T& Of(const std::vector<T>& items) {
        // The vector must not be empty, because Below(0) would divide by zero.
        return items[size_t(Below(int(items.size())))];
    }

private:
    std::mt19937 Engine;
};

const std::vector<std::string> OneParentTypes = {"*SELF", "*DH", "*MUT", "*VP"};

// One pedigree line and how often the individual is observed (percent of the loci).
struct TRow {
    std::string Name, Parent1, Parent2;
    int Observed = 0;
};

class TPedigreeDraw {
public:
    explicit TPedigreeDraw(TDraw& draw) : Draw(draw) {}

    // Adds an individual; "=" as parent 2 repeats parent 1 (a selfing written both ways).
    const std::string& Add(const std::string& p1, const std::string& p2, int observed) {
        const int k = int(Rows.size());
        // Names carry the row index, so "I7" and "I 7" cannot both occur. About 4% of names
        // contain a blank, which Field then has to quote.
        std::string name = Draw.Percent(4) ? "I " + std::to_string(k) : "I" + std::to_string(k);
        // "=" is replaced by parent 1 here, so it never reaches the written pedigree.
        Rows.push_back({std::move(name), p1, p2 == "=" ? p1 : p2, observed});
        // The returned reference is into Rows and goes stale at the next push_back.
        return Rows.back().Name;
    }
    // An earlier individual, often a recent one.
    const std::string& Pick() {
        const int n = int(Rows.size());
        // Half the picks are uniform over all rows, the rest fall among the last 30. For example,
        // with n = 10 and Below(30) = 25, max(0, -16) gives row 0. Rows must not be empty.
        const int k = Draw.Percent(50) ? Draw.Below(n) : std::max(0, n - 1 - Draw.Below(30));
        return Rows[size_t(k)].Name;
    }
    // A one-parent crossing type, or "=".
    std::string OneParentType() { return Draw.Percent(20) ? "=" : Draw.Of(OneParentTypes); }

    // A founder with one child by `other` (in either order; "-" unknown, "" a one-parent
    // type) observed at `childObserved` percent, now and then with a full sib. `other` is
    // a copy: adding rows moves the names.
    void SingleChildFounder(std::string other, int founderObserved, int childObserved) {
        const std::string f = Add("-", "-", founderObserved);
        // When `other` is empty, parent 2 is a crossing type. If that type is "=", Add makes the
        // child a selfing of the founder.
        std::string p1 = f, p2 = other.empty() ? OneParentType() : other;
        // With a real or "-" other parent, 40% of the time the founder becomes parent 2.
        if (!other.empty() && Draw.Percent(40)) std::swap(p1, p2);
        Add(p1, p2, childObserved);
        if (Draw.Percent(5)) Add(p1, p2, childObserved);
    }

    // Builds a chain of `length` rows, each from the previous one with a one-parent type, and
    // mostly unobserved. It then adds `founders` single-child founders. Their other parent is "-"
    // 8% of the time, otherwise the chain's last member or some chain member. The caller passes a
    // length of at least 1, so line.size() is never zero.
    void Line(int length, bool allOthersOfOne, int founders) {
        std::vector<std::string> line = {Add("-", "-", Draw.Percent(70) ? 90 : 0)};
        for (int k = 1; k < length; ++k)
            line.push_back(Add(line.back(), OneParentType(), Draw.Percent(3) ? 50 : 0));
        for (int j = 0; j < founders; ++j) {
            const std::string other = Draw.Percent(8)    ? "-"
                                      : allOthersOfOne   ? line.back()
                                      : Draw.Percent(50) ? Draw.Of(line)
                                                         : line[size_t(j) % line.size()];
            SingleChildFounder(other, Draw.Percent(5) ? 60 : 0, Draw.Percent(90) ? 90 : 30);
        }
    }

    void Mix(int count) {
        // Stops once at least `count` rows exist. A branch may add several rows, up to five for
        // one chain, so the total can pass `count`.
        while (int(Rows.size()) < count) {
            const int kind = Draw.Below(100);
            // The first three rows are always founders, so Pick always has rows to choose from.
            if (Rows.size() < 3 || kind < 10) {
                Add("-", "-", Draw.Below(100));
            } else if (kind < 22) {
                std::string x = Pick();
                const int observed = Draw.Percent(20) ? 50 : 0;
                for (int k = 1 + Draw.Below(5); k > 0; --k)
                    x = Add(x, OneParentType(), observed);
            } else if (kind < 40) {
                // Both picks may name the same individual.
                const std::string p1 = Pick(), p2 = Pick();
                Add(p1, p2, 60);
                if (Draw.Percent(20)) Add(p1, p2, 60);
            } else if (kind < 47) {
                const std::string p = Pick();
                if (Draw.Percent(50))
                    Add(p, "-", 60);
                else
                    Add("-", p, 60);
            } else if (kind < 85) {
                const int founder = Draw.Percent(85) ? 0 : 60;
                const int child = Draw.Percent(85) ? 90 : 40;
                // other 0–54 crosses with an earlier row, 55–66 with a fresh founder, 67–81 uses a
                // crossing type, 82–99 uses an unknown parent.
                const int other = Draw.Below(100);
                if (other < 55) {
                    SingleChildFounder(Pick(), founder, child);
                } else if (other < 67) {
                    // Both parents of the child are single-child founders.
                    const std::string g = Add("-", "-", Draw.Percent(85) ? 0 : 60);
                    SingleChildFounder(g, founder, child);
                } else if (other < 82) {
                    SingleChildFounder("", founder, child);
                } else {
                    SingleChildFounder("-", founder, child);
                }
            } else {
                const std::string x = Pick();
                // The second parent is a crossing type 30% of the time, otherwise another pick.
                Add(x, Draw.Percent(30) ? OneParentType() : Pick(), 50);
            }
        }
    }

    std::vector<TRow> Rows;

private:
    TDraw& Draw;
};

std::string Field(const std::string& name) {
    // Wraps names that contain a blank in double quotes and leaves all other names as they are.
    return name.find(' ') == std::string::npos ? name : '"' + name + '"';
}

} // namespace

TImputationInput RandomImputationInput(uint32_t seed, int individuals) {
    TDraw draw(seed);
    TPedigreeDraw pedigree(draw);
    // Shapes 0 and 1 build a line, with shape 0 giving all founders the same other parent. Shapes
    // 2 and 3 build a mix.
    const int shape = draw.Below(4);
    if (shape < 2) {
        // For example, 10 individuals give a line of 5 and max(1, 5/2) = 2 founders, each adding 2
        // or 3 rows. A single individual still gives a line of 1 and one founder.
        const int length = std::max(1, individuals / 2);
        pedigree.Line(length, shape == 0, std::max(1, (individuals - length) / 2));
    } else {
        pedigree.Mix(individuals);
    }
    std::vector<TRow>& rows = pedigree.Rows;

    const int ploidy = draw.Percent(10) ? 4 : 2;
    const std::vector<std::vector<std::string>> unknownSets = {
        {"-"}, {"-", "?"}, {"?", "-"}, {"x", "-", "?"}};
    const std::vector<std::string>& unknown = draw.Of(unknownSets);
    const std::string nullHomoz = draw.Percent(50) ? "$" : "nh";
    const std::string confirmedNull = draw.Percent(50) ? "null" : "cn";
    const bool colors = draw.Percent(60);

    TImputationInput input;
    const int text = draw.Below(100);
    input.AlleleText = text < 85 ? "999" : text < 95 ? "a1" : "a5";
    input.Code = uint8_t(draw.Below(10));

    std::string& out = input.Text;
    out += "POPULATION = R" + std::to_string(seed) + "\nUNKNOWN =";
    for (const std::string& u : unknown)
        out += " " + u;
    out += "\nNULLHOMOZ = " + nullHomoz + "\nCONFIRMEDNULL = " + confirmedNull +
           "\nPLOIDY = " + std::to_string(ploidy) + "\nPEDIGREE\nName Parent1 Parent2\n";
    std::vector<size_t> order(rows.size());
    for (size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    // In 25% of files a Fisher–Yates shuffle reorders the lines, so children can be written before
    // their parents.
    if (draw.Percent(25))
        for (size_t k = order.size(); k > 1; --k)
            std::swap(order[k - 1], order[size_t(draw.Below(int(k)))]);
    for (size_t k : order) {
        const TRow& row = rows[k];
        out += Field(row.Name) + " " + Field(row.Parent1) + " " + Field(row.Parent2) + "\n";
    }

    // Linkage groups and loci, each locus with its allele names.
    std::vector<std::pair<std::string, std::vector<std::string>>> loci;
    // Writes 1 to 3 groups, each with 1 to 4 loci placed at 0, 10, 20 and 30.
    const int groups = 1 + draw.Below(3);
    for (int g = 0; g < groups; ++g) {
        const std::string group = "g" + std::to_string(g);
        out += "LINKAGEGROUP " + group + "\nMAP\n";
        const int count = 1 + draw.Below(4);
        const size_t first = loci.size();
        for (int l = 0; l < count; ++l) {
            const std::string name = "m" + std::to_string(g) + "_" + std::to_string(l);
            out += name + " " + std::to_string(l * 10) + "\n";
            std::vector<std::string> names(size_t(draw.Percent(5) ? 128 : 2 + draw.Below(5)));
            for (size_t a = 0; a < names.size(); ++a)
                names[a] = "a" + std::to_string(a);
            if (draw.Percent(8)) names[size_t(draw.Below(int(names.size())))] = "999";
            loci.emplace_back(name, std::move(names));
        }
        // Each group's LOCUS blocks follow its MAP and cover only the loci added since `first`.
        for (size_t l = first; l < loci.size(); ++l) {
            out += "LOCUS " + loci[l].first + "\nALLELENAMES";
            for (const std::string& name : loci[l].second)
                out += " " + name;
            out += "\n";
        }
    }

    // Observations: alleles mostly from the first few names, so that parents and children
    // share them.
    for (const auto& [name, names] : loci) {
        out += "ALLELES " + name + "\n";
        // Draws mostly from the first four names or fewer, so relatives are likely to share
        // alleles.
        const int pool = std::min(int(names.size()), 4);
        for (const TRow& row : rows) {
            if (!draw.Percent(row.Observed)) continue;
            out += Field(row.Name);
            for (int h = 0; h < ploidy; ++h) {
                const int kind = draw.Below(100);
                out += " ";
                out +=
                    kind < 60
                        ? names[size_t(draw.Percent(3) ? int(names.size()) - 1 : draw.Below(pool))]
                    : kind < 75 ? draw.Of(unknown)
                    : kind < 88 ? nullHomoz
                                : confirmedNull;
                if (colors) out += " " + std::to_string(draw.Below(4));
            }
            out += "\n";
        }
    }
    return input;
}
