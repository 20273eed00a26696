#pragma once

#include <string>

// How a project file names its data file (the DataFile line).

/// The DataFile text of a project saved into `dir`: DataName + DataExt when DataDir equals
/// `dir` exactly (so the two files can move together), else the full path DataDir +
/// DataName + DataExt. Raises Exception "The project cannot name the data file <path>: the
/// name holds a double quote or a line break" when the full path holds a double quote, a CR
/// or an LF, which the DataFile line could not carry.
std::string ProjectDataFileText(const std::string& dir);

/// The absolute, normalised path of the data file that a project in `projectDir` names by
/// `stored` (the DataFile text as read). A text beginning with "/" is a path as it is, any
/// other is taken from `projectDir`. When that names no existing file, "\" counts as a
/// separator too, for projects written on Windows ("sub\d.txt", "..\data\d.txt"); a drive
/// path such as "C:\data\d.txt" then names a file under `projectDir` that does not exist,
/// and the data-file reader reports it.
std::string ResolveProjectDataFile(const std::string& stored, const std::string& projectDir);
