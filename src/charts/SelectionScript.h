#pragma once

#include "charts/SelScriptLine.h"
#include "platform/StringList.h"

#include <cstdint>
#include <vector>

class TViewPop;

/// A sequence of selection steps. Each population holds two: the one that made it from its
/// origin population (replayed when a project is read) and the history of its current
/// selection.
class TSelectionScript {
public:
    int Count() const { return int(Lines.size()); }

    /// Deletes every line.
    void Clear() { Lines.clear(); }
    /// Appends a line with the defaults and returns it for the caller to fill in.
    TSelScriptLine& AddLine() { return Lines.emplace_back(); }
    /// Deep copy of every line of another script.
    void Assign(const TSelectionScript& other) { Lines = other.Lines; }

    /// Appends the script to `list`: with display false the "SelLines" block (head line
    /// "SelLines " + count, then one file-form line per script line); with display true one
    /// display-form line per script line and no head line.
    void Write(bool display, TStringList& list) const;

    /// Appends the lines of the "SelLines" block whose head is line `lineIndex` of `list`,
    /// each parsed against `origin` (may be null). Returns false when line `lineIndex` is
    /// not a head line ("SelLines", any case; the index is left unchanged), when the count is
    /// negative or larger than the lines that follow (nothing is appended; the index goes to
    /// the list's last line), or when a line does not parse (all lines are still appended,
    /// the ones after the first failure with the defaults). Otherwise true. On return the
    /// index is on the block's last line. Raises EConvertError when the count is no integer.
    bool Read(int& lineIndex, const TStringList& list, const TViewPop* origin);

    /// Clears the population's selection (with its current script and snapshot), then
    /// applies every line in order. True only when every line succeeded; every line is
    /// applied even after a failure.
    bool Apply(TViewPop& population) const;

    /// When every line lists its individuals (count above 0): the members of `population`
    /// that Apply selects, as GetSelected gives them after it (global indices, ascending),
    /// found from the lines alone in time of their length, without touching the
    /// population. False, with `selected` untouched, for a script with any other line.
    bool SelectedByLists(const TViewPop& population, std::vector<int32_t>& selected) const;

    std::vector<TSelScriptLine> Lines;
};
