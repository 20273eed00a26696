#pragma once

#include "platform/Color.h"

#include <cstdint>
#include <memory>
#include <string>

#include <QSize>

class QMimeData;
class TDialogs;
class TMainActions;
class TMetafile;
class TView;
class TViewWindow;

/// The MIME types under which a chart's EMF bytes go onto the clipboard: the registered
/// type and its older alias.
inline constexpr const char* EmfMimeType = "image/emf";
inline constexpr const char* EmfAliasMimeType = "image/x-emf";

/// The largest bitmap of a copied chart: pixels in all and pixels a side.
inline constexpr int64_t CopyImageMaxPixels = int64_t(16) << 20;
inline constexpr int CopyImageMaxSide = 16384;

/// The filter of the chart save dialog: "Enhanced metafile (*.emf)", "Bitmap (*.bmp)".
inline constexpr const char* ChartFileFilter =
    "Enhanced metafile (*.emf)|*.emf|Bitmap (*.bmp)|*.bmp";

/// The size of the bitmap beside a copied chart of `chart` pixels drawn at `drawPPI`: its
/// size at 100 percent zoom (chart size x screenPPI / drawPPI, rounded, at least 1), scaled
/// down with its aspect kept to CopyImageMaxPixels and CopyImageMaxSide when larger. Empty
/// for an empty chart or a resolution that is not positive.
QSize ChartCopyImageSize(QSize chart, int screenPPI, int drawPPI);

/// The clipboard data of a drawn chart: the bytes of MakeEmf(chart, drawPPI) under
/// EmfMimeType and EmfAliasMimeType, and the chart rendered over `pageColor` at
/// ChartCopyImageSize as image data (which the platform offers as image/png). Without the
/// bitmap when that cannot be made; null when the EMF cannot be made.
std::unique_ptr<QMimeData> ChartClipboardData(const TMetafile& chart, TColor pageColor, int drawPPI,
                                              int screenPPI);

/// Copy chart on the current chart `chart` (null when there is none): "No chart to copy"
/// without one; otherwise the framed chart (TView::DrawChartFramed) goes onto the
/// clipboard as ChartClipboardData at DrawPPI and the screen's resolution. When the chart
/// or its EMF cannot be made the clipboard stays as it was and nothing is shown.
void CopyChartCommand(TDialogs& dialogs, TView* chart);

/// Chart Save as on the current chart `chart`: "No chart to export" without one; otherwise
/// the save dialog (ProjectDir, `proposedName`, ChartFileFilter, index 1). A chosen name
/// without an extension gets ".emf" (filter 1) or ".bmp" (filter 2), asking before it
/// replaces a file of that name. Then by the extension in lower case: ".emf" writes the
/// framed chart as EMF at DrawPPI, ".bmp" as a 24-bit bitmap of the chart's own size over
/// its page colour (SaveMetafileAsBmp); any other: "Only *.emf or *.bmp filetypes
/// supported" and nothing written. A failure, a bitmap too large for the format included,
/// shows "Error saving file " + the name + ": " + why (SaveErrorMessage) and leaves any old
/// file as it was.
void SaveChartCommand(TDialogs& dialogs, TView* chart, const std::string& proposedName);

/// The commands of the Chart category on the window's current chart.
class TChartCommands {
public:
    TChartCommands(TDialogs& dialogs, TViewWindow& window);

    /// Attaches both commands, always enabled: without a chart they say so.
    void Attach(TMainActions& actions);

    /// "&Copy chart" (CopyChartCommand).
    void ChartCopyExecute();
    /// "Chart Save as ..." (SaveChartCommand), proposing the population's name and the
    /// selected tab's caption (ProposedOutputName).
    void ChartSaveAsExecute();

private:
    TDialogs& Dialogs;
    TViewWindow& Window;
};
