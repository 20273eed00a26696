/*
 * Checks chart printing at three levels: PrintTarget's placement of a chart on the printable area,
 * traced through a table of cases; PrintChartCommand with fake dialogs that either name a PDF file
 * or cancel, where Dialogs.Messages records what the command reports and FilesInDir shows whether
 * a file was written; and PrintChart painting onto a white QImage of a set resolution, compared
 * with a picture the test builds itself.
 */
#include "app/chart/ChartPrint.h"

#include "DemoPageFixture.h"
#include "FakeDialogs.h"
#include "platform/Files.h"
#include "platform/qt/QtFont.h"

#include <cmath>
#include <filesystem>
#include <regex>

// Printing the framed chart: where it goes on the page, the PDF the print dialog chose, a
// cancelled dialog, a printer that cannot begin and a population over the draw limit.

TEST(ChartPrintTarget, RealSizeWhenItFitsElseScaledDownKeepingTheAspect) {
    // Each case gives the chart's pixel size, its drawing resolution, the printer's resolution and
    // the printable area in printer pixels. The expected rectangles follow one rule: scale by
    // devicePPI/drawPPI, then shrink both sides by one factor if needed. For example, 4000x1000 at
    // 300 on 600 becomes 8000x2000, and the width 2000 gives 0.25, so 2000x500. 1000x6000 at equal
    // resolutions is held to height 3000, factor 0.5, so 500x3000.
    struct Case {
        std::string name;
        QSize chart;
        int drawPPI, devicePPI;
        QSizeF printable;
        QRectF target;
    } cases[] = {
        {"fits at real size", {600, 300}, 300, 600, {2000, 3000}, {0, 0, 1200, 600}},
        {"exactly the printable width", {1000, 300}, 300, 600, {2000, 3000}, {0, 0, 2000, 600}},
        {"too wide", {4000, 1000}, 300, 600, {2000, 3000}, {0, 0, 2000, 500}},
        {"too high", {1000, 6000}, 300, 300, {2000, 3000}, {0, 0, 500, 3000}},
        {"a coarser printer", {600, 300}, 600, 300, {2000, 3000}, {0, 0, 300, 150}},
        {"no chart", {0, 0}, 300, 600, {2000, 3000}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PrintTarget(c.chart, c.drawPPI, c.devicePPI, c.printable), c.target);
    }
}

namespace {

class ChartPrintTest : public DemoPageTest {
protected:
    std::vector<std::string> FilesInDir() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Out.Path()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    /// A sheet of paper of `size` pixels at `ppi`, white.
    static QImage Paper(QSize size, int ppi) {
        QImage paper(size, QImage::Format_RGB32);
        paper.fill(Qt::white);
        // QImage keeps its resolution in dots per metre: 150 ppi gives 150/0.0254 = 5905.5, which
        // adding 0.5 and truncating turns into 5906.
        paper.setDotsPerMeterX(int(ppi / 0.0254 + 0.5));
        paper.setDotsPerMeterY(int(ppi / 0.0254 + 0.5));
        return paper;
    }

