// Opening projects of many populations: 10,000 and 100,000 sections on a pedigree of 2,000
// individuals (--individuals=N for another size), as a table. Two shapes: "flat", every
// population made from the base population, and "tree", a third of them from the base
// population and the others from an earlier sub-population, so that the tree is deep as
// well as wide. Each is a hand list of one to eight members of its origin, or (a quarter of
// those from the base population) a relatives rule, and some have notes, a flag and a view
// of their own.
//   core:   OpenProject with the data in memory and no window;
//   window: the main window's File > Open of the project with its data file (offscreen),
//           up to the tree laid out and painted.
// Each cell is the median of several runs in milliseconds, with the growth exponent from
// 10k to 100k and the heap the open project holds per population. Goal: the window opens
// 100,000 populations in at most 2 s, growing linearly (exponent at most 1.1); the exit
// status is 1 when it misses.

#include "BenchFile.h"
#include "BenchTimes.h"
#include "MainFormProbe.h"
#include "SyntheticPedigree.h"
#include "app/dialogs/Dialogs.h"
#include "app/main/MainForm.h"
#include "app/project/FileCommands.h"
#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "charts/ProjectOpen.h"
#include "charts/ProjectWindowSteps.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"
#include "platform/Host.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <QApplication>

namespace {

constexpr int Runs = 5;
const int Sizes[] = {10000, 100000};
constexpr double GoalMs = 2000, GoalExponent = 1.1;

/// Dialogs that answer nothing and keep the messages.
class TQuietDialogs : public TDialogs {
public:
    void ShowMessage(const std::string& text) override { Messages.push_back(text); }
    TAnswer Confirm(const std::string&, TButtons) override { return TAnswer::No; }
    bool OpenFileName(const TFileDialogRequest&, TFileDialogResult&) override { return false; }
    bool SaveFileName(const TFileDialogRequest&, TFileDialogResult&) override { return false; }
    bool ChooseColor(TColor&) override { return false; }
    bool PrintSetup(QPrinter&) override { return false; }
    bool OpenExternal(const std::string&) override { return false; }
    std::vector<std::string> Messages;
};

/// The project file's text: `count` sections on the individuals `names` (as the data file
/// writes them); with `flat` every sub-population comes from the base population.
std::string ProjectText(int count, const std::vector<std::string>& names, bool flat) {
    std::mt19937 random{uint32_t(count)};
    auto below = [&](size_t n) { return size_t(random() % uint32_t(n)); };
    // The members of every population, as indices into `names`; empty for relatives rules,
    // which are never an origin.
    std::vector<std::vector<int>> members(static_cast<size_t>(count));
    std::vector<int> lists; // the populations that may be an origin
    std::string text = "ArboluxFileVersion=10\r\nDataFile \"data.txt\"\r\nIBDAlleles 0\r\n";
    for (int k = 0; k < count; ++k) {
        int origin = -1;
        std::string script = "SelLines 0\r\n";
        if (k > 0) {
            origin =
                flat || lists.size() < 2 || below(3) == 0 ? 0 : lists[1 + below(lists.size() - 1)];
            const bool rule = origin == 0 && below(4) == 0;
            if (rule) {
                script = "SelLines 1\r\n0 1 " + names[below(names.size())] + " 2 1 1 0 2\r\n";
            } else {
                // Distinct members of the origin, drawn at random.
                const std::vector<int>& of = members[size_t(origin)];
                std::vector<int> pool;
                for (size_t want = std::min(of.size(), 1 + below(8)); pool.size() < want;) {
                    const int m = of[below(of.size())];
                    if (std::find(pool.begin(), pool.end(), m) == pool.end()) pool.push_back(m);
                }
                std::sort(pool.begin(), pool.end());
                script = "SelLines 1\r\n" + std::to_string(pool.size()) + " 1";
                for (int m : pool)
                    script += " " + names[size_t(m)];
                script += "\r\n";
                members[size_t(k)] = pool;
                lists.push_back(k);
            }
        } else {
            for (int m = 0; m < int(names.size()); ++m)
                members[0].push_back(m);
            lists.push_back(0);
        }
        text += "\r\n[SUBPOP " + std::to_string(k) + " ]\r\nName \"Pop " + std::to_string(k) +
                "\"\r\nOrdering 1\r\nLastSub 0\r\nFlag " + std::to_string(k % 7 == 0 ? k % 5 : 0) +
                "\r\nOrigin " + std::to_string(origin) + "\r\n" + script + "\r\n";
        text += k % 4 == 0 ? "[Notes 2 lines]\r\nA note\r\nand another\r\n[Notes_end]\r\n"
                           : "[Notes 0 lines]\r\n[Notes_end]\r\n";
        text += "\r\nCurrentView " + std::string(k % 5 == 0 ? "1" : "0") + "\r\n";
        if (k % 5 == 0)
            text += "\r\n[View \"Left to right\"]\r\nLeftRight=1\r\nGenerDist=7\r\n[View_end]\r\n";
        text += "\r\n[SUBPOP_END]\r\n";
    }
    return text + "\r\n[FILE_END]\r\n";
}

/// The bytes of the heap in use.
double HeapBytes() {
    return double(mallinfo2().uordblks);
}

struct TRow {
    const char* Shape;
    int Populations;
    double CoreMs = 0, WindowMs = 0, KBPerPopulation = 0;
};

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int individuals = 2000;
    for (int k = 1; k < argc; ++k)
        if (std::string(argv[k]).rfind("--individuals=", 0) == 0)
            individuals = std::atoi(argv[k] + 14);
    TBenchFile data("");
    // The window's settings and recent list go to the bench's own directories.
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        setenv(variable, data.Dir.c_str(), 1);
    QApplication app(argc, argv);
    InstallPopulationHooks();
    RunMode = RunModeInteractive;

