#pragma once

#include "platform/StringList.h"

#include <string>

/// The batch run of "/DATA=": reads the data file `path` (a full path) into the empty data
/// store without any window and writes a log. The log goes to path + ".log" when the read
/// succeeded and to "Arbolux.log" in the data file's directory when it failed. Every failure
/// ends so, also one that is no reader's message ("Out of memory" when memory ran out).
/// Returns the program's exit status: 0 when the read succeeded and the log was written, 1
/// otherwise; a log that cannot be written is reported on standard error, together with
/// the reader's message when the read failed.
int RunBatch(const std::string& path);

/// The log of a batch run of `path`: the data file, then "OK" and the counts of the data
/// read, or "FAILED" and the error text (one line per line of the text).
TStringList BatchLog(const std::string& path, bool succeeded, const std::string& error);
