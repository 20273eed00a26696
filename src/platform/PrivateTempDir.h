#pragma once

#include <string>

// The program's own temporary directory: the files that commands write only to read them
// back (the import's copy of the open project, the tools' temporary data files) go there,
// never straight into the shared temporary directory, where anybody may have put a file
// or a symbolic link of the same name.

/// A directory of this process under `base` (which ends in "/"), made with mkdtemp as
/// "arbolux-XXXXXX" (mode 0700) at the first call and returned again by later calls while
/// it still stands there as this user's directory with mode 0700; otherwise, or when `base`
/// differs from the last call's, a new one is made. The result ends in "/". Raises
/// EFileError "Cannot create a temporary directory in <base>: <reason>" when none can be
/// made.
std::string PrivateTempDir(const std::string& base);

/// Removes the directory PrivateTempDir made when it is empty; a directory still holding
/// files is left as it is. For the end of the program.
void RemovePrivateTempDirIfEmpty();
