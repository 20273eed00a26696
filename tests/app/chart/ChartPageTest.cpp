/*
 * Tests the chart page that TChartArea shows in its scroll box, on the demo data, by comparing
 * what reaches the window with the same part of a rendering of the whole page. ChartPageTest moves
 * the scroll box into a window next to a line edit, so the focus has somewhere to go. Settle runs
 * the event loop until the page stops rendering ahead, so each pixel check follows a Settle. The
 * cases cover zoom and scroll positions, where the page stands, which frames a click repaints,
 * rendering ahead while idle, limits on page size and piece allocation with their queued message,
 * letting go of the view, focus and mouse signals. IBDBarPageTest checks that the quick replay of
 * IBD bars, which leaves out covered drawings, gives the same pixels as the plain replay.
 */
#include "app/chart/ChartPage.h"

#include "DemoPageFixture.h"
#include "FakeDialogs.h"
#include "NamedChild.h"
#include "app/chart/ChartArea.h"
#include "app/chart/PagePlacement.h"
#include "charts/ChartClick.h"
#include "common/RecordingHost.h"
#include "platform/qt/MetafilePlayer.h"
#include "platform/qt/QtFont.h"
#include "platform/qt/SmallImagePlan.h"

#include <QApplication>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

// The chart page in its scroll box: what it paints, where it stands, what a click repaints
// and what happens to a page that cannot be shown.

namespace {

/// Records the regions of the paint events of a widget.
class TPaintRecorder : public QObject {
public:
    // Installed as an event filter, so every event of the widget, its paint events included,
    // passes through eventFilter before the widget handles it.
    explicit TPaintRecorder(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        // Each paint event's region is added to Painted, so after a click Painted holds the union
        // of all repaints. The tests set it back to an empty region before each case.
        if (event->type() == QEvent::Paint) Painted |= static_cast<QPaintEvent*>(event)->region();
        // Returning false lets the event go on to the widget, which paints as usual; the recorder
        // only watches.
        return false;
    }
    QRegion Painted;
};

class ChartPageTest : public DemoPageTest {
protected:
    void SetUp() override {
        DemoPageTest::SetUp();
        // The area's widget is the scroll box itself; the test requires it to be a QScrollArea
        // named ViewScrollbox.
        Box = qobject_cast<QScrollArea*>(Area.Widget());
        ASSERT_NE(Box, nullptr);
        ASSERT_EQ(Box->objectName(), "ViewScrollbox");
        Page = &NamedChild<TChartPage>(*Area.Widget(), "ViewImage");
        // A window with the scroll box and another widget that can take the focus.
        Box->setParent(&Window);
        // The box is 640 by 400 and the window is 440 high, which leaves room for the line edit at
        // y 410 below the box.
        Box->resize(640, 400);
        Other = new QLineEdit(&Window);
        Other->move(0, 410);
        Window.resize(640, 440);
        Window.show();
        // The first paints and any rendering ahead finish before the test body starts.
        Settle();
    }
    void TearDown() override {
        // ClearPage makes the page drop its view and pieces before the fixture's own teardown
        // runs.
        Area.ClearPage();
        DemoPageTest::TearDown();
    }

    /// Lets the events run out, the rendering ahead of the page included.
    void Settle() const {
        // Three rounds run first, so posted events such as a queued message or a relayout are
        // handled even when nothing is being rendered ahead.
        for (int k = 0; k < 3; ++k)
            QApplication::processEvents();
        // Keeps pumping while the page still has prefetch work, for at most 10000 rounds; the
        // assertion below fails if the work never ends.
        for (int k = 0; k < 10000 && Page->PrefetchPending(); ++k)
            QApplication::processEvents();
        ASSERT_FALSE(Page->PrefetchPending());
    }

    /// Shows the view at the zoom list's entry `entry` for the usable size.
    void ShowAtEntry(int entry) {
        // The zoom list depends on the usable size, so it is rebuilt here. Its entries are text,
        // and stoi turns an entry such as "100" into the zoom 100.
        View->MakeZoomList(Area.UsableSize().width(), Area.UsableSize().height());
        ASSERT_LT(size_t(entry), View->ZoomList.size());
        SetZoom(std::stoi(View->ZoomList[size_t(entry)]));
        ASSERT_TRUE(Area.ShowPage(*View));
        Settle();
    }

