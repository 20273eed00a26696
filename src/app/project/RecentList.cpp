/*
 * Keeps the five-entry recent-project list in most-recent-first order and builds the menu captions
 * for its entries.
 */
#include "app/project/RecentList.h"

#include "app/startup/UserSettings.h"
#include "platform/Text.h"

#include <algorithm>

void AddToMRU(TRecentList& list, const std::string& path) {
    size_t n = 0;
    // The search stops at 4 when the path is not among entries 0 to 3, so the shift below then
    // drops entry 4.
    while (n < 4 && list[n] != path)
        ++n;
    for (size_t j = n; j > 0; --j)
        list[j] = list[j - 1];
    list[0] = path;
}

void AddToMRU(const std::string& path) {
    AddToMRU(MRUList, path);
}

std::string MRUItemCaption(int k, const std::string& path) {
    return "&" + std::to_string(k) + " " + ReplaceAll(path, "&", "&&");
}

bool HasRecentEntries(const TRecentList& list) {
    return std::any_of(list.begin(), list.end(), [](const std::string& e) { return !e.empty(); });
}
