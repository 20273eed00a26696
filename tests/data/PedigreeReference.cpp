/*
 * A plain reference sort, kept simple so that tests can compare the real sort with it. It reads
 * the name and parents of each line. It then checks, in this order, for missing parents, an
 * individual that is its own parent, and an indicator in the first parent column. Placing works
 * like a queue: the first record whose parents are already placed is rotated to the front of the
 * unplaced part. When placing stalls, it reports a parent missing from the population, or else
 * "cycle" with the stuck records trimmed to the cycle members.
 */
#include "data/PedigreeReference.h"

#include "data/ReservedWords.h"
#include "data/Tokenizer.h"

#include <algorithm>
#include <set>

namespace {

// Only the first n records, the ones already placed, are searched; unknown symbols always count as
// known.
bool RefKnownParent(const std::vector<TInd>& records, size_t n, const std::string& text) {
    if (IsUnknownSymbol(text)) return true;
    for (size_t i = n; i-- > 0;)
        if (records[i].Name == text) return true;
    return false;
}

} // namespace

// Each pass removes the records that no remaining record names as a parent, until a pass removes
// none. Chain ends and descendants fall away, and the cycles stay along with any record that is a
// parent of a cycle member.
void RefKeepCycleMembers(std::vector<TInd>& records) {
    for (;;) {
        std::set<std::string> parents;
        for (const TInd& r : records) {
            parents.insert(r.Parent1);
            parents.insert(r.Parent2);
        }
        bool removed = false;
        // The loop runs backwards so that erasing a record does not shift the ones still to be
        // visited.
        for (size_t i = records.size(); i-- > 0;)
            if (!parents.count(records[i].Name)) {
                records.erase(records.begin() + long(i));
                removed = true;
            }
        if (!removed) return;
    }
}

std::vector<TInd> RefSort(const TStringList& lines, std::string& error, std::vector<TInd>& report) {
    std::vector<TInd> records;
    int line = 0;
    for (size_t k = 0; k < lines.size(); ++k) {
        int pos = 1;
        SkipBlanksInList(line, pos, lines);
        TInd r;
        NextToken(line, pos, r.Name, lines);
        NextToken(line, pos, r.Parent1, lines);
        NextToken(line, pos, r.Parent2, lines);
        r.LineIndex = line++;
        // A parent is missing when the line ended or when its third item already starts a comment.
        auto missing = [](const std::string& p) { return p.empty() || p[0] == ';'; };
        if (missing(r.Parent1) || missing(r.Parent2)) {
            error = "Parent(s) missing for individual " + r.Name;
            return {};
        }
        records.push_back(r);
    }
    // Own-parent errors are checked over all records before any other check, so they win whatever
    // the line order.
    for (const TInd& r : records)
        if (r.Parent1 == r.Name || r.Parent2 == r.Name) {
            error = "Individual '" + r.Name + " is it's own parent!";
            return {};
        }
    for (const TInd& r : records)
        if (IsCrossTypeIndicator(r.Parent1)) {
            error = "First parent of individual " + r.Name + " is a cross type indicator";
            return {};
        }
    const size_t n = records.size();
    size_t placed = 0;
    // Worked example with C A B, A - -, B - -, D C C: C is passed over and A is found at index 1,
    // so rotating gives A B D C. Next, B is placed where it stands. Then D is passed over, and C
    // is rotated in front of it, giving A B C D.
    while (placed < n) {
        size_t found = n;
        for (size_t q = placed; q < n && found == n; ++q)
            if (RefKnownParent(records, placed, records[q].Parent1) &&
                (IsCrossTypeIndicator(records[q].Parent2) ||
                 RefKnownParent(records, placed, records[q].Parent2)))
                found = q;
        if (found == n) break;
        std::rotate(records.begin() + long(placed), records.begin() + long(found), records.end());
        ++placed;
    }
    if (placed < n) {
        // The first unplaced record whose parent is found nowhere in the records yields the
        // "listed" message. Only when there is no such record are the stuck records a cycle.
        for (size_t q = placed; q < n; ++q) {
            const TInd& r = records[q];
            bool p1 = RefKnownParent(records, n, r.Parent1);
            bool p2 = IsCrossTypeIndicator(r.Parent2) || RefKnownParent(records, n, r.Parent2);
            if (!p1 || !p2) {
                error = (p1 ? r.Parent2 : r.Parent1) + " is listed as parent of " + r.Name +
                        ", but it does not occur in the population";
                return {};
            }
        }
        report.assign(records.begin() + long(placed), records.end());
        RefKeepCycleMembers(report);
        error = "cycle";
        return {};
    }
    return records;
}

std::vector<std::string> RecordNames(const std::vector<TInd>& records) {
    std::vector<std::string> names;
    for (const TInd& r : records)
        names.push_back(r.Name);
    return names;
}