    TFakeDialogs Dialogs;
    TTempDir Out;
};

TEST_F(ChartPrintTest, PrintsThePdfThatTheDialogChose) {
    const std::string pdf = Out.File("chart.pdf");
    Dialogs.SetNextPrintFile(pdf);
    PrintChartCommand(Dialogs, View);
    EXPECT_TRUE(Dialogs.Messages.empty());
    const std::string bytes = ReadFileBytes(pdf);
    EXPECT_EQ(bytes.substr(0, 4), "%PDF");
    // The character after /Page must not be 's', so the /Pages tree node alone does not match and
    // a page object must be present.
    EXPECT_TRUE(std::regex_search(bytes, std::regex("/Type\\s*/Page[^s]"))) << "a page object";
}

TEST_F(ChartPrintTest, ACancelledDialogPrintsNothing) {
    Dialogs.SetNextPrintFile("");
    PrintChartCommand(Dialogs, View);
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_TRUE(FilesInDir().empty());
}

TEST_F(ChartPrintTest, WithoutAChartTheAcceptedDialogFindsNothingToPrint) {
    Dialogs.SetNextPrintFile(Out.File("nothing.pdf"));
    PrintChartCommand(Dialogs, nullptr);
    EXPECT_EQ(Dialogs.Messages, std::vector<std::string>{"Nothing to print!"});
    EXPECT_TRUE(FilesInDir().empty());

    Dialogs.Messages.clear();
    Dialogs.SetNextPrintFile(""); // cancelled
    PrintChartCommand(Dialogs, nullptr);
    EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_F(ChartPrintTest, APrinterThatCannotBeginIsReported) {
    // The subdirectory does not exist, so the PDF file cannot be opened and the painter cannot
    // begin.
    Dialogs.SetNextPrintFile(Out.File("missing/chart.pdf"));
    {
        // Qt warns that the painter could not begin; the test expects it.
        const QtMessageHandler saved =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        // The silent handler swallows Qt's warning for this call only, and the saved handler is
        // back before any assertion runs.
        PrintChartCommand(Dialogs, View);
        qInstallMessageHandler(saved);
    }
    EXPECT_EQ(Dialogs.Messages, std::vector<std::string>{"Error printing chart"});
    EXPECT_TRUE(FilesInDir().empty());
}

TEST_F(ChartPrintTest, TheFramedChartGoesTopLeftOnThePaper) {
    // 150 pixels per inch: the chart drawn at 300 prints at half its pixels.
    QImage paper = Paper({2000, 1500}, 150);
    // The test then draws the framed chart again and paints it on fresh paper at the rectangle
    // PrintTarget gives for 150 ppi, so the two pictures must match.
    ASSERT_TRUE(PrintChart(*View, paper));
    TStringList drawn;
    const auto framed = View->DrawChartFramed(drawn);
    const QRectF target =
        PrintTarget(QSize(framed->Width, framed->Height), DrawPPI, 150, QSizeF(paper.size()));
    EXPECT_EQ(target.topLeft(), QPointF(0, 0));
    EXPECT_LE(target.width(), paper.width());
    QImage expected = Paper(paper.size(), 150);
    QPainter painter(&expected);
    PaintChartOnPage(painter, *framed, View->Options.PageCol, target);
    painter.end();
    ExpectIdenticalPicture(paper, expected);
    // Something is printed, and nothing beside the chart.
    EXPECT_NE(paper.copy(target.toAlignedRect()), Paper(target.toAlignedRect().size(), 150));
    // Rounding the right edge up starts the blank strip after any column the chart only partly
    // covers.
    const int right = int(std::ceil(target.right()));
    EXPECT_EQ(paper.copy(right, 0, paper.width() - right, paper.height()),
              Paper({paper.width() - right, paper.height()}, 150));
}

TEST_F(ChartPrintTest, APopulationOverTheDrawLimitPrintsItsNotice) {
    // One below the member count puts the population just over the limit, so Draw builds the
    // draw-limit notice instead of the chart.
    DrawLimit = Base->VPICount() - 1;
    Draw();
    const std::string pdf = Out.File("notice.pdf");
    Dialogs.SetNextPrintFile(pdf);
    PrintChartCommand(Dialogs, View);
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_EQ(ReadFileBytes(pdf).substr(0, 4), "%PDF");

    // On paper: the notice page at its real size, its text in black, nothing beside it.
    QImage paper = Paper({3000, 3000}, 300);
    ASSERT_TRUE(PrintChart(*View, paper));
    // The notice, rendered at the view's chart size on white, must sit unscaled at the paper's
    // top-left, and the 100x100 square to its right must stay blank.
    const QImage notice = RenderMetafile(*View->MakeDrawLimitNotice(),
                                         QSize(View->ChartWidth, View->ChartHeight), clWhite);
    ExpectIdenticalPicture(paper.copy(0, 0, notice.width(), notice.height()), notice);
    EXPECT_EQ(paper.copy(notice.width(), 0, 100, 100).convertToFormat(QImage::Format_RGB32),
              Paper({100, 100}, 300).convertToFormat(QImage::Format_RGB32));
    // Searches for a pure black pixel, stopping at the first, to show that the notice's text was
    // drawn.
    bool text = false;
    for (int y = 0; y < notice.height() && !text; ++y)
        for (int x = 0; x < notice.width() && !text; ++x)
            text = notice.pixel(x, y) == qRgb(0, 0, 0);
    EXPECT_TRUE(text);
}

} // namespace
