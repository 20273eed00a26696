#include "data/DataFileReader.h"

#include "data/AllelesReader.h"
#include "data/DataFileRead.h"
#include "data/DataStore.h"
#include "data/FounderAlleles.h"
#include "data/IBDAttach.h"
#include "data/IBDReader.h"
#include "data/LinkageGroupReader.h"
#include "data/LocusOrder.h"
#include "data/PedigreeReader.h"
#include "data/ReadProgress.h"
#include "data/ReservedWords.h"
#include "platform/Exception.h"
#include "platform/Host.h"
#include "platform/NumberText.h"
#include "platform/Text.h"
#include "platform/WorkerPool.h"

#include <algorithm>
#include <exception>
#include <new>
#include <vector>

namespace {

std::string LastError;
bool UsedMarkerCache = false;

// Worker threads: -1 as many as the data file and the machine call for.
int WorkerThreadSetting = -1;
// Data files below this size are read without workers: starting them would cost more than
// they save.
constexpr uint64_t ParallelReadBytes = uint64_t(1) << 20;
constexpr int MostWorkerThreads = 16;

std::string ReadErrorText(const std::string& path, const std::string& message) {
    return "Error reading file " + path + ":\n" + message;
}

// The format settings that a data file may change in its header, at their defaults.
void ResetFileSettings(const std::string& path) {
    DataDir = ExtractFilePath(path);
    DataName = ExtractFileBaseName(path);
    DataExt = ExtractFileExt(path);
    PopulationName = DataName;
    UnknownSymbols = {DefaultUnknown};
    NullHomozSymbol = DefaultNullHomoz;
    ConfirmedNullSymbol = DefaultConfirmedNull;
    Ploidy = 2;
    NALLELES = 0;
}

// The words of the rest of the line up to a ";" comment; the rest of the line is skipped.
std::vector<std::string> WordList(TInTextfile& f) {
    std::vector<std::string> words = f.NextWordsToComment();
    f.Col = int32_t(f.Line.size()) + 1;
    return words;
}

std::string NonEmptyWord(TInTextfile& f, const char* message) {
    std::string word = f.NextWord();
    if (word.empty()) throw Exception(message);
    return word;
}

// Reads the header keys; returns the first word that is none, upper-cased.
std::string ReadHeaderKeys(TInTextfile& f) {
    for (;;) {
        f.SkipBlanksAndComments();
        const std::string key = UpperCase(f.NextWordView());
        bool isKey = key == "POPULATION" || key == "UNKNOWN" || key == "NULLHOMOZ" ||
                     key == "CONFIRMEDNULL" || key == "PLOIDY" || key == "NALLELES";
        if (!isKey) return key;
        // Anything between the key and "=" is ignored; the value stands on the same line.
        f.SkipPast('=');
        if (key == "POPULATION") {
            PopulationName = f.NextItem();
        } else if (key == "UNKNOWN") {
            std::vector<std::string> symbols = WordList(f);
            if (symbols.empty()) throw Exception("No valid Unknown symbols");
            UnknownSymbols = std::move(symbols);
        } else if (key == "NULLHOMOZ") {
            NullHomozSymbol = NonEmptyWord(f, "No valid NULLHOMOZ symbol");
        } else if (key == "CONFIRMEDNULL") {
            ConfirmedNullSymbol = NonEmptyWord(f, "No valid CONFIRMEDNULL allele symbol");
        } else if (key == "PLOIDY") {
            Ploidy = StrToInt(f.NextWordView());
            if (Ploidy < 1) throw Exception("Ploidy<0");
        } else {
            NALLELES = StrToInt(f.NextWordView());
            if (NALLELES < 0) throw Exception("NALLELES<0");
        }
    }
}

// Every founder allele takes a name on each FOUNDERALLELES line or a value on each IBD line,
// at least a character and a separator; the founder-allele tables made for NALLELES must not
// outgrow what the file can describe.
void CheckFounderAlleleCount(const TDataFileRead& read) {
    if (uint64_t(NALLELES) > read.DataFileSize / 2)
        throw Exception("NALLELES=" + IntToStr(NALLELES) +
                        " is more founder alleles than a file of " +
                        IntToStr(int64_t(read.DataFileSize)) + " bytes can describe");
}

// From column 1 of the current line, the next word across empty and comment lines.
std::string NextKeyword(TInTextfile& f) {
    return std::string(f.LineStartWord());
}

// The allele and IBD probability bytes of every locus and read IBD position from the
// cache, with ColorCodeCount; false when the cache does not fit the data set after all or
// its bytes are not the ones it was written with.
bool ReadMarkersFromCache(TDataFileRead& read) {
    THost* host = WindowHost();
    if (LocusCount > 0) {
        if (host) host->SetProgressItem("");
        for (auto& group : LinkGrp) {
            if (host) host->SetProgressSection(GroupCaption(*group));
            ReaderProcessMessages();
            for (auto& locus : group->Loci)
                if (!read.Cache.ReadLocus(*locus)) return false;
        }
    }
    if (NALLELES > 0) {
        for (auto& group : LinkGrp) {
            if (host) host->SetProgressSection(GroupCaption(*group));
            ReaderProcessMessages();
            for (auto& position : group->IBDPos)
                if (!read.Cache.ReadIBDPosition(*position)) return false;
        }
    }
    // None of the bytes is used before all of them have been checked.
    if (!read.Cache.Verify()) return false;
    ColorCodeCount = read.Cache.ColorCodeCount();
    return true;
}

// The marker bytes as the loci and IBD positions were created.
void ResetMarkerBytes() {
    for (auto& group : LinkGrp) {
        for (auto& locus : group->Loci) {
            std::fill(locus->Alleles.begin(), locus->Alleles.end(), UnknownAllele);
            std::fill(locus->ColorCodes.begin(), locus->ColorCodes.end(), 0);
        }
        for (auto& position : group->IBDPos)
            std::fill(position->Prob.begin(), position->Prob.end(), 0);
    }
}

void ReadAllelesText(TDataFileRead& read) {
    const bool window = WindowHost() != nullptr;
    TMarkerProgress& progress = read.Progress;
    for (auto& group : LinkGrp) {
        if (window) progress.SetSection(GroupCaption(*group));
        for (auto& locus : group->Loci) {
            if (window) {
                progress.SetItem("Locus " + locus->Name);
                progress.ProcessMessages();
            }
            ReadAlleles(read, group->Index, locus->IndexInGroup);
        }
    }
}

void ReadIBDText(TDataFileRead& read) {
    const bool window = WindowHost() != nullptr;
    TMarkerProgress& progress = read.Progress;
    for (auto& group : LinkGrp) {
        if (window) progress.SetSection(GroupCaption(*group));
        for (int p = 0; p < group->nIBDPos(); ++p) {
            if (window) {
                progress.SetItem("IBD Position " +
                                 FloatToStrF(group->IBDPos[size_t(p)]->Position, ffFixed, 8, 3));
                progress.ProcessMessages();
            }
            ReadIBDPosition(read, group->Index, p);
        }
        // The group's loci are attached on the workers once its lines are parsed, while
        // the later groups are read.
        if (LocusCount > 0) {
            const int g = group->Index;
            read.MarkerLines.AfterLinesSoFar([g, &errors = read.AttachErrors] {
                try {
                    AttachLociToIBDPositions(g);
                } catch (...) {
                    errors[size_t(g)] = std::current_exception();
                }
            });
        }
    }
}

// The loci and the IBD positions as read, before any is inserted: what the cache holds.
struct TMarkersRead {
    std::vector<const TLocus*> Loci;
    std::vector<const TIBDposition*> Positions;
};

TMarkersRead MarkersAsRead() {
    TMarkersRead markers;
    for (auto& group : LinkGrp) {
        for (auto& locus : group->Loci)
            markers.Loci.push_back(locus.get());
        for (auto& position : group->IBDPos)
            markers.Positions.push_back(position.get());
    }
    return markers;
}

// The marker text: every ALLELES and IBDPOSITION block, with their lines parsed on the
// workers while the blocks are read, each group's loci attached to its IBD positions as
// soon as the group's lines are parsed, and the new cache written as its parts are parsed.
void ParseMarkerText(TDataFileRead& read) {
    read.AttachErrors.assign(LinkGrp.size(), nullptr);
    TMarkersRead markers = MarkersAsRead();
    TCacheWriting& writing = read.CacheWriting;
    try {
        if (LocusCount > 0) ReadAllelesText(read);
        read.MarkerLines.AfterLinesSoFar([&read, &writing, loci = std::move(markers.Loci)] {
            try {
                for (const TLocus* locus : loci)
                    read.Cache.WriteLocus(*locus);
            } catch (...) {
                writing.Error = std::current_exception();
            }
            std::lock_guard lock(writing.Mutex);
            writing.LociWritten = true;
            writing.LociDone.notify_all();
        });
        if (NALLELES > 0) ReadIBDText(read);
        read.Progress.Finish();
    } catch (...) {
        // Lines handed in before the error come before it in the file: theirs wins.
        read.MarkerLines.Finish();
        throw;
    }
    read.MarkerLines.Finish();
    // The positions follow the loci in the cache; the loci were handed to the workers first.
    const uint8_t colorCodes = LocusCount > 0 ? ColorCodeCount : 0;
    read.Workers->Run([&read, &writing, positions = std::move(markers.Positions), colorCodes] {
        {
            std::unique_lock lock(writing.Mutex);
            writing.LociDone.wait(lock, [&writing] { return writing.LociWritten; });
        }
        if (writing.Error) return;
        try {
            for (const TIBDposition* position : positions)
                read.Cache.WriteIBDPosition(*position);
            read.Cache.EndWriting(colorCodes);
        } catch (...) {
            writing.Error = std::current_exception();
        }
    });
}

// The marker data after the linkage groups: from the cache when it is valid, else parsed
// from the text while a new cache is written.
void ReadMarkerData(TDataFileRead& read) {
    read.Workers = std::make_unique<TWorkerPool>(ReaderWorkerThreads(read));
    read.MarkerLines.UseWorkers(read.Workers.get());
    // Whatever happens, no worker is left running when the marker data are done.
    struct TEndWorkers {
        TDataFileRead& Read;
        ~TEndWorkers() {
            Read.MarkerLines.UseWorkers(nullptr);
            Read.Workers.reset();
        }
    } endWorkers{read};

    read.Cache.Open(read.Path, read.DataFileIdentity);
    if (read.Cache.Reading()) {
        read.MarkersFromCache = ReadMarkersFromCache(read);
        if (!read.MarkersFromCache) {
            // The text has not been touched yet: parse it after all, into fresh bytes.
            ResetMarkerBytes();
            read.Cache.Rebuild();
        }
    }
    // Inserted IBD positions are derived again after every read; the cache never holds them.
    if (read.MarkersFromCache) {
        if (LocusCount > 0 && NALLELES > 0) AttachLociOfEveryGroup(*read.Workers);
    } else {
        ParseMarkerText(read);
        read.Workers->Wait();
        if (read.CacheWriting.Error) std::rethrow_exception(read.CacheWriting.Error);
        // As with the groups attached one after the other: the first group's error.
        for (const std::exception_ptr& error : read.AttachErrors)
            if (error) std::rethrow_exception(error);
    }
}

// Everything from the file test to the sorted locus list; raises on any error.
void ReadSections(TDataFileRead& read) {
    const std::string& path = read.Path;
    if (!FileExists(path)) throw Exception("File " + path + " not found");
    // Only a regular file opens: anything else has no size to check counts against, and may
    // never end or never answer.
    bool failed = true;
    read.File = std::make_unique<TInTextfile>(path, failed);
    if (failed) throw Exception("Cannot open file " + path);
    TInTextfile& f = *read.File;
    read.DataFileIdentity = f.Identity();
    read.DataFileSize = read.DataFileIdentity.Size;
    ResetFileSettings(path);

    const std::string word = ReadHeaderKeys(f);
    if (word == "PEDIGREE") {
        f.ReadLine();
    } else if (NALLELES == 0) {
        f.Col = 1; // without IBD data the keyword may be left out: this line is the section's
    } else {
        throw Exception("'PEDIGREE' not found");
    }
    ReadPedigree(read);
    if (IndivCount() < 1) throw Exception("no individuals found");
    ReaderProcessMessages();
    StopTest();

    read.IsFirstLocus = true;
    HasFounderAlleles = false;
    read.IsFirstGroup = true;
    std::string keyword = NextKeyword(f);
    if (NALLELES > 0 && !IsGroupKeyword(keyword))
        throw Exception("'LINKAGEGROUP' not found but NALLELES>0");
    if (keyword.empty()) return; // a pedigree without marker data
    if (!IsGroupKeyword(keyword))
        throw Exception("'LINKAGEGROUP' or end of file expected,\nbut '" + Excerpt(f.Line) +
                        "' found");
    do {
        ReadLinkageGroup(read);
        read.IsFirstGroup = false;
        StopTest();
        keyword = NextKeyword(f);
        ReaderProcessMessages();
        StopTest();
    } while (IsGroupKeyword(keyword));

    CheckMarkerSectionStart(keyword, f.Line);
    ReadMarkerData(read);
    CheckFounderAlleleCount(read);
    // The origins are searched with an even ploidy only; otherwise no founder allele has one.
    if (NALLELES > 0 && Ploidy % 2 == 0)
        FindFounderAlleleOrigins(read);
    else
        SetNoFounderAlleleOrigins();
    OrderFounderAlleles();
    BuildSortedLoci();
}

// The clean-up on every way out of a read.
void FinishRead(TDataFileRead& read, bool succeeded) {
    THost* host = WindowHost();
    if (host) {
        host->EndBusy();
        host->SetMainWindowEnabled(true);
        host->HideProgressDialog();
    }
    read.File.reset();
    const bool stopped = host && host->StopRequested();
    // A cache being written stays only after a whole read, so no partial cache remains.
    if (succeeded && !stopped)
        read.Cache.Finish();
    else
        read.Cache.Abandon();
    UsedMarkerCache = read.MarkersFromCache;
    ReaderProcessMessages();
}

// The end of a read that failed with `message`: the error told, the store cleared.
void ReportReadError(const std::string& path, const std::string& message, TDataStoreLock& lock) {
    LastError = ReadErrorText(path, message);
    if (THost* host = WindowHost()) {
        host->SetMainWindowEnabled(true);
        host->HideProgressDialog();
        host->ShowMessage(LastError);
    }
    lock.ClearNow();
}

} // namespace

