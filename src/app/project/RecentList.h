#pragma once

#include <array>
#include <string>

// The recent-project list (MRUList) and its menu items: rules without a window.

/// The list's entries, most recent first; an empty text is a free entry.
using TRecentList = std::array<std::string, 5>;

/// Puts `path` at the front of `list`: an entry 0 to 3 equal to it (compared exactly) moves
/// to the front, the entries before it one place back; otherwise every entry moves back
/// and entry 4 drops out (also when that entry was the path itself).
void AddToMRU(TRecentList& list, const std::string& path);

/// AddToMRU on the program's MRUList.
void AddToMRU(const std::string& path);

/// The caption of recent-project item k (1 to 5) for `path`: "&" + k + " " + the path,
/// each "&" of the path doubled so that it shows as written.
std::string MRUItemCaption(int k, const std::string& path);

/// True when some entry of the list is not empty.
bool HasRecentEntries(const TRecentList& list);
