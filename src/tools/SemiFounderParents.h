#pragma once

#include "platform/LineSink.h"

#include <string>
#include <unordered_set>

class TViewPop;

// New founders in the place of the unknown parent of every semi-founder (an individual
// from a cross with exactly one known parent) of the base population.

/// The prefix of a new parent's name, by the side of the missing parent and MotherColumn:
/// "sfM_" for a missing mother, "sfF_" for a missing father, "sfP_" when the convention is
/// unspecified (MotherColumn 2).
std::string NewParentPrefix(bool firstParentMissing);

/// Names the new parents of one data set: prefix + the semi-founder's name, with one more
/// "_" on the prefix while the name is taken by an individual of the base population, a
/// reserved word or a new parent named before. So semi-founder "A" gets "sfM_A", or
/// "sfM__A" when "sfM_A" exists, and of the semi-founders "A" and "_A" next to an existing
/// "sfM_A" one gets "sfM__A" and the other "sfM___A".
class TNewParentNames {
public:
    explicit TNewParentNames(const TViewPop& base) : Base(base) {}

    /// The new name for the semi-founder with global index i, now taken.
    std::string For(int i);

private:
    bool Taken(const std::string& name) const;

    const TViewPop& Base;
    std::unordered_set<std::string> Given;
};

/// True when individual i is a semi-founder of `base` (which holds every individual).
bool IsSemiFounder(const TViewPop& base, int i);

/// True when some member of `base` is a semi-founder.
bool HasSemiFounders(const TViewPop& base);

/// Streams the data set as a data file in which every semi-founder of `base` has a new
/// parent: the header keys, the pedigree (an empty line, "PEDIGREE", the column line and
/// one line per individual in pedigree order, each semi-founder preceded by the line of
/// its new parent and naming it for its unknown parent), the map and the alleles, all
/// without IBD data. Returns the number of new parents.
int WriteSFparentsDataFile(TLineSink& lines, const TViewPop& base);
