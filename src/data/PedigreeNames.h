#pragma once

#include "data/HashIndex.h"
#include "data/PedigreeLine.h"

class TWorkerPool;

#include <cstdint>
#include <vector>

/// The name and the parent texts of one pedigree line looked up among the names of all
/// lines, so that the sort and the build compare numbers, not texts. Names compare byte
/// for byte (case-sensitively).
struct TLineNames {
    /// The first line, in line order, with the line's name (the line itself for the first
    /// or only line of a name).
    int32_t Name = -1;
    /// The first line whose name is the parent 1 (parent 2) text, or -1 when no line has
    /// that name. Texts that name no parent whatever the lines hold are not looked up and
    /// give -1 as well: an unknown symbol, and as parent 2 the indicator of a one-parent
    /// type; a parent 2 text equal to parent 1 gives the line of parent 1.
    int32_t Parent1 = -1;
    int32_t Parent2 = -1;
};

/// The names of all pedigree lines looked up.
struct TPedigreeNames {
    /// One per line.
    THugeVector<TLineNames> Of;
    /// Each name (hashed by THashIndex::Hash) to the first line that holds it.
    THashIndex Index;
    /// Whether some name stands on more than one line.
    bool Repeated = false;
};

/// Looks up the names and parent texts of all lines, in time linear in their number; the
/// parent texts of parts of the lines side by side on the pool's threads.
TPedigreeNames ResolvePedigreeNames(const TPedigreeLines& lines, TWorkerPool& pool);
