#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class TViewPop;

/// The VPI of every individual of the data set in one population, for constant-time
/// look-ups where the layout asks for many. Valid while the population's members and the
/// data set stay as they were when it was made.
class TMemberIndex {
public:
    TMemberIndex() = default;
    explicit TMemberIndex(const TViewPop& population);

    /// VPI of individual `g`; -1 for a non-member and for an index outside the data set
    /// (-1 included, the unknown parent).
    int operator()(int g) const {
        return g >= 0 && size_t(g) < VPIOf.size() ? VPIOf[size_t(g)] : -1;
    }

    /// 1 per member that is a population founder (TViewPop::IsVPFounder), in VPI order.
    std::vector<uint8_t> Founders(const TViewPop& population) const;

private:
    std::vector<int32_t> VPIOf;
};
