/*
 * Runs a render callback inside a QApplication on the offscreen platform, with HOME and the XDG
 * folders pointed into a fresh temporary directory, then deletes that directory and returns the
 * callback's status.
 */
#include "ScreenshotRun.h"

#include "platform/Host.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <QApplication>

int RunScreenshot(int argc, char** argv, const std::function<int()>& render) {
    // The last argument 0 keeps a QT_QPA_PLATFORM the caller already set.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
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
        status = render();
    }
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    return status;
}
