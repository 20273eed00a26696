#pragma once

// The resolution every chart is laid out and drawn at, and the draw limit. Set once at
// start-up by the application (the screen and printer values come from the window side).

/// The largest population that is laid out and drawn; a larger one shows a notice. 1000
/// unless the command line sets it ("/DL="); any integer is taken, 0 and negative too.
extern int DrawLimit;
/// Screen pixels per inch; only the fallback of DrawPPI. 0 until set.
extern int ScreenPPI;
/// The drawing resolution of every chart in pixels per inch. 0 until set.
extern int DrawPPI;
/// The standard pen width in pixels at DrawPPI. 0 until set.
extern int LineWidth;

/// Applies the resolution rule: ScreenPPI := screenPPI; DrawPPI := printerPPI, or the
/// screen's when that is 0 (no printer); LineWidth := (DrawPPI + 63) / 127 (1 at 96, 5 at
/// 600 pixels per inch).
void SetChartResolution(int screenPPI, int printerPPI);
