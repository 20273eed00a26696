/*
 * Builds the project file's lines from the population tree and writes them. An empty tree produces
 * no file and leaves ProjectSaved unchanged.
 */
#include "charts/ProjectFile.h"

#include "charts/Populations.h"
#include "charts/ProjectDataPath.h"
#include "charts/ViewPop.h"
#include "data/DataStore.h"
#include "platform/Exception.h"
#include "platform/NumberText.h"

TStringList ProjectFileLines(const std::string& dir) {
    TStringList lines;
    if (PopTree.Empty()) return lines;
    lines.push_back("ArboluxFileVersion=" + IntToStr(ProjectFileVersion));
    lines.push_back("DataFile \"" + ProjectDataFileText(dir) + "\"");
    lines.push_back("IBDAlleles " + IntToStr(NALLELES));
    // Pre-order puts every origin's section before the sections made from it.
    for (const TPopNode* node : PopTree.PreOrder()) {
        const TViewPop* pop = node->Population();
        // A node without a population stops the whole save before anything is written, because all
        // the lines are built before SaveStringListToFile.
        if (!pop) throw Exception("SaveProject : tree node without population");
        pop->WriteSection(lines);
    }
    lines.push_back("");
    lines.push_back("[FILE_END]");
    return lines;
}

void SaveProject(const std::string& dir, const std::string& name) {
    if (PopTree.Empty()) return;
    SaveStringListToFile(dir + name + ProjectExt, ProjectFileLines(dir));
    // This is set only after the write returns, so a write that throws leaves ProjectSaved as it
    // was.
    ProjectSaved = true;
}
