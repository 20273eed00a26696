#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// The individuals listed in the ALLELES and IBDPOSITION blocks of one read: finds them by
/// name and marks those met. Blocks usually list the individuals in the same order, so a
/// name is first compared with the individual that followed the last one found in the
/// block before; only when that fails is it looked up in the name index. Either way the
/// result is the individual with exactly that name. The pedigree and the symbols of the
/// data file must not change while the object is used.
class TBlockIndividuals {
public:
    /// Starts a block of the pedigree in Indiv: no individual has been met in it yet.
    void Begin();
    /// The global index of the individual named exactly `name`, -1 when there is none.
    int Find(std::string_view name);
    /// Takes the first item of a block line: false when it ends the block (it is empty, at
    /// the end of the file, or a reserved word); otherwise `index` is the individual of
    /// that name, or -1 when there is none.
    bool LineIndividual(std::string_view name, int& index);
    /// Marks individual `index` as met; false when it was met before in this block.
    bool MarkSeen(int index);

private:
    // Individual k has been met in the current block when SeenMark[k] == SeenBlock, so a
    // new block costs nothing per individual.
    std::vector<uint32_t> SeenMark;
    uint32_t SeenBlock = 0;
    // The individual found after individual k, in this block or the one before; the first
    // one found; the last one found in this block.
    std::vector<int32_t> Successor;
    int32_t First = -1;
    int32_t Last = -1;
    // Per individual: its name is a reserved word (a quoted name in the pedigree can be).
    std::vector<char> ReservedName;
};
