#include "platform/qt/DeviceResolution.h"

#include <cmath>

#include <QGuiApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

int GetScreenPPI() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? int(std::lround(screen->logicalDotsPerInchX())) : 96;
}

int GetPrinterPPI() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return 0;
    // High resolution is the device's own resolution, which the charts are drawn at.
    QPrinter printer(info, QPrinter::HighResolution);
    return printer.resolution();
}
