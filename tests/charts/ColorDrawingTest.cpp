/*
 * Records drawings on a metafile canvas and checks the records they leave: the gradient colour
 * scale with its frame and rows in both extents, and a colour item's row, swatch and text.
 * Drawn<T> picks the records of one kind together with the pen, brush and font they were drawn
 * with, in drawing order.
 */
#include "DrawnRecords.h"
#include "charts/ColorHelpers.h"
#include "charts/ColorItem.h"
#include "charts/ColorScale.h"

#include <gtest/gtest.h>

namespace {

// Packs red into the low byte, green into the next and blue into the third, so RGB(255, 200, 0) is
// 255 + 51200.
constexpr TColor RGB(int r, int g, int b) {
    return TColor(r + 256 * g + 65536 * b);
}

// Draws the scale on a fresh metafile of the given size and returns the recording.
TMetafile RecordScale(int width, int height, TColor low, TColor high, TScaleExtent extent) {
    TMetafile scale(width, height);
    TCanvas canvas(scale);
    DrawColorScale(canvas, width, height, low, high, extent);
    return scale;
}

// With OverFrame the rows run up to the frame's right and bottom edges: a 41 x 153 scale fills
// rows 1 to 152 and columns 1 to 40, the high colour at the top and the low colour at the bottom.
TEST(ColorScaleTest, DialogScaleCoversTheFrameBottomAndRight) {
    const TColor low = clBlue, high = RGB(255, 200, 0);
    const TMetafile scale = RecordScale(41, 153, low, high, TScaleExtent::OverFrame);

    const auto frames = Drawn<TRectangleRecord>(scale);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].Record.Box, (TRect{0, 0, 41, 153}));
    EXPECT_EQ(frames[0].Pen.Color, clBlack);
    EXPECT_EQ(frames[0].Brush.Style, bsClear);

    const auto rows = Drawn<TFillRectRecord>(scale);
    ASSERT_EQ(rows.size(), 152u); // rows 1 .. 152
    for (size_t i = 0; i < rows.size(); ++i) {
        const int y = int(i) + 1;
        EXPECT_EQ(rows[i].Record.Box, (TRect{1, y, 41, y + 1})) << "columns 1 .. 40 of row " << y;
        EXPECT_EQ(rows[i].Brush.Style, bsSolid);
    }
    EXPECT_EQ(rows.front().Brush.Color, high);
    EXPECT_EQ(rows.back().Brush.Color, low);
    // Index 75 is row 76. Its fraction is (152 - 76) / 151, the same formula that gives 1 for row
    // 1 (high) and 0 for row 152 (low).
    EXPECT_EQ(rows[75].Brush.Color, InterpolateColor(low, high, float((152.0L - 76) / 151)));
    EXPECT_NE(rows[75].Brush.Color, low);
    EXPECT_NE(rows[75].Brush.Color, high);
}

// InsideFrame stops one pixel short on the right and at the bottom, so the same 41 x 153 size
// gives 151 rows of 39 columns.
TEST(ColorScaleTest, LegendScaleLeavesTheFrameWhole) {
    const TColor low = clBlack, high = clWhite;
    const TMetafile scale = RecordScale(41, 153, low, high, TScaleExtent::InsideFrame);
    ASSERT_EQ(Drawn<TRectangleRecord>(scale).size(), 1u);
    const auto rows = Drawn<TFillRectRecord>(scale);
    ASSERT_EQ(rows.size(), 151u); // rows 1 .. 151
    for (size_t i = 0; i < rows.size(); ++i) {
        const int y = int(i) + 1;
        EXPECT_EQ(rows[i].Record.Box, (TRect{1, y, 40, y + 1})) << "columns 1 .. 39 of row " << y;
    }
    EXPECT_EQ(rows.front().Brush.Color, high);
    // The last row stops one step short of the low colour: (153 - 1 - 151) / 151.
    EXPECT_EQ(rows.back().Brush.Color, InterpolateColor(low, high, float(1.0L / 151)));
}

// Heights 0, 1 and 2 record the frame and no rows.
TEST(ColorScaleTest, TooLowForARangeDrawsOnlyTheFrame) {
    for (int height : {0, 1, 2}) {
        const TMetafile scale = RecordScale(41, height, clBlue, clRed, TScaleExtent::OverFrame);
        EXPECT_EQ(Drawn<TRectangleRecord>(scale).size(), 1u) << height;
        EXPECT_TRUE(Drawn<TFillRectRecord>(scale).empty()) << height;
    }
}

// The row is cleared by a white box; the swatch is outlined in black, inset 2 pixels from the
// row's top, left and bottom, and 20 pixels wide; the text sits 25 pixels from the row's left at
// its top, black on white.
TEST(ColorItemTest, RowSwatchAndText) {
    struct Case {
        const char* name;
        TRect row;
        // An empty value leaves the canvas font's height of -13; a given value is written into the
        // font as it stands, e.g. 16 stays 16.
        std::optional<int> fontHeight;
        int expectedHeight;
    } cases[] = {
        {"dialog row", {0, 32, 180, 48}, 16, 16},
        {"offset row", {10, 5, 90, 25}, 20, 20},
        {"legend row keeps its font", {0, 16, 150, 32}, std::nullopt, -13},
    };
    for (const Case& c : cases) {
        TMetafile picture(200, 60);
        TCanvas canvas(picture);
        canvas.Font.Height = -13;
        canvas.Font.Name = "Courier";
        DrawColorItem(canvas, RGB(12, 34, 56), "Tall", c.row, c.fontHeight);

        const auto boxes = Drawn<TRectangleRecord>(picture);
        ASSERT_EQ(boxes.size(), 2u) << c.name;
        EXPECT_EQ(boxes[0].Record.Box, c.row) << c.name;
        EXPECT_EQ(boxes[0].Pen.Color, clWhite) << c.name;
        EXPECT_EQ(boxes[0].Brush, (TBrush{bsSolid, clWhite})) << c.name;
        const TRect swatch{c.row.Left + 2, c.row.Top + 2, c.row.Left + 22, c.row.Bottom - 2};
        EXPECT_EQ(boxes[1].Record.Box, swatch) << c.name;
        EXPECT_EQ(boxes[1].Pen.Color, clBlack) << c.name;
        EXPECT_EQ(boxes[1].Brush, (TBrush{bsSolid, RGB(12, 34, 56)})) << c.name;

        const auto texts = Drawn<TTextRecord>(picture);
        ASSERT_EQ(texts.size(), 1u) << c.name;
        EXPECT_EQ(texts[0].Record.Text, "Tall") << c.name;
        EXPECT_EQ(texts[0].Record.Pos, (TPoint{c.row.Left + 25, c.row.Top})) << c.name;
        EXPECT_EQ(texts[0].Brush, (TBrush{bsSolid, clWhite})) << c.name;
        EXPECT_EQ(texts[0].Font.Color, clBlack) << c.name;
        EXPECT_EQ(texts[0].Font.Height, c.expectedHeight) << c.name;
        EXPECT_EQ(texts[0].Font.Name, "Courier") << c.name;
    }
}

} // namespace
