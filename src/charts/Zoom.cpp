#include "charts/Zoom.h"

#include "charts/ChartArithmetic.h"
#include "charts/ChartResolution.h"
#include "charts/View.h"
#include "platform/NumberText.h"

#include <algorithm>

void TView::CalcZoom() {
    ZoomFactor = Zoom * 0.01 * GetScreenPPI() / DrawPPI;
    // The chart metafile has the chart's size; without one the chart size stands in.
    const int width = ChartMetafile ? ChartMetafile->Width : ChartWidth;
    const int height = ChartMetafile ? ChartMetafile->Height : ChartHeight;
    BitmapWidth = TruncToInt(width * ZoomFactor + 1);
    BitmapHeight = TruncToInt(height * ZoomFactor + 1);
}

void TView::MakeZoomList(int width, int height) {
    // r: bitmap pixels per chart pixel at 100 percent, the chart's printed size.
    const double r = double(GetScreenPPI()) / DrawPPI;
    auto factor = [r](int percent) { return percent * 0.01 * r; };
    const double fit = std::min(double(width - 20) / ChartWidth, double(height - 20) / ChartHeight);

    ZoomList.clear();
    auto add = [this](const std::string& text) {
        if (ZoomList.empty() || ZoomList.back() != text) ZoomList.push_back(text);
    };
    if (fit >= factor(100)) {
        add("100");
        add("200");
    } else if (fit >= factor(1)) {
        // The fit percentage, truncated; rounding must not take it below 1 percent.
        add(IntToStr(std::max(1, TruncToInt(100 * fit / r))));
        for (int step : ZoomSteps)
            if (factor(step) >= fit) add(IntToStr(step));
    } else {
        for (int step : ZoomSteps)
            add(IntToStr(step));
    }
}

int TView::FindZoomIndex() const {
    const std::string zoom = IntToStr(Zoom);
    for (int i = int(ZoomList.size()) - 1; i >= 0; --i)
        if (ZoomList[size_t(i)] == zoom) return i;
    return -1;
}

int TView::FindZoomIndexBelow() const {
    for (int i = int(ZoomList.size()) - 1; i >= 1; --i) {
        int32_t percent;
        if (TryStrToInt(ZoomList[size_t(i)], percent) && percent <= Zoom) return i;
    }
    return 0;
}