    /// What the viewport shows of the page, and the same part of the whole page.
    struct TShown {
        QImage Grabbed;
        QImage Expected;
        QRect Part; // in page points
    };
    /// Taken from the window's backing store: what the paints since the window was shown
    /// left there, parts repainted after a click included.
    TShown Shown() const {
        QWidget* viewport = Box->viewport();
        // Where the page's top-left corner sits in viewport coordinates. It is negative when the
        // box is scrolled: scrolled by 200 across and 100 down, it is (-200, -100).
        const QPoint origin = Page->mapTo(viewport, QPoint(0, 0));
        // The visible part, in viewport coordinates; translating it by -origin turns it into page
        // points. In the example above, (0, 0) becomes (200, 100).
        const QRect part = QRect(origin, Page->size()) & viewport->rect();
        // Grabbing the window from the screen gives what all paints so far left behind, not a
        // fresh paint of the widget.
        const QImage window = Window.screen()->grabWindow(Window.winId()).toImage();
        const QImage grabbed =
            window.copy(QRect(viewport->mapTo(&Window, part.topLeft()), part.size()));
        // Expected is the same rectangle cut from the fixture's rendering of the whole page.
        return {grabbed, WholePage().copy(part.translated(-origin)), part.translated(-origin)};
    }

    /// The page's area that the viewport shows.
    QRect VisiblePart() const {
        QWidget* viewport = Box->viewport();
        const QPoint origin = Page->mapTo(viewport, QPoint(0, 0));
        return (QRect(origin, Page->size()) & viewport->rect()).translated(-origin);
    }

