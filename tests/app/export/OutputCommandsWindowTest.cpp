#include "ChartWindowFixture.h"
#include "SyntheticDataFile.h"
#include "app/chart/ChartCommands.h"
#include "app/list/ListCommands.h"
#include "charts/PopTree.h"
#include "common/DamagedProjects.h"
#include "common/EmfReader.h"
#include "common/EmfToSvg.h"
#include "common/FileSizeLimit.h"
#include "data/DataStore.h"
#include "platform/EmfWriter.h"
#include "platform/qt/MetafileBmp.h"
#include "platform/qt/MetafileImage.h"

#include <cmath>
#include <filesystem>
#include <map>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

// Copying and saving the chart and the list through the Export menu of the real main window,
// with the data imported through the File menu: the dialog's request and the file each
// choice writes, the question before an appended name replaces a file, what the EMF and BMP
// files hold, the clipboard's formats, bytes and bitmap, the charts too large for a bitmap
// file, and the list's text on the clipboard and in its file.

namespace {

enum class TKind { None, Emf, Bmp };

/// What a file's first bytes say it is.
TKind KindOf(const std::string& bytes) {
    if (bytes.size() >= 54 && bytes.compare(0, 2, "BM") == 0) return TKind::Bmp;
    if (bytes.size() >= 88 && bytes.compare(40, 4, " EMF") == 0) return TKind::Emf;
    return TKind::None;
}

/// The clipboard's data now: its formats with their bytes.
std::map<std::string, QByteArray> ClipboardFormats() {
    std::map<std::string, QByteArray> formats;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) return formats;
    for (const QString& format : data->formats())
        formats[format.toStdString()] = data->data(format);
    return formats;
}

class OutputCommandsWindowTest : public ChartWindowTest {
protected:
    void TearDown() override {
        ProjectDir.clear();
        ChartWindowTest::TearDown();
    }

    /// The demo imported and the project's directory set to Out, where the output goes.
    void ImportDemoIntoOut() {
        ImportDemo();
        ProjectDir = Out.Path();
    }

    /// Every file below Out, relative to it, with the kind of each.
    std::map<std::string, TKind> Files() const {
        std::map<std::string, TKind> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Out.Path()))
            if (entry.is_regular_file())
                files[entry.path().lexically_relative(Out.Path()).string()] =
                    KindOf(ReadFileBytes(entry.path().string()));
        return files;
    }

    /// The framed chart of the view shown, drawn afresh as the commands draw it.
    static std::shared_ptr<TMetafile> Framed() {
        TStringList drawn;
        return ShownView().DrawChartFramed(drawn);
    }

    /// Saves the chart shown through the Export menu as `path`, chosen with filter entry
    /// `filterIndex`.
    void SaveChart(const std::string& path, int filterIndex) {
        Dialogs.SetNextFileName(path, filterIndex);
        Trigger(Probe(*Form).Actions().ChartSaveAs);
    }

    TTempDir Out;
};

