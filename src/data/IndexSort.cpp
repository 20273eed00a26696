/*
 * Two routines on arrays of indices. SortedDiff walks two ascending arrays once, side by side, as
 * a merge does. indexx sorts the permutation 0 .. n-1 by the caller's comparator and keeps its
 * pending ranges on a fixed stack instead of recursing.
 */
#include "data/IndexSort.h"

#include "platform/Exception.h"

#include <utility>

void SortedDiff(const std::vector<int32_t>& a, const std::vector<int32_t>& b,
                std::vector<int32_t>& bNotA, std::vector<int32_t>& aNotB) {
    bNotA.clear();
    aNotB.clear();
    size_t i = 0, j = 0;
    // Equal elements advance both cursors and go to neither output, so duplicates pair off one to
    // one: a = {1, 1} and b = {1} give aNotB = {1}.
    while (i < a.size() && j < b.size()) {
        if (a[i] < b[j]) {
            aNotB.push_back(a[i++]);
        } else if (b[j] < a[i]) {
            bNotA.push_back(b[j++]);
        } else {
            ++i;
            ++j;
        }
    }
    // Once one array is used up, the rest of the other belongs to its difference alone.
    aNotB.insert(aNotB.end(), a.begin() + std::ptrdiff_t(i), a.end());
    bNotA.insert(bNotA.end(), b.begin() + std::ptrdiff_t(j), b.end());
}

void indexx(int n, std::vector<int32_t>& index, const std::function<bool(int, int)>& greater) {
    constexpr int M = 7;
    constexpr int NSTACK = 50;
    index.resize(size_t(n < 0 ? 0 : n));
    for (int k = 0; k < n; ++k)
        index[size_t(k)] = k;
    if (n < 2) return;

    int stack[NSTACK];
    int jstack = 0;
    int l = 0, r = n - 1;
    auto at = [&](int k) -> int32_t& { return index[size_t(k)]; };
    for (;;) {
        // Ranges of at most M + 1 = 8 elements are insertion-sorted; then the next pending range
        // is popped, and when none is left the sort ends.
        if (r - l < M) {
            for (int j = l + 1; j <= r; ++j) {
                int32_t a = at(j);
                int i = j - 1;
                for (; i >= l; --i) {
                    if (greater(a, at(i))) break;
                    at(i + 1) = at(i);
                }
                at(i + 1) = a;
            }
            if (jstack == 0) break;
            r = stack[--jstack];
            l = stack[--jstack];
        } else {
            // Median of three: the middle element moves to l + 1, then l, l + 1 and r are ordered
            // among themselves, which makes at(l + 1) the pivot a.
            int k = (l + r) / 2;
            std::swap(at(k), at(l + 1));
            if (greater(at(l), at(r))) std::swap(at(l), at(r));
            if (greater(at(l + 1), at(r))) std::swap(at(l + 1), at(r));
            if (greater(at(l), at(l + 1))) std::swap(at(l), at(l + 1));
            int i = l + 1, j = r;
            const int32_t a = at(l + 1);
            for (;;) {
                // The median of three bounds both scans; the range checks only guard
                // against comparators that are not a strict order.
                do
                    ++i;
                while (i < r && greater(a, at(i)));
                do
                    --j;
                while (j > l && greater(at(j), a));
                if (j < i) break;
                std::swap(at(i), at(j));
            }
            at(l + 1) = at(j);
            at(j) = a;
            if (jstack + 2 > NSTACK) throw Exception("NSTACK too small in indexx.");
            // The larger part is pushed and the smaller one is sorted next, so the stack holds at
            // most about log2(n) ranges.
            if (r - i + 1 >= j - l) {
                stack[jstack++] = i;
                stack[jstack++] = r;
                r = j - 1;
            } else {
                stack[jstack++] = l;
                stack[jstack++] = j - 1;
                l = i;
            }
        }
    }
}
