#include "data/MarkerLineJobs.h"

#include "data/AllelesReader.h"
#include "data/DataStore.h"
#include "data/IBDReader.h"
#include "data/Tokenizer.h"
#include "platform/WorkerPool.h"

#include <algorithm>
#include <cstring>

namespace {

// A job ends after this many lines or bytes of them, so that the workers start early and
// the copies stay small; a longer line is parsed at once, never copied.
constexpr size_t JobLines = 512;
constexpr size_t JobBytes = size_t(256) << 10;
constexpr size_t LongLine = size_t(64) << 10;
// Jobs go to the workers together once they hold this many bytes: waking a worker costs a
// system call, and most blocks are small.
constexpr size_t BatchBytes = size_t(512) << 10;
// Bytes of lines handed in per worker before the reader waits for the oldest job.
constexpr size_t BytesPerWorker = size_t(2) << 20;

} // namespace

TMarkerLineJobs::TMarkerLineJobs() = default;

TMarkerLineJobs::~TMarkerLineJobs() = default;

void TMarkerLineJobs::UseWorkers(TWorkerPool* pool) {
    // Jobs handed in before are parsed on the pool they were meant for.
    if (Pool) Submit();
    Pool = pool && pool->Threads() > 0 ? pool : nullptr;
}

void TMarkerLineJobs::BeginAlleles(int group, int locus) {
    Begin(false, group, locus);
}

void TMarkerLineJobs::BeginIBD(int group, int position) {
    Begin(true, group, position);
}

void TMarkerLineJobs::Begin(bool ibd, int group, int index) {
    HandIn();
    Current.IBD = ibd;
    Current.Group = group;
    Current.Index = index;
    SegmentOpen = false;
    if (!ibd) Current.Names.Build(LinkGrp[size_t(group)]->Loci[size_t(index)]->AlleleNames);
}

void TMarkerLineJobs::Add(int col, std::string_view line, int indiv, const TInTextfile& file) {
    if (!Pool || line.size() > LongLine) {
        // On the reader's thread, which alone changes ColorCodeCount while workers run. The
        // segment ends before this line, which it must not take in.
        ParseLine(Current, col, line, indiv, ColorCodeCount);
        SegmentOpen = false;
        return;
    }
    if (!file.LineInReadBuffer()) {
        const std::string& copy = Current.Copies.emplace_back(line);
        Current.Segments.push_back({copy.data(), copy.data() + copy.size(), true});
        SegmentOpen = false;
    } else {
        const char* end = file.LineEndInReadBuffer();
        const bool sameBuffer =
            !Current.Buffers.empty() && Current.Buffers.back().get() == file.BufferId();
        if (!sameBuffer) Current.Buffers.push_back(file.HoldBuffer());
        // The lines since the last one of the segment lie between: empty or comments.
        if (sameBuffer && SegmentOpen)
            Current.Segments.back().End = end;
        else
            Current.Segments.push_back({line.data(), end, false});
        SegmentOpen = true;
    }
    Current.Indivs.push_back(indiv);
    Current.Bytes += line.size();
    if (Current.Indivs.size() >= JobLines || Current.Bytes >= JobBytes) HandIn();
}

void TMarkerLineJobs::ParseLine(TJob& job, int col, std::string_view line, int indiv,
                                uint8_t& colorCodes) {
    if (job.IBD)
        ReadIBDProbLine(col, line, job.Group, job.Index, indiv, job.Values);
    else
        ReadAllelesLine(col, line, job.Group, job.Index, indiv, &job.Names, colorCodes);
}

void TMarkerLineJobs::Parse(TJob& job) {
    // The lines are found again as the reader found them: up to a NUL, without those that
    // hold no token or begin with a comment; the first item is the individual's name.
    size_t next = 0;
    auto parse = [&](std::string_view line) {
        int col = 1;
        SkipSeparators(col, line);
        if (size_t(col) > line.size() || line[size_t(col) - 1] == ';') return;
        ScanItem(col, line);
        ParseLine(job, col, line, job.Indivs[next++], job.ColorCodes);
    };
    try {
        for (const TSegment& segment : job.Segments) {
            if (segment.Copy) {
                parse(std::string_view(segment.Begin, size_t(segment.End - segment.Begin)));
                continue;
            }
            for (const char* p = segment.Begin; p < segment.End;) {
                const char* lf =
                    static_cast<const char*>(std::memchr(p, '\n', size_t(segment.End - p)));
                const char* nul = static_cast<const char*>(std::memchr(p, '\0', size_t(lf - p)));
                parse(std::string_view(p, size_t((nul ? nul : lf) - p)));
                p = lf + 1;
            }
        }
    } catch (...) {
        // The job's first error; its later lines would have come after it.
        job.Error = std::current_exception();
    }
}

