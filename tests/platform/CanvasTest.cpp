/*
 * Tests that TCanvas turns drawing calls into records on the TMetafile it was built on, comparing
 * the whole Records list. The canvas keeps pen, brush and font state. It emits a pen, brush or
 * font record only before a primitive that uses that state, and only when the state differs from
 * what was last recorded. Nested images are recorded by shared pointer. A default-constructed
 * canvas only measures and tracks the pen position.
 */
#include "platform/Canvas.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
using TRecords = std::vector<TMetaRecord>;

// A 10 by 5 image holding one rectangle, used as the nested image drawn into another metafile.
std::shared_ptr<TMetafile> SmallImage() {
    auto image = std::make_shared<TMetafile>(10, 5);
    TCanvas canvas(*image);
    canvas.Rectangle(0, 0, 10, 5);
    return image;
}
} // namespace

TEST(Canvas, RecordsABoxWithItsPenAndBrush) {
    TMetafile image(103, 43);
    TCanvas canvas(image);
    canvas.Pen.Width = 2;
    canvas.Pen.Color = 0xA4A0A0;
    canvas.Brush.Color = clYellow;
    canvas.Rectangle(0, 0, 101, 41);
    EXPECT_EQ(image.Records, (TRecords{TPenRecord{{0xA4A0A0, 2}}, TBrushRecord{{bsSolid, clYellow}},
                                       TRectangleRecord{{0, 0, 101, 41}}}));
}

TEST(Canvas, RecordsOnlyTheStateThatChanged) {
    TMetafile m(50, 50);
    TCanvas canvas(m);
    canvas.Rectangle(0, 0, 10, 10);
    canvas.Rectangle(10, 0, 20, 10); // same pen and brush: nothing new selected
    canvas.Brush.Style = bsClear;
    canvas.Ellipse(0, 0, 20, 20); // only the brush changed
    // The default pen is black with width 1; width 0 draws as 1, so no new pen record appears
    // before the line.
    canvas.Pen.Width = 0;         // draws as 1, the width already selected
    canvas.MoveTo(1, 2);
    canvas.LineTo(3, 4);
    canvas.Font.Color = clRed;
    canvas.FillRect({0, 0, 5, 5}); // needs the brush only, not the font
    EXPECT_EQ(m.Records, (TRecords{
                             TPenRecord{{clBlack, 1}},
                             TBrushRecord{{bsSolid, clWhite}},
                             TRectangleRecord{{0, 0, 10, 10}},
                             TRectangleRecord{{10, 0, 20, 10}},
                             TBrushRecord{{bsClear, clWhite}},
                             TEllipseRecord{{0, 0, 20, 20}},
                             TLineRecord{{1, 2}, {3, 4}},
                             TFillRectRecord{{0, 0, 5, 5}},
                         }));
}

TEST(Canvas, RecordsANameInAFont) {
    TMetafile image(200, 100);
    TCanvas canvas(image);
    canvas.Font.PixelsPerInch = 600;
    canvas.Font.Name = "Arial";
    // Size 9 points at 600 pixels per inch is 9 × 600 / 72 = 75 pixels, which is stored as Height
    // -75.
    canvas.Font.SetSize(9);
    canvas.Font.Style = fsBold;
    canvas.Font.Color = clWhite;
    canvas.Brush.Style = bsClear;
    TSize extent = canvas.TextExtent(" Ann");
    EXPECT_EQ(extent, (TSize{4 * 38, 93})); // the fixed measurer at 75 pixels
    canvas.TextOut(0, 23, " Ann");

    TFont expected;
    expected.Name = "Arial";
    expected.PixelsPerInch = 600;
    expected.Height = -75;
    expected.Style = fsBold;
    expected.Color = clWhite;
    EXPECT_EQ(image.Records, (TRecords{TFontRecord{expected}, TBrushRecord{{bsClear, clWhite}},
                                       TTextRecord{{0, 23}, " Ann", extent}}));
}

