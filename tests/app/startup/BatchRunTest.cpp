// The batch mode run as the real program: a child process without any display, with its
// settings directories in a temporary directory.

#include "SyntheticDataFile.h"
#include "common/Sanitizers.h"
#include "common/TempDir.h"
#include "platform/Files.h"
#include "platform/StringList.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QProcess>
#include <QProcessEnvironment>

namespace fs = std::filesystem;

namespace {

struct TBatchResult {
    int ExitCode = -1;
    std::string StdErr;
};

// Runs arbolux with the arguments in `workDir`, without DISPLAY and with HOME and the XDG
// directories under `home`; `inChild` runs in the child process before the program starts.
TBatchResult RunArbolux(const std::string& workDir, const std::string& home,
                        const QStringList& args, const std::function<void()>& inChild = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    env.insert("HOME", QString::fromStdString(home + "home"));
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(home + "config"));
    env.insert("XDG_DATA_HOME", QString::fromStdString(home + "data"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(QString::fromStdString(workDir));
    if (inChild) process.setChildProcessModifier(inChild);
    process.start(ARBOLUX_EXE, args);
    TBatchResult result;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "arbolux did not end normally: " << process.errorString().toStdString();
        return result;
    }
    result.ExitCode = process.exitCode();
    result.StdErr = process.readAllStandardError().toStdString();
    return result;
}

// The names of the files below `dir`, relative to it.
std::vector<std::string> FilesBelow(const std::string& dir) {
    std::vector<std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::end(it);
         it.increment(ec))
        if (!it->is_directory()) files.push_back(fs::relative(it->path(), dir).string());
    std::sort(files.begin(), files.end());
    return files;
}

class BatchRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(Work.Path() + "sub");
        for (const char* dir : {"home", "config", "data"})
            fs::create_directories(Home.Path() + dir);
    }

    // After every run: the program wrote no settings, no association, nothing in HOME.
    void TearDown() override { EXPECT_EQ(FilesBelow(Home.Path()), HomeFiles); }

    TBatchResult Run(const QStringList& args, const std::function<void()>& inChild = {}) {
        return RunArbolux(Work.Path(), Home.Path(), args, inChild);
    }

    TTempDir Work;
    TTempDir Home;
    std::vector<std::string> HomeFiles; // what was there before the run
};

} // namespace

TEST_F(BatchRunTest, SuccessfulRunWritesTheCountsBesideTheDataFile) {
    Work.Write("sub/d.txt", "POPULATION = Trial\nPLOIDY = 4\nPEDIGREE\n"
                            "Name Parent1 Parent2 Height Colour\n"
                            "A - - 10 r\nB - - 12 g\nC A B 11 r\nD C *SELF 9 -\n");
    TBatchResult run = Run({"/data=sub/d.txt"});
    EXPECT_EQ(run.ExitCode, 0) << run.StdErr;
    EXPECT_EQ(LoadStringListFromFile(Work.File("sub/d.txt.log")),
              (TStringList{"Arbolux batch run", "Data file: " + Work.File("sub/d.txt"), "OK",
                           "Individuals: 4", "Trait columns: 2", "Linkage groups: 0", "Loci: 0",
                           "Founder alleles: 0", "Ploidy: 4", "Marker data from cache: no"}));
    // Lines end in CR LF, as every text file the program writes.
    EXPECT_NE(ReadFileBytes(Work.File("sub/d.txt.log")).find("OK\r\n"), std::string::npos);
    EXPECT_EQ(FilesBelow(Work.Path()), (std::vector<std::string>{"sub/d.txt", "sub/d.txt.log"}))
        << "no Arbolux.log and no other file";
}

TEST_F(BatchRunTest, BlanksBeforeTheFileNameArePartOfIt) {
    Work.Write("  lead.txt", "A - -\nB A *SELF\n");
    Work.Write("lead.txt", "A - -\n");
    TBatchResult run = Run({"/DATA=  lead.txt \t"});
    EXPECT_EQ(run.ExitCode, 0) << run.StdErr;
    ASSERT_TRUE(FileExists(Work.File("  lead.txt.log")));
    const TStringList log = LoadStringListFromFile(Work.File("  lead.txt.log"));
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[1], "Data file: " + Work.File("  lead.txt"));
    EXPECT_EQ(log[3], "Individuals: 2");
    EXPECT_FALSE(FileExists(Work.File("lead.txt.log")));
}

TEST_F(BatchRunTest, ALaterRunTakesTheMarkerDataFromTheCache) {
    const std::string data =
        Work.Write("m.txt", "A - -\nB A *SELF\nLINKAGEGROUP g\nMAP\nL1 0\n"
                            "LOCUS L1\nALLELENAMES x y\nALLELES L1\nB x 2 y 0\n");
    // An older data file, so that the cache written by the first run is strictly newer.
    ASSERT_TRUE(SetFileAge(data, FileTimeNow() - std::chrono::hours(1)));
    auto lastLine = [&] { return LoadStringListFromFile(Work.File("m.txt.log")).back(); };
    ASSERT_EQ(Run({"/data=m.txt"}).ExitCode, 0);
    EXPECT_EQ(lastLine(), "Marker data from cache: no");
    ASSERT_EQ(Run({"/data=m.txt"}).ExitCode, 0);
    EXPECT_EQ(lastLine(), "Marker data from cache: yes");
}

