#include "platform/qt/MetafilePlayer.h"

#include "platform/Canvas.h"
#include "platform/qt/MetafileImage.h"
#include "platform/qt/QtFont.h"
#include "platform/qt/QtTextMeasure.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QPixmap>

namespace {
QImage Render(const TMetafile& m, double scale) {
    return RenderMetafile(m, QSize(int(m.Width * scale), int(m.Height * scale)), clWhite);
}

QRgb Rgb(TColor c) {
    return ToQColor(c).rgb();
}

/// The smallest rectangle holding every pixel that is not white, and their number.
struct TCoverage {
    QRect Box;
    int Count = 0;
};

TCoverage Covered(const QImage& image) {
    TCoverage c;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != Rgb(clWhite)) {
                c.Box = c.Box.united(QRect(x, y, 1, 1));
                ++c.Count;
            }
    return c;
}

int CountOf(const QImage& image, const QRect& area, QRgb color) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.valid(x, y) && image.pixel(x, y) == color) ++n;
    return n;
}

struct TZoomCase {
    double scale;
    QRect covered; // the pixels of the box (10, 10, 20, 20) at this zoom
};
const TZoomCase ZoomCases[] = {
    {1.0, QRect(QPoint(10, 10), QPoint(19, 19))},
    {0.5, QRect(QPoint(5, 5), QPoint(9, 9))},
    {2.0, QRect(QPoint(20, 20), QPoint(39, 39))},
};
} // namespace

TEST(MetafilePlayer, ARectangleCoversExactlyItsPixelsAtEveryZoom) {
    TMetafile m(40, 40);
    {
        TCanvas c(m);
        c.Pen.Color = clRed;
        c.Brush.Color = clBlue;
        c.Rectangle(10, 10, 20, 20);
    }
    for (const TZoomCase& z : ZoomCases) {
        QImage image = Render(m, z.scale);
        TCoverage c = Covered(image);
        EXPECT_EQ(c.Box, z.covered) << z.scale;
        EXPECT_EQ(c.Count, z.covered.width() * z.covered.height()) << z.scale;
        EXPECT_EQ(image.pixel(z.covered.topLeft()), Rgb(clRed)) << z.scale;
        EXPECT_EQ(image.pixel(z.covered.bottomRight()), Rgb(clRed)) << z.scale;
        EXPECT_EQ(image.pixel(z.covered.center()), Rgb(clBlue)) << z.scale;
    }
}

TEST(MetafilePlayer, FillRectCoversExactlyItsPixelsAtEveryZoom) {
    TMetafile m(40, 40);
    {
        TCanvas c(m);
        c.Brush.Color = clGreen;
        c.FillRect({10, 10, 20, 20});
    }
    for (const TZoomCase& z : ZoomCases) {
        QImage image = Render(m, z.scale);
        TCoverage c = Covered(image);
        EXPECT_EQ(c.Box, z.covered) << z.scale;
        EXPECT_EQ(CountOf(image, z.covered, Rgb(clGreen)), z.covered.width() * z.covered.height())
            << z.scale;
    }
}

