#include "app/chart/ChartCommands.h"

#include "DemoPageFixture.h"
#include "platform/EmfWriter.h"
#include "platform/Files.h"
#include "platform/qt/MetafileBmp.h"

#include <QMimeData>

// The chart's bitmap file written in bands, and the clipboard data of a copied chart: the
// bitmap's size and the metafile without it, on the demo. The commands themselves are
// driven on the main window (OutputCommandsWindowTest.cpp).

namespace {

class ChartCommandsTest : public DemoPageTest {
protected:
    /// The framed chart, drawn afresh as the commands draw it.
    std::shared_ptr<TMetafile> Framed() {
        TStringList drawn;
        return View->DrawChartFramed(drawn);
    }

    TTempDir Out;
};

// Bands and pieces whose boundaries run through the boxes' name lines: the file is the
// whole rendering of the framed chart, pixel for pixel.
TEST_F(ChartCommandsTest, TheBitmapIsTheWholeRenderingOfTheFramedChart) {
    const std::string path = Out.File("chart.bmp");
    TStringList drawn;
    const auto framed = View->DrawChartFramed(drawn);
    const QImage whole =
        RenderMetafile(*framed, QSize(framed->Width, framed->Height), View->Options.PageCol);
    for (const TBmpPieces& pieces :
         {TBmpPieces{1 << 16, int64_t(framed->Width) * 37},
          TBmpPieces{1 << 16, int64_t(framed->Width) * 131},
          TBmpPieces{framed->Width / 3, int64_t(framed->Width / 3) * 53}}) {
        SCOPED_TRACE(pieces.MaxPixels / pieces.MaxWidth);
        const int rows = int(pieces.MaxPixels / pieces.MaxWidth);
        int crossed = 0;
        for (const std::string& line : drawn) {
            // name, left, top, right, bottom
            const size_t afterName = line.find('\t'), afterLeft = line.find('\t', afterName + 1);
            const int top = std::stoi(line.substr(afterLeft + 1));
            for (int boundary = framed->Height - rows; boundary > 0; boundary -= rows)
                crossed += boundary > top && boundary < top + View->INameHeight;
        }
        EXPECT_GT(crossed, 0) << "a boundary through the names";
        SaveMetafileAsBmp(*framed, View->Options.PageCol, path, DrawPPI, pieces);
        const QImage saved(QString::fromStdString(path));
        EXPECT_EQ(saved.dotsPerMeterX(), PixelsPerMetre(DrawPPI));
        ExpectIdenticalPicture(saved, whole);
    }
}

// At the screen's resolution and at 600 pixels per inch the painter steps some thin lines,
// arcs and box corners from where a band cuts them, so a few pixels along a boundary may
// differ from the whole rendering; no more than a moved line's.
TEST_F(ChartCommandsTest, BitmapsAtOtherResolutions) {
    for (int ppi : {96, 600}) {
        SCOPED_TRACE(ppi);
        SetChartResolution(96, ppi);
        Draw();
        const auto framed = Framed();
        const std::string path = Out.File("chart" + std::to_string(ppi) + ".bmp");
        SaveMetafileAsBmp(*framed, View->Options.PageCol, path, DrawPPI,
                          TBmpPieces{1 << 16, int64_t(framed->Width) * 37});
        const QImage whole =
            RenderMetafile(*framed, QSize(framed->Width, framed->Height), View->Options.PageCol);
        ExpectSamePicture(QImage(QString::fromStdString(path)), whole);
    }
}

TEST_F(ChartCommandsTest, TheCopiedBitmapsSize) {
    struct Case {
        std::string name;
        QSize chart;
        int screenPPI, drawPPI;
        QSize image;
    } cases[] = {
        {"at 100 percent", {3000, 2000}, 96, 300, {960, 640}},
        {"rounded", {1001, 1000}, 96, 600, {160, 160}},
        {"at least a pixel", {1, 1}, 96, 600, {1, 1}},
        {"the screen's resolution", {3000, 2000}, 144, 300, {1440, 960}},
        {"a side over 16384", {12000, 311000}, 96, 600, {632, 16384}},
        {"a wide one", {200000, 100}, 96, 96, {16384, 8}},
        {"over 16 megapixels", {20000, 20000}, 96, 96, {4096, 4096}},
        {"exactly 16 megapixels", {4096, 4096}, 96, 96, {4096, 4096}},
        {"no chart", {0, 100}, 96, 96, {}},
        {"no screen resolution", {100, 100}, 0, 96, {}},
        {"no drawing resolution", {100, 100}, 96, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QSize size = ChartCopyImageSize(c.chart, c.screenPPI, c.drawPPI);
        EXPECT_EQ(size, c.image);
        EXPECT_LE(int64_t(size.width()) * size.height(), CopyImageMaxPixels);
    }
}

TEST_F(ChartCommandsTest, WithoutTheBitmapTheMetafileGoesAlone) {
    const auto framed = Framed();
    const auto alone = ChartClipboardData(*framed, clWhite, DrawPPI, 0);
    ASSERT_TRUE(alone);
    EXPECT_FALSE(alone->hasImage());
    EXPECT_EQ(alone->data("image/emf"), QByteArray::fromStdString(MakeEmf(*framed, DrawPPI)));
    EXPECT_EQ(alone->data("image/x-emf"), alone->data("image/emf"));
    // Without the metafile nothing goes.
    EXPECT_FALSE(ChartClipboardData(*framed, clWhite, 0, 96));
}

} // namespace
