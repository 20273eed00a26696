#pragma once

#include "platform/StringList.h"

#include <cstdint>
#include <string>
#include <vector>

class TViewPop;

/// One step of a selection script: select all members, select or deselect a list of
/// individuals, or select or deselect the relatives of a base individual.
///
/// File form (inside a "SelLines" block), items separated by one blank, names quoted by
/// QuoteName:
///   - N, Select, then the N names                 (N > 0; "-1 1" selects all)
///   - 0, Select, base, Ancestors, Progeny, Sibs, ProgParents, Line    (a rule)
/// Example: "0 1 A12 2 1 0 1 2" selects two generations of ancestors and one of progeny
/// of A12 through both parents, with the progeny's other parents and without sibs.
class TSelScriptLine {
public:
    /// Restores the defaults (a rule that selects, base -1, parent line 2, nothing listed).
    void Clear() { *this = TSelScriptLine(); }
    /// Deep copy of another line.
    void Assign(const TSelScriptLine& other) { *this = other; }
    /// Equal in every field.
    bool operator==(const TSelScriptLine&) const = default;

    /// The line in file form (display false) or in the readable form of the population
    /// information (display true: "select all", "select A12, A14", "auto select Base
    /// individual=A12 Ancestors=2 Progeny=1 (female line) include sibs").
    std::string GetText(bool display) const;

    /// Reads line `lineIndex` of `list` in file form. Every named individual must exist and,
    /// when `origin` is given, be a member of it. Returns false on any failure (an unknown
    /// name, a bad number, a list longer than the line can hold); the line then holds the
    /// defaults. Tokens behind the expected ones are ignored.
    bool Parse(int lineIndex, const TStringList& list, const TViewPop* origin);

    /// Applies the line to the population's selection marks. Returns false, leaving the
    /// marks of the other individuals applied, when an individual it names is not a member.
    bool Apply(TViewPop& population) const;

    /// -1: select all; > 0: the line lists N individuals (Inds); 0: a relatives rule.
    int N = 0;
    /// Global indices of the listed individuals.
    std::vector<int32_t> Inds;
    /// Rule: global index of the base individual.
    int BaseInd = -1;
    /// Rule: generations of ancestors and of progeny.
    int Ancestors = 0;
    int Progeny = 0;
    /// Rule: parent line followed: 0 parent 1, 1 parent 2, 2 both.
    int Line = 2;
    /// 1 select, 0 deselect.
    uint8_t Select = 1;
    /// Rule: also the sibs of the base individual; also the other parents of the progeny.
    uint8_t Sibs = 0;
    uint8_t ProgParents = 0;
};