// The player hands no fill to the painter that would fill no pixel: what it draws is what
// the painter draws with every fill, at any scale and device pixel ratio.
TEST(MetafilePlayer, FillsOfNoPixelAreLeftOutAsThePainterWouldDraw) {
    TMetafile m(200, 200);
    {
        TCanvas c(m);
        for (int k = 0; k < 60; ++k) {
            c.Brush.Color = k % 2 ? clRed : clBlue;
            const int x = (k * 37) % 190, y = (k * 53) % 190;
            c.FillRect({x, y, x + 1 + k % 7, y + 1 + (k / 7) % 5});
        }
    }
    for (double ratio : {1.0, 2.0})
        for (double scale : {0.07, 0.13, 0.37, 0.5, 1.7}) {
            SCOPED_TRACE(std::to_string(scale) + " at device pixel ratio " + std::to_string(ratio));
            const QSize size(int(200 * scale * ratio) + 1, int(200 * scale * ratio) + 1);
            QImage played(size, QImage::Format_RGB32), direct(size, QImage::Format_RGB32);
            for (QImage* image : {&played, &direct}) {
                image->setDevicePixelRatio(ratio);
                image->fill(Qt::white);
            }
            {
                QPainter painter(&played);
                PlayMetafile(painter, m, scale);
            }
            {
                QPainter painter(&direct);
                painter.scale(scale, scale);
                for (const TMetaRecord& record : m.Records) {
                    static TBrush brush;
                    if (auto* b = std::get_if<TBrushRecord>(&record)) brush = b->Brush;
                    if (auto* f = std::get_if<TFillRectRecord>(&record))
                        painter.fillRect(QRectF(f->Box.Left, f->Box.Top, f->Box.Right - f->Box.Left,
                                                f->Box.Bottom - f->Box.Top),
                                         ToQColor(brush.Color));
                }
            }
            EXPECT_EQ(played, direct);
            EXPECT_NE(played, QImage(size, QImage::Format_RGB32)) << "something is drawn";
        }
}

TEST(MetafilePlayer, ATextLessThanADevicePixelHighIsLeftOut) {
    TMetafile m(2000, 1000);
    {
        TCanvas c(m);
        c.Font.Height = -100;
        c.Font.Color = clBlack;
        c.Brush.Color = clYellow;
        c.TextOut(200, 200, "Name");
    }
    const int cellHeight = std::get<TTextRecord>(m.Records.back()).Extent.cy;
    struct Case {
        double cellPixels;
        bool glyphs;
    } cases[] = {{double(cellHeight), true}, {4, true}, {0.9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cellPixels);
        QImage image = Render(m, c.cellPixels / cellHeight);
        const int yellow = CountOf(image, image.rect(), Rgb(clYellow));
        const int white = CountOf(image, image.rect(), Rgb(clWhite));
        EXPECT_GT(yellow, 0) << "the cell is filled";
        EXPECT_EQ(yellow + white < image.width() * image.height(), c.glyphs);
    }
}

TEST(MetafilePlayer, TextUnderASolidBrushHasItsBackground) {
    // The fixed measurer gives the cell: 2 x 10 by 25 pixels at (10, 10).
    for (TBrushStyle style : {bsSolid, bsClear}) {
        TMetafile m(60, 50);
        {
            TCanvas c(m);
            c.Font.Height = -20;
            c.Font.Color = clBlack;
            c.Brush.Style = style;
            c.Brush.Color = clYellow;
            c.TextOut(10, 10, "xx");
        }
        QImage image = Render(m, 1.0);
        QRect cell(10, 10, 20, 25);
        int inCell = CountOf(image, cell, Rgb(clYellow));
        int everywhere = CountOf(image, image.rect(), Rgb(clYellow));
        if (style == bsSolid) {
            // The top and bottom rows of the cell hold no glyph: wholly background.
            EXPECT_EQ(CountOf(image, QRect(10, 10, 20, 1), Rgb(clYellow)), 20);
            EXPECT_EQ(CountOf(image, QRect(10, 34, 20, 1), Rgb(clYellow)), 20);
            EXPECT_GT(inCell, 20 * 25 / 2);
            EXPECT_EQ(everywhere, inCell); // nothing outside the cell
        } else {
            EXPECT_EQ(everywhere, 0);
        }
        // The glyphs are drawn in the font's colour inside the cell.
        EXPECT_GT(CountOf(image, cell, Rgb(clBlack)), 10) << style;
    }
}

