/*
 * Prints a view's framed chart on one printer page. PrintChartCommand runs the print dialog and,
 * once it is accepted, calls PrintChart. PrintChart draws the chart, opens a painter on the
 * printer, has PrintTarget size the chart to the printable area and lets PaintChartOnPage fill the
 * page colour and play the metafile.
 */
#include "app/chart/ChartPrint.h"

#include "app/dialogs/Dialogs.h"
#include "charts/ChartResolution.h"
#include "charts/View.h"
#include "platform/StringList.h"
#include "platform/qt/MetafilePlayer.h"
#include "platform/qt/QtFont.h"

#include <algorithm>

#include <QPainter>
#include <QPrinter>

// For example, a 800 x 600 chart with drawPPI 96 and devicePPI 600 scales by 6.25 to 5000 x 3750.
// On a 4800 x 6800 printable area that is too wide, so the scale becomes min(4800 / 800, 6800 /
// 600) = 6, giving 4800 x 3600. An empty chart or a non-positive PPI gives an empty rectangle.
QRectF PrintTarget(QSize chart, int drawPPI, int devicePPI, QSizeF printable) {
    if (chart.isEmpty() || drawPPI <= 0 || devicePPI <= 0) return {};
    double scale = double(devicePPI) / drawPPI;
    if (chart.width() * scale > printable.width() || chart.height() * scale > printable.height())
        scale = std::min(printable.width() / chart.width(), printable.height() / chart.height());
    return QRectF(0, 0, chart.width() * scale, chart.height() * scale);
}

void PaintChartOnPage(QPainter& painter, const TMetafile& chart, TColor pageColor,
                      const QRectF& target) {
    // The fill comes first, so the page colour shows wherever the metafile leaves the target
    // unpainted.
    painter.fillRect(target, ToQColor(pageColor));
    PlayMetafile(painter, chart, target);
}

bool PrintChart(TView& view, QPaintDevice& printer) {
    TStringList drawn;
    const auto chart = view.DrawChartFramed(drawn);
    QPainter painter;
    // When the printer cannot be opened for painting, nothing is drawn and the call reports
    // failure.
    if (!painter.begin(&printer)) return false;
    const QRectF target =
        PrintTarget(QSize(chart->Width, chart->Height), DrawPPI, printer.logicalDpiX(),
                    QSizeF(printer.width(), printer.height()));
    PaintChartOnPage(painter, *chart, view.Options.PageCol, target);
    return painter.end();
}

void PrintChartCommand(TDialogs& dialogs, TView* chart) {
    QPrinter printer(QPrinter::HighResolution);
    if (!dialogs.PrintSetup(printer)) return;
    // The command is the print dialog's: only once it is accepted does it look for a chart.
    if (!chart)
        dialogs.ShowMessage("Nothing to print!");
    else if (!PrintChart(*chart, printer))
        dialogs.ShowMessage("Error printing chart");
}
