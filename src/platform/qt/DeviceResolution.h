#pragma once

/// Asks the window system: the primary screen's logical pixels per inch, rounded (96 on most
/// desktops). Needs a QGuiApplication; 96 when there is no screen.
int QueryScreenPPI();

/// The default printer's horizontal pixels per inch at its own resolution, or 0 when no
/// printer is installed.
int QueryPrinterPPI();

class QScreen;

/// A screen's logical pixels per inch, rounded; 96 for none.
int ScreenPPIOf(const QScreen* screen);
