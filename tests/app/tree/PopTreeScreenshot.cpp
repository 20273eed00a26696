// Developer tool: renders the population tree of the demo project (examples/demo.abx: two
// levels of sub-populations, a combination, flags) beside the Info dialog of its combination,
// on the offscreen platform, into a PNG file (docs/population-tree.png for the README):
//     make screenshot
// or  build/tests/app/arbolux_poptree_screenshot docs/population-tree.png
// It opens copies of the demo files in its private folder, as reading writes the marker cache
// beside the data file.

#include "ScreenshotMain.h"
#include "app/dialogs/QtDialogs.h"
#include "app/tree/InfoForm.h"
#include "app/tree/PopCommands.h"
#include "app/tree/PopTreeModel.h"
#include "app/tree/PopTreePanel.h"
#include "app/tree/PopTreeProjectSteps.h"
#include "app/tree/PopWindow.h"
#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "charts/ProjectOpen.h"
#include "charts/ViewPop.h"
#include "data/DataStore.h"
#include "platform/Host.h"
#include "platform/TextMeasure.h"
#include "platform/qt/QtTextMeasure.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>

namespace {

int Render(const char*, const std::string& file, const std::string& root) {
    TQtTextMeasure measure;
    const TTextMeasureInstallation measureInstalled(measure);
    InstallPopulationHooks();
    RunMode = RunModeInteractive;
    std::error_code ec;
    for (const char* name : {"demo.txt", "demo.abx"})
        std::filesystem::copy_file(std::string(ARBOLUX_SOURCE_DIR "/examples/") + name,
                                   root + "/" + name, ec);
    TQtDialogs dialogs;
    TPopTreeModel model(PopTree);
    TPopTreePanel panel(model, dialogs);
    TInfoForm info(dialogs);
    TPopWindow window;
    TPopCommands commands(dialogs, panel, info, window);
    try {
        TPopTreeProjectSteps steps(model, panel);
        if (ec || !OpenProject(root + "/demo.abx", true, steps).Opened)
            throw std::runtime_error("");
        commands.TreeRebuilt();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "arbolux_poptree_screenshot: cannot open the demo project %s\n",
                     e.what());
        return 1;
    }
    QWidget& tree = *panel.Widget();
    tree.resize(260, 408);
    tree.show();
    TPopNode* combined = nullptr;
    for (TPopNode* node : PopTree.PreOrder())
        if (node->Text == "Combined") combined = node;
    if (combined) panel.SelectNode(combined);

    // The Info dialog as its command shows it, grabbed while it runs.
    QImage dialog;
    QTimer::singleShot(0, &info, [&] {
        QApplication::processEvents();
        dialog = info.grab().toImage();
        info.done(1);
    });
    commands.PopInfoExecute();
    QApplication::processEvents();
    const QImage treeImage = tree.grab().toImage();

    constexpr int gap = 8;
    QImage whole(treeImage.width() + gap + dialog.width(),
                 std::max(treeImage.height(), dialog.height()), QImage::Format_RGB32);
    whole.fill(Qt::white);
    QPainter painter(&whole);
    painter.drawImage(0, 0, treeImage);
    painter.drawImage(treeImage.width() + gap, 0, dialog);
    painter.end();
    model.Clear();
    ClearData();
    return SaveScreenshot(whole, file, "arbolux_poptree_screenshot") ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunScreenshot(argc, argv, Render);
}
