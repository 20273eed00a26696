#pragma once

#include "data/PedigreeSort.h"

#include <string>
#include <vector>

// The straightforward forms of the pedigree sort and build, as the tests compare the
// reader with them: a queue rotated in an array, parents searched linearly among the
// placed records, cycle members kept by repeated passes.

/// KeepCycleMembers by repeated passes over the records.
void RefKeepCycleMembers(std::vector<TInd>& records);

/// The records in pedigree order, or none with the error message in `error` ("cycle" for
/// circular references, with `report` the records the report would list).
std::vector<TInd> RefSort(const TStringList& lines, std::string& error, std::vector<TInd>& report);

/// The names of the records, in order.
std::vector<std::string> RecordNames(const std::vector<TInd>& records);
