#pragma once

#include "common/PedigreeBuilder.h"

#include <cstdint>
#include <vector>

/// A random pedigree of `count` rows in pedigree order, the same for the same seed on every
/// platform. It grows in generations of about count / 20 individuals (at least 4): the
/// first generation are founders; later ones are mostly families of one to six full sibs
/// from crosses of the previous generation, with some selfings, doubled haploids, mutations
/// and vegetative propagations, crosses with an unknown parent, crosses with older
/// individuals and new founders. Names are "N" + row number.
std::vector<TPedRow> RandomPedigree(int count, uint32_t seed);
