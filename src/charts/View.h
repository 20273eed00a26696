#pragma once

#include "charts/GenStrip.h"
#include "charts/MemberIndex.h"
#include "charts/ViewOptions.h"
#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/Metafile.h"
#include "platform/StringList.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TCanvas;
class TCrossing;
class TLinkGrp;
class TViewPop;

/// Number of cached crossing symbols: one per crossing type 0 to 4 and one for any other.
constexpr int CrossSymbolCount = 6;

/// What lies at a chart point (TView::HitTest): the strip whose band holds the point (-1
/// off every band), and the member whose box or the crossing whose symbol is hit there.
struct THitResult {
    int Strip = -1;
    int VPI = -1;
    TCrossing* Crossing = nullptr;
    friend bool operator==(const THitResult&, const THitResult&) = default;
};

/// One pedigree chart of a population, with its options.
///
/// The layout puts every member into a generation strip (GS): population founders into
/// strip 0, every other member one strip below the later of its member parents; founder
/// groups are moved down next to the families they join, and every strip is ordered so
/// that sibs stand together and families follow the order of their parents. Above every
/// strip g >= 1 a crossing strip holds the symbols of the families of strip g. The geometry
/// then gives every box and symbol its coordinates in pixels at DrawPPI, and the zoom maps
/// that chart onto the screen.
///
/// Example:
///     TView& view = *population.Views[0];
///     view.Recalculate();                 // layout and geometry
///     view.MakeZoomList(width, height);   // zoom steps for the display area
///     TPoint p = view.ScreenToChart(x, y);
///     THitResult hit = view.HitTest(p.x, p.y);
class TView {
public:
    /// A view of `population` named `name`; `overview` marks the built-in overview view 0.
    /// Raises Exception "ViewPop=NULL in TView::TView" when the population is null. Every
    /// member starts unplaced (VPIStrip and VPIPos -1), the zoom at 100 percent. The options
    /// start from the built-in and saved defaults, the overview's then take the overview
    /// defaults.
    TView(TViewPop* population, std::string name, bool overview);
    TView(const TView&) = delete;
    TView& operator=(const TView&) = delete;

    int GCount() const { return int(GS.size()); }
    /// TViewPop::IsVPFounder of member `vpi`; answered from a table that BuildLayout and
    /// CalcPositions make, as the layout and the geometry ask for every member.
    bool IsFounder(int vpi) const;

    // Strips and placement (View.cpp).

    /// Appends `n` empty generation strips (with no crossing strip yet); returns GCount.
    int AddGenStrips(int n);
    /// Places member `vpi` into strip `g` at position `gp` (-1 appends) and renumbers the
    /// positions behind it. Raises, in this order, "TView::AddVPInd : VPI not valid",
    /// "TView::AddVPInd : VPI already placed", "TView::AddVPInd : G not valid" and
    /// "TViewPop::AddIndiv : GP not valid" (gp outside 0..ICount); nothing changes then.
    void AddVPInd(int vpi, int g, int gp);
    /// Takes the individual at position `gp` out of strip `g` (it becomes unplaced) and
    /// renumbers the positions behind it; gp -1 does nothing. Raises "TViewPop::RemoveIndIndex
    /// : G not valid" and then "TViewPop::RemoveIndIndex : GP not valid" (gp outside
    /// 0..ICount-1).
    void RemoveIndIndex(int g, int gp);
    /// Deletes every generation and crossing strip; every member becomes unplaced.
    void ClearStrips();

    // The layout (ViewLayout.cpp, ViewOrder.cpp).

    /// Builds the strips afresh: PlaceGenerations, CompactGenerations when the data set has
    /// at most CompactLimit individuals, OrderStrips, then the crossing strips. Raises
    /// "Error: individual <name> already placed" for an inconsistent pedigree; the view then
    /// has no strips. A population without members gets no strips either.
    void BuildLayout();
    /// Places the population founders into strip 0 and every other member one strip below
    /// the later of its member parents; sets MaxICount. The first layout of any of the
    /// population's views records the order of the crossings in its CrossList.
    void PlaceGenerations();
    /// Moves groups of founders, with their founder families, down so that their closest
    /// child with the rest of the pedigree stands one strip below them. Quadratic: run it
    /// only on small data sets.
    void CompactGenerations();
    /// Orders every strip from the bottom up: each family (run of sibs) pulls its parents,
    /// and recursively their ancestors, to the front of their strips in the order the
    /// families are met.
    void OrderStrips();
    /// The largest width, on `canvas`, of the names of the members placed in the strips; 0
    /// without strips.
    int CalcMaxNameWidth(const TCanvas& canvas) const;

