#pragma once

#include "platform/StringList.h"

#include <string>

// The command line: argument 0 is the program, the others are switches and paths. Only
// the prefixes "/DATA=" and "/DL=" (in any case) make a switch; every other argument is a
// path, so an absolute path such as "/home/me/p.abx" names a file.

/// The file of the first "/DATA=" switch, expanded to a full path (relative to the current
/// directory) and then stripped of leading and trailing blanks and control characters, or ""
/// when there is none or it is empty ("/DATA=" alone). So "/DATA=  a.txt" names the file
/// "  a.txt" of the current directory, and "/DATA= " the current directory itself.
std::string GetDataParam(const TStringList& args);

/// The first argument from argument 1 on that is not a switch, expanded to a full path,
/// or "" when there is none. Empty arguments are passed over.
std::string GetProjectParam(const TStringList& args);

/// Applies the first "/DL=" switch: DrawLimit := the integer after the prefix. A text that
/// is not an integer leaves DrawLimit as it is; 0 and negative numbers are taken.
void ReadDrawLimitParam(const TStringList& args);