TEST_F(BatchRunTest, FailedRunWritesTheReadersMessageToArboluxLogAndExitsNonZero) {
    Work.Write("sub/alleles.txt", "NALLELES = 1\nA - -\n");
    Work.Write("sub/empty.txt", "PEDIGREE\nName Parent1 Parent2\n");
    struct Case {
        const char* file;
        std::string message;
    } cases[] = {
        {"sub/gone.txt", "File " + Work.File("sub/gone.txt") + " not found"},
        {"sub/alleles.txt", "'PEDIGREE' not found"},
        {"sub/empty.txt", "No individuals in pedigree"},
    };
    for (const Case& c : cases) {
        DeleteFile(Work.File("sub/Arbolux.log"));
        TBatchResult run = Run({"/DL=5", QString("/DATA=") + c.file});
        EXPECT_EQ(run.ExitCode, 1) << c.file;
        const std::string path = Work.File(c.file);
        EXPECT_EQ(LoadStringListFromFile(Work.File("sub/Arbolux.log")),
                  (TStringList{"Arbolux batch run", "Data file: " + path, "FAILED",
                               "Error reading file " + path + ":", c.message}))
            << c.file;
        EXPECT_FALSE(FileExists(path + ".log")) << c.file;
    }
}

TEST_F(BatchRunTest, LogThatCannotBeWrittenIsReportedOnStandardError) {
    Work.Write("d.txt", "A - -\nB A *SELF\n");
    fs::create_directory(Work.File("d.txt.log")); // a directory stands where the log goes
    TBatchResult run = Run({"/DATA=d.txt"});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.StdErr.find("batch log cannot be written"), std::string::npos) << run.StdErr;
    EXPECT_NE(run.StdErr.find(Work.File("d.txt.log")), std::string::npos) << run.StdErr;

    // A failed run into a directory that does not exist cannot write Arbolux.log either.
    run = Run({"/DATA=missing/d.txt"});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.StdErr.find(Work.File("missing/Arbolux.log")), std::string::npos) << run.StdErr;
}

TEST_F(BatchRunTest, ExistingSettingsAndAssociationFilesAreLeftAsTheyAre) {
    const std::vector<std::pair<std::string, std::string>> files = {
        {"config/Arbolux/Arbolux.ini", "[General]\nAskAssociate=maybe\n[MRUlist]\n7=x\n"},
        {"data/applications/arbolux.desktop", "[Desktop Entry]\nExec=old %f\n"},
        {"data/mime/packages/arbolux.xml", "<mime-info/>\n"},
    };
    for (const auto& [name, content] : files) {
        Home.Write(name, content);
        HomeFiles.push_back(name);
    }
    Work.Write("d.txt", "A - -\nB A *SELF\n");
    ASSERT_EQ(Run({"/DATA=d.txt"}).ExitCode, 0);
    for (const auto& [name, content] : files)
        EXPECT_EQ(ReadFileBytes(Home.File(name)), content) << name;
}

TEST_F(BatchRunTest, EveryFailureEndsWithALogAndExitStatusOne) {
    if (SanitizerReservesAddressSpace)
        GTEST_SKIP() << "a sanitizer's shadow memory does not fit under the address-space "
                        "limit (RLIMIT_AS) this run needs: the program could not start";
    // One locus of a billion homologs: two gigabytes of marker bytes, more than the process
    // may take, so that allocating them fails.
    Work.Write("huge.txt", "PLOIDY = 1000000000\nPEDIGREE\nA - -\nGROUP g\nMAP\nm 0\nLOCUS m\n"
                           "ALLELENAMES x\nALLELES m\nA x\n");
    TBatchResult run = Run({"/DATA=huge.txt"}, [] {
        const rlimit memory{rlim_t(1) << 30, rlim_t(1) << 30};
        setrlimit(RLIMIT_AS, &memory);
    });
    EXPECT_EQ(run.ExitCode, 1) << run.StdErr;
    const std::string path = Work.File("huge.txt");
    EXPECT_EQ(LoadStringListFromFile(Work.File("Arbolux.log")),
              (TStringList{"Arbolux batch run", "Data file: " + path, "FAILED",
                           "Error reading file " + path + ":", "Out of memory"}));
    EXPECT_FALSE(FileExists(Work.File("huge.abd")));
}

