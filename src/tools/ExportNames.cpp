/*
 * Proposes the export's save directory and file name from the project's names, falling back to the
 * data file's names and then to the program directory.
 */
#include "tools/ExportNames.h"

#include "data/DataStore.h"
#include "platform/Files.h"

const std::string ExportFileFilter = "Text files (*.txt)|*.txt|All files (*.*)|*.*";
const std::string ExportDefaultExt = "txt";

std::string ExportDirectory() {
    if (!ProjectDir.empty()) return ProjectDir;
    if (!DataDir.empty()) return DataDir;
    return ProgramDir;
}

std::string ExportFileName() {
    const std::string& name = !ProjectName.empty() ? ProjectName : DataName;
    if (name.empty()) return "";
    return ExtractFileBaseName(name) + "_Export.txt";
}
