#include "platform/qt/MetafileBmp.h"

#include "common/FileSizeLimit.h"
#include "common/TempDir.h"
#include "platform/Canvas.h"
#include "platform/Exception.h"
#include "platform/qt/MetafileImage.h"
#include "platform/qt/QtFont.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include <QImage>
#include <QPainter>

// Bitmap files rendered a piece at a time: the size rule of the format, the headers and the
// bottom-up rows, pieces that tile the picture exactly, the refusal of a bitmap too large
// for the format before anything is rendered, and failures that leave the old file.

namespace {

uint32_t Field32(const std::string& bytes, size_t offset) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | uint8_t(bytes[offset + size_t(i)]);
    return v;
}
uint16_t Field16(const std::string& bytes, size_t offset) {
    return uint16_t(uint8_t(bytes[offset]) | uint8_t(bytes[offset + 1]) << 8);
}

/// The colour a test picture has at (x, y), different at every pixel of a small picture.
QRgb PatternAt(int x, int y) {
    return qRgb((x * 37) % 256, (y * 23) % 256, (x * 7 + y * 11) % 256);
}

std::vector<std::string> FilesIn(const TTempDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    return names;
}

/// A picture of every colour band, a frame and a text, 30 x 20.
TMetafile Sample() {
    TMetafile m(30, 20);
    TCanvas c(m);
    c.Brush.Color = clYellow;
    c.FillRect(TRect{0, 0, 30, 7});
    c.Brush.Color = clBlue;
    c.Pen.Color = clRed;
    c.Rectangle(3, 5, 25, 17);
    c.Brush.Color = clWhite;
    c.Font.Name = "Arial";
    c.Font.Height = -9;
    c.TextOut(6, 8, "Ab");
    return m;
}

} // namespace