// The dialog's request, and the file each choice writes: the extension appended by the
// filter entry in use, the kind by the extension in any case, and a name the command made
// by appending asked about before it replaces a file.
TEST_P(OutputCommandsWindowTest, ChartSaveWritesTheFileTheChoiceNames) {
    ImportDemoIntoOut();
    std::filesystem::create_directory(Out.File("a.b"));
    std::filesystem::create_directory(Out.File("dir.emf"));
    const auto question = [this](const std::string& name) {
        return Out.File(name) + " already exists.\nDo you want to replace it?";
    };
    struct Case {
        std::string chosen;
        int filterIndex;
        std::string existing; ///< a file there before, holding "old"
        std::optional<TAnswer> answer;
        std::map<std::string, TKind> files;
        std::vector<std::string> messages, questions;
    } cases[] = {
        {"chart", 2, "", {}, {{"chart.bmp", TKind::Bmp}}, {}, {}},
        {"chart", 1, "", {}, {{"chart.emf", TKind::Emf}}, {}, {}},
        {"c.EMF", 1, "", {}, {{"c.EMF", TKind::Emf}}, {}, {}},
        {"c.EMF", 2, "", {}, {{"c.EMF", TKind::Emf}}, {}, {}},
        {"c.bmp", 1, "", {}, {{"c.bmp", TKind::Bmp}}, {}, {}},
        {"c.Bmp", 2, "", {}, {{"c.Bmp", TKind::Bmp}}, {}, {}},
        {"c.txt", 1, "", {}, {}, {"Only *.emf or *.bmp filetypes supported"}, {}},
        {"c.", 2, "", {}, {}, {"Only *.emf or *.bmp filetypes supported"}, {}},
        {"a.b/chart", 1, "", {}, {{"a.b/chart.emf", TKind::Emf}}, {}, {}},
        {"a.b/chart", 2, "", {}, {{"a.b/chart.bmp", TKind::Bmp}}, {}, {}},
        {"missing/chart",
         1,
         "",
         {},
         {},
         {"Error saving file " + Out.File("missing/chart.emf") + ": No such file or directory"},
         {}},
        {"missing/c.bmp",
         1,
         "",
         {},
         {},
         {"Error saving file " + Out.File("missing/c.bmp") + ": No such file or directory"},
         {}},
        {"dir.emf",
         2,
         "",
         {},
         {},
         {"Error saving file " + Out.File("dir.emf") + ": Is a directory"},
         {}},
        {"", 1, "", {}, {}, {}, {}}, // cancelled
        // An appended name that exists: only Yes replaces the file.
        {"old", 1, "old.emf", TAnswer::No, {{"old.emf", TKind::None}}, {}, {question("old.emf")}},
        {"old",
         1,
         "old.emf",
         TAnswer::Cancel,
         {{"old.emf", TKind::None}},
         {},
         {question("old.emf")}},
        {"old", 2, "old.bmp", TAnswer::Yes, {{"old.bmp", TKind::Bmp}}, {}, {question("old.bmp")}},
        // Another extension's file stays; the name as chosen was asked about by the dialog.
        {"old", 2, "old.emf", {}, {{"old.bmp", TKind::Bmp}, {"old.emf", TKind::None}}, {}, {}},
        {"old.bmp", 2, "old.bmp", {}, {{"old.bmp", TKind::Bmp}}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen + " " + std::to_string(c.filterIndex));
        Dialogs.Messages.clear();
        Dialogs.Questions.clear();
        Dialogs.SaveRequests.clear();
        if (!c.existing.empty()) Out.Write(c.existing, "old");
        if (c.answer) Dialogs.SetNextAnswer(*c.answer);
        SaveChart(c.chosen.empty() ? "" : Out.File(c.chosen), c.filterIndex);
        ASSERT_EQ(Dialogs.SaveRequests.size(), 1u);
        EXPECT_EQ(Dialogs.SaveRequests[0],
                  (TFileDialogRequest{Out.Path(), "Synthetic population-Overview",
                                      "Enhanced metafile (*.emf)|*.emf|Bitmap (*.bmp)|*.bmp", 1}));
        EXPECT_EQ(Dialogs.Messages, c.messages);
        EXPECT_EQ(Dialogs.Questions, c.questions);
        EXPECT_EQ(Files(), c.files);
        for (const auto& [name, kind] : c.files) {
            if (kind == TKind::None) {
                EXPECT_EQ(ReadFileBytes(Out.File(name)), "old") << name;
            }
            std::filesystem::remove(Out.File(name));
        }
    }
}

