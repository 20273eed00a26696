#pragma once

// The resolution every chart is laid out and drawn at, and the draw limit. The core never
// asks the machine: the application reads the screen's and the printer's resolution from
// the window system and hands them over here.

/// The largest population that is laid out and drawn; a larger one shows a notice. 1000
/// unless the command line sets it ("/DL="); any integer is taken, 0 and negative too.
extern int DrawLimit;
/// Screen pixels per inch at start-up; only the fallback of DrawPPI. 0 until set.
extern int ScreenPPI;
/// The drawing resolution of every chart in pixels per inch. 0 until set.
extern int DrawPPI;
/// The standard pen width in pixels at DrawPPI. 0 until set.
extern int LineWidth;

/// Records the screen's and the default printer's pixels per inch as the application read
/// them (printerPPI 0: no printer) and applies the resolution rule: ScreenPPI := screenPPI;
/// DrawPPI := printerPPI, or the screen's when that is 0; LineWidth := (DrawPPI + 63) / 127
/// (1 at 96, 2 at 300, 5 at 600, 9 at 1200 pixels per inch).
void SetChartResolution(int screenPPI, int printerPPI);

/// Records the screen's current pixels per inch when the window system reports a change
/// (the window moved to another screen). Only the zoom follows it; the charts keep DrawPPI.
void SetCurrentScreenPPI(int screenPPI);

/// The screen's current pixels per inch as last recorded; 96 until the application sets it.
/// The zoom reads it every time.
int GetScreenPPI();
/// The default printer's pixels per inch as recorded; 0 without a printer and until set.
int GetPrinterPPI();