TEST(MetafileBmp, TheFileSizeAndTheFormatsLimit) {
    struct Case {
        int width, height;
        uint64_t bytes;
        bool fits;
    } cases[] = {
        {1, 1, 54 + 4, true},
        {3, 2, 54 + 12 * 2, true},
        {4, 1, 54 + 12, true},
        {5, 3, 54 + 16 * 3, true},
        // The largest height of a 4-pixel-wide bitmap, and one row more.
        {4, 357913936, 4294967286, true},
        {4, 357913937, 4294967298, false},
        // A 1000-member marker chart at 600 pixels per inch.
        {12000, 311000, 54 + uint64_t(36000) * 311000, false},
        {0, 10, 54, false},
        {10, 0, 54, false},
        {-4, 10, 54, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_EQ(BmpFileSize(QSize(c.width, c.height)), c.bytes);
        EXPECT_EQ(BmpFits(QSize(c.width, c.height)), c.fits);
    }
}

TEST(MetafileBmp, HeadersAndRowsBottomUp) {
    TTempDir dir;
    const std::string path = dir.File("pattern.bmp");
    const QSize size(5, 3); // rows of 15 bytes, padded to 16
    SaveBmpInPieces(size, path, 300, [](QImage& piece, const QRect& area) {
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                piece.setPixel(x, y, PatternAt(area.left() + x, area.top() + y));
    });
    const std::string bytes = ReadFileBytes(path);
    ASSERT_EQ(bytes.size(), 54u + 16 * 3);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(Field32(bytes, 2), bytes.size());
    EXPECT_EQ(Field32(bytes, 6), 0u);
    EXPECT_EQ(Field32(bytes, 10), 54u); // the pixels' offset
    EXPECT_EQ(Field32(bytes, 14), 40u); // the information header's size
    EXPECT_EQ(Field32(bytes, 18), 5u);
    EXPECT_EQ(Field32(bytes, 22), 3u); // positive: bottom-up
    EXPECT_EQ(Field16(bytes, 26), 1);
    EXPECT_EQ(Field16(bytes, 28), 24);
    EXPECT_EQ(Field32(bytes, 30), 0u); // no compression
    EXPECT_EQ(Field32(bytes, 34), 16u * 3);
    EXPECT_EQ(Field32(bytes, 38), uint32_t(PixelsPerMetre(300)));
    EXPECT_EQ(Field32(bytes, 42), uint32_t(PixelsPerMetre(300)));
    EXPECT_EQ(Field32(bytes, 46), 0u);
    EXPECT_EQ(Field32(bytes, 50), 0u);
    for (int row = 0; row < 3; ++row) {
        const int y = 2 - row; // the file's first row is the picture's last
        for (int x = 0; x < 5; ++x) {
            const size_t at = 54 + size_t(row) * 16 + size_t(x) * 3;
            const QRgb expected = PatternAt(x, y);
            EXPECT_EQ(uint8_t(bytes[at]), qBlue(expected));
            EXPECT_EQ(uint8_t(bytes[at + 1]), qGreen(expected));
            EXPECT_EQ(uint8_t(bytes[at + 2]), qRed(expected));
        }
        EXPECT_EQ(bytes[54 + size_t(row) * 16 + 15], '\0') << "padding";
    }
}

// Every piece is rendered once, from the bottom band up, within the piece limits; together
// they cover the picture, and the file is the whole picture.
TEST(MetafileBmp, PiecesTileThePicture) {
    struct Case {
        QSize size;
        TBmpPieces pieces;
        int renders;
    } cases[] = {
        {{13, 11}, {}, 1},           {{13, 11}, {13, 13 * 4}, 3}, // bands of 4 rows
        {{13, 11}, {5, 5 * 3}, 12},  // pieces of 5 x 3: 3 columns, 4 bands
        {{13, 11}, {1, 1}, 13 * 11}, // single pixels
        {{13, 11}, {100, 5}, 11},    // a row at least
        {{6, 1}, {4, 1000}, 2},
    };
    TTempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pieces.MaxWidth) + " " + std::to_string(c.pieces.MaxPixels));
        std::vector<QRect> areas;
        const std::string path = dir.File("tiles.bmp");
        SaveBmpInPieces(
            c.size, path, 96,
            [&](QImage& piece, const QRect& area) {
                areas.push_back(area);
                EXPECT_GE(piece.width(), area.width());
                EXPECT_GE(piece.height(), area.height());
                EXPECT_LE(int64_t(piece.width()) * piece.height(),
                          std::max<int64_t>(c.pieces.MaxPixels, piece.width()));
                piece.fill(Qt::black); // what a piece held before must not show
                for (int y = 0; y < area.height(); ++y)
                    for (int x = 0; x < area.width(); ++x)
                        piece.setPixel(x, y, PatternAt(area.left() + x, area.top() + y));
            },
            c.pieces);
        EXPECT_EQ(int(areas.size()), c.renders);
        QImage covered(c.size, QImage::Format_Grayscale8);
        covered.fill(0);
        int lastBottom = c.size.height();
        for (const QRect& area : areas) {
            EXPECT_LE(area.bottom(), lastBottom) << "bands from the bottom up";
            lastBottom = area.bottom();
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    EXPECT_EQ(qGray(covered.pixel(x, y)), 0) << "twice: " << x << ", " << y;
                    covered.setPixel(x, y, qRgb(255, 255, 255));
                }
        }
        for (int y = 0; y < c.size.height(); ++y)
            for (int x = 0; x < c.size.width(); ++x)
                EXPECT_EQ(qGray(covered.pixel(x, y)), 255) << "missed: " << x << ", " << y;
        const QImage back(QString::fromStdString(path));
        ASSERT_EQ(back.size(), c.size);
        for (int y = 0; y < c.size.height(); ++y)
            for (int x = 0; x < c.size.width(); ++x)
                EXPECT_EQ(back.pixel(x, y), PatternAt(x, y)) << x << ", " << y;
    }
}

// Bands of every height, each as wide as the picture (pieces narrower than the picture only
// come with charts wider than TBmpPieces::MaxWidth): a band boundary crosses the frame, the
// fill and the text.
TEST(MetafileBmp, AMetafileSavesAsItRenders) {
    TTempDir dir;
    const TMetafile m = Sample();
    const QImage whole = RenderMetafile(m, QSize(30, 20), clSilver);
    for (int rows = 1; rows <= 20; ++rows) {
        const TBmpPieces pieces{30, 30 * rows};
        SCOPED_TRACE(std::to_string(rows) + " rows a band");
        const std::string path = dir.File("sample.bmp");
        SaveMetafileAsBmp(m, clSilver, path, 96, pieces);
        const QImage back(QString::fromStdString(path));
        ASSERT_EQ(back.size(), QSize(30, 20));
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x)
                EXPECT_EQ(back.pixel(x, y), whole.pixel(x, y)) << x << ", " << y;
    }
}

