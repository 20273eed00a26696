#pragma once

#include <functional>
#include <iosfwd>
#include <string>

/// Writes a file atomically: `write` fills a temporary file in the target's directory;
/// when it returns true and the stream is good, the temporary file is renamed over the
/// target, with the permission bits of the file it replaces. A symbolic link is written
/// through: its final target gets the new content and the link stays. Otherwise the
/// temporary file is removed, the target stays as it was, and EFileError
/// "Cannot write file <path>: <reason>" (or "Cannot create file <path>: <reason>") is
/// raised, the reason being the system's. An exception thrown by `write` removes the
/// temporary file and passes on. A target that is a device, a pipe or a socket (such as
/// /dev/null) cannot be replaced: it is written into directly, and a failure raises
/// "Cannot write file <path>: <reason>".
void WriteFileAtomically(const std::string& path, const std::function<bool(std::ostream&)>& write);

/// A name for a temporary file beside `path`, in its directory, that no other save of this
/// process uses at the same time.
std::string TemporaryFileNameFor(const std::string& path);