// A name is drawn as the measurer measured it: its ink ends within its measured width,
// after the start of its last character, and its UTF-8 and Windows-1252 spellings draw
// the same pixels.
TEST(MetafilePlayer, DrawsNamesAsTheMeasurerShowsThem) {
    TQtTextMeasure measure;
    const TTextMeasureInstallation measureInstalled(measure);
    struct Case {
        const char* name;
        std::string bytes, sameAs;
    } cases[] = {
        {"UTF-8, two-byte sequence",
         "C\xC3\xA8"
         "amp",
         "C\xE8"
         "amp"},
        {"UTF-8, three-byte sequence", "5 \xE2\x82\xAC", "5 \x80"},
        {"UTF-8 read byte by byte",
         "C\xC3\x83\xC2\xA8"
         "amp",
         "C\xC3\x83\xC2\xA8"
         "amp"},
    };
    auto drawn = [](const std::string& text, int& width, int& last) {
        TMetafile m(300, 60);
        TCanvas c(m);
        c.Font.Height = -40;
        c.Brush.Style = bsClear;
        c.TextOut(0, 0, text);
        width = c.TextWidth(text);
        last = CurrentTextMeasure().CharWidths(c.Font, text).back();
        return Render(m, 1);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int width = 0, last = 0, otherWidth = 0, otherLast = 0;
        const QImage image = drawn(c.bytes, width, last);
        const QRect ink = Covered(image).Box;
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_LE(ink.right(), width);
        EXPECT_GE(ink.right(), width - last);
        EXPECT_EQ(image, drawn(c.sameAs, otherWidth, otherLast));
        EXPECT_EQ(otherWidth, width);
    }
    int width = 0, last = 0;
    EXPECT_NE(drawn(cases[0].bytes, width, last), drawn(cases[2].bytes, width, last));
}

TEST(MetafilePlayer, UnderlinedTextKeepsItsLineWhenZoomed) {
    int dark[2];
    for (int underline : {0, 1}) {
        TMetafile m(60, 30);
        {
            TCanvas c(m);
            c.Font.Height = -20;
            c.Font.Style = underline ? fsUnderline : 0;
            c.Brush.Style = bsClear;
            c.TextOut(5, 2, "xx");
        }
        QImage image = Render(m, 2.0);
        // The baseline is about 18 pixels below the top: the rows under it (device
        // 40 and on at 200 percent) hold no part of an "x", only the underline.
        dark[underline] = CountOf(image, QRect(0, 40, 120, 12), Rgb(clBlack));
    }
    EXPECT_EQ(dark[0], 0);
    EXPECT_GT(dark[1], 20);
}

TEST(MetafilePlayer, ArcsRunCounterClockwise) {
    struct Case {
        TPoint start, end;
        bool upperRight, upperLeft, lowerLeft, lowerRight;
    } cases[] = {
        {{100, 50}, {50, 0}, true, false, false, false}, // right to top
        {{50, 0}, {100, 50}, false, true, true, true},   // top round to the right
        {{0, 50}, {100, 50}, false, false, true, true},  // left to right through the bottom
        {{50, 0}, {50, 0}, true, true, true, true},      // equal radials: the whole circle
    };
    for (const Case& a : cases) {
        TMetafile m(101, 101);
        {
            TCanvas c(m);
            c.Pen.Width = 3;
            c.Pen.Color = clRed;
            c.Arc(0, 0, 101, 101, a.start.x, a.start.y, a.end.x, a.end.y);
        }
        QImage image = Render(m, 1.0);
        // Around the circle's points at 45 degrees in each quadrant.
        auto drawn = [&](int x, int y) {
            return CountOf(image, QRect(x - 3, y - 3, 7, 7), Rgb(clRed)) > 0;
        };
        std::string name = std::to_string(a.start.x) + "," + std::to_string(a.start.y) + " to " +
                           std::to_string(a.end.x) + "," + std::to_string(a.end.y);
        EXPECT_EQ(drawn(86, 15), a.upperRight) << name;
        EXPECT_EQ(drawn(15, 15), a.upperLeft) << name;
        EXPECT_EQ(drawn(15, 86), a.lowerLeft) << name;
        EXPECT_EQ(drawn(86, 86), a.lowerRight) << name;
    }
}

