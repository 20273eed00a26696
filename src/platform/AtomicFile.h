#pragma once

#include <functional>
#include <iosfwd>
#include <string>

/// Writes a file atomically: `write` fills a temporary file in the target's directory;
/// when it returns true and the stream is good, the temporary file is renamed over the
/// target, with the permission bits of the file it replaces. A symbolic link is written
/// through: its final target gets the new content and the link stays. Otherwise the
/// temporary file is removed, the target stays as it was, and
/// EFileError "Cannot write file <path>" (or "Cannot create file <path>") is raised.
/// An exception thrown by `write` removes the temporary file and passes on.
void WriteFileAtomically(const std::string& path, const std::function<bool(std::ostream&)>& write);
