// The window's data-file reads against the batch read of the same file: File > Import
// datafile and File > Open project (a project over the same data) in the real main window,
// with its Qt host and progress dialog, on the offscreen platform, against ReadDataFile in
// run mode 1. Each read is timed as a first read (the marker cache removed, so the text is
// parsed and the cache written) and as a cached read.
//
// The window's time is split where the data file has been read (its parent-role captions
// are set next): "read" up to there, "after" the window's own work from there on (tree,
// list, view tabs, the first chart drawn and the window painted). Goal: the window's read
// at most 1.2 x the batch read, with and without the progress dialog. The exit status is 1
// when a goal is missed.
//
// For the files read under the progress dialog it also times how long Stop takes to be
// answered: Stop is pressed halfway through the batch read's time of a first read, and
// the time runs from then until the read has ended and shows "Opening file aborted".
// Goal: at most 100 ms.
//
// Usage: arbolux_bench_window_import [--runs=N] [--data="GENDATA OPTIONS"]...
// Each --data gives the options of arbolux-gendata for one file; without any, the three
// files below. Rounds run back to back, so that all figures of a round meet the same load;
// the median of N rounds (3) counts.

#include "BenchTimes.h"
#include "GenDataOptions.h"
#include "MainFormProbe.h"
#include "SyntheticDataFile.h"
#include "app/dialogs/Dialogs.h"
#include "app/dialogs/OpenProgressForm.h"
#include "app/main/MainActions.h"
#include "app/main/MainForm.h"
#include "app/project/FileCommands.h"
#include "charts/Populations.h"
#include "charts/ProjectFile.h"
#include "charts/ProjectWindowSteps.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"
#include "data/MarkerCache.h"
#include "platform/Host.h"
#include "platform/TextMeasure.h"
#include "platform/qt/QtTextMeasure.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QTimer>

namespace fs = std::filesystem;

namespace {

// The files of the issue that asked for this: a large file read under the progress dialog,
// one without IBD data (so without the dialog), and a small one under the dialog.
const char* const DefaultData[] = {
    "--individuals=3000 --founders=40 --groups=5 --loci=200 --ibd-positions=20",
    "--individuals=3000 --founders=40 --groups=5 --loci=1000 --ibd-positions=0",
    "--individuals=1000 --founders=40 --groups=5 --loci=200 --ibd-positions=20 --seed=4",
};

constexpr double Goal = 1.2;
constexpr double StopGoalMs = 100;

// Dialogs that choose the file they were given, answer OK and remember what they showed.
class TBenchDialogs : public TDialogs {
public:
    void ShowMessage(const std::string& text) override {
        Shown.push_back(text);
        if (OnMessage) OnMessage();
    }
    TAnswer Confirm(const std::string&, TButtons) override { return TAnswer::Ok; }
    bool OpenFileName(const TFileDialogRequest&, TFileDialogResult& result) override {
        result.FileName = NextFile;
        return !NextFile.empty();
    }
    bool SaveFileName(const TFileDialogRequest&, TFileDialogResult&) override { return false; }
    bool ChooseColor(TColor&) override { return false; }
    bool PrintSetup(QPrinter&) override { return false; }
    bool OpenExternal(const std::string&) override { return false; }

    std::string NextFile;
    std::vector<std::string> Shown;
    std::function<void()> OnMessage;
};

// The window's steps, passed on, with the time at which the data file has been read: the
// parent-role captions follow the read at once.
class TReadEndSteps : public TProjectWindowSteps {
public:
    TReadEndSteps(TProjectWindowSteps& window, const QElapsedTimer& clock)
        : Window(window), Clock(clock) {}

    void ShowMessage(const std::string& text) override { Window.ShowMessage(text); }
    void NodeAboutToBeAdded(TPopNode* parent) override { Window.NodeAboutToBeAdded(parent); }
    void NodeAdded(TPopNode& node) override { Window.NodeAdded(node); }
    void NodeChanged(TPopNode& node) override { Window.NodeChanged(node); }
    void SetParentCaptions() override {
        ReadEndMs = double(Clock.nsecsElapsed()) / 1e6;
        Window.SetParentCaptions();
    }
    void CalcTraitColWidths() override { Window.CalcTraitColWidths(); }
    void FillViewTabs() override { Window.FillViewTabs(); }
    void SetTabIndex(int index) override { Window.SetTabIndex(index); }
    void MainTabctrlChange() override { Window.MainTabctrlChange(); }
    void ExpandWholeTree() override { Window.ExpandWholeTree(); }
    void SelectRootNode() override { Window.SelectRootNode(); }
    void PopTreeViewChange() override { Window.PopTreeViewChange(); }
    void CalcLegendWidths() override { Window.CalcLegendWidths(); }
    void HideLegendPages() override { Window.HideLegendPages(); }
    void UpdateLegend(TView& view) override { Window.UpdateLegend(view); }

