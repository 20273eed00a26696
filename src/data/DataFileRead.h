#pragma once

#include "data/InTextfile.h"
#include "platform/Files.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// What one ReadDataFile call holds while it runs. The section readers take it by
/// reference; everything in it is released when the read ends, whether it succeeded or not.
struct TDataFileRead {
    explicit TDataFileRead(std::string path) : Path(std::move(path)) {}

    /// The data file's full name, as given to ReadDataFile.
    std::string Path;
    /// The data file, open from the start of the header on.
    std::unique_ptr<TInTextfile> File;
    /// The data file's modification time, taken before reading (the current time when it
    /// could not be taken); the marker cache is valid when it is at least as new.
    TFileTime DataFileTime{};
    /// Scratch values of one IBD probability line, NALLELES of them.
    std::vector<double> IBDLineValues;
    /// True until the first linkage group, respectively the first LOCUS block of the file,
    /// has been read: they decide the all-or-none rules of the later ones.
    bool IsFirstGroup = true;
    bool IsFirstLocus = true;
    /// The marker cache: its content is valid and is read instead of the marker text, or
    /// it is being written while the marker text is parsed.
    bool CacheValid = false;
    bool CacheWriting = false;
    /// Starts a new ALLELES or IBDPOSITION block of a pedigree of `individuals`: none of
    /// them has been met in it yet.
    void BeginBlock(size_t individuals) {
        if (SeenMark.size() != individuals || ++SeenBlock == 0) {
            SeenMark.assign(individuals, 0);
            SeenBlock = 1;
        }
    }
    /// Marks individual `index` as met in the current block; false when it was met before.
    bool MarkSeen(int32_t index) {
        uint32_t& mark = SeenMark[size_t(index)];
        if (mark == SeenBlock) return false;
        mark = SeenBlock;
        return true;
    }

    /// Candidates of the founder-allele origin search: founders, crosses with parent 2
    /// unknown, crosses with parent 1 unknown.
    std::vector<int32_t> OriginFounders;
    std::vector<int32_t> OriginParent2Unknown;
    std::vector<int32_t> OriginParent1Unknown;

private:
    // Individual k has been met in the current block when SeenMark[k] == SeenBlock, so a
    // new block costs nothing per individual.
    std::vector<uint32_t> SeenMark;
    uint32_t SeenBlock = 0;
};