TEST(MetafilePlayer, NestedMetafilesAreDrawnAtTheirPlaceWithTheirOwnState) {
    auto image = std::make_shared<TMetafile>(10, 10);
    {
        TCanvas c(*image);
        c.Pen.Color = clBlue;
        c.Brush.Color = clBlue;
        c.Rectangle(0, 0, 10, 10);
    }
    TMetafile chart(100, 100);
    {
        TCanvas c(chart);
        c.Pen.Color = clRed;
        c.MoveTo(0, 0);
        c.LineTo(50, 0);
        c.Draw(30, 40, image);
        c.StretchDraw({60, 60, 80, 90}, image);
        c.LineTo(99, 0); // still red: the nested pen does not leak out
    }
    QImage out = Render(chart, 1.0);
    EXPECT_EQ(CountOf(out, QRect(30, 40, 10, 10), Rgb(clBlue)), 100);
    EXPECT_EQ(CountOf(out, QRect(60, 60, 20, 30), Rgb(clBlue)), 600);
    EXPECT_EQ(CountOf(out, out.rect(), Rgb(clBlue)), 700);
    EXPECT_EQ(CountOf(out, QRect(0, 0, 100, 1), Rgb(clRed)), 100);
}

TEST(MetafilePlayer, PensStayOneDevicePixelWideWhenZoomedOut) {
    TMetafile m(1000, 100);
    {
        TCanvas c(m);
        c.MoveTo(0, 50);
        c.LineTo(999, 50);
        c.Pen.Width = 20;
        c.MoveTo(0, 80);
        c.LineTo(999, 80);
    }
    QImage image = Render(m, 0.1);
    EXPECT_EQ(CountOf(image, QRect(0, 4, 100, 2), Rgb(clBlack)), 100); // 1 pixel wide
    EXPECT_EQ(CountOf(image, QRect(0, 7, 100, 3), Rgb(clBlack)), 200); // 20 x 0.1 = 2
}

TEST(MetafilePlayer, PlaysOntoAPainterAtAScale) {
    TMetafile m(10, 10);
    {
        TCanvas c(m);
        c.Brush.Color = clRed;
        c.FillRect({0, 0, 10, 10});
    }
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.translate(5, 5);
        PlayMetafile(painter, m, 3.0);
        EXPECT_EQ(painter.worldTransform(), QTransform::fromTranslate(5, 5)); // restored
    }
    EXPECT_EQ(Covered(image).Box, QRect(5, 5, 30, 30));
}

// Nested metafiles outside the visible part of the device are skipped; those that reach
// into it, over the device's edge or the painter's clip, are drawn.
TEST(MetafilePlayer, NestedMetafilesReachingIntoTheVisiblePartAreDrawn) {
    auto square = std::make_shared<TMetafile>(20, 20);
    {
        TCanvas c(*square);
        c.Brush.Color = clRed;
        c.FillRect({0, 0, 20, 20});
    }
    TMetafile page(100, 100);
    {
        TCanvas c(page);
        c.Draw(-10, -10, square); // over the top-left corner
        c.Draw(90, 40, square);   // over the right edge
        c.Draw(200, 200, square); // far outside
        c.Draw(40, 40, square);   // inside the clip below
    }
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PlayMetafile(painter, page, 1.0);
    }
    EXPECT_EQ(CountOf(image, QRect(0, 0, 10, 10), Rgb(clRed)), 100);
    EXPECT_EQ(CountOf(image, QRect(90, 40, 10, 20), Rgb(clRed)), 200);
    EXPECT_EQ(CountOf(image, QRect(40, 40, 20, 20), Rgb(clRed)), 400);

    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setClipRect(QRect(50, 50, 50, 50));
        PlayMetafile(painter, page, 1.0);
    }
    // The clipped quarters of the squares at (40, 40) and (90, 40).
    EXPECT_EQ(Covered(image).Box, QRect(50, 50, 50, 10));
    EXPECT_EQ(Covered(image).Count, 200);
}

