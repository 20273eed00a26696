#pragma once

#include "platform/Metafile.h"

#include <memory>

/// A 20 x 20 symbol such as a chart places many times: in a pen 2 pixels wide, a line
/// from (2, 2) to (18, 18) and the ellipse (1, 1, 19, 19) filled white.
std::shared_ptr<TMetafile> SampleSymbol();
