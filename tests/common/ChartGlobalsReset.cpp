// Linked into the test programs of the charts layer and above (an object library, so that its
// registration is always linked): before every test there are no populations, no copied view
// options, and the draw limit and the chart resolution are what they were before the first
// test.

#include "charts/ChartResolution.h"
#include "charts/Populations.h"
#include "common/TestIsolation.h"

namespace {

void ResetChartGlobals() {
    static const int drawLimit = DrawLimit, screenPPI = ScreenPPI, drawPPI = DrawPPI,
                     lineWidth = LineWidth, currentScreenPPI = GetScreenPPI(),
                     printerPPI = GetPrinterPPI();
    ClearPopulations();
    CopiedViewOptions.reset();
    SetChartResolution(currentScreenPPI, printerPPI);
    DrawLimit = drawLimit;
    ScreenPPI = screenPPI;
    DrawPPI = drawPPI;
    LineWidth = lineWidth;
}

[[maybe_unused]] const bool Registered = AddTestReset(TResetLayer::Charts, &ResetChartGlobals);

} // namespace
