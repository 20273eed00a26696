#include "data/MarkerLineJobs.h"

#include "data/AllelesReader.h"
#include "data/DataStore.h"
#include "data/IBDReader.h"
#include "platform/WorkerPool.h"

#include <algorithm>

namespace {

// A job ends after this many lines or bytes of them, so that the workers start early and
// the copies stay small; a longer line is parsed at once, never copied.
constexpr size_t JobLines = 512;
constexpr size_t JobBytes = size_t(256) << 10;
constexpr size_t LongLine = size_t(64) << 10;
// Jobs handed in per worker before the reader waits for the oldest one.
constexpr size_t JobsPerWorker = 4;

} // namespace

TMarkerLineJobs::TMarkerLineJobs() = default;

TMarkerLineJobs::~TMarkerLineJobs() = default;

void TMarkerLineJobs::UseWorkers(TWorkerPool* pool) {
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
    if (!ibd) Current.Names.Build(LinkGrp[size_t(group)]->Loci[size_t(index)]->AlleleNames);
}

void TMarkerLineJobs::Add(int col, std::string_view line, int indiv, const TInTextfile& file) {
    if (!Pool || line.size() > LongLine) {
        // On the reader's thread, which alone changes ColorCodeCount while workers run.
        ParseLine(Current, col, line, indiv, ColorCodeCount);
        return;
    }
    if (!file.LineInReadBuffer()) {
        line = Current.Copies.emplace_back(line);
    } else if (Current.Buffers.empty() || Current.Buffers.back().get() != file.BufferId()) {
        Current.Buffers.push_back(file.HoldBuffer());
    }
    Current.Lines.push_back({line, col, indiv});
    Current.Bytes += line.size();
    if (Current.Lines.size() >= JobLines || Current.Bytes >= JobBytes) HandIn();
}

void TMarkerLineJobs::ParseLine(TJob& job, int col, std::string_view line, int indiv,
                                uint8_t& colorCodes) {
    if (job.IBD)
        ReadIBDProbLine(col, line, job.Group, job.Index, indiv, job.Values);
    else
        ReadAllelesLine(col, line, job.Group, job.Index, indiv, &job.Names, colorCodes);
}

void TMarkerLineJobs::Parse(TJob& job) {
    try {
        for (const TLine& line : job.Lines)
            ParseLine(job, line.Col, line.Text, line.Indiv, job.ColorCodes);
    } catch (...) {
        // The job's first error; its later lines would have come after it.
        job.Error = std::current_exception();
    }
}

void TMarkerLineJobs::HandIn() {
    if (!Pool || Current.Lines.empty()) return;
    std::unique_ptr<TJob> job = FreeJob();
    job->IBD = Current.IBD;
    job->Group = Current.Group;
    job->Index = Current.Index;
    if (!job->IBD) job->Names = Current.Names;
    std::swap(job->Lines, Current.Lines);
    std::swap(job->Buffers, Current.Buffers);
    std::swap(job->Copies, Current.Copies);
    job->Bytes = Current.Bytes;
    Current.Bytes = 0;
    job->ColorCodes = 0;
    job->Error = nullptr;
    job->Done = false;
    TJob* handed = job.get();
    {
        std::lock_guard lock(Mutex);
        Running.push_back(std::move(job));
    }
    Pool->Run([this, handed] {
        Parse(*handed);
        std::lock_guard lock(Mutex);
        handed->Done = true;
        if (handed->Error) AnyFailed = true;
        JobDone.notify_all();
    });
    bool failed;
    {
        std::lock_guard lock(Mutex);
        failed = AnyFailed;
    }
    // A failed line comes before anything the reader meets from now on.
    if (failed) Finish();
}

// Moves the jobs that are done from the front of the running ones to the free ones, until
// one that failed (which Finish raises).
void TMarkerLineJobs::Retire() {
    while (!Running.empty() && Running.front()->Done && !Running.front()->Error) {
        ColorCodeCount = std::max(ColorCodeCount, Running.front()->ColorCodes);
        Release(std::move(Running.front()));
        Running.pop_front();
    }
}

// Keeps a job that is done for reuse. Its read buffers are let go here, on the reader's
// thread, which then sees them free for the file's next bytes.
void TMarkerLineJobs::Release(std::unique_ptr<TJob> job) {
    job->Lines.clear();
    job->Buffers.clear();
    job->Copies.clear();
    Free.push_back(std::move(job));
}

std::unique_ptr<TMarkerLineJobs::TJob> TMarkerLineJobs::FreeJob() {
    {
        std::unique_lock lock(Mutex);
        const size_t most = JobsPerWorker * size_t(Pool->Threads());
        for (;;) {
            Retire();
            if (Running.size() < most || Running.front()->Error) break;
            JobDone.wait(lock, [this] { return Running.front()->Done; });
        }
        if (!Free.empty()) {
            std::unique_ptr<TJob> job = std::move(Free.back());
            Free.pop_back();
            return job;
        }
    }
    return std::make_unique<TJob>();
}

void TMarkerLineJobs::Finish() {
    HandIn();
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
    AnyFailed = false;
    std::rethrow_exception(error);
}