// A tall chart of images stretched at uneven scales, as the IBD bars are: their edges fall
// on fractions of a pixel far down the picture, where a piece painted moved to its corner
// rounds some of them to other pixels. Every band has the pixels of the whole render.
TEST(MetafileBmp, ATallChartOfStretchedImagesSavesAsItRenders) {
    auto bar = std::make_shared<TMetafile>(7, 100);
    {
        TCanvas c(*bar);
        c.Pen.Color = clBlack;
        for (int k = 0; k < 6; ++k) {
            c.Brush.Color = k % 2 ? clGreen : clAqua;
            c.Polygon({{0, 17 * k}, {7, 17 * k + 5}, {7, 17 * k + 13}, {0, 17 * k + 16}});
            c.MoveTo(0, 17 * k + 3);
            c.LineTo(7, 17 * k + 11);
        }
    }
    TMetafile chart(160, 6000);
    {
        TCanvas c(chart);
        for (int k = 0; k < 300; ++k) {
            const int top = 19 * k + k / 7, width = 9 + k % 5, height = 13 + (k * 7) % 23;
            c.StretchDraw(TRect{(k * 11) % 140, top, (k * 11) % 140 + width, top + height}, bar);
        }
    }
    const QImage whole = RenderMetafile(chart, QSize(160, 6000), clWhite);
    TTempDir dir;
    const std::string path = dir.File("tall.bmp");
    // The file of the whole image, as the platform's image writer makes it.
    SaveImageAsBmp(whole, dir.File("whole.bmp"), 300);
    const std::string wholeBytes = ReadFileBytes(dir.File("whole.bmp"));
    for (int rows : {1, 37, 500, 1999}) {
        SCOPED_TRACE(std::to_string(rows) + " rows a band");
        SaveMetafileAsBmp(chart, clWhite, path, 300, TBmpPieces{160, 160 * rows});
        const QImage back(QString::fromStdString(path));
        ASSERT_EQ(back.size(), whole.size());
        int differing = 0;
        for (int y = 0; y < back.height(); ++y)
            for (int x = 0; x < back.width(); ++x)
                differing += back.pixel(x, y) != whole.pixel(x, y);
        EXPECT_EQ(differing, 0);
        EXPECT_TRUE(ReadFileBytes(path) == wholeBytes) << "the same bytes";
    }
}

TEST(MetafileBmp, ABitmapTooLargeForTheFormatIsRefusedBeforeRendering) {
    TTempDir dir;
    for (const QSize size : {QSize(12000, 311000), QSize(70000, 70000), QSize(0, 20)}) {
        SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
        int renders = 0;
        EXPECT_THROW(SaveBmpInPieces(size, dir.File("large.bmp"), 600,
                                     [&](QImage&, const QRect&) { ++renders; }),
                     Exception);
        EXPECT_EQ(renders, 0);
        EXPECT_TRUE(FilesIn(dir).empty());
    }
}

TEST(MetafileBmp, AFailedSaveLeavesTheOldFile) {
    TTempDir dir;
    const std::string path = dir.Write("kept.bmp", "old");
    // The rendering fails half way.
    int renders = 0;
    EXPECT_THROW(SaveBmpInPieces(
                     QSize(10, 10), path, 96,
                     [&](QImage& piece, const QRect&) {
                         if (++renders == 2) throw Exception("cannot render");
                         piece.fill(Qt::white);
                     },
                     TBmpPieces{10, 30}),
                 Exception);
    EXPECT_EQ(ReadFileBytes(path), "old");
    EXPECT_EQ(FilesIn(dir), std::vector<std::string>{"kept.bmp"});
    // The disk fills up.
    {
        TFileSizeLimit limit(1000);
        EXPECT_THROW(SaveMetafileAsBmp(Sample(), clWhite, path, 96), EFileError);
    }
    EXPECT_EQ(ReadFileBytes(path), "old");
    EXPECT_EQ(FilesIn(dir), std::vector<std::string>{"kept.bmp"});
    // The directory does not exist.
    EXPECT_THROW(SaveMetafileAsBmp(Sample(), clWhite, dir.File("missing/chart.bmp"), 96),
                 EFileError);
}
