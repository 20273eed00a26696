#pragma once

#include <vector>

class TViewPop;
struct THitResult;

/// The button and keys of a click on a chart.
struct TChartClick {
    bool LeftButton = true;
    bool Ctrl = false;
    bool Shift = false;
    bool Alt = false;
    friend bool operator==(const TChartClick&, const TChartClick&) = default;
};

/// Whose selection frames a click changed: none, every member's, or the listed members'.
struct TClickFrames {
    bool Changed = false;
    bool All = false;
    std::vector<int> VPIs;
    friend bool operator==(const TClickFrames&, const TClickFrames&) = default;
};

/// The selection change of a click on the chart of `pop` that hit `hit`. Only a left click
/// without Shift and Alt on a member's box counts; a crossing symbol or empty page changes
/// nothing. Ctrl toggles the member's mark and makes it the current member, and when that
/// leaves nobody selected the selection is cleared as a whole (TViewPop::ClearSelection,
/// which also clears the selection script), as the individuals list does; the frames of the
/// member and of the previously current one change. A plain click clears the selection,
/// then selects the member and makes it current; every frame may change.
TClickFrames ChartClickSelect(TViewPop& pop, const THitResult& hit, const TChartClick& click);