void TMarkerLineJobs::HandIn() {
    if (!Pool || Current.Indivs.empty()) return;
    std::unique_ptr<TJob> job = FreeJob();
    job->IBD = Current.IBD;
    job->Group = Current.Group;
    job->Index = Current.Index;
    if (!job->IBD) job->Names = Current.Names;
    std::swap(job->Segments, Current.Segments);
    SegmentOpen = false;
    std::swap(job->Indivs, Current.Indivs);
    std::swap(job->Buffers, Current.Buffers);
    std::swap(job->Copies, Current.Copies);
    job->Bytes = Current.Bytes;
    Current.Bytes = 0;
    job->ColorCodes = 0;
    job->Error = nullptr;
    job->Done = false;
    Waiting.push_back(job.get());
    WaitingBytes += job->Bytes;
    bool failed;
    {
        std::lock_guard lock(Mutex);
        BytesInFlight += job->Bytes;
        Running.push_back(std::move(job));
        failed = AnyFailed;
    }
    if (WaitingBytes >= BatchBytes) Submit();
    // A failed line comes before anything the reader meets from now on.
    if (failed) Finish();
}

// The jobs handed in and not yet given to the workers go to one worker, which parses them
// in order.
void TMarkerLineJobs::Submit() {
    if (Waiting.empty()) return;
    Pool->Run([this, batch = std::move(Waiting)] {
        for (TJob* job : batch) {
            Parse(*job);
            std::lock_guard lock(Mutex);
            job->Done = true;
            if (job->Error) AnyFailed = true;
            JobDone.notify_all();
        }
    });
    Waiting.clear();
    WaitingBytes = 0;
}

// Moves the jobs that are done from the front of the running ones to the free ones, until
// one that failed (which Finish raises).
void TMarkerLineJobs::Retire() {
    while (!Running.empty() && Running.front()->Done && !Running.front()->Error) {
        ColorCodeCount = std::max(ColorCodeCount, Running.front()->ColorCodes);
        BytesInFlight -= Running.front()->Bytes;
        Release(std::move(Running.front()));
        Running.pop_front();
    }
}

// Keeps a job that is done for reuse. Its read buffers are let go here, on the reader's
// thread, which then sees them free for the file's next bytes.
void TMarkerLineJobs::Release(std::unique_ptr<TJob> job) {
    job->Segments.clear();
    job->Indivs.clear();
    job->Buffers.clear();
    job->Copies.clear();
    Free.push_back(std::move(job));
}

std::unique_ptr<TMarkerLineJobs::TJob> TMarkerLineJobs::FreeJob() {
    const size_t most = BytesPerWorker * size_t(Pool->Threads());
    for (;;) {
        std::unique_lock lock(Mutex);
        Retire();
        if (BytesInFlight < most || Running.front()->Error) break;
        // The oldest job may be among those not given to the workers yet.
        if (!Waiting.empty() && Waiting.front() == Running.front().get()) {
            lock.unlock();
            Submit();
            continue;
        }
        JobDone.wait(lock, [this] { return Running.front()->Done; });
    }
    std::lock_guard lock(Mutex);
    if (!Free.empty()) {
        std::unique_ptr<TJob> job = std::move(Free.back());
        Free.pop_back();
        return job;
    }
    return std::make_unique<TJob>();
}

void TMarkerLineJobs::Finish() {
    HandIn();
    Submit();
    std::unique_lock lock(Mutex);
    JobDone.wait(lock, [this] {
        return std::all_of(Running.begin(), Running.end(),
                           [](const std::unique_ptr<TJob>& job) { return job->Done; });
    });
    Retire();
    if (Running.empty()) return;
    // The first job that failed, in file order; the jobs after it do not count.
    const std::exception_ptr error = Running.front()->Error;
    while (!Running.empty()) {
        Release(std::move(Running.front()));
        Running.pop_front();
    }
    BytesInFlight = 0;
    AnyFailed = false;
    std::rethrow_exception(error);
}
