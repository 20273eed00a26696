#pragma once

#include "data/PedigreeLine.h"
#include "data/PedigreeNames.h"
#include "platform/StringList.h"
#include "platform/WorkerPool.h"

#include <cstdint>
#include <string>
#include <vector>

/// One pedigree line as the sort sees it: its first three items, quotes removed, and the
/// line's index in the caller's list.
struct TInd {
    std::string Name;
    std::string Parent1;
    std::string Parent2;
    int32_t LineIndex = -1;
};

/// Removes, repeatedly, every record whose name is no record's Parent1 or Parent2, keeping
/// the order of the others. What remains are exactly the records on circular chains of
/// parent references; their descendants off the chains are removed.
void KeepCycleMembers(std::vector<TInd>& records);

/// The pedigree order of the lines, as indices into `lines`: every individual after the
/// lines of its parents. `names` are the lines' names looked up (ResolvePedigreeNames).
/// The order is that of a queue in line order from which, again and again, the first line
/// whose parents are placed (or unknown symbols; for parent 2 also a crossing-type
/// indicator) is placed, the lines before it moving to the back of the queue.
/// Raises Exception:
/// - "Parent(s) missing for individual " + name, for the first line without two parents;
/// - "Individual '" + name + " is it's own parent!";
/// - "First parent of individual " + name + " is a cross type indicator";
/// - parent + " is listed as parent of " + name + ", but it does not occur in the population";
/// - for circular references, after writing the pedigree error report:
///   "Pedigree cannot be sorted, probably due to circular references" + NewLine +
///   "see file " + the report's path; when the report cannot be written, a further line
///   "The report could not be written: " + the reason.
/// Time and memory are linear in the number of lines; the lines are checked in parts side
/// by side on the pool's threads.
THugeVector<int32_t> PedigreeOrder(const TPedigreeLines& lines,
                                   const THugeVector<TLineNames>& names, TWorkerPool& pool);

/// The same lines in pedigree order (PedigreeOrder), each line beginning with an
/// individual's name, then the parent 1 and parent 2 texts. Raises as PedigreeOrder.
TStringList SortPedigree(TStringList lines);

/// The pedigree error report of the current data file: DataDir + DataName +
/// "_PedigreeErrors.txt".
std::string PedigreeErrorReportPath();

/// Writes the pedigree error report of the records that could not be sorted, replacing an
/// older file: a count line, an explanation, an empty line, a header and one tab-separated
/// line per record, each line ended by CR LF. Raises EFileError when it cannot be written.
void WritePedigreeErrorReport(const std::string& path, const std::vector<TInd>& records);