    double ReadEndMs = -1;

private:
    TProjectWindowSteps& Window;
    const QElapsedTimer& Clock;
};

// Counts how often the progress dialog is shown.
class TShowCounter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) ++Shown;
        return QObject::eventFilter(watched, event);
    }
    int Shown = 0;
};

// One window read: in all, and its read part.
struct TWindowTime {
    double AllMs = 0, ReadMs = 0;
};

struct TFigures {
    TTimes Batch, Window, WindowRead;
};

class TBench {
public:
    TBench() : Form({"arbolux"}, Dialogs), Steps(Probe(Form).ProjectSteps(), Clock) {
        Probe(Form).SetProjectSteps(&Steps);
        Probe(Form).ProgressForm().installEventFilter(&Shows);
        Form.show();
        QApplication::processEvents();
    }
    ~TBench() {
        Probe(Form).FileCommands().CloseProject();
        Probe(Form).SetProjectSteps(nullptr);
    }

    // ReadDataFile in run mode 1, as the batch mode reads.
    double Batch(const std::string& path) {
        Probe(Form).FileCommands().CloseProject();
        RunMode = RunModeBatch;
        const double ms = Time([&] {
            if (!ReadDataFile(path)) throw std::runtime_error(LastReadError());
        });
        RunMode = RunModeInteractive;
        ClearData();
        return ms;
    }

    // File > Import datafile without a project open.
    TWindowTime Import(const std::string& path) {
        Close();
        Dialogs.NextFile = path;
        return InWindow([&] { Probe(Form).Actions().FileImport->trigger(); });
    }

    // File > Open project, as from the recent projects.
    TWindowTime OpenProject(const std::string& project) {
        Close();
        return InWindow([&] { Probe(Form).FileCommands().OpenProjectFile(project); });
    }

    // The import of `path` with Stop pressed after `afterMs`: the time from then until the
    // read has ended with its message.
    double StopAnswer(const std::string& path, int afterMs) {
        Close();
        Dialogs.Shown.clear();
        Dialogs.NextFile = path;
        QElapsedTimer clock;
        double answered = -1;
        Dialogs.OnMessage = [&] { answered = double(clock.nsecsElapsed()) / 1e6; };
        auto* stop = Probe(Form).ProgressForm().findChild<QPushButton*>("StopBtn");
        clock.start();
        QTimer::singleShot(afterMs, Qt::PreciseTimer, stop, &QPushButton::click);
        Probe(Form).Actions().FileImport->trigger();
        Dialogs.OnMessage = nullptr;
        if (Dialogs.Shown.size() != 1 ||
            Dialogs.Shown[0].find("Opening file aborted") == std::string::npos)
            throw std::runtime_error("Stop was not answered with \"Opening file aborted\"");
        return answered - afterMs;
    }

    // The project over the data in the store, saved once.
    std::string SaveProjectOf(const std::string& path) {
        Import(path);
        const std::string dir = fs::path(path).parent_path().string() + "/";
        SaveProject(dir, "bench");
        return dir + "bench" + ProjectExt;
    }

    int DialogShows() const { return Shows.Shown; }

private:
    // No project open, and the window settled as the user sees it before a command.
    void Close() {
        Probe(Form).FileCommands().CloseProject();
        QApplication::processEvents();
    }

    TWindowTime InWindow(const std::function<void()>& command) {
        Dialogs.Shown.clear();
        Steps.ReadEndMs = -1;
        Clock.start();
        command();
        // The window painted with its first chart.
        QApplication::processEvents();
        TWindowTime time{double(Clock.nsecsElapsed()) / 1e6, Steps.ReadEndMs};
        if (!Dialogs.Shown.empty()) throw std::runtime_error(Dialogs.Shown.front());
        if (time.ReadMs < 0 || !CurrentViewPop) throw std::runtime_error("no data were read");
        return time;
    }

    TBenchDialogs Dialogs;
    TMainForm Form;
    QElapsedTimer Clock;
    TReadEndSteps Steps;
    TShowCounter Shows;
};

void RemoveCache(const std::string& path) {
    std::error_code ec;
    fs::remove(TMarkerCache::PathFor(path), ec);
}

std::string LoadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string a, b, c;
    in >> a >> b >> c;
    return a + " " + b + " " + c;
}

std::string Cell(const TTimes& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", t.Median());
    return text;
}

