/*
 * Copies the current chart to the clipboard and saves it to a file. Both commands draw the view's
 * framed chart afresh with DrawChartFramed and hand it to the EMF and bitmap writers. Copy puts
 * the EMF bytes under two MIME types and adds a rendered bitmap whose size is capped by
 * ChartCopyImageSize. Save asks for a file, then picks the writer by extension. TChartCommands
 * binds both to the main actions and reads the current chart and tab caption from the window each
 * time a command runs.
 */
#include "app/chart/ChartCommands.h"

#include "app/dialogs/Dialogs.h"
#include "app/export/OutputFiles.h"
#include "app/main/MainActions.h"
#include "app/view/ViewWindow.h"
#include "charts/ChartResolution.h"
#include "charts/Populations.h"
#include "charts/View.h"
#include "platform/EmfWriter.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/qt/MetafileBmp.h"
#include "platform/qt/MetafileImage.h"

#include <algorithm>
#include <cmath>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

// Example: a 2000 x 1000 chart at drawPPI 300 on a 96 PPI screen gives r = 0.32 and 640 x 320;
// every cap exceeds 1, so that size stands. A 30000 x 30000 chart at equal resolutions gives scale
// = sqrt(16777216 / 9e8), about 0.1365, so 4096 x 4096.
QSize ChartCopyImageSize(QSize chart, int screenPPI, int drawPPI) {
    // Checked first so that r below never divides by zero or turns negative.
    if (chart.isEmpty() || screenPPI <= 0 || drawPPI <= 0) return {};
    const double r = double(screenPPI) / drawPPI;
    const double width = std::max(1.0, std::round(chart.width() * r));
    const double height = std::max(1.0, std::round(chart.height() * r));
    // The square-root term shrinks both sides by the same factor, so the area fits
    // CopyImageMaxPixels and the aspect ratio stays.
    const double scale = std::min({1.0, CopyImageMaxSide / width, CopyImageMaxSide / height,
                                   std::sqrt(double(CopyImageMaxPixels) / (width * height))});
    if (scale >= 1) return QSize(int(width), int(height));
    // The max(1, ...) keeps a very thin chart from losing a whole side to truncation.
    return QSize(std::max(1, int(width * scale)), std::max(1, int(height * scale)));
}

std::unique_ptr<QMimeData> ChartClipboardData(const TMetafile& chart, TColor pageColor, int drawPPI,
                                              int screenPPI) {
    QByteArray emf;
    try {
        // Without the EMF there is nothing worth offering, so the caller gets null and leaves the
        // clipboard alone.
        emf = QByteArray::fromStdString(MakeEmf(chart, drawPPI));
    } catch (const std::exception&) {
        return nullptr;
    }
    auto data = std::make_unique<QMimeData>();
    data->setData(EmfMimeType, emf);
    data->setData(EmfAliasMimeType, emf);
    try {
        const QSize size = ChartCopyImageSize(QSize(chart.Width, chart.Height), screenPPI, drawPPI);
        // The bitmap is optional: if rendering it throws, the MIME data still carries both EMF
        // entries.
        data->setImageData(RenderMetafile(chart, size, pageColor));
    } catch (const std::exception&) {
        // Programs that take an EMF still get the chart.
    }
    return data;
}

void CopyChartCommand(TDialogs& dialogs, TView* chart) {
    if (!chart) {
        dialogs.ShowMessage("No chart to copy");
        return;
    }
    std::unique_ptr<QMimeData> data;
    try {
        TStringList drawn;
        const auto framed = chart->DrawChartFramed(drawn);
        // The chart is drawn again with its frame for this copy. The rectangles list is filled but
        // not used. Any exception ends the command silently.
        data = ChartClipboardData(*framed, chart->Options.PageCol, DrawPPI, GetScreenPPI());
    } catch (const std::exception&) {
        return;
    }
    // QClipboard::setMimeData takes ownership, hence the release.
    if (data) QGuiApplication::clipboard()->setMimeData(data.release());
}

void SaveChartCommand(TDialogs& dialogs, TView* chart, const std::string& proposedName) {
    if (!chart) {
        dialogs.ShowMessage("No chart to export");
        return;
    }
    std::string path;
    // Filter index 2 (Bitmap) adds ".bmp"; any other index adds ".emf".
    const auto extension = [](int filterIndex) { return filterIndex == 2 ? ".bmp" : ".emf"; };
    if (!ChooseOutputFile(dialogs, OutputFileRequest(proposedName, ChartFileFilter), extension,
                          path))
        return;
    // Compared in lower case, so "CHART.EMF" is accepted as EMF.
    const std::string ext = LowerCase(ExtractFileExt(path));
    if (ext != ".emf" && ext != ".bmp") {
        dialogs.ShowMessage("Only *.emf or *.bmp filetypes supported");
        return;
    }
    try {
        // A bitmap too large for the format is refused before the chart is drawn for it.
        if (ext == ".bmp" && !BmpFits(QSize(chart->ChartWidth, chart->ChartHeight)))
            throw Exception("The chart is too large for a bitmap file");
        TStringList drawn;
        const auto framed = chart->DrawChartFramed(drawn);
        if (ext == ".emf")
            SaveEmfToFile(path, *framed, DrawPPI);
        else
            SaveMetafileAsBmp(*framed, chart->Options.PageCol, path, DrawPPI);
    } catch (const std::exception& e) {
        dialogs.ShowMessage(SaveErrorMessage(path, e));
    }
}

TChartCommands::TChartCommands(TDialogs& dialogs, TViewWindow& window)
    : Dialogs(dialogs), Window(window) {}

void TChartCommands::Attach(TMainActions& actions) {
    // The lambdas capture this, so the object must outlive the actions it is attached to.
    actions.Attach(actions.ChartCopy, [this] { ChartCopyExecute(); });
    actions.Attach(actions.ChartSaveAs, [this] { ChartSaveAsExecute(); });
}

void TChartCommands::ChartCopyExecute() {
    CopyChartCommand(Dialogs, Window.CurrentChart());
}

void TChartCommands::ChartSaveAsExecute() {
    // The proposed name is built when the command runs, so it follows the tab selected at that
    // moment.
    SaveChartCommand(Dialogs, Window.CurrentChart(),
                     ProposedOutputName(CurrentViewPop, Window.SelectedTabCaption()));
}
