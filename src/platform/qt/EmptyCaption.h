#pragma once

class QWidget;

/// Gives the top-level `window` an empty caption: its title is empty, and on X11, where Qt
/// would put the program's name into an empty title bar, the native window's names (WM_NAME,
/// _NET_WM_NAME) are emptied too. To be called each time the window is shown (from its
/// showEvent, once it has its native window and before the window manager maps it).
void ShowEmptyCaption(QWidget& window);
