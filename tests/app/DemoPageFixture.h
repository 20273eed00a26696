#pragma once

#include "charts/ChartResolution.h"
#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "charts/View.h"
#include "charts/ViewPop.h"
#include "common/TempDir.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"
#include "platform/Canvas.h"
#include "platform/TextMeasure.h"
#include "platform/qt/MetafileImage.h"
#include "platform/qt/MetafilePlayer.h"
#include "platform/qt/QtTextMeasure.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include <QImage>
#include <QPainter>

/// The whole page of `view` at its zoom as one bitmap: the chart metafile rendered at
/// BitmapWidth x BitmapHeight in the page colour, and while the population is within the
/// draw limit an overlay of every member's selection frame played over it.
inline QImage WholePageOf(const TView& view) {
    QImage page = RenderMetafile(*view.ChartMetafile, QSize(view.BitmapWidth, view.BitmapHeight),
                                 view.Options.PageCol);
    if (view.ViewPop->VPICount() > DrawLimit) return page;
    TMetafile overlay(view.ChartMetafile->Width, view.ChartMetafile->Height);
    TCanvas canvas(overlay);
    for (int v = 0; v < view.ViewPop->VPICount(); ++v)
        view.DrawSelFrame(v, canvas);
    QPainter painter(&page);
    PlayMetafile(painter, overlay, QRectF(0, 0, page.width(), page.height()));
    return page;
}

/// Qt's text measurer installed while it lives, and the chart resolution and the draw limit
/// of the program kept and restored when it goes.
class TChartTestSettings {
public:
    TChartTestSettings()
        : Saved{DrawLimit, GetScreenPPI(), GetPrinterPPI(), ScreenPPI, DrawPPI, LineWidth},
          MeasureInstalled(Measure) {}
    ~TChartTestSettings() {
        DrawLimit = Saved.DrawLimit;
        SetChartResolution(Saved.CurrentScreenPPI, Saved.PrinterPPI);
        ScreenPPI = Saved.ScreenPPI;
        DrawPPI = Saved.DrawPPI;
        LineWidth = Saved.LineWidth;
    }
    TChartTestSettings(const TChartTestSettings&) = delete;
    TChartTestSettings& operator=(const TChartTestSettings&) = delete;

private:
    struct {
        int DrawLimit, CurrentScreenPPI, PrinterPPI, ScreenPPI, DrawPPI, LineWidth;
    } Saved;
    TQtTextMeasure Measure;
    TTextMeasureInstallation MeasureInstalled;
};

/// The demo data file (a copy, read through the core), its base population and the
/// overview view drawn, with Qt's text measurer, at a drawing resolution of 300 pixels per
/// inch on a 96 pixel screen. Keeps the resolution and the draw limit of the program and
/// restores them afterwards.
class DemoPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings.emplace();
        InstallPopulationHooks();
        ClearData();
        SetChartResolution(96, 300);
        const std::string text = ReadFileBytes(SourcePath("examples/demo.txt"));
        ASSERT_FALSE(text.empty());
        ASSERT_TRUE(ReadDataFile(Dir.Write("demo.txt", text))) << LastReadError();
        Base = &CreateRootPop(*PopTree.AddRoot("Demo"));
        View = Base->Views[0].get();
        Draw();
    }
    void TearDown() override {
        ClearData();
        Settings.reset();
    }

    /// Lays out and draws the view's chart afresh, as a first display does.
    void Draw() {
        View->Recalculate();
        TStringList drawn;
        View->ChartMetafile = View->DrawChart(false, drawn);
    }

    /// Sets the view's zoom and its page size.
    void SetZoom(int percent) {
        View->Zoom = percent;
        View->CalcZoom();
    }

    /// The whole page as one bitmap: the chart in the page colour, every frame over it.
    QImage WholePage() const { return WholePageOf(*View); }

    /// Selects the members, the last of them current and another one current only.
    void SelectSome() {
        Base->ClearSelection();
        for (int v : {3, 10, 25, 40})
            Base->Sel[size_t(v)] = 1;
        Base->CurrentVPI = 12;
    }

    TTempDir Dir;
    TViewPop* Base = nullptr;
    TView* View = nullptr;

private:
    std::optional<TChartTestSettings> Settings;
};

/// How two pictures of the same chart differ.
struct TPictureDifference {
    /// Pixels of a moved line: a cosmetic line that the painter clips at another place (the
    /// edge of a piece, of an exposed part or of the image) is stepped from another start and
    /// may have a pixel one place further along, so that each picture has the other's colour
    /// next to it.
    int Moved = 0;
    /// Other differing pixels; where two lines run together, the lower one may show through
    /// where the upper one moved.
    int Other = 0;
    /// The first of the other pixels, or the sizes when they differ.
    std::string First;
};

inline TPictureDifference Difference(const QImage& a, const QImage& b) {
    TPictureDifference d;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size()) {
        d.Other = 1;
        d.First = "sizes " + std::to_string(x.width()) + "x" + std::to_string(x.height()) +
                  " and " + std::to_string(y.width()) + "x" + std::to_string(y.height());
        return d;
    }
    auto near = [](const QImage& image, int c, int r, QRgb colour) {
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                const int cc = c + dc, rr = r + dr;
                if (cc >= 0 && rr >= 0 && cc < image.width() && rr < image.height() &&
                    image.pixel(cc, rr) == colour)
                    return true;
            }
        return false;
    };
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
            if (p == q) continue;
            if (near(y, c, r, p) && near(x, c, r, q)) {
                ++d.Moved;
                continue;
            }
            if (d.Other++ == 0) d.First = "(" + std::to_string(c) + ", " + std::to_string(r) + ")";
        }
    return d;
}

/// Expects that `shown` is `expected` but for moved line pixels (at most one in a thousand)
/// and the few pixels that a moved line uncovers (at most one in ten thousand).
inline void ExpectSamePicture(const QImage& shown, const QImage& expected) {
    const TPictureDifference d = Difference(shown, expected);
    const int area = expected.width() * expected.height();
    EXPECT_LE(d.Moved, area / 1000);
    EXPECT_LE(d.Other, area / 10000) << d.First;
    EXPECT_TRUE(d.First.rfind("sizes", 0) != 0) << d.First;
}

/// Expects the two pictures to be the same, pixel for pixel.
inline void ExpectIdenticalPicture(const QImage& a, const QImage& b) {
    const TPictureDifference d = Difference(a, b);
    EXPECT_EQ(d.Moved + d.Other, 0) << d.First;
}
