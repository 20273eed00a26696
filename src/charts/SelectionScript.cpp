/*
 * Writes a selection script either as a "SelLines" block or as display lines, reads such a block
 * back, replays it onto a population's selection, and, for scripts made only of lists, works out
 * the final selection without touching the population. Read and Write share the file form of
 * TSelScriptLine. Apply and SelectedByLists both depend on the order of the lines, since a later
 * line overrides the mark an earlier one set.
 */
#include "charts/SelectionScript.h"

#include "charts/ViewPop.h"
#include "data/Tokenizer.h"
#include "platform/NumberText.h"
#include "platform/Text.h"

#include <algorithm>
#include <utility>

void TSelectionScript::Write(bool display, TStringList& list) const {
    if (!display) list.push_back("SelLines " + IntToStr(Count()));
    for (const TSelScriptLine& line : Lines)
        list.push_back(line.GetText(display));
}

bool TSelectionScript::Read(int& lineIndex, const TStringList& list, const TViewPop* origin) {
    int pos = 1;
    std::string token;
    NextToken(lineIndex, pos, token, list);
    if (!UpperEquals(token, "SELLINES")) return false;
    NextToken(lineIndex, pos, token, list);
    const int count = StrToInt(token);
    if (count < 0) return false;
    // Lines the block may still use after its head: with 10 lines and the head at index 6, 3
    // follow, so a count of 4 is refused.
    const int following = int(list.size()) - 1 - lineIndex;
    if (count > following) {
        // The block would run past the end of the list: refuse it without reading.
        lineIndex = int(list.size()) - 1;
        return false;
    }
    Lines.reserve(Lines.size() + size_t(count));
    bool ok = true;
    for (int k = 0; k < count; ++k) {
        ++lineIndex;
        TSelScriptLine& line = AddLine();
        // After the first failure the remaining lines are still appended with the defaults, so
        // lineIndex always ends on the block's last line.
        if (ok) ok = line.Parse(lineIndex, list, origin);
    }
    return ok;
}

bool TSelectionScript::Apply(TViewPop& population) const {
    population.ClearSelection();
    bool ok = true;
    for (const TSelScriptLine& line : Lines)
        ok = line.Apply(population) && ok;
    return ok;
}

bool TSelectionScript::SelectedByLists(const TViewPop& population,
                                       std::vector<int32_t>& selected) const {
    // Every listed member's mark is the value of the last line that names it.
    std::vector<std::pair<int32_t, uint8_t>> marks;
    for (const TSelScriptLine& line : Lines) {
        // Returns before `selected` is cleared, so a rejected script leaves it as it was.
        if (line.N <= 0) return false;
        for (int32_t g : line.Inds)
            if (population.ContainsIndiv(g)) marks.push_back({g, line.Select ? 1 : 0});
    }
    std::stable_sort(marks.begin(), marks.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    selected.clear();
    for (size_t k = 0; k < marks.size(); ++k)
        if ((k + 1 == marks.size() || marks[k + 1].first != marks[k].first) && marks[k].second)
            selected.push_back(marks[k].first);
    return true;
}