// One line of the table; true when the goal is met.
bool PrintRow(const char* what, const char* mode, const TFigures& f) {
    const double ratio = f.WindowRead.Median() / f.Batch.Median();
    const bool met = ratio <= Goal;
    std::printf("  %-7s %-6s %9s %9s %9s %9.0f %6.2f  %s\n", what, mode, Cell(f.Batch).c_str(),
                Cell(f.WindowRead).c_str(), Cell(f.Window).c_str(),
                f.Window.Median() - f.WindowRead.Median(), ratio, met ? "met" : "MISSED");
    return met;
}

// A private directory for the files, with HOME and the settings folders in it, so that
// the window's settings and recent projects stay out of the user's.
std::string PrivateDir() {
    std::string pattern = (fs::temp_directory_path() / "arbolux-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    for (const char* sub : {"home", "config", "data", "runtime"})
        fs::create_directories(fs::path(pattern) / sub);
    fs::permissions(fs::path(pattern) / "runtime", fs::perms::owner_all); // as Qt requires
    setenv("HOME", (pattern + "/home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (pattern + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (pattern + "/data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (pattern + "/runtime").c_str(), 1);
    return pattern;
}

// The offscreen platform's notes on what it cannot do are no news here.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith("This plugin does not support")) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

int main(int argc, char** argv) {
    int runs = 3;
    std::vector<std::string> data;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        if (arg.rfind("--runs=", 0) == 0) {
            runs = std::max(1, std::atoi(arg.c_str() + 7));
        } else if (arg.rfind("--data=", 0) == 0) {
            data.push_back(arg.substr(7));
        } else {
            std::fprintf(stderr, "Usage: %s [--runs=N] [--data=\"GENDATA OPTIONS\"]...\n", argv[0]);
            return 2;
        }
    }
    if (data.empty()) data.assign(std::begin(DefaultData), std::end(DefaultData));

    const std::string dir = PrivateDir();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    RunMode = RunModeInteractive;
    qInstallMessageHandler(QuietOffscreenNotes);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Arbolux");
    TQtTextMeasure measure;
    const TTextMeasureInstallation measureInstalled(measure);
    InstallPopulationHooks();

    bool met = true;
    try {
        TBench bench;
        std::printf("Window against batch reads, ms, median of %d rounds; load %s\n", runs,
                    LoadAverage().c_str());
        std::printf("  %-7s %-6s %9s %9s %9s %9s %6s\n", "", "", "batch", "read", "window", "after",
                    "ratio");
        for (size_t d = 0; d < data.size(); ++d) {
            const std::string path = dir + "/data" + std::to_string(d + 1) + ".txt";
            {
                std::ofstream out(path, std::ios::binary);
                WriteSyntheticDataFile(GenDataDescription(data[d]), out);
            }
            const std::string project = bench.SaveProjectOf(path);
            const int showsBefore = bench.DialogShows();
            TFigures importText, importCached, openText, openCached;
            for (int r = 0; r < runs; ++r) {
                auto note = [](TFigures& f, double batch, TWindowTime window) {
                    f.Batch.Ms.push_back(batch);
                    f.Window.Ms.push_back(window.AllMs);
                    f.WindowRead.Ms.push_back(window.ReadMs);
                };
                // Each window read next to a batch read of the same kind.
                RemoveCache(path);
                const double batchText = bench.Batch(path);
                const double batchCached = bench.Batch(path);
                RemoveCache(path);
                note(importText, batchText, bench.Import(path));
                note(importCached, batchCached, bench.Import(path));
                RemoveCache(path);
                note(openText, batchText, bench.OpenProject(project));
                note(openCached, batchCached, bench.OpenProject(project));
            }
            const bool dialog = bench.DialogShows() > showsBefore;
            std::printf("%s (%.0f MB, %s progress dialog)\n", data[d].c_str(),
                        double(fs::file_size(path)) / 1e6, dialog ? "with" : "without");
            met &= PrintRow("import", "text", importText);
            met &= PrintRow("import", "cached", importCached);
            met &= PrintRow("project", "text", openText);
            met &= PrintRow("project", "cached", openCached);
            if (dialog) {
                TTimes stop;
                for (int r = 0; r < runs; ++r) {
                    RemoveCache(path);
                    stop.Ms.push_back(bench.StopAnswer(path, int(importText.Batch.Median() / 2)));
                }
                const bool stopMet = stop.Median() <= StopGoalMs;
                met &= stopMet;
                std::printf("  Stop answered in %.0f ms (largest %.0f)  %s\n", stop.Median(),
                            stop.Max(), stopMet ? "met" : "MISSED");
            }
            std::fflush(stdout);
            std::error_code ec;
            fs::remove(path, ec);
            RemoveCache(path);
            fs::remove(project, ec);
        }
        std::printf("Goal: read <= %.1f x batch. Load at the end %s\n", Goal,
                    LoadAverage().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        met = false;
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return met ? 0 : 1;
}
