#pragma once

#include <functional>

/// The frame of the developer tools that render a window offscreen into a PNG file: runs
/// `render` with a QApplication on the offscreen platform (unless QT_QPA_PLATFORM names
/// another), in run mode 2, with HOME and the XDG folders in a temporary directory that is
/// removed at the end, so that the window neither reads the developer's settings nor
/// registers itself in the developer's desktop. Returns render's exit status (1 when the
/// temporary directory cannot be made).
int RunScreenshot(int argc, char** argv, const std::function<int()>& render);
