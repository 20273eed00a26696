/*
 * Holds the drawing resolution, pen width and draw limit that SetChartResolution sets.
 */
#include "charts/ChartResolution.h"

int DrawLimit = 1000;
int ScreenPPI = 0;
int DrawPPI = 0;
int LineWidth = 0;

void SetChartResolution(int screenPPI, int printerPPI) {
    ScreenPPI = screenPPI;
    DrawPPI = printerPPI != 0 ? printerPPI : ScreenPPI;
    // This rounds DrawPPI / 127 to the nearest integer: 96 gives 1.
    LineWidth = (DrawPPI + 63) / 127;
}