// Lines and shapes outside the visible part are left out; those whose pen reaches into it
// are drawn.
TEST(MetafilePlayer, ShapesWhosePenReachesIntoTheClipAreDrawn) {
    TMetafile page(100, 100);
    {
        TCanvas c(page);
        c.Pen = {clRed, 8};
        c.MoveTo(55, 47); // 3 pixels above the clip, the pen 4 either side
        c.LineTo(95, 47);
        c.MoveTo(10, 10); // far outside
        c.LineTo(40, 10);
        c.Pen = {clBlue, 1};
        c.Brush.Style = bsClear;
        c.Rectangle(60, 60, 80, 80); // inside
    }
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setClipRect(QRect(50, 50, 50, 50));
        PlayMetafile(painter, page, 1.0);
    }
    EXPECT_GT(CountOf(image, QRect(55, 50, 40, 2), Rgb(clRed)), 40);
    EXPECT_EQ(CountOf(image, QRect(0, 0, 50, 50), Rgb(clRed)), 0);
    EXPECT_EQ(CountOf(image, QRect(60, 60, 20, 20), Rgb(clBlue)), 4 * 19);
}

namespace {

/// A page of boxes like individuals' with IBD bars: each a background, bands of varying
/// width down a bar of a few pixels at the scales below, marker ticks and the bar's
/// outline, and a connector between boxes, at random.
TMetafile BandedPage(unsigned seed) {
    std::mt19937 random(seed);
    auto between = [&](int low, int high) {
        return low + int(random() % unsigned(high - low + 1));
    };
    TMetafile page(3000, 3000);
    TCanvas c(page);
    for (int b = 0; b < 30; ++b) {
        auto box = std::make_shared<TMetafile>(400, 700);
        {
            TCanvas d(*box);
            d.Pen = {clWhite, 1};
            d.Brush = {bsSolid, TColor(0xE0E0E0)};
            d.Rectangle(0, 0, 401, 701);
            for (int bar = 0; bar < 2; ++bar) {
                const int x = 60 + 180 * bar, width = 120, top = 100, bottom = 650;
                std::vector<int> edge(6, 0); // the left edge of the band at each position
                for (int band = 0; band < 5; ++band) {
                    std::vector<int> next(6);
                    for (int p = 0; p < 6; ++p)
                        next[size_t(p)] = std::min(width - 1, edge[size_t(p)] + between(0, 50));
                    const TColor colour = TColor(random() & 0xFFFFFF);
                    d.Pen = {colour, 1};
                    d.Brush = {bsSolid, colour};
                    std::vector<TPoint> points;
                    for (int p = 0; p < 6; ++p)
                        points.push_back({x + edge[size_t(p)] + 1, top + p * 110});
                    for (int p = 6; p-- > 0;)
                        points.push_back({x + next[size_t(p)] + 1, top + p * 110});
                    d.Polygon(std::move(points));
                    edge = next;
                }
                d.Pen = {clBlack, 5};
                for (int tick = 0; tick < 8; ++tick) {
                    const int y = between(top, bottom);
                    d.MoveTo(x - 6, y);
                    d.LineTo(x + width, y);
                }
                d.Brush.Style = bsClear;
                d.Polyline(
                    {{x, top}, {x, bottom}, {x + width, bottom}, {x + width, top}, {x, top}});
            }
        }
        const int left = 80 + (b % 6) * 480, top = 60 + (b / 6) * 580;
        c.Draw(left, top, box);
        c.Pen = {clRed, 4};
        c.MoveTo(left + 200, top + 700);
        c.LineTo(between(0, 2999), between(0, 2999));
    }
    return page;
}

QImage Played(const TMetafile& m, QSize size, double scale, QPointF offset, TReplay replay,
              QImage::Format format, const QRect& clip) {
    QImage image(size, format);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (!clip.isEmpty()) painter.setClipRect(clip);
    painter.translate(offset);
    PlayMetafile(painter, m, QRectF(0, 0, m.Width * scale, m.Height * scale), replay);
    return image;
}

} // namespace

