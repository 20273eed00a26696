/*
 * Checks RenderMetafile and SaveImageAsBmp. A rendered image has the given size, starts as the
 * background colour and has the metafile stretched onto it. The saved bitmap reads back through
 * QImage, and its header carries the size and the drawing resolution. A save that cannot write
 * raises EFileError and leaves what stands at the target alone.
 */
#include "platform/qt/MetafileImage.h"

#include "common/TempDir.h"
#include "platform/Canvas.h"
#include "platform/Exception.h"
#include "platform/qt/QtFont.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <QImageReader>

namespace {
// Pen and brush are the same blue, so frame and fill count alike in the pixel checks.
TMetafile Box() {
    TMetafile m(30, 20);
    TCanvas c(m);
    c.Brush.Color = clBlue;
    c.Pen.Color = clBlue;
    c.Rectangle(5, 5, 15, 10);
    return m;
}
} // namespace

TEST(MetafileImage, RendersOnTheBackgroundAtTheGivenSize) {
    QImage image = RenderMetafile(Box(), QSize(30, 20), clSilver);
    EXPECT_EQ(image.size(), QSize(30, 20));
    EXPECT_EQ(image.pixel(0, 0), ToQColor(clSilver).rgb());
    EXPECT_EQ(image.pixel(5, 5), ToQColor(clBlue).rgb());
    // The rectangle covers x 5 to 14, so x 15 is already background.
    EXPECT_EQ(image.pixel(15, 5), ToQColor(clSilver).rgb());
    // Stretched onto twice the size.
    QImage big = RenderMetafile(Box(), QSize(60, 40), clWhite);
    // At twice the size the box spans 10 to 29 by 10 to 19, so (29, 19) is its last blue pixel and
    // (30, 20) lies outside it.
    EXPECT_EQ(big.pixel(29, 19), ToQColor(clBlue).rgb());
    EXPECT_EQ(big.pixel(30, 20), ToQColor(clWhite).rgb());
    // A zero width raises instead of giving an empty image.
    EXPECT_THROW(RenderMetafile(Box(), QSize(0, 10), clWhite), Exception);
}

TEST(MetafileImage, SavesABitmapThatReadsBack) {
    TTempDir dir;
    QImage image = RenderMetafile(Box(), QSize(30, 20), clWhite);
    std::string path = dir.File("chart.bmp");
    SaveImageAsBmp(image, path, 96);
    std::string bytes = ReadFileBytes(path);
    // 54 bytes is the 14-byte file header plus the 40-byte information header.
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    QImage back(QString::fromStdString(path));
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), QSize(30, 20));
    EXPECT_EQ(back.pixel(6, 6), ToQColor(clBlue).rgb());
    EXPECT_EQ(back.pixel(20, 15), ToQColor(clWhite).rgb());
}

// The header's pixels per metre give the resolution the chart was drawn at, so that other
// programs place the bitmap at its printed size.
TEST(MetafileImage, TheBitmapHeaderGivesTheDrawingResolution) {
    struct Case {
        int ppi, perMetre;
    } cases[] = {{96, 3780}, {300, 11811}, {600, 23622}};
    TTempDir dir;
    const QImage image = RenderMetafile(Box(), QSize(30, 20), clWhite);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ppi);
        // The value is rounded to the nearest integer: 300 / 0.0254 is 11811.02, giving 11811, and
        // 96 / 0.0254 is 3779.5, giving 3780.
        EXPECT_EQ(PixelsPerMetre(c.ppi), c.perMetre);
        const std::string path = dir.File("chart" + std::to_string(c.ppi) + ".bmp");
        SaveImageAsBmp(image, path, c.ppi);
        const std::string bytes = ReadFileBytes(path);
        ASSERT_GE(bytes.size(), 54u);
        // Reads the little-endian 32-bit field at offset, highest byte first, as a signed value.
        auto field = [&](size_t offset) {
            uint32_t v = 0;
            for (int i = 3; i >= 0; --i)
                v = (v << 8) | uint8_t(bytes[offset + size_t(i)]);
            return int32_t(v);
        };
        EXPECT_EQ(field(14), 40); // the information header's size
        EXPECT_EQ(field(18), 30); // width
        EXPECT_EQ(field(22), 20); // height
        EXPECT_EQ(field(38), c.perMetre);
        EXPECT_EQ(field(42), c.perMetre);
        // Reading it back gives the same resolution.
        const QImage back(QString::fromStdString(path));
        EXPECT_EQ(back.dotsPerMeterX(), c.perMetre);
    }
    // The image itself keeps its own resolution.
    EXPECT_NE(image.dotsPerMeterX(), 11811);
}

TEST(MetafileImage, AFailedSaveRaisesAndLeavesTheTargetAlone) {
    TTempDir dir;
    QImage image = RenderMetafile(Box(), QSize(30, 20), clWhite);
    // A target whose parent directory does not exist raises rather than creating it.
    EXPECT_THROW(SaveImageAsBmp(image, dir.File("missing/chart.bmp"), 96), EFileError);
    // A directory in the target's place cannot be replaced by the bitmap.
    std::string taken = dir.File("taken.bmp");
    ASSERT_EQ(mkdir(taken.c_str(), 0700), 0);
    dir.Write("taken.bmp/inside", "kept");
    EXPECT_THROW(SaveImageAsBmp(image, taken, 96), EFileError);
    // The directory is not replaced, and the file inside it keeps its content.
    EXPECT_EQ(ReadFileBytes(taken + "/inside"), "kept");
}
