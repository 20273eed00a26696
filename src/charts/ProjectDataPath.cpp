/*
 * Converts between the data file's location and the DataFile text of a project.
 */
#include "charts/ProjectDataPath.h"

#include "data/DataStore.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/Text.h"

std::string ProjectDataFileText(const std::string& dir) {
    const std::string path = DataDir + DataName + DataExt;
    if (path.find_first_of("\"\r\n") != std::string::npos)
        throw Exception("The project cannot name the data file " + path +
                        ": the name holds a double quote or a line break");
    // For example, DataDir "/p/", DataName "d" and DataExt ".txt" give "d.txt" for dir "/p/" and
    // "/p/d.txt" for dir "/q/".
    return DataDir == dir ? DataName + DataExt : path;
}

std::string ResolveProjectDataFile(const std::string& stored, const std::string& projectDir) {
    auto fromProject = [&](const std::string& text) {
        return !text.empty() && text[0] == PathDelim ? text : projectDir + text;
    };
    std::string path = fromProject(stored);
    // The retry with backslashes as separators happens only when the stored text as it is names no
    // file.
    if (!FileExists(path)) path = fromProject(ReplaceAll(stored, "\\", "/"));
    return ExpandFileName(path);
}
