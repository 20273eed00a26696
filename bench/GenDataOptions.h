#pragma once

#include "SyntheticDataFile.h"

#include <string>

/// Applies one option of arbolux-gendata ("--individuals=3000", "--unmapped", "--demo", ...)
/// to `description`. Returns false when `arg` is no option (it does not begin with "--");
/// raises std::invalid_argument for an unknown option or a value that is no number.
bool ApplyGenDataOption(TSyntheticDataFile& description, const std::string& arg);

/// Applies the options of `args`, separated by blanks, e.g. "--individuals=1000 --seed=4";
/// raises std::invalid_argument for anything ApplyGenDataOption refuses.
TSyntheticDataFile GenDataDescription(const std::string& args);
