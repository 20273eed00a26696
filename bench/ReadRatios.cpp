// arbolux-readratios: how long reading a data file takes against copying and counting it.
// Rounds run back to back, so that all figures of a round meet the same load of the machine;
// the median of the rounds counts.

#include "data/DataFileReader.h"
#include "data/DataModel.h"
#include "data/DataStore.h"
#include "data/MarkerCache.h"
#include "platform/Files.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

const char* const Usage = R"(Usage: arbolux-readratios [--runs=N] PROGRAM DATAFILE
Copies DATAFILE into a private temporary folder and times there, median of N rounds (5):
  wc -w        LC_ALL=C wc -w on the file
  cat          cat of the file
  start-up     PROGRAM /DATA= on a file of two individuals
  text         PROGRAM /DATA= on the file without its marker cache (a first read, which
               writes the cache)
  cached       PROGRAM /DATA= on the file with the cache of the text read
  text-in, cached-in
               the same reads with ReadDataFile alone, without start-up (in a copy of
               this process, so that the peak memory of the programs is their own)
PROGRAM is the arbolux executable. Prints the times, the ratios against their goals
(text <= 1.0 x wc -w, cached <= 10 x cat; a file without marker data has no cache, and its
text read has the goal 3.0 x wc -w), the peak memory of the batch runs against 1.25 x the
marker bytes kept + 64 MB + 400 bytes per individual, and a last line of the figures for
scripts.
)";

constexpr double MB = 1024.0 * 1024.0;

struct TRun {
    double Seconds = 0;
    double PeakBytes = 0;
};

// Runs the command with its output thrown away and returns its wall time and peak memory;
// exits when it fails.
TRun RunCommand(const std::vector<std::string>& command, bool cLocale = false) {
    std::vector<char*> argv;
    for (const std::string& arg : command)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (!cLocale || std::strncmp(*e, "LC_", 3) != 0) env.emplace_back(*e);
    if (cLocale) env.emplace_back("LC_ALL=C");
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "arbolux-readratios: cannot run %s\n", argv[0]);
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "arbolux-readratios: %s failed\n", command[0].c_str());
        std::exit(1);
    }
    return {std::chrono::duration<double>(end - start).count(), double(usage.ru_maxrss) * 1024};
}

// What a read in a process of this program found.
struct TInProcess {
    double Seconds = 0;
    double MarkerBytes = 0;
    double Individuals = 0;
};

// Reads the data file with ReadDataFile alone, in a copy of this process made for it: so
// that this process stays small, and the programs it starts, which take over its memory's
// high-water mark, have their own peak measured. Exits when the read fails or does not
// take the expected path.
TInProcess ReadInProcess(const std::string& path, bool cached) {
    int channel[2];
    if (pipe(channel) != 0) {
        std::fprintf(stderr, "arbolux-readratios: no pipe\n");
        std::exit(1);
    }
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        std::fprintf(stderr, "arbolux-readratios: cannot fork\n");
        std::exit(1);
    }
    if (pid == 0) {
        close(channel[0]);
        const auto start = std::chrono::steady_clock::now();
        const bool ok = ReadDataFile(path);
        const auto end = std::chrono::steady_clock::now();
        if (!ok || LastReadUsedMarkerCache() != cached) {
            std::fprintf(stderr, "arbolux-readratios: %s\n",
                         ok ? "the read did not take the expected path" : LastReadError().c_str());
            _exit(1);
        }
        const TInProcess found{std::chrono::duration<double>(end - start).count(),
                               double(MarkerMemoryInUse()), double(IndivCount())};
        const bool written = write(channel[1], &found, sizeof found) == ssize_t(sizeof found);
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    TInProcess found;
    const bool got = read(channel[0], &found, sizeof found) == ssize_t(sizeof found);
    close(channel[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) std::exit(1);
    return found;
}

// The median time of the rounds (the upper one of the middle two), which a round slowed by
// the machine's other load does not move; the largest peak memory.
struct TBest {
    void Add(const TRun& run) {
        Add(run.Seconds);
        PeakBytes = std::max(PeakBytes, run.PeakBytes);
    }
    void Add(double seconds) {
        Times.push_back(seconds);
        std::vector<double> sorted = Times;
        std::sort(sorted.begin(), sorted.end());
        Seconds = sorted[sorted.size() / 2];
    }
    std::vector<double> Times;
    double Seconds = 0;
    double PeakBytes = 0;
};

// The data file is older than its cache, so that the cache is taken.
void AgeDataFile(const std::string& path) {
    SetFileAge(path, FileTimeNow() - std::chrono::hours(1));
}

} // namespace

