#pragma once

#include <string>

// What the save dialog of the population data export proposes.

/// The file-type filter of the export's save dialog.
extern const std::string ExportFileFilter;
/// The extension that the export gives a chosen file name without one (no dot).
extern const std::string ExportDefaultExt;

/// The directory the export proposes: ProjectDir, else DataDir, else ProgramDir (the
/// first that is not empty).
std::string ExportDirectory();

/// The file name the export proposes: ProjectName, else DataName, reduced to its name
/// without directory and without extension (from its last dot), followed by
/// "_Export.txt"; empty when both names are empty.
///
/// Example: with ProjectName "" and DataName "cross", "cross_Export.txt".
std::string ExportFileName();
