#pragma once

#include "platform/Color.h"

#include <QRectF>
#include <QSize>
#include <QSizeF>

class QPaintDevice;
class QPainter;
class TDialogs;
class TMetafile;
class TView;

/// Where a chart of `chart` pixels drawn at `drawPPI` goes on a printable area of
/// `printable` device pixels at `devicePPI`: at its real size when that fits, else scaled
/// down to fit with its aspect kept; at the top left either way.
QRectF PrintTarget(QSize chart, int drawPPI, int devicePPI, QSizeF printable);

/// Paints `chart` onto `target` over its page colour `pageColor`.
void PaintChartOnPage(QPainter& painter, const TMetafile& chart, TColor pageColor,
                      const QRectF& target);

/// Prints the framed chart of `view` (TView::DrawChartFramed, as copy and save draw it) on
/// one page of `printer` (its printable area, at its resolution), placed by PrintTarget.
/// False when the printer cannot be painted on.
bool PrintChart(TView& view, QPaintDevice& printer);

/// The print command on the current chart `chart` (null when there is none): the print
/// dialog; when it is accepted, "Nothing to print!" without a chart, else the chart is
/// printed by PrintChart, or "Error printing chart" is shown.
void PrintChartCommand(TDialogs& dialogs, TView* chart);
