#include "platform/qt/SmallImagePlan.h"

#include "platform/Canvas.h"
#include "platform/qt/MetafilePlayer.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>

#include <QImage>
#include <QPainter>
#include <QTransform>

// What the player plans for a small nested metafile: which records later ones cover, and
// which pixels its one-pixel lines take.

namespace {

const QRectF Device(0, 0, 200, 200);

/// The index of the `n`th record (from 0) holding a `T`.
template <class T>
size_t RecordOf(const TMetafile& m, int n = 0) {
    for (size_t k = 0; k < m.Records.size(); ++k)
        if (std::holds_alternative<T>(m.Records[k]) && n-- == 0) return k;
    ADD_FAILURE() << "no such record";
    return 0;
}

/// A box like an individual's with IBD bars: a background, three bands of a bar `width`
/// pixels wide, marker ticks across it and its outline, in a one-pixel pen.
TMetafile Bar(int width) {
    TMetafile m(width + 12, 200);
    TCanvas c(m);
    c.Pen = {clWhite, 1};
    c.Brush = {bsSolid, clWhite};
    c.Rectangle(0, 0, width + 12, 200);
    const int x = 6, top = 20, bottom = 180;
    const TColor colours[] = {clRed, clLime, clBlue};
    const int edges[] = {0, width / 4, width / 2, width - 1};
    for (int band = 0; band < 3; ++band) {
        c.Pen.Color = c.Brush.Color = colours[band];
        c.Polygon({{x + edges[band] + 1, top},
                   {x + edges[band] + 1, bottom},
                   {x + edges[band + 1] + 1, bottom},
                   {x + edges[band + 1] + 1, top}});
    }
    c.Pen = {clBlack, 1};
    for (int y = top; y < bottom; y += 16) {
        c.MoveTo(x - 4, y);
        c.LineTo(x + width, y);
    }
    c.Brush.Style = bsClear;
    c.Polyline({{x, top}, {x, bottom}, {x + width, bottom}, {x + width, top}, {x, top}});
    return m;
}

using TPixels = std::set<std::pair<int, int>>;

/// The pixels that the player paints of `m` through `transform` on white, which must be
/// nothing but the metafile's one drawing in black.
TPixels PlayedPixels(const TMetafile& m, const QTransform& transform) {
    QImage image(int(Device.width()), int(Device.height()), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setWorldTransform(transform);
        PlayMetafile(painter, m, QRectF(0, 0, m.Width, m.Height), TReplay::Plain);
    }
    TPixels pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != QColor(Qt::white).rgb()) pixels.insert({x, y});
    return pixels;
}

TPixels PlannedPixels(const TSmallImagePlan& plan, size_t k) {
    TPixels pixels;
    for (int i = 0; i < plan.PixelCount(k); ++i)
        pixels.insert({plan.Pixels(k)[i].X, plan.Pixels(k)[i].Y});
    return pixels;
}

} // namespace

TEST(SmallImagePlan, APolygonUnderALaterFillIsHiddenAndOneReachingOutIsNot) {
    TMetafile m(26, 26);
    {
        TCanvas c(m);
        c.Pen = {clRed, 1};
        c.Brush = {bsSolid, clRed};
        c.Polygon({{5, 5}, {5, 15}, {15, 15}}); // inside the fill below
        c.Polygon({{5, 5}, {5, 15}, {24, 15}}); // reaching beyond it
        c.Brush.Color = clBlue;
        c.FillRect({0, 0, 20, 20});
    }
    TSmallImagePlan plan;
    ASSERT_TRUE(plan.Make(m, QTransform::fromTranslate(3, 4), Device));
    EXPECT_TRUE(plan.Hidden(RecordOf<TPolygonRecord>(m, 0)));
    EXPECT_FALSE(plan.Hidden(RecordOf<TPolygonRecord>(m, 1)));
    EXPECT_FALSE(plan.Hidden(RecordOf<TFillRectRecord>(m)));
}

