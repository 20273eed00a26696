// Developer tool: renders the main window with the demo data's overview chart, two members
// selected (one of them current) and the memo describing a third, on the offscreen
// platform, into a PNG file (docs/chart-window.png for the README):
//     make screenshot
// or  build/tests/app/arbolux_chart_screenshot docs/chart-window.png

#include "MainFormProbe.h"
#include "ScreenshotMain.h"
#include "app/chart/ChartDisplay.h"
#include "app/dialogs/QtDialogs.h"
#include "app/main/MainActions.h"
#include "app/main/MainForm.h"
#include "charts/ChartResolution.h"
#include "charts/Populations.h"
#include "charts/View.h"
#include "charts/ViewPop.h"
#include "data/DataStore.h"
#include "platform/Host.h"
#include "platform/TextMeasure.h"
#include "platform/qt/QtTextMeasure.h"

#include <cstdio>
#include <filesystem>

#include <QAction>
#include <QPixmap>
#include <QPoint>

namespace {

/// Qt's dialogs, but the open dialog chooses `File` at once.
class TChosenFileDialogs : public TQtDialogs {
public:
    std::string File;
    bool OpenFileName(const TFileDialogRequest&, TFileDialogResult& result) override {
        result.FileName = File;
        return true;
    }
};

/// The page point in the middle of member `vpi`'s box.
QPoint BoxPoint(const TView& view, int vpi) {
    const TRect box = view.CalcIRect(vpi);
    const double s = double(view.BitmapWidth) / view.ChartMetafile->Width;
    return QPoint(int((box.Left + box.Right) / 2 * s), int((box.Top + box.Bottom) / 2 * s));
}

int Render(const char* program, const std::string& file, const std::string& root) {
    TQtTextMeasure measure;
    const TTextMeasureInstallation measureInstalled(measure);
    InstallPopulationHooks();
    RunMode = RunModeInteractive;
    TChosenFileDialogs dialogs;
    TMainForm form({program}, dialogs);
    SetChartResolution(96, 600);
    form.resize(1000, 700);
    form.show();
    QApplication::processEvents();

    // A copy of the demo data, so that its marker cache is written beside the copy.
    dialogs.File = root + "/demo.txt";
    std::error_code ec;
    std::filesystem::copy_file(std::string(ARBOLUX_SOURCE_DIR) + "/examples/demo.txt", dialogs.File,
                               ec);
    Probe(form).UpdateActions();
    if (!ec) Probe(form).Actions().FileImport->trigger();
    if (!CurrentViewPop) {
        std::fprintf(stderr, "arbolux_chart_screenshot: cannot import %s\n", dialogs.File.c_str());
        return 1;
    }
    QApplication::processEvents();

    TViewPop& pop = *CurrentViewPop;
    const TView& view = *pop.Views[size_t(pop.CurrentView)];
    pop.Sel[size_t(21)] = 1;
    pop.Sel[size_t(34)] = 1;
    pop.CurrentVPI = 34;
    Probe(form).ChartDisplay().ViewImageMouseMove(BoxPoint(view, 47));
    form.update();
    for (int k = 0; k < 5; ++k)
        QApplication::processEvents();
    const bool saved = SaveScreenshot(form.grab().toImage(), file, "arbolux_chart_screenshot");
    ClearData();
    return saved ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunScreenshot(argc, argv, Render);
}