    // The geometry (ChartGeometry.cpp), in pixels at DrawPPI.

    /// Builds the layout when the population has at most DrawLimit members, then
    /// CalcPositions, and sets LayoutValid. Raises what BuildLayout raises.
    void Recalculate();
    /// Recomputes every size and coordinate from the current options and the strips. A
    /// population above DrawLimit only gets the size of the draw-limit notice page.
    void CalcPositions();
    /// The box size and its inner layout, and CrossSize.
    void CalcIndSize();
    /// Coordinates along generation strip g (`start` the margin, `length` the chart's extent
    /// along the strips, `box` a box's extent along them) and of crossing strip g, which is
    /// rebuilt with one symbol per family. An empty strip shows "GS[g]->ICount==0 in
    /// CalcStrip" and keeps its old coordinates.
    void CalcStrip(int g, int start, int length, int box);
    /// Size of the three lines of the draw-limit notice in "Arial" 12 at DrawPPI.
    TSize CalcNoticeSize() const;
    /// The box of member `vpi`, right and bottom exclusive (one pixel wider and higher than
    /// IndWidth x IndHeight). Shows "VPI not valid in CalcIRect" for a VPI outside the
    /// population and "G or I not valid in CalcIRect" for an unplaced one, and gives the
    /// empty rectangle.
    TRect CalcIRect(int vpi) const;
    /// The box at position `i` of strip `g`; "G or I not valid in CalcIRect" and the empty
    /// rectangle outside the strips.
    TRect CalcIRect(int g, int i) const;
    /// True when member `vpi` stands in a strip, so that CalcIRect gives its box without a
    /// fault.
    bool HasPlace(int vpi) const;

    // Individual images (IndImage.cpp, IndImageAlleles.cpp, IBDBars.cpp).

    /// A new image of member `vpi`, IndWidth + LineWidth + 1 by IndHeight + LineWidth + 1
    /// pixels: the box in its fixed or trait colour, the name, and the marker alleles, the
    /// most probable founder alleles or the IBD bars that IndivContents asks for. `framed`
    /// draws the box's frame in LineWidth (copy and save); otherwise the box has no visible
    /// frame, as DrawSelFrame frames the screen boxes. With the boxes coloured by trait the
    /// frame colour is stored in FrameColors. Missing data draw the unknown symbol, or the
    /// bar's outline without bands; nothing is read out of range.
    std::shared_ptr<TMetafile> CreateIndImage(int vpi, bool framed);
    /// Drops the cached image of every individual of every strip.
    void ClearIndImages();

    // Crossing symbols and chart drawing (CrossSymbols.cpp, ChartDrawing.cpp,
    // Connectors.cpp, DrawLimitNotice.cpp).

    /// A new chart of ChartWidth x ChartHeight: per generation strip the crossing symbols
    /// with their lines to the parents, then the individual images (made where the strip's
    /// cache has none, framed as `framed` says) with their lines up to the parental
    /// crossing. `list` is emptied and gets one line per drawn individual: name, left, top,
    /// right and bottom of its image in chart pixels, tab-separated. A population above
    /// DrawLimit gets the draw-limit notice only. An individual whose parental crossing has
    /// no symbol shows "Parental Cross not found" and gets no line up.
    std::shared_ptr<TMetafile> DrawChart(bool framed, TStringList& list);
    /// The chart for copy and save: DrawChart with framed images, which are made afresh and
    /// dropped again, so that the screen's cached images and these never mix.
    std::shared_ptr<TMetafile> DrawChartFramed(TStringList& list);
    /// Draws the frame of member `vpi` on `canvas` in chart pixels, twice LineWidth wide:
    /// fuchsia when it is selected and current, blue when selected, red when current,
    /// otherwise its plain frame colour (grey with IndFrames, else the box's fill colour).
    void DrawSelFrame(int vpi, TCanvas& canvas) const;

    /// The cached symbol of the crossing's type (an X, a circle with an X, "DH", a zig-zag
    /// arrow, "VP", and "?" for any other type), made on first use at CrossSize.
    std::shared_ptr<TMetafile> GetCrossSymbol(const TCrossing& crossing);
    /// New symbols of `size` x `size` pixels in CrossCol on PageCol, with a pen of size / 10
    /// (at least 1): an X, a filled circle with the X, a zig-zag arrow from the bottom-left to
    /// the top-right corner, and the text of the crossing type (bold "Arial" as large as fits,
    /// down to 1 pixel).
    std::shared_ptr<TMetafile> MakeCrossSymbol(int size) const;
    std::shared_ptr<TMetafile> MakeSelfSymbol(int size) const;
    std::shared_ptr<TMetafile> MakeMutantSymbol(int size) const;
    std::shared_ptr<TMetafile> MakeTextSymbol(int size, int type) const;
    /// Drops the six cached symbols.
    void ClearCrossSymbols();

