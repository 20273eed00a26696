#pragma once

#include "platform/Metafile.h"

#include <memory>

/// Records of every individual image of MakeChartLikeMetafile.
constexpr int ChartLikeImageRecords = 20;

/// A metafile shaped like a pedigree chart at `ppi`: `count` individual images of
/// ChartLikeImageRecords records each (box, name, allele rows, ticks), recorded one by one
/// and placed in strips of 50, each with a connector line up to a crossing symbol that
/// all share.
std::shared_ptr<TMetafile> MakeChartLikeMetafile(int count, int ppi);
