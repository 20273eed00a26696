#include "charts/ChartResolution.h"

int DrawLimit = 1000;
int ScreenPPI = 0;
int DrawPPI = 0;
int LineWidth = 0;

namespace {
int CurrentScreenPPI = 96;
int PrinterPPI = 0;
} // namespace

void SetChartResolution(int screenPPI, int printerPPI) {
    CurrentScreenPPI = screenPPI;
    PrinterPPI = printerPPI;
    ScreenPPI = GetScreenPPI();
    DrawPPI = GetPrinterPPI() != 0 ? GetPrinterPPI() : ScreenPPI;
    LineWidth = (DrawPPI + 63) / 127;
}

void SetCurrentScreenPPI(int screenPPI) {
    CurrentScreenPPI = screenPPI;
}

int GetScreenPPI() {
    return CurrentScreenPPI;
}

int GetPrinterPPI() {
    return PrinterPPI;
}
