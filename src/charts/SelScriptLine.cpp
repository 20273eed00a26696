/*
 * Turns one selection-script line into text and back, and replays it on a population's marks. The
 * count N picks the form: a negative N selects all, a positive N lists N individuals to select or
 * deselect, and zero names a base individual with ancestor and progeny depths, sib, progeny-parent
 * and parent-line settings. GetText writes either the readable form or the file form that Parse
 * reads back token by token. Parse checks each name against the origin population, and Apply sets
 * that population's Sel entries through IndexOfIndiv.
 */
#include "charts/SelScriptLine.h"

#include "charts/ListText.h"
#include "charts/ViewPop.h"
#include "data/DataStore.h"
#include "data/TextHelpers.h"
#include "data/Tokenizer.h"
#include "platform/NumberText.h"

#include <algorithm>

namespace {
/// Name of individual g; the missing-value symbol, which names nobody, for an index
/// outside the data set.
const std::string& NameOf(int g) {
    return g >= 0 && g < IndivCount() ? Indiv[size_t(g)].Name : MissingValueText();
}

const char* Flag(uint8_t value) {
    return value ? "1" : "0";
}

/// Label of a parent line in the display form, after the parent convention.
std::string LineLabel(int line) {
    switch (MotherColumn) {
    case 0:
        return line == 0 ? "female line" : "male line";
    case 1:
        return line == 0 ? "male line" : "female line";
    default:
        return "line=" + ParentLabel(line);
    }
}

std::string DisplayText(const TSelScriptLine& l) {
    if (l.N < 0) return "select all";
    if (l.N > 0) {
        std::string text = l.Select ? "select" : "deselect";
        for (size_t k = 0; k < l.Inds.size(); ++k) {
            if (k > 0) text += ",";
            text += " " + NameOf(l.Inds[k]);
        }
        return text;
    }
    std::string text = l.Select ? "auto select " : "auto deselect ";
    text += "Base individual=" + NameOf(l.BaseInd) + " " + "Ancestors=" + IntToStr(l.Ancestors) +
            " " + "Progeny=" + IntToStr(l.Progeny);
    // Any other Line value adds no label.
    if (l.Line == ParentLine1 || l.Line == ParentLine2) text += " (" + LineLabel(l.Line) + ")";
    // The comma only separates the two clauses, as in " include sibs, include progeny parents".
    if (l.Sibs) text += l.ProgParents ? " include sibs," : " include sibs";
    if (l.ProgParents) text += " include progeny parents";
    return text;
}

std::string FileText(const TSelScriptLine& l) {
    // Example: a list line selecting two individuals writes "2 1" and then each quoted name; a
    // zero line writes "0 1", the quoted base name, the two depths, the sib and progeny-parent
    // flags and the line.
    std::string text = IntToStr(l.N) + " " + Flag(l.Select);
    if (l.N != 0) {
        // Appended in place: a list line may name every individual of the data set.
        for (int32_t g : l.Inds) {
            text += ' ';
            text += QuoteName(NameOf(g));
        }
        return text;
    }
    return text + " " + QuoteName(NameOf(l.BaseInd)) + " " + IntToStr(l.Ancestors) + " " +
           IntToStr(l.Progeny) + " " + Flag(l.Sibs) + " " + Flag(l.ProgParents) + " " +
           IntToStr(l.Line);
}
} // namespace

std::string TSelScriptLine::GetText(bool display) const {
    return display ? DisplayText(*this) : FileText(*this);
}

bool TSelScriptLine::Parse(int lineIndex, const TStringList& list, const TViewPop* origin) {
    Clear();
    int pos = 1;
    std::string token;
    auto next = [&]() -> const std::string& {
        NextToken(lineIndex, pos, token, list);
        return token;
    };
    auto nextInt = [&](int& value) { return TryStrToInt(next(), value); };
    auto individual = [&](int& g) {
        g = FindIndiv(next());
        // A name must exist in the data set, and must also belong to the origin when one is given.
        return g >= 0 && (!origin || origin->ContainsIndiv(g));
    };
    auto fail = [this] {
        Clear();
        return false;
    };

    if (!nextInt(N)) return fail();
    // Any token but "1", including a missing one, reads as deselect.
    Select = next() == "1" ? 1 : 0;
    if (N < 0) {
        N = -1; // every negative count selects all
        return true;
    }
    if (N > 0) {
        // Every name takes at least a separator and one character, so a count beyond half
        // of the rest of the line cannot be filled; refuse it before allocating.
        const int64_t rest = int64_t(list[size_t(lineIndex)].size()) - (pos - 1);
        // Example: with 9 characters left on the line, N = 5 needs at least 10, so the line is
        // refused.
        if (2 * int64_t(N) > std::max<int64_t>(rest, 0)) return fail();
        Inds.resize(size_t(N));
        for (int32_t& g : Inds)
            if (!individual(g)) return fail();
        return true;
    }
    if (!individual(BaseInd)) return fail();
    if (!nextInt(Ancestors) || !nextInt(Progeny)) return fail();
    Sibs = next() == "1" ? 1 : 0;
    ProgParents = next() == "1" ? 1 : 0;
    Line = BothParentLines;
    // The line token is optional, so a line without it reads as BothParentLines; a token that is
    // present must be an integer.
    if (!next().empty() && !TryStrToInt(token, Line)) return fail();
    return true;
}

bool TSelScriptLine::Apply(TViewPop& population) const {
    const uint8_t value = Select ? 1 : 0;
    if (N < 0) {
        // Select all sets every mark to 1, whatever Select holds.
        std::fill(population.Sel.begin(), population.Sel.end(), 1);
        return true;
    }
    if (N > 0) {
        bool ok = true;
        for (int32_t g : Inds) {
            const int v = population.IndexOfIndiv(g);
            // Individuals not in the population are passed over, and the other marks are still
            // set, but the result is false.
            if (v < 0)
                ok = false;
            else
                population.Sel[size_t(v)] = value;
        }
        return ok;
    }
    // The base must be in the population; its mark and those of its ancestors, progeny and, when
    // asked for, its sibs all get the same value.
    const int b = population.IndexOfIndiv(BaseInd);
    if (b < 0) return false;
    population.Sel[size_t(b)] = value;
    population.SelectAncestors(b, Ancestors, Line, value);
    population.SelectProgeny(b, Progeny, Line, value, ProgParents != 0);
    if (Sibs) population.SelectSibs(b, value);
    return true;
}
