#include "app/chart/ChartCommands.h"

#include "DemoPageFixture.h"
#include "FakeDialogs.h"
#include "RecordingViewWindow.h"
#include "SyntheticDataFile.h"
#include "app/dialogs/ReplaceQuestion.h"
#include "app/main/OutputFiles.h"
#include "common/EmfReader.h"
#include "common/EmfToSvg.h"
#include "platform/EmfWriter.h"
#include "platform/Files.h"
#include "platform/qt/MetafileBmp.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

// Copying and saving the current chart on the demo: the file names the save command writes,
// the question before an appended name replaces a file, what the EMF and BMP files hold, the
// clipboard's formats and bitmap, and the charts too large for a bitmap file.

namespace {

enum class TKind { None, Emf, Bmp };

/// What a file's first bytes say it is.
TKind KindOf(const std::string& bytes) {
    if (bytes.size() >= 54 && bytes.compare(0, 2, "BM") == 0) return TKind::Bmp;
    if (bytes.size() >= 88 && bytes.compare(40, 4, " EMF") == 0) return TKind::Emf;
    return TKind::None;
}

class ChartCommandsTest : public DemoPageTest {
protected:
    void SetUp() override {
        DemoPageTest::SetUp();
        ProjectDir = Out.Path();
        CurrentViewPop = Base;
        Base->CurrentView = 0;
    }
    void TearDown() override {
        ProjectDir.clear();
        DemoPageTest::TearDown();
    }

    /// Every file below Out, relative to it, with the kind of each regular file.
    std::map<std::string, TKind> Files() const {
        std::map<std::string, TKind> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Out.Path()))
            if (entry.is_regular_file())
                files[entry.path().lexically_relative(Out.Path()).string()] =
                    KindOf(ReadFileBytes(entry.path().string()));
        return files;
    }

    /// The framed chart, drawn afresh as the commands draw it.
    std::shared_ptr<TMetafile> Framed() {
        TStringList drawn;
        return View->DrawChartFramed(drawn);
    }

    /// The clipboard's data now, as a list of its formats with their bytes.
    static std::map<std::string, QByteArray> ClipboardFormats() {
        std::map<std::string, QByteArray> formats;
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        if (!data) return formats;
        for (const QString& format : data->formats())
            formats[format.toStdString()] = data->data(format);
        return formats;
    }

    TFakeDialogs Dialogs;
    TTempDir Out;
};

// The request of the dialog, and the file each choice writes.
TEST_F(ChartCommandsTest, SaveWritesTheFileTheChoiceNames) {
    std::filesystem::create_directory(Out.File("a.b"));
    struct Case {
        std::string chosen;
        int filterIndex;
        std::map<std::string, TKind> files;
        std::vector<std::string> messages;
    } cases[] = {
        {"chart", 2, {{"chart.bmp", TKind::Bmp}}, {}},
        {"chart", 1, {{"chart.emf", TKind::Emf}}, {}},
        {"c.EMF", 1, {{"c.EMF", TKind::Emf}}, {}},
        {"c.EMF", 2, {{"c.EMF", TKind::Emf}}, {}},
        {"c.bmp", 1, {{"c.bmp", TKind::Bmp}}, {}},
        {"c.Bmp", 2, {{"c.Bmp", TKind::Bmp}}, {}},
        {"c.txt", 1, {}, {"Only *.emf or *.bmp filetypes supported"}},
        {"c.", 2, {}, {"Only *.emf or *.bmp filetypes supported"}},
        {"a.b/chart", 1, {{"a.b/chart.emf", TKind::Emf}}, {}},
        {"a.b/chart", 2, {{"a.b/chart.bmp", TKind::Bmp}}, {}},
        {"missing/chart", 1, {}, {"Error saving file " + Out.File("missing/chart.emf")}},
        {"missing/chart.bmp", 1, {}, {"Error saving file " + Out.File("missing/chart.bmp")}},
        {"", 1, {}, {}}, // cancelled
    };
    const std::string proposed = ProposedOutputName(Base, "Overview");
    EXPECT_EQ(proposed, "Demo-Overview");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen + " " + std::to_string(c.filterIndex));
        Dialogs.Messages.clear();
        Dialogs.SaveRequests.clear();
        Dialogs.SetNextFileName(c.chosen.empty() ? "" : Out.File(c.chosen), c.filterIndex);
        SaveChartCommand(Dialogs, View, proposed);
        ASSERT_EQ(Dialogs.SaveRequests.size(), 1u);
        EXPECT_EQ(Dialogs.SaveRequests[0],
                  (TFileDialogRequest{Out.Path(), "Demo-Overview",
                                      "Enhanced metafile (*.emf)|*.emf|Bitmap (*.bmp)|*.bmp", 1}));
        EXPECT_EQ(Dialogs.Messages, c.messages);
        EXPECT_EQ(Files(), c.files);
        for (const auto& [name, kind] : c.files)
            std::filesystem::remove(Out.File(name));
    }
    EXPECT_TRUE(Dialogs.Questions.empty());
}

