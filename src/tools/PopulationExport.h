#pragma once

#include "platform/LineSink.h"

#include <iosfwd>
#include <string>

class TExportPopulation;
class TViewPop;

// The population data export: one population's pedigree and marker data as the
// TAB-separated text file that the analysis program Quilven reads. Lines end in CR LF;
// lines beginning with ";" are comments for Quilven. In order: the head (source project,
// data file and population), the column header, one data row per member (TAB, "1", the
// quoted name, both parents, ExportIndivColumns), the colour codes of every member, the
// linkage map (positions in cM with three decimals and "." as separator) and, when
// semi-founders remain, their list. Missing values and parents that are unknown or not
// exported are written as "-".

/// Head line 6 without its ";" TAB: "Data of full population" for the population of the
/// tree's root; else "Data from subpopulation " + the texts of the tree nodes from the root
/// down to the population's node, joined by " -> ".
std::string ExportSourceText(const TViewPop& pop);

/// Writes the whole export file of `exported` to `lines`, one line at a time, so that
/// nothing grows with the file but the line being written. Stops early once a line fails.
void WritePopulationExport(TLineSink& lines, const TExportPopulation& exported);

/// Writes the file to `out`; false when the stream failed.
bool WritePopulationExport(std::ostream& out, const TExportPopulation& exported);

/// Writes the file to `path` atomically: an older file of that name is replaced only when
/// the whole export was written. Raises EFileError "Cannot write file <path>" (or "Cannot
/// create file <path>") otherwise, leaving an older file as it was.
///
/// Example:
///     TExportPopulation exported(*PopTree.Root()->Population());
///     SavePopulationExport("/data/cross_Export.txt", exported);
void SavePopulationExport(const std::string& path, const TExportPopulation& exported);
