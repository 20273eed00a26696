#pragma once

#include "data/BlockIndividuals.h"
#include "data/InTextfile.h"
#include "data/MarkerCache.h"
#include "data/MarkerLineJobs.h"
#include "data/ReadProgress.h"
#include "platform/Files.h"
#include "platform/WorkerPool.h"

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

/// The new marker cache, written by the workers in two parts: its loci once every ALLELES
/// line is parsed, its IBD positions once every IBDPOSITION line is, after the loci.
struct TCacheWriting {
    std::mutex Mutex;
    std::condition_variable LociDone;
    bool LociWritten = false;
    /// The first error of either part.
    std::exception_ptr Error;
};

/// What one ReadDataFile call holds while it runs. The section readers take it by
/// reference; everything in it is released when the read ends, whether it succeeded or not.
struct TDataFileRead {
    explicit TDataFileRead(std::string path) : Path(std::move(path)) {}

    /// The data file's full name, as given to ReadDataFile.
    std::string Path;
    /// The data file, open from the start of the header on.
    std::unique_ptr<TInTextfile> File;
    /// The data file's size and modification time as it was opened: the marker cache is
    /// taken only when it was written from a data file of exactly this identity.
    TFileIdentity DataFileIdentity;
    /// The data file's size in bytes, as it was opened. Counts in the file that the rest of
    /// it could not back are refused against it before anything is allocated for them; the
    /// largest value limits nothing (readers of a part of a file, in tests).
    uint64_t DataFileSize = UINT64_MAX;
    /// The probability bytes of the IBD positions created from IBDPOSITIONS lists so far.
    uint64_t IBDProbBytes = 0;
    /// True until the first linkage group, respectively the first LOCUS block of the file,
    /// has been read: they decide the all-or-none rules of the later ones.
    bool IsFirstGroup = true;
    bool IsFirstLocus = true;
    /// The marker cache beside the data file: read instead of the marker text when it is
    /// valid, else written while the marker text is parsed.
    TMarkerCache Cache;
    /// True once every marker byte has been taken from the valid cache.
    bool MarkersFromCache = false;
    /// The individuals of the current ALLELES or IBDPOSITION block.
    TBlockIndividuals BlockIndividuals;
    /// The lines of the ALLELES and IBDPOSITION blocks, parsed at once or on Workers.
    TMarkerLineJobs MarkerLines;
    /// What the progress dialog shows of those blocks, paced by time.
    TMarkerProgress Progress;
    /// Candidates of the founder-allele origin search: founders, crosses with parent 2
    /// unknown, crosses with parent 1 unknown.
    std::vector<int32_t> OriginFounders;
    std::vector<int32_t> OriginParent2Unknown;
    std::vector<int32_t> OriginParent1Unknown;
    /// The error of attaching the loci of each linkage group to its IBD positions, made
    /// while the marker text is read.
    std::vector<std::exception_ptr> AttachErrors;
    TCacheWriting CacheWriting;
    /// The worker threads of the marker data, while they are read; the last member, so
    /// that its tasks end before anything they use goes.
    std::unique_ptr<TWorkerPool> Workers;
};

/// The worker threads of a read: none for a small data file, else one less than the
/// processors this process may use, so that the reader's own thread has one
/// (SetReaderWorkerThreads overrides it).
int ReaderWorkerThreads(const TDataFileRead& read);
