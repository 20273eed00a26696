#pragma once

#include "platform/StringList.h"

#include <string>

// "Options.ini", the user's saved default view options as key=value lines (the defaults
// form of WriteViewOptions). It lives in the per-user configuration directory, because the
// program's own directory is not writable once installed.

/// The path of "Options.ini": Arbolux/Options.ini in the per-user configuration folder
/// (XdgConfigHome: $XDG_CONFIG_HOME, else ~/.config), beside the settings file. Empty when
/// neither gives a folder. Every reader and writer of the file takes its path from here.
std::string OptionsIniPath();

/// Loads the lines of "Options.ini" into `lines`. False, with `lines` untouched, when the
/// file is missing, is not a regular file or cannot be read: such a file counts as absent.
bool LoadOptionsIni(TStringList& lines);

/// Replaces "Options.ini" with `lines` (CR LF, atomically), creating its directory when
/// needed. Raises EFileError naming the file or directory when that fails.
void SaveOptionsIni(const TStringList& lines);
