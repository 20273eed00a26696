// Developer tool: renders the main window as it starts, on the offscreen platform, into a
// PNG file (docs/main-window.png for the README):
//     make screenshot
// or  build/tests/app/arbolux_screenshot docs/main-window.png
// The window starts in private folders (HOME and the XDG folders in a temporary directory,
// removed at the end), so it neither reads the developer's settings nor registers itself in
// the developer's desktop.

#include "app/dialogs/QtDialogs.h"
#include "app/main/MainForm.h"
#include "charts/Populations.h"
#include "platform/Host.h"
#include "platform/TextMeasure.h"
#include "platform/qt/QtTextMeasure.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <QApplication>
#include <QPixmap>

namespace {

// The main window as it starts, as a PNG file.
int Render(const char* program, const std::string& file) {
    TQtTextMeasure measure;
    const TTextMeasureInstallation measureInstalled(measure);
    InstallPopulationHooks();
    TQtDialogs dialogs;
    TMainForm form({program}, dialogs);
    form.show();
    QApplication::processEvents();
    const bool saved = form.grab().save(QString::fromStdString(file), "PNG");
    if (!saved) std::fprintf(stderr, "arbolux_screenshot: cannot write %s\n", file.c_str());
    return saved ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.png\n", argv[0]);
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string output = std::filesystem::absolute(argv[1]).string();
    std::string pattern =
        (std::filesystem::temp_directory_path() / "arbolux-screenshot-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string root = pattern;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const std::string dir = root + "/" + name;
        std::filesystem::create_directories(dir);
        setenv(name, dir.c_str(), 1);
    }
    int status = 1;
    {
        RunMode = RunModeInteractive;
        QApplication app(argc, argv);
        status = Render(argv[0], output);
    }
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    return status;
}
