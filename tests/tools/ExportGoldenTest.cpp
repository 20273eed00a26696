// Every folder under tests/tools/golden/export/ is one export: the data file (input.txt, or
// the source-tree file named by Input in case.txt), saved under DataName; the population
// exported (Population: "base", or the texts of the tree nodes from the root down to the
// sub-population, joined by " -> ", whose members the Member lines name); ProjectName; the
// file name the export proposes (ProposedName); the expected message (message.txt, empty for
// none) and the expected file (expected.txt).

#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "common/TempDir.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"
#include "platform/StringList.h"
#include "tools/ExportNames.h"
#include "tools/ExportPopulation.h"
#include "tools/PopulationExport.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct TExportCase {
    fs::path Folder;
    std::string Input;
    std::string DataName, ProjectName, ProposedName;
    /// Empty for the base population.
    std::vector<std::string> NodePath;
    std::vector<std::string> Members;
};

std::vector<std::string> SplitPath(const std::string& text) {
    std::vector<std::string> parts;
    const std::string arrow = " -> ";
    size_t start = 0;
    for (size_t at; (at = text.find(arrow, start)) != std::string::npos; start = at + arrow.size())
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

TExportCase ReadCase(const fs::path& folder) {
    TExportCase c;
    c.Folder = folder;
    c.Input = (folder / "input.txt").string();
    for (const std::string& line : LoadStringListFromFile((folder / "case.txt").string())) {
        if (line.empty() || line[0] == ';') continue;
        const size_t eq = line.find('=');
        const std::string key = line.substr(0, eq);
        const std::string value = eq == std::string::npos ? "" : line.substr(eq + 1);
        if (key == "Input")
            c.Input = SourcePath(value);
        else if (key == "DataName")
            c.DataName = value;
        else if (key == "ProjectName")
            c.ProjectName = value;
        else if (key == "ProposedName")
            c.ProposedName = value;
        else if (key == "Population")
            c.NodePath = value == "base" ? std::vector<std::string>() : SplitPath(value);
        else if (key == "Member")
            c.Members.push_back(value);
        else
            ADD_FAILURE() << "unknown key " << key << " in " << folder;
    }
    return c;
}

// The tree of the case and the population to export: the root with the base population,
// and a chain of sub-populations down the node path, each with the case's members.
const TViewPop& BuildPopulation(const TExportCase& c) {
    TPopNode* node = PopTree.AddRoot(c.NodePath.empty() ? PopulationName : c.NodePath[0]);
    const TViewPop* pop = &CreateRootPop(*node);
    std::vector<int32_t> members;
    for (const std::string& name : c.Members) {
        members.push_back(FindIndiv(name));
        EXPECT_GE(members.back(), 0) << name;
    }
    for (size_t k = 1; k < c.NodePath.size(); ++k) {
        node = node->AddChild(c.NodePath[k]);
        TViewPop& sub = node->MakePopulation(-1);
        sub.AddVPInds(members);
        pop = &sub;
    }
    return *pop;
}

// "" when the bytes are equal, else the number of the first line that differs (from 1)
// with both versions of it, each with its line end.
std::string FirstDifference(const std::string& written, const std::string& expected) {
    if (written == expected) return "";
    size_t at = 0, line = 1;
    while (at < written.size() && at < expected.size() && written[at] == expected[at])
        if (written[at++] == '\n') ++line;
    auto lineAround = [&](const std::string& bytes) {
        const size_t start = bytes.rfind('\n', at == 0 ? 0 : at - 1);
        const size_t from = start == std::string::npos || at == 0 ? 0 : start + 1;
        const size_t end = bytes.find('\n', at);
        return bytes.substr(from, end == std::string::npos ? std::string::npos : end + 1 - from);
    };
    return "line " + std::to_string(line) + ": written [" + lineAround(written) + "] expected [" +
           lineAround(expected) + "]";
}

void RunCase(const TExportCase& c) {
    TTempDir dir;
    const std::string data = dir.Write(c.DataName + ".txt", ReadFileBytes(c.Input));
    ClearData();
    ASSERT_TRUE(ReadDataFile(data)) << LastReadError();
    ProjectName = c.ProjectName;
    ProjectDir = c.ProjectName.empty() ? "" : dir.Path();

    const TExportPopulation exported(BuildPopulation(c));
    EXPECT_EQ(exported.Warning(), ReadFileBytes((c.Folder / "message.txt").string()));
    EXPECT_EQ(ExportFileName(), c.ProposedName);
    EXPECT_EQ(ExportDirectory(), dir.Path());

    const std::string path = dir.File("export.txt");
    SavePopulationExport(path, exported);
    const std::string expected = ReadFileBytes((c.Folder / "expected.txt").string());
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(FirstDifference(ReadFileBytes(path), expected), "");
}

} // namespace

TEST(ExportGoldenTest, EveryCaseWritesItsExpectedFileAndMessage) {
    InstallPopulationHooks();
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(SourcePath("tests/tools/golden/export")))
        if (entry.is_directory()) folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end());
    ASSERT_FALSE(folders.empty());
    for (const fs::path& folder : folders) {
        SCOPED_TRACE(folder.filename().string());
        RunCase(ReadCase(folder));
        ClearData();
    }
    ProjectName.clear();
    ProjectDir.clear();
}
