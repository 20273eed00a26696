#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

class TViewPop;

/// The VPI of every individual of the data set in one population, for the many look-ups
/// of the layout. A population that holds a fair share of the data set gets a table over
/// every individual (constant time); a smaller one is searched in its member list, so that
/// the index never takes more memory than a few times the population's members: a project
/// may lay out views of thousands of small populations on a large data set. Valid while the
/// population lives and its members and the data set stay as they were when it was made.
class TMemberIndex {
public:
    TMemberIndex() = default;
    explicit TMemberIndex(const TViewPop& population);

    /// VPI of individual `g`; -1 for a non-member and for an index outside the data set
    /// (-1 included, the unknown parent).
    int operator()(int g) const {
        if (!Members) return g >= 0 && size_t(g) < VPIOf.size() ? VPIOf[size_t(g)] : -1;
        const auto it = std::lower_bound(Members->begin(), Members->end(), g);
        return it != Members->end() && *it == g ? int(it - Members->begin()) : -1;
    }

    /// 1 per member that is a population founder (TViewPop::IsVPFounder), in VPI order.
    std::vector<uint8_t> Founders(const TViewPop& population) const;

private:
    /// The table over the data set, or none.
    std::vector<int32_t> VPIOf;
    /// The population's members (ascending global indices) when there is no table.
    const std::vector<int32_t>* Members = nullptr;
};