    /// Searches the crossing strips from `from` down to 1 for `crossing`: true with the
    /// strip and the first position there, else false with both -1.
    bool FindParentalCross(const TCrossing* crossing, int& strip, int& index, int from) const;
    /// A line from `p1` in an earlier strip to `p2` in a later one: straight when it runs
    /// within 30 degrees of the strip direction or is very long, otherwise a 60-degree arc,
    /// refitted to touch the chart edge (`bounds`) where it would bulge over it. Whatever
    /// arc cannot be computed in finite numbers is drawn straight.
    void DrawConnector(TCanvas& canvas, TPoint p1, TPoint p2, const TRect& bounds) const;

    /// The notice page of a population above DrawLimit, ChartWidth x ChartHeight: three
    /// lines of "Arial" 9 on white.
    std::shared_ptr<TMetafile> MakeDrawLimitNotice() const;

    // Zoom and hit test (Zoom.cpp, HitTest.cpp).

    /// ZoomFactor from Zoom, the screen's current resolution and DrawPPI, and the size of
    /// the zoomed bitmap of ChartMetafile (of the chart size while there is none).
    void CalcZoom();
    /// Rebuilds ZoomList for a display area of `width` x `height` screen pixels: the
    /// percentage at which the whole chart fits with 20 pixels to spare followed by the
    /// larger standard steps, only 100 and 200 when the chart fits at real size, and every
    /// standard step when the fit is below 1 percent. Every entry is at least "1".
    void MakeZoomList(int width, int height);
    /// Index of the entry that equals Zoom, searched from the last; -1 when none does.
    int FindZoomIndex() const;
    /// Searching from the last entry down to index 1, the first entry not above Zoom; 0
    /// when none is.
    int FindZoomIndexBelow() const;
    /// The chart point under the point (x, y) of the zoomed bitmap.
    TPoint ScreenToChart(int x, int y) const;
    /// What lies at the chart point (x, y): a box (strip and VPI), a crossing symbol (strip and
    /// crossing, only with ShowCrossings), the band of a strip between boxes or symbols
    /// (strip only), or nothing. A box hits from its leading edge to IndCoord + IndWidth
    /// along the strip and over IndHeight rows across it.
    THitResult HitTest(int x, int y) const;

    /// The view's name, the caption of its tab.
    std::string Name;
    /// 1 for the built-in overview view: never saved, its options are not edited.
    uint8_t IsOverview;
    /// 1 once Recalculate has run.
    uint8_t LayoutValid = 0;
    /// Zoom percentage and the offsets added to a bitmap point before it is converted.
    int Zoom = 100;
    int ScrollX = 0;
    int ScrollY = 0;
    /// Size of the zoomed page bitmap.
    int BitmapWidth = 0;
    int BitmapHeight = 0;
    /// The box size, and the width and height of the name line.
    int IndWidth = 0;
    int IndHeight = 0;
    int INameWidth = 0;
    int INameHeight = 0;
    /// Left edge of each homolog's allele column or IBD bar in the box (Ploidy entries).
    std::vector<int32_t> HomologX;
    /// Top of the area under the name line, relative to the box.
    int DataTop = 0;
    /// Width of one allele column or IBD bar.
    int HomologWidth = 0;
    /// Height of the area under the name line.
    int DataHeight = 0;
    /// Row offsets from DataTop of each locus and IBD position of the shown linkage group,
    /// and the cumulative band boundaries of the IBD bar being drawn (one row of NALLELES + 1
    /// per IBD position); they exist only while a chart with IBD bars is drawn.
    std::vector<int32_t> MarkerY;
    std::vector<int32_t> IBDPosY;
    std::vector<std::vector<int32_t>> IBDBands;
    /// Side of a crossing symbol.
    int CrossSize = 0;
    /// Frame colour of each member when the boxes are coloured by trait; empty otherwise.
    std::vector<TColor> FrameColors;
    /// Bitmap pixels per chart pixel; 1 until CalcZoom.
    double ZoomFactor = 1.0;
    /// The largest ICount of the strips after PlaceGenerations.
    int MaxICount = 0;
    /// Chart size and the empty border on every side.
    int ChartWidth = 0;
    int ChartHeight = 0;
    int Margin = 0;
    /// Cached crossing symbols by type (slot 5 for any other type); null until made.
    std::array<std::shared_ptr<TMetafile>, CrossSymbolCount> CrossSymbols;
    /// The drawn chart; null until drawn.
    std::shared_ptr<TMetafile> ChartMetafile;
    /// The generation strips, strip 0 first.
    std::vector<TGenStrip> GS;
    /// The crossing strip above each generation strip, GCount entries; entry 0 is null.
    std::vector<std::unique_ptr<TCrossStrip>> CrossStrips;
    /// Strip and position within the strip of each member (by VPI); -1 while not placed.
    std::vector<int32_t> VPIStrip;
    std::vector<int32_t> VPIPos;
    /// The population shown (not owned; it owns the view).
    TViewPop* ViewPop;
    TViewOptions Options;
    /// The zoom steps as whole percentages in decimal text, ascending.
    TStringList ZoomList;

