#include "data/MarkerLineJobs.h"

#include "data/AllelesReader.h"
#include "data/DataStore.h"
#include "data/IBDReader.h"
#include "data/Tokenizer.h"
#include "platform/WorkerPool.h"

#include <algorithm>
#include <cstring>

namespace {

// A job ends after this many lines or bytes of them, taking in as many blocks as it meets:
// waking a worker costs a system call, and most blocks are small. A longer line is parsed
// at once, never copied.
constexpr size_t JobLines = 16384;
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
    // A new part of the current job; the segment ends, so the block's header line between
    // the two is never taken for a line of either.
    SegmentOpen = false;
    // Parts without lines are not kept (and without workers no lines are kept).
    if (Current.Indivs.empty()) Current.PartCount = 0;
    if (Current.PartCount == Current.Parts.size()) Current.Parts.emplace_back();
    TPart& part = Current.Parts[Current.PartCount++];
    part.IBD = ibd;
    part.Group = group;
    part.Index = index;
    part.FirstSegment = Current.Segments.size();
    part.FirstLine = Current.Indivs.size();
    if (!ibd) part.Names.Build(LinkGrp[size_t(group)]->Loci[size_t(index)]->AlleleNames);
}

void TMarkerLineJobs::Add(int col, std::string_view line, int indiv, const TInTextfile& file) {
    if (!Pool || line.size() > LongLine) {
        // On the reader's thread, which alone changes ColorCodeCount while workers run. The
        // segment ends before this line, which it must not take in.
        ParseLine(Current.Part(), Current, col, line, indiv, ColorCodeCount);
        SegmentOpen = false;
        return;
    }
    // Every line of the segments has its individual, whatever fails (memory): the
    // individual comes first and goes again when its line cannot be kept. Until the line is
    // kept the segment is closed, so that a line left out is never taken in with the next.
    const bool segmentOpen = SegmentOpen;
    SegmentOpen = false;
    Current.Indivs.push_back(indiv);
    try {
        if (!file.LineInReadBuffer()) {
            const std::string& copy = Current.Copies.emplace_back(line);
            try {
                Current.Segments.push_back({copy.data(), copy.data() + copy.size(), true});
            } catch (...) {
                Current.Copies.pop_back();
                throw;
            }
        } else {
            const char* end = file.LineEndInReadBuffer();
            const bool sameBuffer =
                !Current.Buffers.empty() && Current.Buffers.back().get() == file.BufferId();
            if (!sameBuffer) Current.Buffers.push_back(file.HoldBuffer());
            // The lines since the last one of the segment lie between: empty or comments.
            if (sameBuffer && segmentOpen)
                Current.Segments.back().End = end;
            else
                Current.Segments.push_back({line.data(), end, false});
            SegmentOpen = true;
        }
    } catch (...) {
        Current.Indivs.pop_back();
        throw;
    }
    Current.Bytes += line.size();
    if (Current.Indivs.size() >= JobLines || Current.Bytes >= JobBytes) HandIn();
}

void TMarkerLineJobs::ParseLine(const TPart& part, TJob& job, int col, std::string_view line,
                                int indiv, uint8_t& colorCodes) {
    if (part.IBD)
        ReadIBDProbLine(col, line, part.Group, part.Index, indiv, job.Values);
    else
        ReadAllelesLine(col, line, part.Group, part.Index, indiv, &part.Names, colorCodes);
}

void TMarkerLineJobs::Parse(TJob& job) {
    // The lines are found again as the reader found them: up to a NUL, without those that
    // hold no token or begin with a comment; the first item is the individual's name.
    size_t next = 0;
    const TPart* part = nullptr;
    auto parse = [&](std::string_view line) {
        int col = 1;
        SkipSeparators(col, line);
        if (size_t(col) > line.size() || line[size_t(col) - 1] == ';') return;
        ScanItem(col, line);
        ParseLine(*part, job, col, line, job.Indivs[next++], job.ColorCodes);
    };
    try {
        for (size_t p = 0; p < job.PartCount; ++p) {
            part = &job.Parts[p];
            const size_t end =
                p + 1 < job.PartCount ? job.Parts[p + 1].FirstSegment : job.Segments.size();
            for (size_t k = part->FirstSegment; k < end; ++k) {
                const TSegment& segment = job.Segments[k];
                if (segment.Copy) {
                    parse(std::string_view(segment.Begin, size_t(segment.End - segment.Begin)));
                    continue;
                }
                // A NUL ends a line's text; most segments hold none, and their lines need no
                // search of their own.
                const size_t length = size_t(segment.End - segment.Begin);
                const bool nuls = std::memchr(segment.Begin, '\0', length) != nullptr;
                for (const char* at = segment.Begin; at < segment.End;) {
                    const char* lf =
                        static_cast<const char*>(std::memchr(at, '\n', size_t(segment.End - at)));
                    const char* nul =
                        nuls ? static_cast<const char*>(std::memchr(at, '\0', size_t(lf - at)))
                             : nullptr;
                    parse(std::string_view(at, size_t((nul ? nul : lf) - at)));
                    at = lf + 1;
                }
            }
        }
    } catch (...) {
        // The job's first error; its later lines would have come after it.
        job.Error = std::current_exception();
    }
}