    TFakeDialogs Dialogs;
    // Dialogs is declared before Area because Area is constructed with it; its Messages record
    // what the area shows.
    TChartArea Area{Dialogs};
    QWidget Window; // owns the scroll box
    // These raw pointers are set in SetUp. Window owns all three widgets once they are parented to
    // it.
    QLineEdit* Other = nullptr;
    QScrollArea* Box = nullptr;
    TChartPage* Page = nullptr;
};

TEST_F(ChartPageTest, PaintsWhatTheWholePageShowsAtEveryZoomAndScrollPosition) {
    SelectSome();
    View->MakeZoomList(Area.UsableSize().width(), Area.UsableSize().height());
    // The first entry of the list must differ from the fixed zooms 100 and 200 tested below.
    ASSERT_GE(View->ZoomList.size(), 3u) << "the demo chart is larger than the box";
    struct Case {
        std::string zoom;
        int pieceSize;
    } cases[] = {
        {View->ZoomList[0], TChartPage::DefaultPieceSize},
        {"100", TChartPage::DefaultPieceSize},
        {"200", TChartPage::DefaultPieceSize},
        {"100", 37}, // pieces that do not divide the page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("zoom " + c.zoom + ", pieces of " + std::to_string(c.pieceSize));
        Page->SetPieceSize(c.pieceSize);
        SetZoom(std::stoi(c.zoom));
        ASSERT_TRUE(Area.ShowPage(*View));
        Settle();
        // The page widget is exactly the view's bitmap size at that zoom.
        EXPECT_EQ(Page->size(), QSize(View->BitmapWidth, View->BitmapHeight));
        // Each ShowPage starts at the top-left, whatever the previous case had scrolled to.
        EXPECT_EQ(Box->horizontalScrollBar()->value(), 0);
        EXPECT_EQ(Box->verticalScrollBar()->value(), 0);
        const std::pair<double, double> positions[] = {{0, 0}, {0.5, 0.7}};
        for (auto [x, y] : positions) {
            SCOPED_TRACE("scrolled to " + std::to_string(x) + ", " + std::to_string(y));
            // Scroll positions are fractions of the bar's maximum: with a maximum of 1000, 0.7
            // gives 700.
            Box->horizontalScrollBar()->setValue(int(Box->horizontalScrollBar()->maximum() * x));
            Box->verticalScrollBar()->setValue(int(Box->verticalScrollBar()->maximum() * y));
            Settle();
            const TShown shown = Shown();
            ASSERT_FALSE(shown.Part.isEmpty());
            ExpectSamePicture(shown.Grabbed, shown.Expected);
        }
    }
}

TEST_F(ChartPageTest, ThePageStandsByThePlacementRule) {
    struct Case {
        std::string name;
        QSize box;
        int zoom;
    } cases[] = {
        {"larger than the page", {1400, 900}, 5},
        {"smaller than the page", {300, 200}, 100},
        {"wider, not higher", {300, 900}, 20},
        {"higher, not wider", {1400, 100}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Area.Widget()->resize(c.box);
        SetZoom(c.zoom);
        ASSERT_TRUE(Area.ShowPage(*View));
        Settle();
        const QWidget& panel = NamedChild<QWidget>(*Area.Widget(), "PagePanel");
        const QWidget& holder = NamedChild<QWidget>(*Area.Widget(), "PageHolder");
        const QSize page(View->BitmapWidth, View->BitmapHeight);
        EXPECT_EQ(panel.size(), page);
        EXPECT_EQ(Page->geometry(), QRect(QPoint(0, 0), page));
        // The usable size is what the scroll bars that the page needs leave.
        const QSize usable = Box->viewport()->size();
        // Computes the expected place from the page size and the viewport size, which is what
        // remains once the needed scroll bars are shown.
        const TPagePlacement place =
            PlacePage(page.width(), page.height(), usable.width(), usable.height());
        EXPECT_EQ(panel.pos(), QPoint(place.Left, place.Top));
        // A scroll bar appears when the page plus a 20-pixel margin exceeds the usable side. For
        // example, a page 300 wide in a usable width of 280 gives 320 > 280, so the horizontal bar
        // appears and the holder becomes 320 wide.
        const bool across = page.width() + 20 > usable.width();
        const bool down = page.height() + 20 > usable.height();
        EXPECT_EQ(Box->horizontalScrollBar()->isVisible(), across);
        EXPECT_EQ(Box->verticalScrollBar()->isVisible(), down);
        EXPECT_EQ(holder.width(), across ? page.width() + 20 : usable.width());
        EXPECT_EQ(holder.height(), down ? page.height() + 20 : usable.height());
        // Without any scroll bars, the viewport is the whole usable size the area reports.
        if (!across && !down) {
            EXPECT_EQ(usable, Area.UsableSize());
        }
    }
}

TEST_F(ChartPageTest, AResizePlacesThePageAgainWithoutBuildingIt) {
    SetZoom(20);
    ASSERT_TRUE(Area.ShowPage(*View));
    // The build count taken before the resize; the resize must only move the panel.
    const int builds = Page->BuildCount();
    int resized = 0;
    QObject test;
    QObject::connect(&Area, &TChartArea::Resized, &test, [&] { ++resized; });
    Area.Widget()->resize(3000, 2000);
    Settle();
    const QSize usable = Box->viewport()->size();
    // In a 3000 by 2000 box, the page at 20 percent is smaller than the viewport on both sides and
    // stands centred, using integer halves of the spare space.
    EXPECT_EQ(NamedChild<QWidget>(*Area.Widget(), "PagePanel").pos(),
              QPoint((usable.width() - View->BitmapWidth) / 2,
                     (usable.height() - View->BitmapHeight) / 2));
    EXPECT_GE(resized, 1);
    EXPECT_EQ(Page->BuildCount(), builds);
}

TEST_F(ChartPageTest, AClickRepaintsOnlyTheFramesItChanged) {
    // One piece under both boxes: repainting one box must not undo the other.
    Page->SetPieceSize(1024);
    ShowAtEntry(1);
    const QRect visible = VisiblePart();
    // Two members in view, the second one current.
    std::vector<int> m;
    // Collects the first two members whose frame area lies wholly inside the visible part.
    for (int v = 0; v < Base->VPICount() && m.size() < 2; ++v)
        if (visible.contains(Page->FrameArea(v))) m.push_back(v);
    ASSERT_EQ(m.size(), 2u);
    Base->ClearSelection();
    Base->CurrentVPI = m[1];
    // Paints the starting frames and lets the paint finish, so the recorder created next sees only
    // what the clicks repaint.
    Page->update();
    Settle();
    TPaintRecorder recorder(*Page);
    // The metafile pointer is kept so the test can show at the end that clicks never redraw the
    // chart.
    const auto chart = View->ChartMetafile;
    const int renders = Page->RenderCount(), builds = Page->BuildCount();

    // Going by the mouse test below, the fields are left button, Control, Shift and Alt, so this
    // is a left click with Control held.
    const TChartClick ctrl{true, true, false, false};
    const QRegion both = QRegion(Page->FrameArea(m[0])) | Page->FrameArea(m[1]);
    struct Case {
        std::string name;
        TChartClick click;
        int target;
        QRegion repainted;
    } cases[] = {
        // The first box turns fuchsia, the second loses its red.
        {"ctrl+click on another box", ctrl, m[0], both},
        // Both coloured afterwards: fuchsia and blue.
        {"ctrl+click back", ctrl, m[1], both},
        {"ctrl+click on the current box", ctrl, m[1], QRegion(Page->FrameArea(m[1]))},
        {"plain click", {}, m[0], QRegion(visible)},
        {"shift+click", {true, false, true, false}, m[1], QRegion()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.Painted = QRegion();
        const TRect box = View->CalcIRect(c.target);
        // Hits one chart pixel inside the box's top-left corner, and checks that this lands on the
        // intended member.
        const THitResult hit = View->HitTest(box.Left + 1, box.Top + 1);
        ASSERT_EQ(hit.VPI, c.target);
        // ChartClickSelect changes the selection and returns what must be repainted; RepaintFrames
        // repaints just that.
        Area.RepaintFrames(ChartClickSelect(*Base, hit, c.click));
        Settle();
        EXPECT_EQ(recorder.Painted, c.repainted);
        const TShown shown = Shown();
        ExpectSamePicture(shown.Grabbed, shown.Expected);
    }
    // New frames are painted over the pieces already kept, so no piece is rendered and nothing is
    // rebuilt.
    EXPECT_EQ(Page->RenderCount(), renders) << "the frames are painted over kept pieces";
    EXPECT_EQ(Page->BuildCount(), builds);
    EXPECT_EQ(View->ChartMetafile, chart);
}

TEST_F(ChartPageTest, ASmallPageRendersAheadWhenIdle) {
    ShowAtEntry(1);
    // Rounds up: a bitmap 1000 wide with pieces of 256 gives (1000 + 255) / 256 = 4 columns.
    const int columns = (View->BitmapWidth + Page->PieceSize() - 1) / Page->PieceSize();
    const int rows = (View->BitmapHeight + Page->PieceSize() - 1) / Page->PieceSize();
    ASSERT_LE(double(View->BitmapWidth) * View->BitmapHeight, TChartPage::PrefetchPixels);
    EXPECT_EQ(Page->KeptPieces(), columns * rows) << "every piece is rendered";
    const int renders = Page->RenderCount();
    Box->verticalScrollBar()->setValue(Box->verticalScrollBar()->maximum());
    Box->horizontalScrollBar()->setValue(Box->horizontalScrollBar()->maximum());
    Settle();
    // Since every piece was rendered while idle, scrolling to the far corner only copies pieces.
    EXPECT_EQ(Page->RenderCount(), renders) << "a scroll copies pieces only";
    const TShown shown = Shown();
    ExpectSamePicture(shown.Grabbed, shown.Expected);
}

// A wheel step scrolls three lines of the scroll bar: across as well as down, it copies
// pieces that were rendered while the program was idle.
TEST_F(ChartPageTest, ALargePageRendersAroundWhatIsShownWhenIdle) {
    // At 400 percent the page exceeds PrefetchPixels, so only the region around the view is
    // rendered ahead.
    SetZoom(400);
    ASSERT_GT(double(View->BitmapWidth) * View->BitmapHeight, TChartPage::PrefetchPixels);
    ASSERT_TRUE(Area.ShowPage(*View));
    Settle();
    const QRect visible = VisiblePart();
    const int p = Page->PieceSize();
    // The visible part, widened on each side by its own width and height and clipped to the page.
    const QRect around =
        visible.adjusted(-visible.width(), -visible.height(), visible.width(), visible.height()) &
        Page->rect();
    // Counts the pieces that the region touches. For example, x from 0 to 1199 with pieces of 256
    // covers columns 0 through 4, which is 5 columns.
    const int aroundPieces =
        (around.right() / p - around.left() / p + 1) * (around.bottom() / p - around.top() / p + 1);
    EXPECT_EQ(Page->KeptPieces(), aroundPieces);
    for (QScrollBar* bar : {Box->horizontalScrollBar(), Box->verticalScrollBar()}) {
        SCOPED_TRACE(bar == Box->horizontalScrollBar() ? "across" : "down");
        const int before = Page->RenderCount();
        // Three single steps are one wheel step; the rendering count must not change before Settle
        // runs.
        bar->setValue(bar->value() + 3 * bar->singleStep());
        Window.repaint(); // what the step shows, painted before anything is rendered ahead
        EXPECT_EQ(Page->RenderCount(), before) << "a wheel step copies pieces only";
        Settle();
        const TShown step = Shown();
        ExpectSamePicture(step.Grabbed, step.Expected);
    }
}

TEST_F(ChartPageTest, FramesShowTheMarksInTheirColours) {
    SetZoom(100);
    ASSERT_TRUE(Area.ShowPage(*View));
    Base->ClearSelection();
    struct Case {
        std::string name;
        bool selected, current;
        TColor color;
    } cases[] = {
        {"selected and current", true, true, clFuchsia},
        {"selected", true, false, clBlue},
        {"current", false, true, clRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int v = 0;
        // Member 0 alone gets each combination of marks, and only its frame is repainted.
        Base->Sel[size_t(v)] = c.selected;
        Base->CurrentVPI = c.current ? v : -1;
        Area.RepaintFrames({true, false, {v}});
        Settle();
        // The middle of the frame's top edge, in the page.
        const TRect box = View->CalcIRect(v);
        // Page pixels per chart pixel, for turning the chart's box coordinates into page points.
        const double s = double(View->BitmapWidth) / View->ChartMetafile->Width;
        const QPoint top(int((box.Left + box.Right) / 2 * s), int(box.Top * s));
        const QPoint origin = Page->mapTo(Box->viewport(), QPoint(0, 0));
        const QImage grabbed = Box->viewport()->grab().toImage();
        // The pen runs over a pixel row or two around the box's top edge.
        bool found = false;
        // Looks from one row above to two rows below the edge, because antialiasing may put the
        // pen's colour on any of them.
        for (int dy = -1; dy <= 2; ++dy)
            found |= QColor(grabbed.pixel(top + origin + QPoint(0, dy))) == ToQColor(c.color);
        EXPECT_TRUE(found);
    }
}

TEST_F(ChartPageTest, AMemberWithoutAPlaceGetsNoFrameAndNoFault) {
    // Records calls to the host; a fault there would show up as a call.
    TRecordingHost host;
    SetZoom(100);
    const int g = View->VPIStrip[0], i = View->VPIPos[0];
    // Removes member 0 from its strip, using its strip index and position, so it has no place in
    // the chart.
    View->RemoveIndIndex(g, i); // member 0 loses its place
    ASSERT_TRUE(Area.ShowPage(*View));
    Base->CurrentVPI = 0;
    Base->Sel[0] = 1;
    // A member without a place has no frame area, even while it is current and selected.
    EXPECT_TRUE(Page->FrameArea(0).isEmpty());
    Area.RepaintFrames({true, true, {}});
    Settle();
    // Grabbing forces a paint, which must not try to draw the missing frame.
    Box->viewport()->grab();
    EXPECT_TRUE(host.Calls.empty()) << host.Calls.front();
}

TEST_F(ChartPageTest, ThePageSideLimitGivesTheMessageOnceAfterTheEvent) {
    SetZoom(100);
    // One pixel below the bitmap width is enough for ShowPage to refuse the page.
    Page->SetMaxPageSide(View->BitmapWidth - 1);
    const int builds = Page->BuildCount();
    EXPECT_FALSE(Area.ShowPage(*View));
    EXPECT_EQ(Area.PageWidth(), 0);
    // The message is not shown during ShowPage; it is posted and appears only after the event loop
    // runs.
    EXPECT_TRUE(Dialogs.Messages.empty()) << "the message is queued";
    Settle();
    EXPECT_EQ(Dialogs.Messages, std::vector<std::string>{TChartArea::CannotDisplayText});
    // A refused page is never built.
    EXPECT_EQ(Page->BuildCount(), builds);
    // A repaint of the refused page does not queue the message a second time.
    Box->viewport()->grab();
    Settle();
    EXPECT_EQ(Dialogs.Messages.size(), 1u);

    // The next display tries again.
    Page->SetMaxPageSide(TChartPage::DefaultMaxPageSide);
    // Once the limit is raised, showing the page succeeds, and no new message follows.
    EXPECT_TRUE(Area.ShowPage(*View));
    EXPECT_EQ(Area.PageWidth(), View->BitmapWidth);
    Settle();
    EXPECT_EQ(Dialogs.Messages.size(), 1u);
}

TEST_F(ChartPageTest, APieceThatCannotBeAllocatedStopsTheBuild) {
    SetZoom(100);
    ASSERT_TRUE(Area.ShowPage(*View));
    Settle();
    // A piece this wide cannot be allocated, so the build stops and every kept piece is dropped.
    Page->SetPieceSize(100'000'000); // no image is that wide
    EXPECT_FALSE(Area.ShowPage(*View));
    EXPECT_EQ(Area.PageWidth(), 0);
    EXPECT_EQ(Page->KeptPieces(), 0);
    Box->viewport()->grab(); // a page in state 0 paints its colour only
    EXPECT_TRUE(Dialogs.Messages.empty());
    Settle();
    // The allocation failure gives the same queued message as the size limit.
    EXPECT_EQ(Dialogs.Messages, std::vector<std::string>{TChartArea::CannotDisplayText});

    Page->SetPieceSize(TChartPage::DefaultPieceSize);
    EXPECT_TRUE(Area.ShowPage(*View));
    Settle();
    const TShown shown = Shown();
    ExpectSamePicture(shown.Grabbed, shown.Expected);
    // A successful rebuild shows the full page and adds no message.
    EXPECT_EQ(Dialogs.Messages.size(), 1u);
}

TEST_F(ChartPageTest, AboveTheDrawLimitTheNoticeShowsWithoutFrames) {
    // With one member more than DrawLimit, the chart is the notice instead of the boxes.
    DrawLimit = Base->VPICount() - 1;
    Draw();
    SelectSome();
    SetZoom(100);
    ASSERT_TRUE(Area.ShowPage(*View));
    Settle();
    // Under the notice, a selected member gets no frame area.
    EXPECT_TRUE(Page->FrameArea(3).isEmpty());
    const TShown shown = Shown();
    const QImage notice =
        RenderMetafile(*View->ChartMetafile, QSize(View->BitmapWidth, View->BitmapHeight),
                       View->Options.PageCol)
            .copy(shown.Part);
    ExpectSamePicture(shown.Grabbed, notice);
    // Hit testing finds nothing either, even in the middle of the chart.
    EXPECT_EQ(View->HitTest(View->ChartWidth / 2, View->ChartHeight / 2), THitResult{});
}

TEST_F(ChartPageTest, ThePageLetsGoOfItsView) {
    SetZoom(100);
    ASSERT_TRUE(Area.ShowPage(*View));
    EXPECT_EQ(Page->View(), View);
    // Invalidating leaves the page in state 0: its width is 0, but it keeps the view.
    Area.InvalidatePage();
    EXPECT_EQ(Area.PageWidth(), 0);
    EXPECT_EQ(Page->View(), View) << "state 0 keeps the view";
    Area.ClearPage();
    EXPECT_EQ(Page->View(), nullptr);
    EXPECT_EQ(Page->size(), QSize(0, 0));
    EXPECT_EQ(NamedChild<QWidget>(*Area.Widget(), "PagePanel").size(), QSize(0, 0));
    EXPECT_EQ(Page->KeptPieces(), 0);
    // After ClearData the populations are gone; the grab checks that painting no longer touches
    // them.
    ClearData(); // the populations go; nothing paints them
    Box->viewport()->grab();
}

TEST_F(ChartPageTest, FocusLeavingTheScrollBoxIsTold) {
    int left = 0;
    QObject test;
    QObject::connect(&Area, &TChartArea::FocusLeft, &test, [&] { ++left; });
    // The window must be active for focus changes to take effect and be reported.
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    Box->setFocus();
    Settle();
    ASSERT_TRUE(Box->hasFocus());
    EXPECT_EQ(left, 0);
    Other->setFocus();
    Settle();
    // Moving the focus to the line edit emits FocusLeft once; coming back does not emit it.
    EXPECT_EQ(left, 1);
    Box->setFocus();
    Settle();
    EXPECT_EQ(left, 1);
    Box->clearFocus();
    Settle();
    // Clearing the focus leaves no widget focused, and that is not reported as leaving.
    EXPECT_EQ(left, 1) << "no widget has the focus";
}

TEST_F(ChartPageTest, MouseEventsGiveThePagePointAndTheKeys) {
    SetZoom(100);
    ASSERT_TRUE(Area.ShowPage(*View));
    Settle();
    std::vector<std::pair<QPoint, TChartClick>> clicks;
    std::vector<QPoint> moves;
    QObject test;
    QObject::connect(&Area, &TChartArea::PageClicked, &test,
                     [&](QPoint p, TChartClick c) { clicks.emplace_back(p, c); });
    QObject::connect(&Area, &TChartArea::PageHovered, &test, [&](QPoint p) { moves.push_back(p); });
    // Mouse tracking lets moves with no button pressed reach the page.
    EXPECT_TRUE(Page->hasMouseTracking());
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 40), Page->mapToGlobal(QPointF(30, 40)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Page, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(31, 41),
                        Page->mapToGlobal(QPointF(31, 41)), Qt::LeftButton, Qt::NoButton,
                        Qt::ControlModifier | Qt::AltModifier);
    QApplication::sendEvent(Page, &release);
    QMouseEvent right(QEvent::MouseButtonRelease, QPointF(5, 6), Page->mapToGlobal(QPointF(5, 6)),
                      Qt::RightButton, Qt::NoButton, Qt::ShiftModifier);
    QApplication::sendEvent(Page, &right);
    EXPECT_EQ(moves, std::vector<QPoint>{QPoint(30, 40)});
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0].first, QPoint(31, 41));
    // A left release with Control and Alt reports all three keys, and a right release with Shift
    // reports Shift only.
    EXPECT_EQ(clicks[0].second, (TChartClick{true, true, false, true}));
    EXPECT_EQ(clicks[1].first, QPoint(5, 6));
    EXPECT_EQ(clicks[1].second, (TChartClick{false, false, true, false}));
}

} // namespace

