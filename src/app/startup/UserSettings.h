#pragma once

#include <array>
#include <string>

// The per-user settings of the window mode, read at start-up and kept in memory while the
// program runs. The batch mode never touches them.

/// The recently used project files, most recent first; an empty text is a free entry.
extern std::array<std::string, 5> MRUList;
/// Ask before taking over the project file type from another program; false until read.
extern bool AskAssociate;
/// Kept valid among the settings; nothing acts on it.
extern bool StartMaximized;