TEST_F(BatchRunTest, UnderAFileSizeLimitTheRunEndsWithALogAndLeavesNoPartialFile) {
    // The cache of 200 individuals x 20 homologs x 2 loci takes 16000 bytes, more than the
    // limit; the log fits.
    std::string text = "PLOIDY = 20\nPEDIGREE\n";
    for (int i = 0; i < 200; ++i)
        text += "i" + std::to_string(i) + " - -\n";
    text += "GROUP g\nMAP\nm1 0\nm2 1\nLOCUS m1\nALLELENAMES x\nLOCUS m2\nALLELENAMES x\n"
            "ALLELES m1\nALLELES m2\n";
    Work.Write("d.txt", text);
    // The signal of a write past the limit keeps its default action, which ends the process,
    // unless the program ignores it.
    TBatchResult run = Run({"/DATA=d.txt"}, [] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit size{8192, 8192};
        setrlimit(RLIMIT_FSIZE, &size);
    });
    EXPECT_EQ(run.ExitCode, 0) << run.StdErr;
    const TStringList log = LoadStringListFromFile(Work.File("d.txt.log"));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[2], "OK");
    EXPECT_EQ(log.back(), "Marker data from cache: no");
    EXPECT_EQ(FilesBelow(Work.Path()), (std::vector<std::string>{"d.txt", "d.txt.log"}))
        << "no cache, no temporary file";
}

TEST_F(BatchRunTest, WhenTheLogCannotBeWrittenStandardErrorSaysWhyTheRunFailed) {
    Work.Write("d.txt", "A - -\n");
    // A trailing separator: the data file is taken for a directory, and so is the place of
    // Arbolux.log.
    TBatchResult run = Run({"/DATA=d.txt/"});
    EXPECT_EQ(run.ExitCode, 1);
    const std::string path = Work.File("d.txt/");
    EXPECT_NE(run.StdErr.find("the batch log cannot be written: Cannot create file " + path +
                              "Arbolux.log: Not a directory"),
              std::string::npos)
        << run.StdErr;
    EXPECT_NE(run.StdErr.find("the batch run failed: Error reading file " + path + ":\nFile " +
                              path + " not found"),
              std::string::npos)
        << run.StdErr;
}

TEST_F(BatchRunTest, UnderAnyLimitOnItsMemoryTheRunEndsWithItsLog) {
    if (SanitizerReservesAddressSpace)
        GTEST_SKIP() << "a sanitizer's program reserves more address space than any limit here";
    // A data file with IBD data, large enough to be read on worker threads; read from its
    // text and from its cache, under limits from too little for the smallest part of the
    // read to enough for all of it.
    TSyntheticDataFile description;
    description.Pedigree.Individuals = 10000;
    description.Pedigree.Founders = 20;
    description.Pedigree.UnknownParents = 0;
    description.IBDPositionsPerGroup = 2;
    description.Pedigree.Seed = 5;
    const std::string path = Work.Write("ibd.txt", SyntheticDataFileText(description));
    ASSERT_TRUE(SetFileAge(path, FileTimeNow() - std::chrono::hours(1)));
    const std::string cache = Work.File("ibd.abd");
    ASSERT_EQ(Run({"/DATA=ibd.txt"}).ExitCode, 0);
    const std::string cached = ReadFileBytes(cache);
    ASSERT_FALSE(cached.empty());
    const TStringList failed = {"Arbolux batch run", "Data file: " + path, "FAILED",
                                "Error reading file " + path + ":", "Out of memory"};
    int oks = 0, fails = 0;
    for (const bool fromCache : {false, true})
        for (const int megabytes : {16, 24, 32, 48, 64, 96, 128, 192, 256, 2048}) {
            SCOPED_TRACE(std::to_string(megabytes) + " MB" + (fromCache ? ", cache" : ""));
            DeleteFile(path + ".log");
            DeleteFile(Work.File("Arbolux.log"));
            DeleteFile(cache);
            if (fromCache) Work.Write("ibd.abd", cached);
            TBatchResult run = Run({"/DATA=ibd.txt"}, [megabytes] {
                const rlimit memory{rlim_t(megabytes) << 20, rlim_t(megabytes) << 20};
                setrlimit(RLIMIT_AS, &memory);
            });
            if (run.ExitCode == 0) {
                ++oks;
                const TStringList log = LoadStringListFromFile(path + ".log");
                ASSERT_EQ(log.size(), 10u);
                EXPECT_EQ(log[2], "OK");
                EXPECT_EQ(log[3], "Individuals: 10000");
                EXPECT_EQ(log[9],
                          std::string("Marker data from cache: ") + (fromCache ? "yes" : "no"));
                EXPECT_FALSE(FileExists(Work.File("Arbolux.log")));
            } else {
                ++fails;
                EXPECT_EQ(run.ExitCode, 1) << run.StdErr;
                EXPECT_EQ(LoadStringListFromFile(Work.File("Arbolux.log")), failed);
                EXPECT_FALSE(FileExists(path + ".log"));
                // The cache is kept as it was, or no partial one is left.
                if (fromCache)
                    EXPECT_EQ(ReadFileBytes(cache), cached);
                else
                    EXPECT_FALSE(FileExists(cache));
            }
        }
    EXPECT_GT(oks, 0);
    EXPECT_GT(fails, 0);
    for (const std::string& file : FilesBelow(Work.Path()))
        EXPECT_TRUE(file == "Arbolux.log" || file == "ibd.abd" || file == "ibd.txt" ||
                    file == "ibd.txt.log" || file == "sub")
            << file << ": no temporary file is left";
}