namespace {

class IBDBarPageTest : public DemoPageTest {
protected:
    void SetUp() override {
        DemoPageTest::SetUp();
        // Sets the box contents to the IBD bars of linkage group 0 and redraws the chart with
        // them.
        View->Options.IndivContents = icIBDprob;
        View->Options.LG = 0;
        Draw();
    }

    /// The part `part` of the page at its zoom, as the chart page's pieces render it.
    QImage PagePart(const QRect& part, TReplay replay) const {
        QImage image(part.size(), QImage::Format_RGB32);
        // Filled with the page colour first, as the page's pieces are, because the metafile leaves
        // the background unpainted.
        image.fill(ToQColor(View->Options.PageCol));
        QPainter painter(&image);
        // Shifts the painter so that the part's top-left corner lands at the image's origin.
        painter.translate(-part.topLeft());
        // Scales the chart into the whole page's rectangle, with the chosen replay, either quick
        // or plain.
        PlayMetafile(painter, *View->ChartMetafile,
                     QRectF(0, 0, View->BitmapWidth, View->BitmapHeight), replay);
        return image;
    }
};

} // namespace

// At a small zoom most of an individual's IBD bands lie under later bands, its marker ticks
// and the bar's outline; the page leaves them out and sets the pixels of one-pixel lines
// itself, and shows the same picture as a replay of every drawing.
TEST_F(IBDBarPageTest, LeavingOutCoveredDrawingsChangesNoPixel) {
    for (int zoom : {1, 2, 3, 5, 8, 10, 15, 25, 50, 100}) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        SetZoom(zoom);
        const QRect page(0, 0, View->BitmapWidth, View->BitmapHeight);
        for (const QRect& part :
             {QRect(0, 0, 400, 300) & page,
              QRect(page.center() - QPoint(150, 100), QSize(300, 200)) & page}) {
            ASSERT_FALSE(part.isEmpty());
            ExpectIdenticalPicture(PagePart(part, TReplay::Quick), PagePart(part, TReplay::Plain));
        }
    }

    // The comparison covers what is left out: at 3 percent the first box's bands are.
    SetZoom(3);
    // Picks the first strip's first box image as a case where covered drawings exist.
    const TGenStrip& strip = View->GS[0];
    ASSERT_FALSE(strip.IndImages.empty());
    const TMetafile& box = *strip.IndImages[0];
    const double f = View->ZoomFactor;
    TSmallImagePlan plan;
    // Builds the plan for that box at the zoom's scale; the plan must be made for the check below
    // to mean anything.
    ASSERT_TRUE(plan.Make(box, QTransform::fromScale(f, f), QRectF(0, 0, 1000, 1000)));
    int hidden = 0;
    for (size_t k = 0; k < box.Records.size(); ++k)
        hidden += std::holds_alternative<TPolygonRecord>(box.Records[k]) && plan.Hidden(k);
    EXPECT_GT(hidden, 0);
}