int main(int argc, char** argv) {
    int runs = 5;
    std::vector<std::string> args;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        if (arg.rfind("--runs=", 0) == 0)
            runs = std::max(1, std::atoi(arg.c_str() + 7));
        else if (arg == "--help" || arg == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        } else
            args.push_back(arg);
    }
    if (args.size() != 2) {
        std::fputs(Usage, stderr);
        return 1;
    }
    const std::string program = fs::absolute(args[0]).string();
    std::string pattern = (fs::temp_directory_path() / "arbolux-readratios-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "arbolux-readratios: no temporary folder\n");
        return 1;
    }
    const std::string dir = pattern;
    const std::string path = dir + "/data.txt", tiny = dir + "/tiny.txt";
    std::error_code ec;
    fs::copy_file(args[1], path, ec);
    if (ec) {
        std::fprintf(stderr, "arbolux-readratios: cannot copy %s\n", args[1].c_str());
        fs::remove_all(dir, ec);
        return 1;
    }
    {
        std::FILE* out = std::fopen(tiny.c_str(), "w");
        if (out) {
            std::fputs("A - -\nB - -\n", out);
            std::fclose(out);
        }
    }
    AgeDataFile(path);
    const std::string cache = TMarkerCache::PathFor(path);
    const double fileBytes = double(fs::file_size(path));

    TBest wc, cat, startup, text, cached, textIn, cachedIn;
    double markers = 0, cacheBytes = 0, individuals = 0;
    // A file without marker data (a pedigree alone) has no cache: its text reads are all.
    bool hasCache = true;
    for (int r = 0; r < runs; ++r) {
        wc.Add(RunCommand({"wc", "-w", path}, true));
        cat.Add(RunCommand({"cat", path}));
        startup.Add(RunCommand({program, "/DATA=" + tiny}));
        DeleteFile(cache);
        text.Add(RunCommand({program, "/DATA=" + path}));
        hasCache = fs::exists(cache);
        if (hasCache) cached.Add(RunCommand({program, "/DATA=" + path}));
        DeleteFile(cache);
        const TInProcess read = ReadInProcess(path, false);
        textIn.Add(read.Seconds);
        if (hasCache) cachedIn.Add(ReadInProcess(path, true).Seconds);
        markers = read.MarkerBytes;
        individuals = read.Individuals;
        cacheBytes = hasCache ? double(fs::file_size(cache)) : 0;
    }
    fs::remove_all(dir, ec);

    // The store keeps about 240 bytes per individual (its record, its crossing, their
    // indices and lists), and while the pedigree is read its lines are held as well.
    constexpr double PedigreeBytesPerIndividual = 400;
    const double bound = 1.25 * markers + 64 * MB + PedigreeBytesPerIndividual * individuals;
    std::printf("%s: %.1f MB, %.0f individuals, marker bytes kept %.1f MB (cache %.1f MB), "
                "median of %d\n",
                args[1].c_str(), fileBytes / MB, individuals, markers / MB, cacheBytes / MB, runs);
    std::printf("  wc -w       %7.3f s\n", wc.Seconds);
    std::printf("  cat         %7.3f s\n", cat.Seconds);
    std::printf("  start-up    %7.3f s   (the program on a file of two individuals)\n",
                startup.Seconds);
    std::printf("  text        %7.3f s   %5.2f x wc -w  (goal %s)   peak %6.1f MB\n", text.Seconds,
                text.Seconds / wc.Seconds, hasCache ? "1.0, aim 0.5" : "3.0 for a pedigree alone",
                text.PeakBytes / MB);
    if (hasCache)
        std::printf("  cached      %7.3f s   %5.2f x cat    (goal 10, aim 5)      peak %6.1f MB\n",
                    cached.Seconds, cached.Seconds / cat.Seconds, cached.PeakBytes / MB);
    else
        std::printf("  cached      (no marker data, no cache)\n");
    std::printf("  text-in     %7.3f s   %5.2f x wc -w  (the read alone)\n", textIn.Seconds,
                textIn.Seconds / wc.Seconds);
    if (hasCache)
        std::printf("  cached-in   %7.3f s   %5.2f x cat    (the read alone)\n", cachedIn.Seconds,
                    cachedIn.Seconds / cat.Seconds);
    std::printf("  peak memory %.1f MB, bound 1.25 x %.1f + 64 + %.0f individuals x 400 B = %.1f "
                "MB: %s\n",
                std::max(text.PeakBytes, cached.PeakBytes) / MB, markers / MB, individuals,
                bound / MB,
                std::max(text.PeakBytes, cached.PeakBytes) <= bound ? "within" : "OVER");
    std::printf("figures wc=%.4f cat=%.4f startup=%.4f text=%.4f cached=%.4f text_in=%.4f "
                "cached_in=%.4f peak_mb=%.1f bound_mb=%.1f\n",
                wc.Seconds, cat.Seconds, startup.Seconds, text.Seconds, cached.Seconds,
                textIn.Seconds, cachedIn.Seconds, std::max(text.PeakBytes, cached.PeakBytes) / MB,
                bound / MB);
    return 0;
}