// Exchanges the lines of two jobs (which cannot fail).
void TMarkerLineJobs::SwapLines(TJob& a, TJob& b) {
    std::swap(a.Parts, b.Parts);
    std::swap(a.PartCount, b.PartCount);
    std::swap(a.Segments, b.Segments);
    std::swap(a.Indivs, b.Indivs);
    std::swap(a.Buffers, b.Buffers);
    std::swap(a.Copies, b.Copies);
    std::swap(a.Bytes, b.Bytes);
}

void TMarkerLineJobs::HandIn() {
    if (!Pool || Current.Indivs.empty()) return;
    std::unique_ptr<TJob> job = FreeJob();
    // The job takes the lines; Current takes the job's empty vectors, kept for reuse.
    SwapLines(*job, Current);
    job->ColorCodes = 0;
    job->Error = nullptr;
    job->Done = false;
    job->Serial = NextSerial;
    TJob* handed = job.get();
    try {
        {
            std::lock_guard lock(Mutex);
            Running.push_back(std::move(job));
        }
        try {
            Pool->Run([this, handed] {
                Parse(*handed);
                std::lock_guard lock(Mutex);
                handed->Done = true;
                if (handed->Error) AnyFailed = true;
                JobDone.notify_all();
            });
        } catch (...) {
            std::lock_guard lock(Mutex);
            job = std::move(Running.back());
            Running.pop_back();
            throw;
        }
    } catch (...) {
        // Not handed in (no memory left): the lines are Current's again, as before.
        SwapLines(*job, Current);
        throw;
    }
    ++NextSerial;
    Current.Bytes = 0;
    // The block being read goes on in the next job. The handed job's parts are only read
    // meanwhile, here and by the worker.
    const TPart& last = handed->Part();
    Begin(last.IBD, last.Group, last.Index);
    bool failed;
    {
        std::lock_guard lock(Mutex);
        failed = AnyFailed;
    }
    // A failed line comes before anything the reader meets from now on.
    if (failed) Finish();
}

// Moves the jobs that are done from the front of the running ones to the free ones, until
// one that failed (which Finish raises), and hands in the followers of the jobs retired.
// A follower that cannot be handed in stays first, for the next call.
void TMarkerLineJobs::Retire() {
    while (!Running.empty() && Running.front()->Done && !Running.front()->Error) {
        ColorCodeCount = std::max(ColorCodeCount, Running.front()->ColorCodes);
        Release(std::move(Running.front()));
        Running.pop_front();
    }
    while (!Followers.empty() &&
           (Running.empty() || Followers.front().After < Running.front()->Serial)) {
        Pool->Run(std::move(Followers.front().Task));
        Followers.pop_front();
    }
}

void TMarkerLineJobs::AfterLinesSoFar(std::function<void()> task) {
    HandIn();
    if (!Pool) {
        task();
        return;
    }
    std::lock_guard lock(Mutex);
    Retire();
    if (Running.empty())
        Pool->Run(std::move(task));
    else
        Followers.push_back({Running.back()->Serial, std::move(task)});
}

// Keeps a job that is done for reuse. Its read buffers are let go here, on the reader's
// thread, which then sees them free for the file's next bytes. Free has room for every job
// made (FreeJob), so this cannot fail.
void TMarkerLineJobs::Release(std::unique_ptr<TJob> job) noexcept {
    job->Segments.clear();
    job->Indivs.clear();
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
    // Room among the free ones first, so that releasing the job later cannot fail.
    Free.reserve(JobsMade + 1);
    std::unique_ptr<TJob> job = std::make_unique<TJob>();
    ++JobsMade;
    return job;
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
    Followers.clear();
    AnyFailed = false;
    std::rethrow_exception(error);
}
