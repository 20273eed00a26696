/*
 * Builds the names, captions and questions that the project file commands use, from plain strings
 * and ProjectExt, with no window and no file access beyond splitting paths.
 */
#include "app/project/ProjectFileNames.h"

#include "data/DataStore.h"
#include "platform/Files.h"
#include "platform/Text.h"

const std::string UnnamedProjectCaption = "Arbolux - NONAME";

std::string ProjectFileFilter() {
    return "Arbolux projects (*" + ProjectExt + ")|*" + ProjectExt;
}

std::string ProjectNameOfFile(const std::string& fileName) {
    // Exactly four characters are cut whatever the extension is, so "p.abx" gives "p" but "abcd"
    // gives "".
    return fileName.size() > 4 ? fileName.substr(0, fileName.size() - 4) : "";
}

std::string WithProjectExt(const std::string& name) {
    // The extensions are compared upper-cased, so "q.ABX" keeps its name and "q.txt" becomes
    // "q.txt.abx".
    return UpperCase(ExtractFileExt(name)) == UpperCase(ProjectExt) ? name : name + ProjectExt;
}

std::string ProposedProjectFileName(const std::string& projectName, const std::string& dataName) {
    const std::string& name = !projectName.empty() ? projectName : dataName;
    return name.empty() ? "" : WithProjectExt(name);
}

std::string TProjectFileChoice::Path() const {
    return Dir + Name + ProjectExt;
}

TProjectFileChoice ProjectFileChoice(const std::string& chosen) {
    const std::string file = WithProjectExt(chosen);
    // The name is taken from the file after its extension is assured, so ProjectNameOfFile cuts
    // the four characters just matched or appended.
    return {ExtractFilePath(file), ProjectNameOfFile(ExtractFileName(file))};
}

std::string ProjectCaption(const std::string& projectName) {
    return "Arbolux - " + projectName;
}

std::string ReplaceDataQuestion(bool projectSaved) {
    const std::string question = "Replace data in current project ?";
    return projectSaved ? question
                        : question + NewLine + NewLine + "Note: current project not saved!";
}

std::string ProjectNotRestoredMessage(const std::string& path) {
    return "The project could not be restored; it was kept as " + path;
}
