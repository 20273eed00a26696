#pragma once

#include "platform/StringList.h"

#include <string>

// The project file (".abx"): what the user built on one data file, as text lines ending in
// CR LF. Three header lines, one population section per node of the population tree in
// pre-order (TViewPop::WriteSection), an empty line and "[FILE_END]":
//
//     ArboluxFileVersion=10
//     DataFile "cross.txt"
//     IBDAlleles 4
//
//     [SUBPOP 0 ]
//     Name Pop
//     ...
//     [SUBPOP_END]
//
//     [FILE_END]
//
// ProjectReader.h reads it back, ProjectOpen.h opens a project with its data.

/// The version this program writes; files of a higher version are refused.
constexpr int ProjectFileVersion = 10;

/// The lines of the project file of PopTree, for a file saved into `dir`: the header (with
/// the data file named as ProjectDataFileText gives it and NALLELES), every node's section in
/// pre-order, an empty line and "[FILE_END]". No lines for an empty tree. Raises what
/// ProjectDataFileText raises, and Exception for a node without a population.
TStringList ProjectFileLines(const std::string& dir);

/// Saves the project as `dir` + `name` + ".abx" (atomically, replacing a file of that name),
/// then sets ProjectSaved. Does nothing for an empty tree. A failed save raises EFileError
/// "Cannot write file <path>" (or the refusal of ProjectDataFileText) and leaves the old
/// file and ProjectSaved as they were. ProjectDir, ProjectName and the caption are the
/// callers' business.
void SaveProject(const std::string& dir, const std::string& name);
