#pragma once

/// What the Select Relatives dialog asks: whether to select or deselect, how many
/// generations of ancestors and of progeny, the parent line to trace (0 parent 1, 1
/// parent 2, 2 both), and whether the progeny's other parents and the sibs count too.
struct TSelectValues {
    bool Select = true;
    int Ancestors = 1;
    int Progeny = 0;
    int Line = 2;
    bool ProgParents = false;
    bool Sibs = false;

    bool operator==(const TSelectValues&) const = default;
};
