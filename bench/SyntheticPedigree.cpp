/*
 * Builds a reproducible synthetic pedigree and writes it as the text of a data file's pedigree
 * section. SimulatePedigree draws every choice from one mt19937 seeded with the description's
 * seed, so the order of the draws fixes the result. It then fills the individuals and the order
 * their lines are written in. PedigreeSectionText prints the header and those lines, and
 * SyntheticPedigreeText puts a comment line before it.
 */
#include "SyntheticPedigree.h"

#include "data/DataModel.h"

#include <algorithm>
#include <random>

namespace {

// The individual's name; names with a blank are quoted, as a data file writes them.
std::string Name(int i) {
    return i % 97 == 5 ? "\"Line " + std::to_string(i) + "\"" : "I" + std::to_string(i);
}

std::string ParentText(int parent) {
    return parent < 0 ? "-" : Name(parent);
}

} // namespace

TSimulatedPedigree SimulatePedigree(const TSyntheticPedigree& d) {
    std::mt19937 rng(d.Seed);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    // At least one individual and one founder, so every non-founder has i >= 1 and pick(i) has a
    // non-empty range.
    const int n = std::max(d.Individuals, 1);
    const int founders = std::clamp(d.Founders, 1, n);

    // The individuals that come from a cross with one unknown parent, when their number is
    // given.
    std::vector<char> halfKnown(size_t(n), 0);
    // A count of -1 marks no half-known individuals here; then kind 9 below leaves parent 2
    // unknown instead. A count above the number of non-founders keeps them all.
    if (d.UnknownParents >= 0) {
        std::vector<int> candidates;
        for (int i = founders; i < n; ++i)
            candidates.push_back(i);
        std::shuffle(candidates.begin(), candidates.end(), rng);
        candidates.resize(std::min(candidates.size(), size_t(d.UnknownParents)));
        for (int i : candidates)
            halfKnown[size_t(i)] = 1;
    }

    TSimulatedPedigree result;
    result.Individuals.resize(size_t(n));
    int lastMother = -1, lastFather = -1, unknownSide = 0;
    for (int i = 0; i < n; ++i) {
        TSimulatedIndividual& ind = result.Individuals[size_t(i)];
        ind.Name = Name(i);
        if (i < founders) {
            ind.Rest = "- -";
        } else if (halfKnown[size_t(i)]) {
            ind.Type = ctCross;
            (unknownSide++ % 2 ? ind.Parent2 : ind.Parent1) = pick(i);
            ind.Rest = ParentText(ind.Parent1) + " " + ParentText(ind.Parent2);
        } else {
            const int parent = pick(i);
            // kind 0-9 makes a cross and 10-19 indexes types. Only kind 10 writes a selfing with
            // the parent twice.
            const int kind = pick(20);
            if (kind < 10) {
                // A cross; half of them repeat the last cross's parents (full sibs).
                ind.Type = ctCross;
                // A full sib needs an earlier pair, so the first cross always draws new parents.
                if (lastMother >= 0 && kind < 5) {
                    ind.Parent1 = lastMother;
                    ind.Parent2 = lastFather;
                } else {
                    lastMother = parent;
                    lastFather = pick(i);
                    // When both draws hit the same parent, the next index is taken: with i = 10
                    // and both 9, the father is 0.
                    if (lastFather == lastMother) lastFather = (lastMother + 1) % i;
                    ind.Parent1 = lastMother;
                    // Kind 9 always takes this branch, so one draw in 20 (one cross in ten) has no
                    // father.
                    ind.Parent2 = kind == 9 && d.UnknownParents < 0 ? -1 : lastFather;
                }
                ind.Rest = ParentText(ind.Parent1) + " " + ParentText(ind.Parent2);
            } else {
                static const int types[] = {ctSelfing, ctSelfing,  ctSelfing,  ctDH,
                                            ctDH,      ctMutation, ctMutation, ctVegProp,
                                            ctVegProp, ctVegProp};
                static const char* indicators[] = {"*CROSS", "*SELF", "*DH", "*MUT", "*VP"};
                ind.Type = types[kind - 10];
                ind.Parent1 = ind.Parent2 = parent;
                // Selfings are written both ways: with the indicator or the parent twice.
                ind.Rest = Name(parent) + " " +
                           (kind == 10 ? Name(parent) : std::string(indicators[ind.Type]));
            }
        }
        if (d.Traits) {
            static const char* labels[] = {"red", "white", "pink", "\"deep red\"", "yellow"};
            // One draw in 25 blanks both the letter and the colour label. The integer and the real
            // value stay.
            const bool missing = pick(25) == 0;
            ind.Rest += missing ? " -" : std::string(" ") + char('A' + pick(4));
            ind.Rest += " " + std::to_string(50 + pick(150));
            ind.Rest += " " + std::to_string(pick(1000)) + "." + std::to_string(pick(100));
            ind.Rest += std::string(" ") + (missing ? "-" : labels[pick(5)]);
        }
    }

    result.LineOrder.resize(size_t(n));
    for (int i = 0; i < n; ++i)
        result.LineOrder[size_t(i)] = i;
    // InOrder overrides Reversed. The shuffle draws last, so it leaves the individuals unchanged.
    if (d.Reversed && !d.InOrder)
        std::reverse(result.LineOrder.begin(), result.LineOrder.end());
    else if (!d.InOrder)
        std::shuffle(result.LineOrder.begin(), result.LineOrder.end(), rng);
    result.HeaderLine =
        d.Traits ? "Name Mother Father Class Height Weight Colour" : "Name Mother Father";
    return result;
}

std::string PedigreeSectionText(const TSimulatedPedigree& pedigree) {
    std::string text = pedigree.HeaderLine + "\n";
    for (int i : pedigree.LineOrder) {
        const TSimulatedIndividual& ind = pedigree.Individuals[size_t(i)];
        text += ind.Name + " " + ind.Rest + "\n";
    }
    return text;
}

std::string SyntheticPedigreeText(const TSyntheticPedigree& d) {
    return "; synthetic pedigree, seed " + std::to_string(d.Seed) + "\n" +
           PedigreeSectionText(SimulatePedigree(d));
}
