/*
 * Builds the box image of one individual. CreateIndImage draws into a new metafile sized to the
 * box plus the frame pen: the filled box, the name, and then the contents that
 * Options.IndivContents selects, handing off to the marker-row, IBD-allele or IBD-bar drawers.
 * When box colours are not fixed, it also records each VPI's frame colour in FrameColors, which
 * PrepareFrameColors grows to the population size. ClearIndImages resets every strip's cached
 * images to null.
 */
#include "charts/BoxColors.h"
#include "charts/ChartArithmetic.h"
#include "charts/ChartResolution.h"
#include "charts/View.h"
#include "charts/ViewPop.h"
#include "data/DataStore.h"
#include "platform/Canvas.h"

const TLinkGrp* TView::ShownGroup() const {
    // Null when Options.LG is outside the linkage groups, which turns off the IBD contents below.
    return Options.LG >= 0 && Options.LG < LinkGrpCount() ? LinkGrp[size_t(Options.LG)].get()
                                                          : nullptr;
}

TColor TView::PlainFrameColor() const {
    return Options.IndFrames ? IndFrameColor : Options.IBackCol;
}

void TView::PrepareFrameColors() {
    // Growing keeps the existing entries and fills only the new ones with the plain frame colour.
    FrameColors.resize(size_t(ViewPop->VPICount()), PlainFrameColor());
}

std::shared_ptr<TMetafile> TView::CreateIndImage(int vpi, bool framed) {
    auto image = std::make_shared<TMetafile>(ClampToInt(int64_t(IndWidth) + LineWidth + 1),
                                             ClampToInt(int64_t(IndHeight) + LineWidth + 1));
    // A VPI outside the population yields a blank image that still has the full size.
    if (vpi < 0 || vpi >= ViewPop->VPICount()) return image;
    const int g = ViewPop->VPInd[size_t(vpi)];
    TCanvas canvas(*image);
    canvas.Font.PixelsPerInch = DrawPPI;

    // The box. The screen image keeps its frame invisible: DrawSelFrame frames the screen
    // boxes over the chart.
    const TColor fill = BoxFillColor(Options, g);
    const TColor frame = Options.IndFrames ? IndFrameColor : fill;
    if (!Options.IFixedColor) {
        // The vector must cover vpi before it is written; each call records only this individual's
        // frame colour.
        PrepareFrameColors();
        FrameColors[size_t(vpi)] = frame;
    }
    // Without a frame the outline is drawn in the fill colour with a 1-pixel pen, so it blends
    // into the box.
    canvas.Pen = framed ? TPen{frame, LineWidth} : TPen{fill, 1};
    canvas.Brush = {bsSolid, fill};
    canvas.Rectangle(0, 0, ClampToInt(int64_t(IndWidth) + 1), ClampToInt(int64_t(IndHeight) + 1));
    // Restores the frame width for the content drawers that use this pen.
    canvas.Pen.Width = LineWidth;

    // The name, black or white by the fill's luminance.
    ApplyFntAtt(Options.INameFont, canvas.Font);
    canvas.Font.Color = ContrastColor(fill);
    const std::string& name = Indiv[size_t(g)].Name;
    const TSize extent = canvas.TextExtent(name);
    // With frames shown, the name drops a quarter of its height so it clears the frame line.
    const int y = Options.IndFrames ? extent.cy / 4 : 0;
    if (Options.NameCentered)
        canvas.TextOut(ClampToInt((int64_t(IndWidth) - extent.cx) / 2), y, name);
    else
        canvas.TextOut(0, y, " " + name);

    // IBD contents need a shown linkage group; marker rows need at least one selected marker.
    switch (Options.IndivContents) {
    case icMarkers:
        if (Options.MarkSelCount() > 0) DrawMarkerRows(canvas, g);
        break;
    case icIBDall:
        if (ShownGroup()) DrawIBDAlleles(canvas, g);
        break;
    case icIBDprob:
        if (ShownGroup()) DrawIBDBars(canvas, g, fill);
        break;
    default:
        break;
    }
    return image;
}

void TView::ClearIndImages() {
    for (TGenStrip& strip : GS)
        for (auto& image : strip.IndImages)
            image.reset();
}
