#pragma once

#include <string>
#include <string_view>

/// Reads the data file `path` (its full name) into the data store, which must be empty
/// (ClearData, or nothing loaded yet). Returns true when the whole file was read. On false
/// the store has been cleared, LastReadError() holds the error and, in run mode 2, a
/// message box has shown it. In run mode 2 the read drives the progress dialog, processes
/// pending window events and stops at the next stop test when Stop is pressed or ClearData
/// is called meanwhile; in batch mode it touches no window at all. While a read runs,
/// another call is refused (false). Memory that runs out (std::bad_alloc) fails the read as
/// any error in the file does, with the message "Out of memory". Another exception that is
/// no Exception clears the store too and then passes on.
///
/// Example:
///     ClearData();
///     if (!ReadDataFile("/data/cross.txt")) log(LastReadError());
bool ReadDataFile(const std::string& path);

/// The error text of the last ReadDataFile that returned false, as the message box shows
/// it: "Error reading file " + path + ":" + line feed + message. Empty after a read that
/// succeeded.
const std::string& LastReadError();

/// True when the last ReadDataFile took every marker byte from the valid marker cache
/// beside the data file instead of parsing the marker text.
bool LastReadUsedMarkerCache();

/// The worker threads on which ReadDataFile parses the lines of the ALLELES and IBDPOSITION
/// blocks and attaches the loci of the linkage groups to their IBD positions, with the same
/// data set, the same messages and the same error (the first in file order) as without
/// them. -1, the default: none for a data file below 1 MiB, else one less than the
/// processors the program may use. 0: none. Tests use other numbers.
void SetReaderWorkerThreads(int threads);

/// True while ReadDataFile runs; the application disables the commands that would start
/// another read or clear the data.
bool DataFileReadInProgress();

/// The checks on the word `word` that follows the linkage groups, on the line `line`,
/// before the marker data are read. Raises Exception:
/// - with loci, when the word is not "ALLELES" (any case): "'" + line + "' found," + line
///   feed + "but 'ALLELES' expected";
/// - without loci and with NALLELES > 0, when the word is not exactly "IBDPOSITION":
///   "'" + line + "' found," + line feed + "but 'IBDPOSITION' expected";
/// - without loci and NALLELES = 0: "Linkage groups read but no Loci or IBD positions found".
void CheckMarkerSectionStart(std::string_view word, const std::string& line);