    TSyntheticPedigree description;
    description.Individuals = individuals;
    description.Founders = individuals / 20;
    std::vector<std::string> names;
    for (const TSimulatedIndividual& ind : SimulatePedigree(description).Individuals)
        names.push_back(ind.Name);
    {
        std::ofstream out(data.Dir + "/data.txt", std::ios::binary);
        out << SyntheticPedigreeText(description);
    }

    TQuietDialogs dialogs;
    TMainForm form({"arbolux"}, dialogs);
    form.show();
    QApplication::processEvents();

    std::vector<TRow> rows;
    for (const bool flat : {true, false})
        for (int count : Sizes) {
            const std::string path = data.Dir + "/project" + std::to_string(count) + ".abx";
            {
                std::ofstream out(path, std::ios::binary);
                out << ProjectText(count, names, flat);
            }
            TRow row{flat ? "flat" : "tree", count};
            TTimes core, window;
            TProjectWindowSteps noWindow;
            for (int k = 0; k < Runs; ++k) {
                Probe(form).FileCommands().CloseProject();
                if (!ReadDataFile(data.Dir + "/data.txt"))
                    throw std::runtime_error(LastReadError());
                const double before = HeapBytes();
                core.Ms.push_back(Time([&] {
                    if (OpenProject(path, false, noWindow).Skipped.size())
                        throw std::runtime_error("populations were left out");
                }));
                if (PopTree.Count() != count)
                    throw std::runtime_error("the project did not read whole");
                row.KBPerPopulation = (HeapBytes() - before) / 1024 / count;
                ClearPopulations();
            }
            for (int k = 0; k < Runs; ++k) {
                Probe(form).FileCommands().CloseProject();
                QApplication::processEvents();
                dialogs.Messages.clear();
                window.Ms.push_back(Time([&] {
                    if (!Probe(form).FileCommands().OpenProject(path, true))
                        throw std::runtime_error("the window did not open the project");
                    QApplication::processEvents(); // laid out and painted
                }));
                if (PopTree.Count() != count || !dialogs.Messages.empty())
                    throw std::runtime_error("the window did not open the project whole");
            }
            row.CoreMs = core.Median();
            row.WindowMs = window.Median();
            rows.push_back(row);
            std::remove(path.c_str());
        }
    Probe(form).FileCommands().CloseProject();

    std::printf("Opening a project of many populations on %d individuals, ms median of %d runs "
                "(flat: every population from the base one; tree: two thirds from another)\n",
                individuals, Runs);
    std::printf("%-6s %12s %10s %10s %16s\n", "shape", "populations", "core", "window",
                "KB / population");
    bool met = true;
    for (size_t i = 0; i < rows.size(); i += 2) {
        for (size_t k = i; k < i + 2; ++k)
            std::printf("%-6s %12d %10.1f %10.1f %16.2f\n", rows[k].Shape, rows[k].Populations,
                        rows[k].CoreMs, rows[k].WindowMs, rows[k].KBPerPopulation);
        const double scale = std::log(double(Sizes[1]) / Sizes[0]);
        const double core = std::log(rows[i + 1].CoreMs / rows[i].CoreMs) / scale;
        const double window = std::log(rows[i + 1].WindowMs / rows[i].WindowMs) / scale;
        std::printf("%-6s %12s %10.2f %10.2f\n", rows[i].Shape, "exponent", core, window);
        met = met && rows[i + 1].WindowMs <= GoalMs && window <= GoalExponent;
    }
    std::printf("goal: window at 100,000 at most %.0f ms, exponent at most %.2f: %s\n", GoalMs,
                GoalExponent, met ? "met" : "MISSED");
    return met ? 0 : 1;
}