TEST(SmallImagePlan, TheBandsOfANarrowBarAreHiddenUnderItsTicksAndOutline) {
    struct Case {
        int width;
        double scale;
        bool hidden;
    } cases[] = {
        {200, 0.005, true}, // the bar a pixel wide: its outline covers it
        {8, 1, false},      // eight pixels: the bands show between the ticks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("bar of " + std::to_string(c.width) + " at " + std::to_string(c.scale));
        const TMetafile bar = Bar(c.width);
        TSmallImagePlan plan;
        const QTransform transform(c.scale, 0, 0, 0.2, 50.3, 20.6);
        ASSERT_TRUE(plan.Make(bar, transform, Device));
        for (int band = 0; band < 3; ++band)
            EXPECT_EQ(plan.Hidden(RecordOf<TPolygonRecord>(bar, band)), c.hidden) << band;
        EXPECT_FALSE(plan.Hidden(RecordOf<TPolylineRecord>(bar))) << "the outline shows";
        EXPECT_FALSE(plan.Hidden(RecordOf<TRectangleRecord>(bar)));
    }
}

TEST(SmallImagePlan, KnowsThePixelsOfItsOnePixelLines) {
    struct Case {
        const char* name;
        void (*draw)(TCanvas&);
    } cases[] = {
        {"line",
         [](TCanvas& c) {
             c.MoveTo(3, 2);
             c.LineTo(19, 11);
         }},
        {"point",
         [](TCanvas& c) {
             c.MoveTo(9, 9);
             c.LineTo(9, 9);
         }},
        {"polyline",
         [](TCanvas& c) {
             c.Polyline({{2, 2}, {18, 4}, {7, 17}, {18, 19}});
         }},
        {"polygon",
         [](TCanvas& c) {
             c.Polygon({{2, 2}, {19, 4}, {8, 18}});
         }},
    };
    for (const Case& c : cases)
        for (double scale : {0.13, 0.7, 1.0, 1.2}) { // a pen of one device pixel
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(scale));
            TMetafile m(20, 20);
            {
                TCanvas canvas(m);
                canvas.Pen = {clBlack, 1};
                canvas.Brush.Style = bsClear;
                c.draw(canvas);
            }
            const QTransform transform(scale, 0, 0, scale, 7.25, 3.6);
            TSmallImagePlan plan;
            ASSERT_TRUE(plan.Make(m, transform, Device));
            const size_t k = m.Records.size() - 1;
            ASSERT_TRUE(plan.Stroked(k));
            EXPECT_EQ(PlannedPixels(plan, k), PlayedPixels(m, transform));
        }
}

TEST(SmallImagePlan, APolygonNeedsNoFillWhereItsOutlineCoversIt) {
    TMetafile m(26, 50);
    {
        TCanvas c(m);
        c.Pen = {clRed, 1};
        c.Brush = {bsSolid, clRed};
        c.Polygon({{4, 5}, {4, 45}, {5, 45}, {5, 5}});   // a band two pixels wide
        c.Polygon({{8, 5}, {8, 45}, {24, 45}, {24, 5}}); // seventeen pixels wide
    }
    TSmallImagePlan plan;
    ASSERT_TRUE(plan.Make(m, QTransform(), Device));
    EXPECT_FALSE(plan.Fills(RecordOf<TPolygonRecord>(m, 0)));
    EXPECT_TRUE(plan.Fills(RecordOf<TPolygonRecord>(m, 1)));
}

TEST(SmallImagePlan, LeavesWhatItCannotKnowToThePainter) {
    TMetafile m(20, 20);
    {
        TCanvas c(m);
        c.Pen = {clBlack, 3}; // three pixels wide at a scale of 1
        c.MoveTo(2, 2);
        c.LineTo(18, 2);
        c.Pen.Width = 1;
        c.MoveTo(-50, 5); // starts outside the device
        c.LineTo(18, 5);
    }
    TSmallImagePlan plan;
    ASSERT_TRUE(plan.Make(m, QTransform::fromTranslate(10, 10), Device));
    EXPECT_FALSE(plan.Stroked(RecordOf<TLineRecord>(m, 0)));
    EXPECT_FALSE(plan.Stroked(RecordOf<TLineRecord>(m, 1)));

    TMetafile wide(40, 20);
    TCanvas(wide).LineTo(10, 10);
    EXPECT_FALSE(plan.Make(wide, QTransform(), Device)) << "too wide";
    TMetafile text(20, 20);
    TCanvas(text).FillRect({0, 0, 10, 10});
    EXPECT_FALSE(plan.Make(text, QTransform(), Device)) << "no lines";
    EXPECT_FALSE(plan.Make(m, QTransform().rotate(30), Device)) << "rotated";
    EXPECT_FALSE(plan.Make(m, QTransform::fromTranslate(500, 500), Device)) << "outside";
}
