#pragma once

#include <iosfwd>
#include <string>
#include <vector>

/// A list of text lines, the program's form of a text file read or written whole.
using TStringList = std::vector<std::string>;

/// Splits text into lines: a line ends at LF, and a CR just before the LF is dropped,
/// so files written on Windows read the same. A last line without LF is kept; an empty
/// text gives no lines.
TStringList SplitLines(std::string_view text);

/// Reads a whole stream as lines (SplitLines).
TStringList LoadStringList(std::istream& in);

/// Reads a whole file as lines; raises EFileError "Cannot open file <path>" when it cannot
/// be read.
TStringList LoadStringListFromFile(const std::string& path);

/// Writes every line followed by CR LF. Returns false when the stream failed.
bool SaveStringList(std::ostream& out, const TStringList& lines);

/// Writes the lines (CR LF) to a file atomically: into a temporary file beside it, then
/// renamed over the target. Raises EFileError naming the file when anything fails; an
/// existing file is then left as it was.
void SaveStringListToFile(const std::string& path, const TStringList& lines);

/// The lines joined, each followed by CR LF.
std::string JoinLines(const TStringList& lines);
