#include "platform/qt/DeviceResolution.h"

#include <cmath>

#include <QGuiApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

int QueryScreenPPI() {
    return ScreenPPIOf(QGuiApplication::primaryScreen());
}

int ScreenPPIOf(const QScreen* screen) {
    return screen ? int(std::lround(screen->logicalDotsPerInchX())) : 96;
}

int QueryPrinterPPI() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return 0;
    // High resolution is the device's own resolution, which the charts are drawn at.
    QPrinter printer(info, QPrinter::HighResolution);
    return printer.resolution();
}
