#pragma once

#include "charts/ViewOptions.h"

#include <cstdint>
#include <string>
#include <vector>

class TViewPop;

/// One pedigree chart of a population, with its options. The layout (generation and
/// crossing strips), geometry, drawing and zoom state are added by the chart work; this
/// holds what a population needs to own and name its views.
class TView {
public:
    /// A view of `population` named `name`; `overview` marks the built-in overview view 0.
    /// Raises Exception "ViewPop=NULL in TView::TView" when the population is null. Every
    /// member starts unplaced (VPIStrip and VPIPos -1), the zoom at 100 percent. The options
    /// start from the built-in and saved defaults, the overview's then take the overview
    /// defaults.
    TView(TViewPop* population, std::string name, bool overview);

    /// The view's name, the caption of its tab.
    std::string Name;
    /// 1 for the built-in overview view: never saved, its options are not edited.
    uint8_t IsOverview;
    /// 1 once the layout has been computed.
    uint8_t LayoutValid = 0;
    /// Zoom percentage and the offsets of the shown part.
    int Zoom = 100;
    int ScrollX = 0;
    int ScrollY = 0;
    /// Strip and position within the strip of each member (by VPI); -1 while not placed.
    std::vector<int32_t> VPIStrip;
    std::vector<int32_t> VPIPos;
    /// The population shown (not owned; it owns the view).
    TViewPop* ViewPop;
    TViewOptions Options;
};
