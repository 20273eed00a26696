#pragma once

// A part of a chart as the window shows it, for the close-up pictures of the manual: the
// page colour, the chart (unframed boxes) and the selection frames of every member.

#include "charts/ChartResolution.h"
#include "charts/Populations.h"
#include "charts/View.h"
#include "charts/ViewPop.h"
#include "platform/Canvas.h"
#include "platform/Host.h"
#include "platform/StringList.h"
#include "platform/TextMeasure.h"
#include "platform/qt/MetafilePlayer.h"
#include "platform/qt/QtTextMeasure.h"

#include <algorithm>

#include <QColor>
#include <QImage>
#include <QPainter>

/// What a close-up tool sets up before it reads data, for as long as it lives: Qt's text
/// measurement, the population hooks, the window's run mode, and charts drawn at `drawPPI`
/// for a screen of 96 pixels per inch.
class TCloseUpSetup {
public:
    explicit TCloseUpSetup(int drawPPI) {
        InstallPopulationHooks();
        RunMode = RunModeInteractive;
        SetChartResolution(96, drawPPI);
    }

private:
    TQtTextMeasure Measure;
    TTextMeasureInstallation Installed{Measure};
};

/// The part `area` (chart pixels) of the chart of `view`, at `scale` image pixels per chart
/// pixel, the whole chart when `area` is empty. The view must be laid out.
inline QImage ChartCloseUp(TView& view, double scale, TRect area = {}) {
    TStringList drawn;
    const std::shared_ptr<TMetafile> chart = view.DrawChart(false, drawn);
    if (area.Right <= area.Left || area.Bottom <= area.Top)
        area = TRect{0, 0, chart->Width, chart->Height};
    QImage image(std::max(1, int((area.Right - area.Left) * scale)),
                 std::max(1, int((area.Bottom - area.Top) * scale)), QImage::Format_RGB32);
    const TColor page = view.Options.PageCol;
    image.fill(QColor(int(page & 0xFF), int((page >> 8) & 0xFF), int((page >> 16) & 0xFF)));
    TMetafile frames(chart->Width, chart->Height);
    {
        TCanvas canvas(frames);
        for (int vpi = 0; vpi < view.ViewPop->VPICount(); ++vpi)
            if (view.HasPlace(vpi)) view.DrawSelFrame(vpi, canvas);
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(-area.Left * scale, -area.Top * scale);
    PlayMetafile(painter, *chart, scale);
    PlayMetafile(painter, frames, scale);
    return image;
}

/// The smallest rectangle holding the boxes of the members `vpis` of `view`, widened by
/// `margin` chart pixels on every side.
inline TRect BoxesArea(const TView& view, const std::vector<int>& vpis, int margin) {
    TRect area{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
    for (int vpi : vpis) {
        const TRect box = view.CalcIRect(vpi);
        area = {std::min(area.Left, box.Left), std::min(area.Top, box.Top),
                std::max(area.Right, box.Right), std::max(area.Bottom, box.Bottom)};
    }
    return {area.Left - margin, area.Top - margin, area.Right + margin, area.Bottom + margin};
}