// A quick replay leaves out what later drawings cover and sets the pixels of one-pixel lines
// itself; the picture must not change by a pixel, clipped or not, in every image format the
// player sets pixels in.
TEST(MetafilePlayer, AQuickReplayDrawsWhatAPlainReplayDraws) {
    struct Case {
        double scale;
        QPointF offset;
        QImage::Format format;
        QRect clip;
    } cases[] = {
        {0.004, {0, 0}, QImage::Format_RGB32, {}},
        {0.007, {0.37, 0.61}, QImage::Format_RGB32, {}},
        {0.01, {-3, -1}, QImage::Format_RGB32, {}},
        {0.02, {0.83, 0.19}, QImage::Format_ARGB32_Premultiplied, {}},
        {0.03, {-11, -7}, QImage::Format_RGB32, QRect(13, 9, 37, 53)},
        {0.05, {0.5, 0.5}, QImage::Format_ARGB32, {}},
        {0.1, {-40, -25}, QImage::Format_RGB32, QRect(20, 30, 110, 70)},
        {0.25, {-300, -200}, QImage::Format_RGB32, {}},
        {1.0, {-1000, -700}, QImage::Format_RGB32, {}},
    };
    for (unsigned seed : {1u, 2u}) {
        const TMetafile page = BandedPage(seed);
        for (const Case& c : cases) {
            SCOPED_TRACE("page " + std::to_string(seed) + " at " + std::to_string(c.scale));
            const QSize size(160, 120);
            const QImage quick =
                Played(page, size, c.scale, c.offset, TReplay::Quick, c.format, c.clip);
            const QImage plain =
                Played(page, size, c.scale, c.offset, TReplay::Plain, c.format, c.clip);
            int differ = 0;
            QPoint first;
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    if (quick.pixel(x, y) != plain.pixel(x, y) && differ++ == 0) first = {x, y};
            EXPECT_EQ(differ, 0) << "first at " << first.x() << ", " << first.y();
            EXPECT_NE(CountOf(plain, plain.rect(), Rgb(clWhite)), size.width() * size.height())
                << "something is drawn";
        }
    }
}

// On a device whose pixels the player does not set (a pixmap), a quick replay only leaves
// out what is covered.
TEST(MetafilePlayer, AQuickReplayOnAPixmapDrawsWhatAPlainReplayDraws) {
    const TMetafile page = BandedPage(3);
    auto played = [&](TReplay replay) {
        QPixmap pixmap(160, 120);
        pixmap.fill(Qt::white);
        QPainter painter(&pixmap);
        PlayMetafile(painter, page, QRectF(0, 0, 3000 * 0.01, 3000 * 0.01), replay);
        painter.end();
        return pixmap.toImage();
    };
    EXPECT_EQ(played(TReplay::Quick), played(TReplay::Plain));
}

// A printer or a picture keeps its drawings as drawings, which can be shown larger: what
// covers them at the device's pixels may not cover them there, so nothing is left out.
TEST(MetafilePlayer, AQuickReplayKeepsEveryDrawingWhereItDrawsNoPixels) {
    const TMetafile page = BandedPage(4);
    const double scale = 0.01;
    auto recorded = [&](TReplay replay) {
        QPicture picture;
        picture.setBoundingRect(QRect(0, 0, 30, 30)); // the device's size
        {
            QPainter painter(&picture);
            PlayMetafile(painter, page, QRectF(0, 0, 3000 * scale, 3000 * scale), replay);
        }
        // Shown twenty times larger, every band of a bar shows.
        QImage image(600, 600, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(20, 20);
        painter.drawPicture(0, 0, picture);
        painter.end();
        return image;
    };
    EXPECT_EQ(recorded(TReplay::Quick), recorded(TReplay::Plain));
}