bool ReadDataFile(const std::string& path) {
    if (DataStoreLocked()) {
        LastError = ReadErrorText(path, "another data file is being read");
        if (THost* host = WindowHost()) host->ShowMessage(LastError);
        return false;
    }
    TDataStoreLock lock;
    TDataFileRead read(path);
    bool succeeded = false;
    try {
        try {
            if (THost* host = WindowHost()) {
                host->BeginBusy();
                host->ProcessMessages();
                host->SetProgressFile(path);
                host->ClearStopRequested();
            }
            ReadSections(read);
            succeeded = true;
        } catch (const Exception& e) {
            ReportReadError(path, e.Message, lock);
        } catch (const std::bad_alloc&) {
            // A data set too large for the memory left ends the read like any error in it.
            ReportReadError(path, "Out of memory", lock);
        }
    } catch (...) {
        // No partial data set may survive, whatever went wrong.
        lock.ClearNow();
        FinishRead(read, false);
        throw;
    }
    FinishRead(read, succeeded);
    // ClearData asked for at the very end of a read that succeeded: honour it now.
    if (succeeded && ClearDataRequested()) {
        lock.ClearNow();
        LastError = ReadErrorText(path, "Opening file aborted");
        succeeded = false;
    }
    if (succeeded) LastError.clear();
    return succeeded;
}

int ReaderWorkerThreads(const TDataFileRead& read) {
    if (WorkerThreadSetting >= 0) return WorkerThreadSetting;
    if (read.DataFileSize < ParallelReadBytes) return 0;
    return std::min(UsableProcessorCount() - 1, MostWorkerThreads);
}

const std::string& LastReadError() {
    return LastError;
}

bool LastReadUsedMarkerCache() {
    return UsedMarkerCache;
}

void SetReaderWorkerThreads(int threads) {
    WorkerThreadSetting = threads < 0 ? -1 : threads;
}

bool DataFileReadInProgress() {
    return DataStoreLocked();
}

void CheckMarkerSectionStart(std::string_view word, const std::string& line) {
    if (LocusCount > 0) {
        if (!UpperEquals(word, "ALLELES"))
            throw Exception("'" + Excerpt(line) + "' found,\nbut 'ALLELES' expected");
    } else if (NALLELES > 0) {
        // Without loci the keyword must be written exactly so.
        if (word != "IBDPOSITION")
            throw Exception("'" + Excerpt(line) + "' found,\nbut 'IBDPOSITION' expected");
    } else {
        throw Exception("Linkage groups read but no Loci or IBD positions found");
    }
}
