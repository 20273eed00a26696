#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class TCrossing;

/// One row of a population's individuals list: the member it shows and its position
/// before the running sort (the sort's tie-break).
struct TVPIndItem {
    int32_t VPI = 0;
    int32_t PrevPos = 0;
};

/// The display order of a population's individuals list, one item per member.
class TVPIndList {
public:
    int Count() const { return int(Items.size()); }
    /// The item at display position `position` (a valid position).
    const TVPIndItem& GetItem(int position) const { return Items[size_t(position)]; }
    /// Display position of the item showing member `vpi`, searched from the end; -1 when
    /// no item shows it.
    int IndexOfVPI(int vpi) const;
    /// Puts the list back into member order: item i = {i, i} for i < count.
    void Reset(int count);

    std::vector<TVPIndItem> Items;
};

/// A crossing in the order in which a population's first layout handled it.
struct TVPCrossItem {
    TCrossing* Crossing = nullptr;
    /// The item's position in the list.
    int32_t Index = 0;
};

/// The crossings of a population in the order of its first layout.
class TVPCrossList {
public:
    int Count() const { return int(Items.size()); }
    const TVPCrossItem& GetItem(int position) const { return Items[size_t(position)]; }

    std::vector<TVPCrossItem> Items;
};