// On a full disk the chart and the list say why they were not saved, as the project and the
// population export do, and an older file stays as it was.
TEST_P(OutputCommandsWindowTest, AFullDiskSaysWhyTheChartOrTheListWasNotSaved) {
    ImportDemoIntoOut();
    const struct {
        const char* Name;
        int FilterIndex;
        int Tab;
        bool List;
    } cases[] = {{"chart.emf", 1, 1, false}, {"chart.bmp", 2, 1, false}, {"list.txt", 1, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ClickTab(c.Tab);
        Dialogs.Messages.clear();
        Out.Write(c.Name, "old");
        Dialogs.SetNextFileName(Out.File(c.Name), c.FilterIndex);
        {
            const TFileSizeLimit limit(1024);
            Probe(*Form).UpdateActions();
            (c.List ? Probe(*Form).Actions().ListSaveAs : Probe(*Form).Actions().ChartSaveAs)
                ->trigger();
        }
        Settle();
        EXPECT_EQ(
            Dialogs.Messages,
            std::vector<std::string>{"Error saving file " + Out.File(c.Name) + ": File too large"});
        EXPECT_EQ(ReadFileBytes(Out.File(c.Name)), "old");
        EXPECT_EQ(Files().size(), 1u) << "a partial file was left behind";
        std::filesystem::remove(Out.File(c.Name));
    }
}

// The proposed name: the population's node text and the tab's caption, the characters that
// cannot stand in a file name and the dots replaced.
TEST_P(OutputCommandsWindowTest, ChartSaveProposesThePopulationAndTheView) {
    ImportDemoIntoOut();
    PopTree.Root()->Text = "F2/x.y";
    Trigger(Probe(*Form).Actions().ToolsCreateView);
    ASSERT_EQ(StoredText(Tabs().tabText(Tabs().currentIndex())), "View1");
    SaveChart("", 1);
    ASSERT_EQ(Dialogs.SaveRequests.size(), 1u);
    EXPECT_EQ(Dialogs.SaveRequests[0].FileName, "F2_x_y-View1");
    EXPECT_EQ(Dialogs.SaveRequests[0].InitialDir, Out.Path());
}

// The EMF file: the bytes of the framed chart, bounds of the chart's size, the frame of its
// printed size at DrawPPI, an end record, and a picture that libemf2svg reads with the names.
// The BMP file: the framed chart rendered whole over the page colour, pixel for pixel, though
// it is written in bands.
TEST_P(OutputCommandsWindowTest, TheSavedFilesHoldTheFramedChart) {
    ImportDemoIntoOut();
    const TView& view = ShownView();
    const std::string emf = Out.File("chart.emf"), bmp = Out.File("chart.bmp");
    SaveChart(emf, 1);
    SaveChart(bmp, 1);
    ASSERT_TRUE(Dialogs.Messages.empty());
    const auto framed = Framed();

    const std::string bytes = ReadFileBytes(emf);
    EXPECT_EQ(bytes, MakeEmf(*framed, DrawPPI));
    TEmfReader r(bytes);
    ASSERT_EQ(r.Error(), "");
    const TEmfRecordView& header = r.Records().front();
    ASSERT_EQ(header.Type, emr::Header);
    EXPECT_EQ(r.Field(header, 8), 0);
    EXPECT_EQ(r.Field(header, 12), 0);
    EXPECT_EQ(r.Field(header, 16), view.ChartWidth - 1);
    EXPECT_EQ(r.Field(header, 20), view.ChartHeight - 1);
    EXPECT_EQ(r.Field(header, 32), std::lround(view.ChartWidth * 2540.0 / DrawPPI));
    EXPECT_EQ(r.Field(header, 36), std::lround(view.ChartHeight * 2540.0 / DrawPPI));
    EXPECT_EQ(r.Records().back().Type, emr::Eof);
    EXPECT_FALSE(r.OfType(emr::ExtTextOutW).empty());
    const std::string svg = EmfToSvg(bytes, view.ChartWidth - 1, view.ChartHeight - 1);
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    const std::string name = Indiv[size_t(Pop().VPInd[0])].Name;
    // The box's text, which the chart writes after a blank.
    EXPECT_NE(svg.find("<![CDATA[ " + name + "]]>"), std::string::npos) << name;

    EXPECT_GT(int64_t(framed->Width) * framed->Height, TBmpPieces{}.MaxPixels)
        << "more than one band";
    const QImage whole =
        RenderMetafile(*framed, QSize(framed->Width, framed->Height), view.Options.PageCol);
    const QImage saved(QString::fromStdString(bmp));
    ASSERT_EQ(saved.size(), QSize(view.ChartWidth, view.ChartHeight));
    EXPECT_EQ(saved.dotsPerMeterX(), PixelsPerMetre(DrawPPI));
    ExpectIdenticalPicture(saved, whole);
}

// The clipboard: the same EMF bytes as the saved file under both types, and the chart at its
// size at 100 percent zoom as image data; on the list tab nothing, the clipboard kept.
TEST_P(OutputCommandsWindowTest, CopyChartPutsTheEmfAndABitmapOnTheClipboard) {
    ImportDemoIntoOut();
    QGuiApplication::clipboard()->setText("before");
    Trigger(Probe(*Form).Actions().ChartCopy);
    EXPECT_TRUE(Dialogs.Messages.empty());
    const std::string path = Out.File("chart.emf");
    SaveChart(path, 1);
    const QByteArray saved = QByteArray::fromStdString(ReadFileBytes(path));
    ASSERT_FALSE(saved.isEmpty());

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->data("image/emf"), saved);
    EXPECT_EQ(data->data("image/x-emf"), saved);
    EXPECT_FALSE(data->hasText());
    ASSERT_TRUE(data->hasImage());
    const QImage image = qvariant_cast<QImage>(data->imageData());
    const TView& view = ShownView();
    const QSize expected(int(std::lround(view.ChartWidth * 96.0 / DrawPPI)),
                         int(std::lround(view.ChartHeight * 96.0 / DrawPPI)));
    EXPECT_EQ(image.size(), expected);
    ExpectIdenticalPicture(image, RenderMetafile(*Framed(), expected, view.Options.PageCol));

    // The list tab: no chart; the clipboard and the folder stay as they were.
    ClickTab(0);
    const auto before = ClipboardFormats();
    ASSERT_FALSE(before.empty());
    Dialogs.Messages.clear();
    Trigger(Probe(*Form).Actions().ChartCopy);
    Trigger(Probe(*Form).Actions().ChartSaveAs); // a file dialog would fail the test
    EXPECT_EQ(Dialogs.Messages,
              (std::vector<std::string>{"No chart to copy", "No chart to export"}));
    EXPECT_EQ(ClipboardFormats(), before);
    EXPECT_EQ(Files(), (std::map<std::string, TKind>{{"chart.emf", TKind::Emf}}));
}

