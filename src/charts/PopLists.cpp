/*
 * Keeps a population list's display order. IndexOfVPI scans linearly, taking up to Count()
 * comparisons.
 */
#include "charts/PopLists.h"

int TVPIndList::IndexOfVPI(int vpi) const {
    for (int i = Count() - 1; i >= 0; --i)
        if (Items[size_t(i)].VPI == vpi) return i;
    return -1;
}

void TVPIndList::Reset(int count) {
    Items.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        Items[size_t(i)] = {i, i};
}
