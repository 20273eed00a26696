#pragma once

#include <string>
#include <vector>

// The per-user and system folders of the XDG base directories. A variable counts only when
// it holds an absolute path; otherwise its default under HOME, which counts only when it is
// absolute too. Every folder text ends in "/".

/// $XDG_CONFIG_HOME, else $HOME/.config; empty when neither is usable.
std::string XdgConfigHome();

/// $XDG_DATA_HOME, else $HOME/.local/share; empty when neither is usable.
std::string XdgDataHome();

/// The absolute entries of $XDG_DATA_DIRS in their order; "/usr/local/share/" and
/// "/usr/share/" when it has none.
std::vector<std::string> XdgDataDirs();