TEST_F(ChartCommandsTest, WithoutAChartNothingIsAsked) {
    SaveChartCommand(Dialogs, nullptr, "x"); // a file dialog would fail the test
    QGuiApplication::clipboard()->setText("kept");
    CopyChartCommand(Dialogs, nullptr);
    EXPECT_EQ(Dialogs.Messages,
              (std::vector<std::string>{"No chart to export", "No chart to copy"}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    EXPECT_TRUE(Files().empty());
}

// The dialog asked about the name as typed; a name that the command made by appending the
// extension is asked about before it replaces a file.
TEST_F(ChartCommandsTest, AnAppendedNameThatExistsIsAskedAbout) {
    const std::string path = Out.Write("chart.emf", "old");
    const std::string question = path + " already exists.\nDo you want to replace it?";
    EXPECT_EQ(ReplaceFileQuestion(path), question);

    Dialogs.SetNextFileName(Out.File("chart"), 1);
    Dialogs.SetNextAnswer(TAnswer::No);
    SaveChartCommand(Dialogs, View, "x");
    EXPECT_EQ(Dialogs.Questions, std::vector<std::string>{question});
    EXPECT_EQ(ReadFileBytes(path), "old");
    EXPECT_TRUE(Dialogs.Messages.empty());

    Dialogs.SetNextFileName(Out.File("chart"), 1);
    Dialogs.SetNextAnswer(TAnswer::Cancel);
    SaveChartCommand(Dialogs, View, "x");
    EXPECT_EQ(ReadFileBytes(path), "old");

    Dialogs.SetNextFileName(Out.File("chart"), 1);
    Dialogs.SetNextAnswer(TAnswer::Yes);
    SaveChartCommand(Dialogs, View, "x");
    EXPECT_EQ(KindOf(ReadFileBytes(path)), TKind::Emf);

    // The name as chosen: the dialog asked already.
    Dialogs.Questions.clear();
    Out.Write("c.bmp", "old");
    Dialogs.SetNextFileName(Out.File("c.bmp"), 1);
    SaveChartCommand(Dialogs, View, "x");
    EXPECT_TRUE(Dialogs.Questions.empty());
    EXPECT_EQ(KindOf(ReadFileBytes(Out.File("c.bmp"))), TKind::Bmp);
    EXPECT_TRUE(Dialogs.Messages.empty());
}

// The EMF file: the bytes of the framed chart, bounds of the chart's size, the frame of its
// printed size at DrawPPI, an end record, and a picture that libemf2svg reads with the names.
TEST_F(ChartCommandsTest, TheEmfFileHoldsTheFramedChart) {
    const std::string path = Out.File("chart.emf");
    Dialogs.SetNextFileName(path, 1);
    SaveChartCommand(Dialogs, View, "x");
    ASSERT_TRUE(Dialogs.Messages.empty());
    const std::string bytes = ReadFileBytes(path);
    const auto framed = Framed();
    EXPECT_EQ(bytes, MakeEmf(*framed, DrawPPI));
    TEmfReader r(bytes);
    ASSERT_EQ(r.Error(), "");
    const TEmfRecordView& header = r.Records().front();
    ASSERT_EQ(header.Type, emr::Header);
    EXPECT_EQ(r.Field(header, 8), 0);
    EXPECT_EQ(r.Field(header, 12), 0);
    EXPECT_EQ(r.Field(header, 16), View->ChartWidth - 1);
    EXPECT_EQ(r.Field(header, 20), View->ChartHeight - 1);
    EXPECT_EQ(r.Field(header, 32), std::lround(View->ChartWidth * 2540.0 / DrawPPI));
    EXPECT_EQ(r.Field(header, 36), std::lround(View->ChartHeight * 2540.0 / DrawPPI));
    EXPECT_EQ(r.Records().back().Type, emr::Eof);
    EXPECT_FALSE(r.OfType(emr::ExtTextOutW).empty());

    const std::string svg = EmfToSvg(bytes, View->ChartWidth - 1, View->ChartHeight - 1);
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    const std::string name = Indiv[size_t(Base->VPInd[0])].Name;
    // The box's text, which the chart writes after a blank.
    EXPECT_NE(svg.find("<![CDATA[ " + name + "]]>"), std::string::npos) << name;
}

// The band boundaries of the bitmap cross boxes and their names: the file is the whole
// rendering of the framed chart, pixel for pixel.
TEST_F(ChartCommandsTest, TheBitmapIsTheWholeRenderingOfTheFramedChart) {
    const std::string path = Out.File("chart.bmp");
    Dialogs.SetNextFileName(path, 2);
    SaveChartCommand(Dialogs, View, "x");
    ASSERT_TRUE(Dialogs.Messages.empty());
    const auto framed = Framed();
    const QImage whole =
        RenderMetafile(*framed, QSize(framed->Width, framed->Height), View->Options.PageCol);
    const QImage saved(QString::fromStdString(path));
    ASSERT_EQ(saved.size(), whole.size());
    EXPECT_EQ(saved.dotsPerMeterX(), PixelsPerMetre(DrawPPI));
    ExpectIdenticalPicture(saved, whole);

    // Smaller bands and pieces, whose boundaries run through the boxes' name lines.
    TStringList drawn;
    View->DrawChartFramed(drawn);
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
        ExpectIdenticalPicture(QImage(QString::fromStdString(path)), whole);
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

TEST_F(ChartCommandsTest, APopulationOverTheDrawLimitSavesItsNotice) {
    DrawLimit = Base->VPICount() - 1;
    Draw();
    const std::string emf = Out.File("notice.emf"), bmp = Out.File("notice.bmp");
    Dialogs.SetNextFileName(emf, 1);
    SaveChartCommand(Dialogs, View, "x");
    Dialogs.SetNextFileName(bmp, 1);
    SaveChartCommand(Dialogs, View, "x");
    EXPECT_TRUE(Dialogs.Messages.empty());
    const auto notice = View->MakeDrawLimitNotice();
    const std::string bytes = ReadFileBytes(emf);
    EXPECT_EQ(bytes, MakeEmf(*Framed(), DrawPPI));
    const std::string svg = EmfToSvg(bytes, View->ChartWidth - 1, View->ChartHeight - 1);
    EXPECT_NE(svg.find("No images are drawn for populations"), std::string::npos);
    const QImage saved(QString::fromStdString(bmp));
    ExpectIdenticalPicture(
        saved,
        RenderMetafile(*notice, QSize(View->ChartWidth, View->ChartHeight), View->Options.PageCol));
}

// The clipboard: the same EMF bytes as the saved file under both types, and the chart at its
// size at 100 percent zoom as image data.
TEST_F(ChartCommandsTest, CopyPutsTheEmfAndABitmapOnTheClipboard) {
    QGuiApplication::clipboard()->setText("before");
    CopyChartCommand(Dialogs, View);
    EXPECT_TRUE(Dialogs.Messages.empty());
    const std::string path = Out.File("chart.emf");
    Dialogs.SetNextFileName(path, 1);
    SaveChartCommand(Dialogs, View, "x");
    const QByteArray saved = QByteArray::fromStdString(ReadFileBytes(path));

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->data("image/emf"), saved);
    EXPECT_EQ(data->data("image/x-emf"), saved);
    EXPECT_FALSE(data->hasText());
    ASSERT_TRUE(data->hasImage());
    const QImage image = qvariant_cast<QImage>(data->imageData());
    const QSize expected(int(std::lround(View->ChartWidth * 96.0 / 300)),
                         int(std::lround(View->ChartHeight * 96.0 / 300)));
    EXPECT_EQ(image.size(), expected);
    ExpectIdenticalPicture(image, RenderMetafile(*Framed(), expected, View->Options.PageCol));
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

TEST_F(ChartCommandsTest, TheCommandClassTakesTheWindowsChartAndCaption) {
    TRecordingViewWindow window(Dialogs);
    window.FillTabs();
    window.ShowTab(1);
    TChartCommands commands(Dialogs, window);
    Dialogs.SetNextFileName("");
    commands.ChartSaveAsExecute();
    ASSERT_EQ(Dialogs.SaveRequests.size(), 1u);
    EXPECT_EQ(Dialogs.SaveRequests[0].FileName, "Demo-Overview");
    QGuiApplication::clipboard()->clear();
    commands.ChartCopyExecute();
    EXPECT_TRUE(ClipboardFormats().count("image/emf"));

    // The list tab: no chart.
    window.ShowTab(0);
    QGuiApplication::clipboard()->setText("kept");
    commands.ChartCopyExecute();
    commands.ChartSaveAsExecute();
    EXPECT_EQ(Dialogs.Messages,
              (std::vector<std::string>{"No chart to copy", "No chart to export"}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    EXPECT_EQ(Dialogs.SaveRequests.size(), 1u);
}

/// A generated population of 1000 members whose overview view shows the alleles of 20
/// markers, laid out at 600 pixels per inch: a chart of about 12,000 x 311,000 pixels.
class LargeChartTest : public DemoPageTest {
protected:
    void SetUp() override {
        DemoPageTest::SetUp();
        ClearData();
        SetChartResolution(96, 600);
        const TSyntheticDataFile d = ChartDataFile(0);
        std::ofstream out(Dir.File("large.txt"), std::ios::binary);
        WriteSyntheticDataFile(d, out);
        out.close();
        ASSERT_TRUE(ReadDataFile(Dir.File("large.txt"))) << LastReadError();
        Large = &CreateRootPop(*PopTree.AddRoot("Large"));
        Chart = Large->Views[0].get();
        Chart->Options.IndivContents = icMarkers;
        for (int k = 0; k < LocusCount; ++k)
            Chart->Options.MarkSel.push_back(k);
        Chart->Recalculate();
    }

    TViewPop* Large = nullptr;
    TView* Chart = nullptr;
    TFakeDialogs Dialogs;
    TTempDir Out;
};

// About 11 GB at 24 bits: refused before the chart is drawn or rendered for it, with nothing
// written; the screen's images stay as they were (drawing the framed chart drops them).
TEST_F(LargeChartTest, ABitmapTooLargeForTheFormatIsRefused) {
    EXPECT_GT(Chart->ChartWidth, 11000);
    EXPECT_GT(Chart->ChartHeight, 300000);
    EXPECT_FALSE(BmpFits(QSize(Chart->ChartWidth, Chart->ChartHeight)));
    TStringList drawn;
    Chart->ChartMetafile = Chart->DrawChart(false, drawn);
    const auto image = Chart->GS[0].IndImages[0];
    ASSERT_TRUE(image);
    const std::string path = Out.File("large.bmp");
    Dialogs.SetNextFileName(Out.File("large"), 2);
    SaveChartCommand(Dialogs, Chart, "x");
    EXPECT_EQ(Dialogs.Messages, std::vector<std::string>{"Error saving file " + path});
    EXPECT_FALSE(FileExists(path));
    EXPECT_TRUE(std::filesystem::is_empty(Out.Path()));
    EXPECT_EQ(Chart->GS[0].IndImages[0], image) << "the chart was not drawn for the bitmap";
}

// The copy of the large chart: its bitmap reduced to 16384 pixels high.
TEST_F(LargeChartTest, TheCopiedBitmapIsReduced) {
    TStringList drawn;
    Chart->ChartMetafile = Chart->DrawChart(false, drawn);
    CopyChartCommand(Dialogs, Chart);
    EXPECT_TRUE(Dialogs.Messages.empty());
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->data("image/emf").isEmpty());
    const QImage image = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(image.size(),
              ChartCopyImageSize(QSize(Chart->ChartWidth, Chart->ChartHeight), 96, 600));
    EXPECT_EQ(image.height(), CopyImageMaxSide);
}

} // namespace
