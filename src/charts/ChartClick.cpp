/*
 * Turns a chart click into a change of the population's Sel marks and CurrentVPI. It reports which
 * selection frames the caller must redraw.
 */
#include "charts/ChartClick.h"

#include "charts/View.h"
#include "charts/ViewPop.h"

#include <algorithm>

TClickFrames ChartClickSelect(TViewPop& pop, const THitResult& hit, const TChartClick& click) {
    TClickFrames frames;
    if (!click.LeftButton || click.Shift || click.Alt) return frames;
    const int vpi = hit.VPI;
    if (hit.Strip < 0 || vpi < 0 || vpi >= pop.VPICount()) return frames;
    // Sel may be shorter than the member count; it is grown with zeros so that indexing it by
    // `vpi` stays inside.
    if (pop.Sel.size() < size_t(pop.VPICount())) pop.Sel.resize(size_t(pop.VPICount()), 0);

    frames.Changed = true;
    if (click.Ctrl) {
        uint8_t& mark = pop.Sel[size_t(vpi)];
        mark = mark ? 0 : 1;
        const int old = pop.CurrentVPI;
        pop.CurrentVPI = vpi;
        frames.VPIs.push_back(vpi);
        // Example: the current member is 3 and the user Ctrl-clicks member 5; VPIs becomes {5, 3}.
        // Ctrl-clicking member 3 again lists only 3.
        if (old >= 0 && old != vpi) frames.VPIs.push_back(old);
        if (std::none_of(pop.Sel.begin(), pop.Sel.end(), [](uint8_t s) { return s != 0; }))
            pop.ClearSelection();
        return frames;
    }
    pop.ClearSelection();
    pop.Sel[size_t(vpi)] = 1;
    pop.CurrentVPI = vpi;
    frames.All = true;
    return frames;
}