// A population over the draw limit (the program's /DL= switch) saves the notice it shows.
TEST_P(OutputCommandsWindowTest, APopulationOverTheDrawLimitSavesItsNotice) {
    DrawLimit = 50;
    ImportDemoIntoOut();
    ASSERT_GT(Pop().VPICount(), DrawLimit);
    const std::string emf = Out.File("notice.emf"), bmp = Out.File("notice.bmp");
    SaveChart(emf, 1);
    SaveChart(bmp, 1);
    EXPECT_TRUE(Dialogs.Messages.empty());
    const TView& view = ShownView();
    const std::string bytes = ReadFileBytes(emf);
    EXPECT_EQ(bytes, MakeEmf(*Framed(), DrawPPI));
    const std::string svg = EmfToSvg(bytes, view.ChartWidth - 1, view.ChartHeight - 1);
    EXPECT_NE(svg.find("No images are drawn for populations"), std::string::npos);
    const auto notice = view.MakeDrawLimitNotice();
    ExpectIdenticalPicture(
        QImage(QString::fromStdString(bmp)),
        RenderMetafile(*notice, QSize(view.ChartWidth, view.ChartHeight), view.Options.PageCol));
}

// The list of a small data file of every crossing type and trait type with missing values:
// on the clipboard its lines joined by line feeds, in the file its header line, the parents
// and traits as the list shows them, CR LF; the proposed name from the list tab's caption.
TEST_P(OutputCommandsWindowTest, TheListGoesOnTheClipboardAndIntoAFile) {
    const std::string source = ReadFileBytes(
        SourcePath("tests/tools/golden/export/base-traits-one-locus-group/input.txt"));
    Import("base.txt", ReplaceFirst(source, "POPULATION = Trial", "POPULATION = Base"));
    ProjectDir = Out.Path();

    // A view tab: no list for either command.
    QGuiApplication::clipboard()->setText("kept");
    Trigger(Probe(*Form).Actions().ListCopy);
    Trigger(Probe(*Form).Actions().ListSaveAs);
    EXPECT_EQ(Dialogs.Messages,
              (std::vector<std::string>{"No list to export", "No list to export"}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    EXPECT_TRUE(Dialogs.SaveRequests.empty());

    ClickTab(0);
    Dialogs.Messages.clear();
    const TStringList lines = Pop().ExportList(true);
    ASSERT_GT(lines.size(), 1u);
    std::string joined;
    for (const std::string& line : lines)
        joined += (joined.empty() ? "" : "\n") + line;
    Trigger(Probe(*Form).Actions().ListCopy);
    EXPECT_EQ(StoredText(QGuiApplication::clipboard()->text()), joined);

    const std::string golden = ReadFileBytes(SourcePath("tests/app/export/golden/list-trial.txt"));
    ASSERT_FALSE(golden.empty());
    Dialogs.SetNextFileName(Out.File("Base-&Individuals"));
    Trigger(Probe(*Form).Actions().ListSaveAs);
    ASSERT_EQ(Dialogs.SaveRequests.size(), 1u);
    EXPECT_EQ(Dialogs.SaveRequests[0],
              (TFileDialogRequest{Out.Path(), "Base-&Individuals", ListFileFilter, 1}));
    EXPECT_EQ(ReadFileBytes(Out.File("Base-&Individuals.txt")), golden);
    EXPECT_TRUE(Dialogs.Messages.empty());

    // A name with an extension stays; an appended name that exists is asked about.
    Dialogs.SetNextFileName(Out.File("list.csv"));
    Trigger(Probe(*Form).Actions().ListSaveAs);
    EXPECT_EQ(ReadFileBytes(Out.File("list.csv")), golden);
    Dialogs.SetNextFileName(Out.File("Base-&Individuals"));
    Dialogs.SetNextAnswer(TAnswer::No);
    Out.Write("Base-&Individuals.txt", "old");
    Trigger(Probe(*Form).Actions().ListSaveAs);
    EXPECT_EQ(Dialogs.Questions, std::vector<std::string>{Out.File("Base-&Individuals.txt") +
                                                          " already exists.\nDo you want to "
                                                          "replace it?"});
    EXPECT_EQ(ReadFileBytes(Out.File("Base-&Individuals.txt")), "old");

    // A directory that does not exist.
    Dialogs.SetNextFileName(Out.File("missing/list.txt"));
    Trigger(Probe(*Form).Actions().ListSaveAs);
    EXPECT_EQ(Dialogs.Messages,
              std::vector<std::string>{"Error saving file " + Out.File("missing/list.txt") +
                                       ": No such file or directory"});
}

INSTANTIATE_TEST_SUITE_P(Printer, OutputCommandsWindowTest, ::testing::Values(300));

/// The editor at the window's place for the view-options dialog that makes a view show
/// the alleles of every marker, its generations from left to right.
class TMarkerOptionsEditor : public TViewOptionsEditor {
public:
    bool EditViewOptions(TViewOptions& options) override {
        options.IndivContents = icMarkers;
        options.LeftRight = true;
        options.MarkSel.clear();
        for (int k = 0; k < LocusCount; ++k)
            options.MarkSel.push_back(k);
        return true;
    }
};

/// A generated population of 1000 members imported through the File menu, with a view that
/// shows the alleles of its 20 markers at 600 pixels per inch: a chart of about 12,000 x
/// 311,000 pixels.
class LargeChartWindowTest : public OutputCommandsWindowTest {
protected:
    void SetUp() override {
        OutputCommandsWindowTest::SetUp();
        Import("large.txt", SyntheticDataFileText(ChartDataFile(0)));
        ProjectDir = Out.Path();
        Probe(*Form).SetViewOptionsEditor(&Editor);
        Trigger(Probe(*Form).Actions().ToolsCreateView);
        Trigger(Probe(*Form).Actions().ToolsViewOptions);
    }
    void TearDown() override {
        if (Form) Probe(*Form).SetViewOptionsEditor(nullptr);
        OutputCommandsWindowTest::TearDown();
    }

    TMarkerOptionsEditor Editor;
};

// About 11 GB at 24 bits: refused before the chart is drawn or rendered for it, with nothing
// written; the screen's images stay as they were (drawing the framed chart replaces them).
TEST_P(LargeChartWindowTest, ABitmapTooLargeForTheFormatIsRefused) {
    TView& view = ShownView();
    ASSERT_EQ(view.Options.IndivContents, icMarkers);
    EXPECT_GT(view.ChartWidth, 11000);
    EXPECT_GT(view.ChartHeight, 300000);
    ASSERT_NE(view.ChartMetafile, nullptr);
    const auto image = view.GS[0].IndImages[0];
    ASSERT_NE(image, nullptr);
    SaveChart(Out.File("large"), 2);
    EXPECT_EQ(Dialogs.Messages,
              std::vector<std::string>{"Error saving file " + Out.File("large.bmp") +
                                       ": The chart is too large for a bitmap file"});
    EXPECT_TRUE(std::filesystem::is_empty(Out.Path()));
    EXPECT_EQ(view.GS[0].IndImages[0], image) << "the chart was not drawn for the bitmap";
}

// The copy of the large chart: its metafile, and its bitmap reduced to 16384 pixels high.
TEST_P(LargeChartWindowTest, TheCopiedBitmapIsReduced) {
    const TView& view = ShownView();
    Trigger(Probe(*Form).Actions().ChartCopy);
    EXPECT_TRUE(Dialogs.Messages.empty());
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->data("image/emf").isEmpty());
    EXPECT_EQ(data->data("image/x-emf"), data->data("image/emf"));
    const QImage image = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(image.size(), ChartCopyImageSize(QSize(view.ChartWidth, view.ChartHeight), 96, 600));
    EXPECT_EQ(image.height(), CopyImageMaxSide);
}

INSTANTIATE_TEST_SUITE_P(Printer, LargeChartWindowTest, ::testing::Values(600));

} // namespace
