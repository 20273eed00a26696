#pragma once

// The main of the developer tools that render a window offscreen into a PNG file for the
// documentation. The window starts in private folders (HOME and the XDG folders in a
// temporary directory, removed at the end), so it neither reads the developer's settings
// nor registers itself in the developer's desktop.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <QApplication>

/// Renders with `render`(program, absolute output path, private root directory) inside a
/// QApplication on the offscreen platform; its result is the exit status. argv[1] is the
/// output file.
inline int RunScreenshot(
    int argc, char** argv,
    const std::function<int(const char*, const std::string&, const std::string&)>& render) {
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
        QApplication app(argc, argv);
        status = render(argv[0], output, root);
    }
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    return status;
}

/// Saves the image as a PNG file; false, with a message on standard error, when that fails.
inline bool SaveScreenshot(const QImage& image, const std::string& file, const char* tool) {
    if (image.save(QString::fromStdString(file), "PNG")) return true;
    std::fprintf(stderr, "%s: cannot write %s\n", tool, file.c_str());
    return false;
}