    /// The VPI of every individual of the data set, for the layout steps; made afresh when
    /// members have been added since it was made.
    const TMemberIndex& Members();

private:
    /// 1 per population founder, by VPI; empty until tabulated.
    std::vector<uint8_t> FounderTable;
    /// The index behind the founder table, and the member count it was made for.
    TMemberIndex MemberVPIs;
    int MemberVPIsCount = -1;

    /// Makes the member index and the founder table of IsFounder for the current members.
    void TabulateFounders();
    /// Renumbers VPIPos of the entries of strip g from position `from` on.
    void RenumberFrom(int g, int from);
    /// Makes the crossing strips: per strip g >= 1, the parental crossing of each run of
    /// sibs, once per run in strip order, when one of its parents is a member.
    void BuildCrossStrips();

    // Images.

    /// The group that the IBD modes show, or null when LG is not a valid group.
    const TLinkGrp* ShownGroup() const;
    /// The frame colour of a box without a trait colour: grey with IndFrames, else IBackCol.
    TColor PlainFrameColor() const;
    /// Gives FrameColors one entry per member; new entries take PlainFrameColor.
    void PrepareFrameColors();
    /// The marker rows of MarkSel, and the most probable founder allele of every shown
    /// locus of the group, for individual g.
    void DrawMarkerRows(TCanvas& canvas, int g) const;
    void DrawIBDAlleles(TCanvas& canvas, int g) const;
    /// An allele text in the column of homolog h at row top y: right-aligned in the first
    /// column of a diploid, so that the two alleles stand close to the middle.
    void DrawAlleleText(TCanvas& canvas, int h, int64_t y, const std::string& text) const;
    /// One IBD bar per homolog of individual g, with its marker ticks and outline in the
    /// contrast colour of the fill.
    void DrawIBDBars(TCanvas& canvas, int g, TColor fill);
    /// MarkerY, IBDPosY and IBDBands for the shown group (emptied without one); IBDRowsFit
    /// tells whether they have the group's sizes.
    void PrepareIBDRows();
    void FreeIBDRows();
    bool IBDRowsFit(const TLinkGrp& group) const;
    /// IBDBands for homolog h of individual g: every position's probabilities apportioned to
    /// HomologWidth - 1 pixels and made cumulative (all 0 where a position has none).
    void ComputeBands(const TLinkGrp& group, int g, int h);
    /// Scratch space of ComputeBands, reused for every bar.
    std::vector<float> BandShares;
    std::vector<int> BandPixels;

    // Chart drawing.

    /// The chart point at a coordinate along the strips and one across them.
    TPoint ChartPoint(int64_t along, int64_t across) const;
    /// Middle of the edge of box i of strip g facing the earlier strips, and facing the
    /// later ones; the same for symbol i of crossing strip g.
    TPoint BoxTop(int g, int i) const;
    TPoint BoxBottom(int g, int i) const;
    TPoint SymbolTop(int g, int i) const;
    TPoint SymbolBottom(int g, int i) const;
    /// The symbols of crossing strip g with their lines to the member parents.
    void DrawCrossStrip(TCanvas& canvas, int g, const TRect& bounds);
    /// The images of strip g with their lines up to the parental crossing (or the parents).
    void DrawStripImages(TCanvas& canvas, int g, bool framed, TStringList& list,
                         const TRect& bounds);
    /// Lines from `to` in strip g to the member parents of the crossing, in the parent
    /// colours (one line in ParSelfedCol when both parents are one individual).
    void DrawParentLines(TCanvas& canvas, const TCrossing& crossing, TPoint to, int g,
                         const TRect& bounds) const;
};

/// Data sets of at most this many individuals get their founder groups compacted.
constexpr int CompactLimit = 500;