TEST(Canvas, DrawsANestedImageAtAnOffsetWithoutCopyingIt) {
    std::shared_ptr<TMetafile> image = SmallImage();
    TMetafile chart(100, 100);
    {
        TCanvas canvas(chart);
        // Draw places the image at its own size, so 10 by 5 from (30, 40) gives the rectangle {30,
        // 40, 40, 45}; StretchDraw takes its rectangle as given.
        canvas.Draw(30, 40, image);
        canvas.Draw(50, 40, image);
        canvas.StretchDraw({0, 0, 20, 10}, image);
        canvas.Draw(0, 0, nullptr); // nothing to draw
    }
    EXPECT_EQ(chart.Records,
              (TRecords{TDrawRecord{image, {30, 40, 40, 45}}, TDrawRecord{image, {50, 40, 60, 45}},
                        TDrawRecord{image, {0, 0, 20, 10}}}));
    EXPECT_EQ(image.use_count(), 4); // the test's and the chart's three: shared, not copied
    EXPECT_EQ(image->Records.size(), 3u);
}

// Each case draws on a fresh metafile and checks only the last record, since pen, brush or font
// records may come first; TextOut records the measured extent, {12, 13} for "DH" with the default
// font.
TEST(Canvas, EachCallRecordsItsPrimitive) {
    struct Case {
        const char* name;
        std::function<void(TCanvas&)> draw;
        TMetaRecord last;
    } cases[] = {
        {"LineTo from PenPos",
         [](TCanvas& c) {
             c.MoveTo(5, 6);
             c.LineTo(7, 8);
         },
         TLineRecord{{5, 6}, {7, 8}}},
        {"Polyline",
         [](TCanvas& c) {
             c.Polyline({{0, 0}, {5, 5}, {9, 0}});
         },
         TPolylineRecord{{{0, 0}, {5, 5}, {9, 0}}}},
        {"Polygon",
         [](TCanvas& c) {
             c.Polygon({{0, 0}, {5, 5}, {9, 0}});
         },
         TPolygonRecord{{{0, 0}, {5, 5}, {9, 0}}}},
        {"Rectangle of a TRect",
         [](TCanvas& c) {
             c.Rectangle(TRect{1, 2, 3, 4});
         },
         TRectangleRecord{{1, 2, 3, 4}}},
        {"Ellipse",
         [](TCanvas& c) {
             c.Ellipse(TRect{5, 5, 95, 95});
         },
         TEllipseRecord{{5, 5, 95, 95}}},
        {"Arc", [](TCanvas& c) { c.Arc(0, 0, 100, 100, 100, 50, 50, 0); },
         TArcRecord{{0, 0, 100, 100}, {100, 50}, {50, 0}}},
        {"FillRect",
         [](TCanvas& c) {
             c.FillRect({0, 0, 31, 21});
         },
         TFillRectRecord{{0, 0, 31, 21}}},
        {"TextOut", [](TCanvas& c) { c.TextOut(3, 4, "DH"); }, TTextRecord{{3, 4}, "DH", {12, 13}}},
    };
    for (const Case& c : cases) {
        TMetafile m(100, 100);
        TCanvas canvas(m);
        c.draw(canvas);
        ASSERT_FALSE(m.Records.empty()) << c.name;
        EXPECT_EQ(m.Records.back(), c.last) << c.name;
    }
}

TEST(Canvas, DegenerateAndMeasuringCallsRecordNothing) {
    TMetafile m(10, 10);
    TCanvas canvas(m);
    // A polyline of one point and an empty polygon draw nothing, so they record no state either.
    canvas.Polyline({{1, 1}});
    canvas.Polygon({});
    EXPECT_TRUE(m.Records.empty());

    // Without a metafile the canvas still moves PenPos and measures text, giving 12 pixels for two
    // characters.
    TCanvas measuring;
    measuring.Rectangle(0, 0, 5, 5);
    measuring.LineTo(4, 4);
    EXPECT_EQ(measuring.PenPos, (TPoint{4, 4}));
    EXPECT_EQ(measuring.TextWidth("ab"), 12);
}
