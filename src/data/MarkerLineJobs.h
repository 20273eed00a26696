#pragma once

#include "data/AlleleNames.h"
#include "data/InTextfile.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class TWorkerPool;

/// The observation lines of the ALLELES blocks and the probability lines of the IBDPOSITION
/// blocks, parsed while the reader goes on through the file. The reader finds each line's
/// individual (and applies the stop test) and hands the line in. Without worker threads the
/// line is parsed at once, as part of the read; with them, the lines are copied and parsed
/// on the workers, a few hundred at a time, while the reader goes on.
///
/// Errors come out as in a read that parses every line in file order: Finish raises the
/// error of the first line, in file order, that failed; and when the reader itself fails
/// (a line it found wrong, the stop test), it calls Finish first, so that the error of any
/// line handed in before wins. Lines are parsed only into the bytes of their own locus or
/// IBD position; ColorCodeCount is raised by Finish, or by each line without workers.
class TMarkerLineJobs {
public:
    TMarkerLineJobs();
    ~TMarkerLineJobs();
    TMarkerLineJobs(const TMarkerLineJobs&) = delete;
    TMarkerLineJobs& operator=(const TMarkerLineJobs&) = delete;

    /// Parses the lines on the pool's threads from now on (none: at once). The pool must
    /// let every task end before the object goes.
    void UseWorkers(TWorkerPool* pool);

    /// Starts the lines of the ALLELES block of locus `locus` of group `group`, whose allele
    /// names do not change until Finish, respectively of the IBDPOSITION block of IBD
    /// position `position`.
    void BeginAlleles(int group, int locus);
    void BeginIBD(int group, int position);
    /// One line of the current block for individual `indiv`, whose values begin at column
    /// `col`, as `file` read it last. Without workers it is parsed here and raises its
    /// error; otherwise it is kept (with the read buffer it lies in, or as a copy) and may
    /// raise the error of a line handed in earlier.
    void Add(int col, std::string_view line, int indiv, const TInTextfile& file);
    /// Waits for every line handed in, then raises the error of the first one in file order
    /// that failed, if any; otherwise ColorCodeCount counts every colour code read.
    void Finish();
    /// Runs `task` on the workers once every line handed in so far has been parsed, none of
    /// them failing (without workers: at once); a task whose lines failed never runs. Tasks
    /// catch their own exceptions, and may run while later lines are parsed.
    void AfterLinesSoFar(std::function<void()> task);

private:
    /// Whole lines of the file, one after the other (each up to and with its line feed),
    /// among which the reader found the job's lines (the others are empty or comments);
    /// or, with Copy, the text of one line, copied from the file's Line.
    struct TSegment {
        const char* Begin;
        const char* End;
        bool Copy;
    };
    /// The lines of one block within a job.
    struct TPart {
        bool IBD = false;
        int Group = 0, Index = 0;
        TAlleleNameIndex Names;
        /// The part's first segment and first line (its individual) in the job.
        size_t FirstSegment = 0, FirstLine = 0;
    };
    /// Lines of one or more blocks, parsed together, in file order.
    struct TJob {
        std::vector<TPart> Parts;
        /// The parts in use; the rest of Parts is kept for reuse.
        size_t PartCount = 0;
        std::vector<TSegment> Segments;
        /// The individual of each line, in order.
        std::vector<int32_t> Indivs;
        /// The read buffers that the segments lie in, and the copied lines.
        std::vector<TInTextfile::TBuffer> Buffers;
        std::deque<std::string> Copies;
        size_t Bytes = 0;
        /// Scratch values of one probability line.
        std::vector<double> Values;
        /// ColorCodeCount as raised by the job's lines.
        uint8_t ColorCodes = 0;
        std::exception_ptr Error;
        bool Done = false;
        /// The job's number in the order handed in.
        uint64_t Serial = 0;

        TPart& Part() { return Parts[PartCount - 1]; }
    };

    static void ParseLine(const TPart& part, TJob& job, int col, std::string_view line, int indiv,
                          uint8_t& colorCodes);
    static void Parse(TJob& job);
    void Begin(bool ibd, int group, int index);
    static void SwapLines(TJob& a, TJob& b);
    void HandIn();
    std::unique_ptr<TJob> FreeJob();
    void Retire();
    void Release(std::unique_ptr<TJob> job) noexcept;

    TWorkerPool* Pool = nullptr;
    /// The block being read (the last part), and with workers the lines not yet handed in.
    TJob Current;
    /// The last of Current's segments lies in the current read buffer and ends with the
    /// last line handed in: the next line in that buffer extends it.
    bool SegmentOpen = false;
    /// Jobs handed in, in file order, and jobs free for reuse.
    std::deque<std::unique_ptr<TJob>> Running;
    std::vector<std::unique_ptr<TJob>> Free;
    /// The jobs made so far, and the serial number of the next job handed in.
    size_t JobsMade = 0;
    uint64_t NextSerial = 0;
    /// Tasks waiting for lines, in the order given, each with the serial number of the last
    /// job it waits for.
    struct TFollower {
        uint64_t After;
        std::function<void()> Task;
    };
    std::deque<TFollower> Followers;
    std::mutex Mutex;
    std::condition_variable JobDone;
    bool AnyFailed = false;
};
