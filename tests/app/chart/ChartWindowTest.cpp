/*
 * Drives the main window's chart area through Qt Test on imported demo data and checks the tab
 * strip, the zoom box, the page panel's size and place in the scroll box, and how often the page
 * is built. It also checks clicks and mouse moves against the selection, the current member and
 * the memo, the draw and page-size limits, and printing. Tests call the fixture's Settle after
 * changes that go through the event loop, then compare widget state with the view's own numbers
 * such as BitmapWidth, ZoomList and HitTest. The suite runs once for each parameter given at the
 * end.
 */
#include "ChartWindowFixture.h"
#include "app/chart/ChartArea.h"
#include "app/chart/PagePlacement.h"
#include "app/list/IndivListModel.h"
#include "app/list/SelectDlgForm.h"
#include "charts/BoxColors.h"
#include "charts/ChartInfo.h"
#include "charts/Populations.h"
#include "platform/qt/QtFont.h"

#include <cmath>

#include <QAction>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

// The chart of a population in the main window: the tab strip, the page at its zoom and
// where it stands, clicks, the memo, the draw and page limits and printing, on the demo data.

namespace {

std::vector<std::string> TabCaptions(const QTabBar& tabs) {
    std::vector<std::string> captions;
    for (int k = 0; k < tabs.count(); ++k)
        captions.push_back(tabs.tabText(k).toStdString());
    return captions;
}

std::vector<std::string> Items(const QComboBox& box) {
    std::vector<std::string> items;
    for (int k = 0; k < box.count(); ++k)
        items.push_back(box.itemText(k).toStdString());
    return items;
}

/// Scans the page for a point whose hit passes `wanted`; (-1, -1) when there is none.
template <class Wanted>
QPoint FindPagePoint(const TView& view, Wanted wanted) {
    // Steps two pixels both ways, top row first, converting each page point with ScreenToChart
    // before HitTest; the first match in that order wins, and an area narrower than two pixels can
    // be missed.
    for (int y = 0; y < view.BitmapHeight; y += 2)
        for (int x = 0; x < view.BitmapWidth; x += 2) {
            const TPoint at = view.ScreenToChart(x, y);
            if (wanted(view.HitTest(at.x, at.y))) return {x, y};
        }
    return {-1, -1};
}

} // namespace

// After an import the list tab comes first and the overview is current at index 1. The zoom is the
// number std::stoi reads from the front of the first entry, and the panel, the page and the
// reported page width all match the view's bitmap.
TEST_P(ChartWindowTest, AnImportShowsTheOverviewAtTheFirstZoomEntry) {
    ImportDemo();
    EXPECT_EQ(TabCaptions(Tabs()), (std::vector<std::string>{"&Individuals", "Overview"}));
    EXPECT_EQ(Tabs().currentIndex(), 1);
    EXPECT_EQ(Pop().CurrentView, 0);
    EXPECT_TRUE(Box().isVisible());
    EXPECT_FALSE(List().isVisible());
    const TView& view = ShownView();
    ASSERT_NE(view.ChartMetafile, nullptr);
    EXPECT_EQ(Items(ZoomBox()), view.ZoomList);
    EXPECT_EQ(ZoomBox().currentIndex(), 0);
    EXPECT_EQ(view.Zoom, std::stoi(view.ZoomList[0]));
    EXPECT_EQ(Panel().size(), QSize(view.BitmapWidth, view.BitmapHeight));
    EXPECT_EQ(Page().size(), Panel().size());
    EXPECT_EQ(Probe(*Form).ChartPageWidth(), view.BitmapWidth);
    EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_P(ChartWindowTest, ThePageStandsCentredOrTenPixelsFromTheEdge) {
    ImportDemo();
    // The expected place follows one rule: a page that, with 10 pixels on each side, is wider than
    // the viewport sits at 10; otherwise it is centred. With a usable width of 1000, a page of 800
    // needs 820 and sits at 100. A page of 990 needs 1010, sits at 10 and gives a scroll range of
    // 10.
    struct Case {
        std::string name;
        QSize window;
        std::string zoom; // "" the first entry
    } cases[] = {
        {"window larger than the page", {1400, 1000}, ""},
        {"window smaller than the page", {700, 500}, "200"},
        {"window larger, page at 100", {1200, 900}, "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form->resize(c.window);
        Settle();
        ChooseZoom(c.zoom.empty() ? 0 : EntryOf(c.zoom));
        const TView& view = ShownView();
        const QSize page(view.BitmapWidth, view.BitmapHeight);
        ASSERT_EQ(Panel().size(), page);
        const QSize usable = Box().viewport()->size();
        const bool across = page.width() + 20 > usable.width();
        const bool down = page.height() + 20 > usable.height();
        const QPoint expected(across ? 10 : (usable.width() - page.width()) / 2,
                              down ? 10 : (usable.height() - page.height()) / 2);
        EXPECT_EQ(Panel().pos(), expected);
        EXPECT_EQ(Panel().pos(), QPoint(PageEdge(page.width(), usable.width()),
                                        PageEdge(page.height(), usable.height())));
        // The scrolled extent is the page with 10 pixels on each side.
        if (across) {
            EXPECT_EQ(Holder().width(), page.width() + 20);
            EXPECT_EQ(Box().horizontalScrollBar()->maximum(), page.width() + 20 - usable.width());
        }
        if (down) {
            EXPECT_EQ(Holder().height(), page.height() + 20);
            EXPECT_EQ(Box().verticalScrollBar()->maximum(), page.height() + 20 - usable.height());
        }
        EXPECT_EQ(Box().horizontalScrollBar()->value(), 0);
        EXPECT_EQ(Box().verticalScrollBar()->value(), 0);
    }
}

TEST_P(ChartWindowTest, ChoosingAZoomBuildsThePageAtItAndScrollsToTheStart) {
    ImportDemo();
    ChooseZoom(EntryOf("200"));
    Box().horizontalScrollBar()->setValue(300);
    Box().verticalScrollBar()->setValue(400);
    // The build count and the chart pointer are taken at zoom 200 with both bars moved off the
    // start. Choosing 100 must then build the page exactly once, reset both bars and reuse the
    // same metafile.
    const int builds = Page().BuildCount();
    const auto chart = ShownView().ChartMetafile;
    ChooseZoom(EntryOf("100"));
    const TView& view = ShownView();
    EXPECT_EQ(view.Zoom, 100);
    EXPECT_EQ(ZoomBox().currentText(), "100");
    EXPECT_EQ(Panel().size(), QSize(view.BitmapWidth, view.BitmapHeight));
    EXPECT_EQ(Box().horizontalScrollBar()->value(), 0);
    EXPECT_EQ(Box().verticalScrollBar()->value(), 0);
    EXPECT_EQ(Page().BuildCount(), builds + 1);
    EXPECT_EQ(view.ChartMetafile, chart) << "the chart is not drawn again";
    EXPECT_TRUE(Tabs().hasFocus()) << "the focus goes to the tab strip";

    // Refilling the list is no choice: the page stays.
    ZoomBox().setCurrentIndex(0);
    // Setting the index from code emits no activated signal, unlike the explicit emit in the
    // page-limit test, so no zoom is chosen.
    Settle();
    EXPECT_EQ(ShownView().Zoom, 100);
    EXPECT_EQ(Page().BuildCount(), builds + 1);
}

TEST_P(ChartWindowTest, EnlargingTheWindowRemakesTheZoomListWithoutBuildingThePage) {
    ImportDemo();
    const TView& view = ShownView();
    const TStringList before = view.ZoomList;
    const int zoom = view.Zoom;
    const int builds = Page().BuildCount();
    // A larger window changes the zoom list, but the view keeps its zoom and the page is not
    // rebuilt. The old fit value is no longer an entry, so FindZoomIndex gives -1 and the combo
    // box has no current item.
    Form->resize(1500, 1100);
    Settle();
    EXPECT_NE(view.ZoomList, before);
    EXPECT_EQ(Items(ZoomBox()), view.ZoomList);
    EXPECT_EQ(view.Zoom, zoom) << "the zoom stays";
    EXPECT_EQ(Page().BuildCount(), builds);
    ASSERT_EQ(view.FindZoomIndex(), -1) << "the fit entry moved";
    EXPECT_EQ(ZoomBox().currentIndex(), -1) << "no entry is selected";
    // The page is centred again in the larger box.
    const QSize usable = Box().viewport()->size();
    EXPECT_EQ(Panel().pos(), QPoint(PageEdge(view.BitmapWidth, usable.width()),
                                    PageEdge(view.BitmapHeight, usable.height())));

    // A listed zoom is selected after a resize.
    ChooseZoom(EntryOf("100"));
    // A listed value such as 100 survives the remade list and stays selected.
    Form->resize(1400, 1000);
    Settle();
    EXPECT_EQ(ZoomBox().currentText(), "100");
}

TEST_P(ChartWindowTest, TheListTabShowsTheListAndTheChartComesBackAtItsZoom) {
    ImportDemo();
    ChooseZoom(EntryOf("200"));
    // The list tab sets CurrentView to -1, hides the scroll box, reports a page width of 0 and
    // detaches the view from the page.
    ClickTab(0);
    EXPECT_EQ(Pop().CurrentView, -1);
    EXPECT_FALSE(Box().isVisible());
    EXPECT_TRUE(List().isVisible());
    EXPECT_EQ(List().model()->rowCount(), Pop().VPICount());
    EXPECT_EQ(Probe(*Form).ChartPageWidth(), 0);
    EXPECT_EQ(Page().View(), nullptr) << "the page let go of the view";

    // Leaving the list takes the focused row's member as the current individual.
    List().setCurrentIndex(List().model()->index(7, 0));
    // The model maps rows to members, and row 7 need not be member 7, so the expected current
    // member comes from VPIOfRow. Going back to tab 1 restores zoom 200 and its entry.
    const int focused = Probe(*Form).IndividualsList().Model().VPIOfRow(7);
    ClickTab(1);
    EXPECT_EQ(Pop().CurrentVPI, focused);
    EXPECT_EQ(Pop().CurrentView, 0);
    EXPECT_TRUE(Box().isVisible());
    EXPECT_FALSE(List().isVisible());
    EXPECT_EQ(ShownView().Zoom, 200);
    EXPECT_EQ(ZoomBox().currentText(), "200");
    EXPECT_EQ(Panel().size(), QSize(ShownView().BitmapWidth, ShownView().BitmapHeight));
}

TEST_P(ChartWindowTest, ChangesMadeInCodeShowNothingByThemselves) {
    ImportDemo();
    const int builds = Page().BuildCount();
    // FillViewTabs and SetTabIndex move the tab strip without showing anything, so the chart stays
    // up with CurrentView 0 and no build. Only the explicit MainTabctrlChange switches to the
    // list.
    Probe(*Form).FillViewTabs();
    Probe(*Form).SetTabIndex(0);
    Settle();
    EXPECT_EQ(Tabs().currentIndex(), 0);
    EXPECT_EQ(Pop().CurrentView, 0) << "nothing was shown";
    EXPECT_TRUE(Box().isVisible());
    EXPECT_EQ(Page().BuildCount(), builds);
    Probe(*Form).MainTabctrlChange();
    EXPECT_EQ(Pop().CurrentView, -1);
    EXPECT_TRUE(List().isVisible());
}

TEST_P(ChartWindowTest, TheViewportShowsTheWholePageCroppedAtItsPlace) {
    ImportDemo();
    TViewPop& pop = Pop();
    // Selected members and a current one give the page frames to compare. Each zoom is checked at
    // the start, at 60% and 30% of the scroll ranges, and at their ends; a range of 520 gives 312
    // across and 156 down.
    for (int v : {3, 10, 25, 40})
        pop.Sel[size_t(v)] = 1;
    pop.CurrentVPI = 12;
    const TStringList zooms = {ShownView().ZoomList[0], "100", "200"};
    for (const std::string& zoom : zooms) {
        ChooseZoom(EntryOf(zoom));
        const std::pair<double, double> positions[] = {{0, 0}, {0.6, 0.3}, {1, 1}};
        for (auto [x, y] : positions) {
            SCOPED_TRACE("zoom " + zoom + " scrolled to " + std::to_string(x) + ", " +
                         std::to_string(y));
            Box().horizontalScrollBar()->setValue(int(Box().horizontalScrollBar()->maximum() * x));
            Box().verticalScrollBar()->setValue(int(Box().verticalScrollBar()->maximum() * y));
            Settle();
            const TShown shown = Shown();
            ASSERT_FALSE(shown.Grabbed.isNull());
            ExpectSamePicture(shown.Grabbed, shown.Expected);
        }
    }
}

TEST_P(ChartWindowTest, ClicksSelectAsTheKeysSay) {
    ImportDemo();
    ChooseZoom(EntryOf("100"));
    TViewPop& pop = Pop();
    TView& view = ShownView();
    // Three members whose boxes the viewport shows.
    const QRect visible =
        QRect(-Page().mapTo(Box().viewport(), QPoint(0, 0)), Box().viewport()->size());
    std::vector<int> m;
    for (int v = 0; v < pop.VPICount() && m.size() < 3; ++v)
        if (visible.contains(Page().FrameArea(v))) m.push_back(v);
    ASSERT_EQ(m.size(), 3u);
    // Another member selected and current, and a selection script of one line.
    ASSERT_TRUE(pop.SelectRelatives(m[2], 0, 0, 2, true, false, false));
    ASSERT_EQ(pop.SelScript.Count(), 1);
    view.Options.ShowCrossings = true; // so that a symbol can be hit
    const QPoint symbol = FindPagePoint(view, [](const THitResult& h) { return h.Crossing; });
    const QPoint empty =
        FindPagePoint(view, [](const THitResult& h) { return h.VPI < 0 && !h.Crossing; });
    ASSERT_GE(symbol.x(), 0);
    ASSERT_GE(empty.x(), 0);
    const auto chart = view.ChartMetafile;

    using Sel = std::vector<int>; // the selected members
    // The cases run in order, each from the state the one before left. A plain click leaves {m0}
    // with m0 current. Ctrl+click on m1 adds it and makes it current, and the added script line
    // survives. A second Ctrl+click on m1 removes it but keeps it current. Shift, Alt, the right
    // button, a crossing symbol and empty page change nothing. Ctrl+click on m0 empties the
    // selection, makes m0 current and clears the script.
    struct Case {
        std::string name;
        QPoint point;
        Qt::MouseButton button;
        Qt::KeyboardModifiers keys;
        bool addScriptLine; // a line of the selection script before the click
        Sel selected;
        int current;
        int scriptLines;
    } cases[] = {
        {"plain click", BoxPoint(m[0]), Qt::LeftButton, {}, false, {m[0]}, m[0], 0},
        {"ctrl+click on another box",
         BoxPoint(m[1]),
         Qt::LeftButton,
         Qt::ControlModifier,
         true,
         {m[0], m[1]},
         m[1],
         1},
        {"ctrl+click on the current box",
         BoxPoint(m[1]),
         Qt::LeftButton,
         Qt::ControlModifier,
         false,
         {m[0]},
         m[1],
         1},
        {"shift+click", BoxPoint(m[2]), Qt::LeftButton, Qt::ShiftModifier, false, {m[0]}, m[1], 1},
        {"alt+click", BoxPoint(m[2]), Qt::LeftButton, Qt::AltModifier, false, {m[0]}, m[1], 1},
        {"right click", BoxPoint(m[2]), Qt::RightButton, {}, false, {m[0]}, m[1], 1},
        {"a crossing symbol", symbol, Qt::LeftButton, {}, false, {m[0]}, m[1], 1},
        {"empty page", empty, Qt::LeftButton, {}, false, {m[0]}, m[1], 1},
        {"ctrl+click deselecting the last one",
         BoxPoint(m[0]),
         Qt::LeftButton,
         Qt::ControlModifier,
         false,
         {},
         m[0],
         0},
    };
    // The plain click clears the script the relatives made; a Ctrl+click keeps the script
    // unless it leaves nobody selected.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.addScriptLine) pop.SelScript.AddLine();
        // A marker text lets a click that describes nothing be told from one that rewrites the
        // memo.
        Memo().setPlainText("before");
        QTest::mouseClick(&Page(), c.button, c.keys, c.point);
        Settle();
        Sel selected;
        for (int v = 0; v < pop.VPICount(); ++v)
            if (pop.Sel[size_t(v)]) selected.push_back(v);
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(pop.CurrentVPI, c.current);
        EXPECT_EQ(pop.SelScript.Count(), c.scriptLines);
        EXPECT_EQ(view.ChartMetafile, chart) << "the chart is not drawn again";
        for (int v : m)
            EXPECT_TRUE(FrameShows(v, FrameColour(v))) << "member " << v;
        // Only left clicks without Shift or Alt on a member's box describe it. The memo's first
        // line must then equal the first line ChartInfoLines gives for the hit at that point.
        const bool counted = c.button == Qt::LeftButton &&
                             !(c.keys & (Qt::ShiftModifier | Qt::AltModifier)) &&
                             c.point != symbol && c.point != empty;
        if (counted) {
            const TPoint at = view.ScreenToChart(c.point.x(), c.point.y());
            EXPECT_EQ(Memo().toPlainText().split('\n').first().toStdString(),
                      ChartInfoLines(view, view.HitTest(at.x, at.y)).front());
        } else {
            EXPECT_EQ(Memo().toPlainText(), "before") << "the memo stays";
        }
    }
}

TEST_P(ChartWindowTest, MovingTheMouseDescribesWhatIsUnderIt) {
    ImportDemo();
    ChooseZoom(EntryOf("100"));
    TView& view = ShownView();
    // With every info trait on, the description must reach at least three lines before the caret
    // and the scroll position are checked. The memo must hold those lines, converted by
    // DisplayQText and joined with newlines.
    view.Options.InfoTraits.assign(view.Options.InfoTraits.size(), 1);
    const int member = 5;
    QTest::mouseMove(&Page(), BoxPoint(member));
    Settle();
    const TPoint at = view.ScreenToChart(BoxPoint(member).x(), BoxPoint(member).y());
    const TStringList lines = ChartInfoLines(view, view.HitTest(at.x, at.y));
    ASSERT_GE(lines.size(), 3u);
    QStringList expected;
    for (const std::string& line : lines)
        expected << DisplayQText(line);
    EXPECT_EQ(Memo().toPlainText(), expected.join('\n'));
    EXPECT_EQ(Memo().textCursor().position(), 0) << "the caret is at the start";
    EXPECT_EQ(Memo().verticalScrollBar()->value(), 0) << "the first line is in view";

    const QPoint empty =
        FindPagePoint(view, [](const THitResult& h) { return h.VPI < 0 && !h.Crossing; });
    QTest::mouseMove(&Page(), empty);
    Settle();
    EXPECT_TRUE(Memo().toPlainText().isEmpty());

    // The focus leaving the chart empties the memo.
    QTest::mouseMove(&Page(), BoxPoint(member));
    // The mouse rests on the member while the scroll box has the focus, so the memo fills; moving
    // the focus to the tab strip must empty it.
    Box().setFocus();
    Settle();
    ASSERT_FALSE(Memo().toPlainText().isEmpty());
    Tabs().setFocus();
    Settle();
    EXPECT_TRUE(Memo().toPlainText().isEmpty());
}

TEST_P(ChartWindowTest, AboveTheDrawLimitTheNoticeShowsAndNothingIsHit) {
    // A limit of 50, below the demo's member count as asserted next, puts the notice on the page.
    // The selection and current member set here must draw no frames.
    DrawLimit = 50;
    ImportDemo();
    TViewPop& pop = Pop();
    ASSERT_GT(pop.VPICount(), DrawLimit);
    pop.Sel[3] = 1;
    pop.CurrentVPI = 3;
    Page().update();
    Settle();
    const TShown shown = Shown();
    ExpectSamePicture(shown.Grabbed, shown.Expected); // the notice, no frames
    const std::vector<uint8_t> sel = pop.Sel;
    // Clicks and moves over a 7-pixel grid of the whole page must hit nothing: the selection, the
    // current member and the memo stay as they were.
    for (int y = 0; y < Page().height(); y += 7)
        for (int x = 0; x < Page().width(); x += 7) {
            const QPoint point(x, y);
            QTest::mouseClick(&Page(), Qt::LeftButton, {}, point);
            QTest::mouseMove(&Page(), point);
        }
    EXPECT_EQ(pop.Sel, sel);
    EXPECT_EQ(pop.CurrentVPI, 3);
    EXPECT_TRUE(Memo().toPlainText().isEmpty());
}

TEST_P(ChartWindowTest, APageOverTheLimitIsReportedOnceAndTriedAgain) {
    ImportDemo();
    const int entry = EntryOf("200");
    // Capping a page side at the fit page's width makes the page at 200 too large. activated is
    // emitted by hand, as a user's choice would emit it, and the message may only appear once the
    // event loop runs.
    Page().SetMaxPageSide(ShownView().BitmapWidth); // the fit page only
    ZoomBox().setCurrentIndex(entry);
    emit ZoomBox().activated(entry);
    EXPECT_TRUE(Dialogs.Messages.empty()) << "nothing is shown during the choice";
    Settle();
    EXPECT_EQ(Dialogs.Messages, (std::vector<std::string>{TChartArea::CannotDisplayText}));
    EXPECT_EQ(Probe(*Form).ChartPageWidth(), 0);
    // A repaint of the page that failed must not report again.
    Page().repaint();
    Settle();
    EXPECT_EQ(Dialogs.Messages.size(), 1u) << "once";

    // With the default cap back, the same choice builds the page and adds no message.
    Page().SetMaxPageSide(TChartPage::DefaultMaxPageSide);
    ChooseZoom(entry);
    EXPECT_EQ(Probe(*Form).ChartPageWidth(), ShownView().BitmapWidth);
    EXPECT_EQ(ShownView().Zoom, 200);
    EXPECT_EQ(Dialogs.Messages.size(), 1u);
}

TEST_P(ChartWindowTest, ANewChartIsShownAtTheFirstEntry) {
    ImportDemo();
    ChooseZoom(EntryOf("200"));
    TView& view = ShownView();
    // Dropping the metafile and drawing the view again makes a new chart, which shows at the first
    // zoom entry although 200 was chosen before.
    view.ChartMetafile.reset();
    Probe(*Form).ChartDisplay().DrawCurrentView(Pop());
    Settle();
    ASSERT_NE(view.ChartMetafile, nullptr);
    EXPECT_EQ(view.Zoom, std::stoi(view.ZoomList[0]));
    EXPECT_EQ(ZoomBox().currentIndex(), 0);
    EXPECT_EQ(Panel().size(), QSize(view.BitmapWidth, view.BitmapHeight));
}

TEST_P(ChartWindowTest, PrintWritesTheChartOrSaysThereIsNone) {
    ImportDemo();
    ASSERT_EQ(Probe(*Form).Actions().FilePrint->shortcut(), QKeySequence("Ctrl+P"));
    const std::string pdf = Dir.File("chart.pdf");
    Dialogs.SetNextPrintFile(pdf);
    Probe(*Form).Actions().FilePrint->trigger();
    const std::string bytes = ReadFileBytes(pdf);
    EXPECT_EQ(bytes.substr(0, 4), "%PDF");
    EXPECT_NE(bytes.find("/Type /Page\n"), std::string::npos);
    EXPECT_TRUE(Dialogs.Messages.empty());

    Dialogs.SetNextPrintFile(""); // cancelled
    const std::string cancelled = Dir.File("cancelled.pdf");
    Probe(*Form).Actions().FilePrint->trigger();
    EXPECT_FALSE(FileExists(cancelled));

    // Ctrl+P on the list tab: the print dialog first; its OK finds nothing to print.
    ClickTab(0);
    // Ctrl+P reaches the action only through the active window, so the test waits for it. The
    // dialog still comes first, and only its OK leads to the message.
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    const std::string nothing = Dir.File("nothing.pdf");
    Dialogs.SetNextPrintFile(nothing);
    QTest::keyClick(Form.get(), Qt::Key_P, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(Dialogs.Messages, (std::vector<std::string>{"Nothing to print!"}));
    EXPECT_FALSE(FileExists(nothing));

    Dialogs.Messages.clear();
    Dialogs.SetNextPrintFile(""); // cancelled: not a word
    QTest::keyClick(Form.get(), Qt::Key_P, Qt::ControlModifier);
    Settle();
    EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_P(ChartWindowTest, AChartOverTheDrawLimitPrintsItsNotice) {
    DrawLimit = 50;
    ImportDemo();
    const std::string pdf = Dir.File("notice.pdf");
    Dialogs.SetNextPrintFile(pdf);
    Probe(*Form).Actions().FilePrint->trigger();
    EXPECT_EQ(ReadFileBytes(pdf).substr(0, 4), "%PDF");
    EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_P(ChartWindowTest, AScreenChangeRecordsItsResolution) {
    // 144 is recorded first; emitting screenChanged must replace it with the screen's logical
    // horizontal DPI, rounded to the nearest integer.
    SetCurrentScreenPPI(144);
    QWindow* window = Form->windowHandle();
    ASSERT_NE(window, nullptr);
    emit window->screenChanged(Form->screen());
    EXPECT_EQ(GetScreenPPI(), int(std::lround(Form->screen()->logicalDotsPerInchX())));
}

namespace {

/// Presses OK in the Select Relatives dialog once it shows; records that it showed.
void AcceptSelectDialog(TMainForm& form, bool& shown) {
    // The zero-delay timer fires on a later pass of the event loop, after the action has shown the
    // dialog. It records whether the dialog was visible and clicks the button named OKbtn. form
    // and shown are captured by reference, so they must outlive that pass.
    QTimer::singleShot(0, &Probe(form).SelectDlg(), [&form, &shown] {
        shown = Probe(form).SelectDlg().isVisible();
        NamedChild<QPushButton>(Probe(form).SelectDlg(), "OKbtn").click();
    });
}

std::vector<int> Selected(const TViewPop& pop) {
    std::vector<int> selected;
    for (int v = 0; v < pop.VPICount(); ++v)
        if (pop.Sel[size_t(v)]) selected.push_back(v);
    return selected;
}

} // namespace

TEST_P(ChartWindowTest, SelectRelativesShowsItsSelectionOnTheTabShown) {
    ImportDemo();
    ChooseZoom(EntryOf("100"));
    TViewPop& pop = Pop();
    // The last member in pedigree order has parents among the members.
    const int base = pop.VPICount() - 1;
    pop.CurrentVPI = base;
    // On the chart tab, the accepted dialog must leave the base and at least one parent selected,
    // with a one-line script. The page is built once more at zoom 100 with the new frames.
    const int builds = Page().BuildCount();
    bool shown = false;
    AcceptSelectDialog(*Form, shown);
    Probe(*Form).Actions().ToolsSelectRelatives->trigger();
    Settle();
    EXPECT_TRUE(shown);
    const std::vector<int> chart = Selected(pop);
    EXPECT_GE(chart.size(), 2u) << "the base and its parents";
    EXPECT_TRUE(pop.Sel[size_t(base)]);
    EXPECT_EQ(pop.SelScript.Count(), 1);
    // The chart is shown again at its zoom, with the new frames.
    EXPECT_EQ(Tabs().currentIndex(), 1);
    EXPECT_EQ(ShownView().Zoom, 100);
    EXPECT_EQ(Page().BuildCount(), builds + 1);
    const TShown page = Shown();
    ExpectSamePicture(page.Grabbed, page.Expected);

    // From the list tab the list stays shown, with the rows of the new selection.
    ClickTab(0);
    // The same selection is made from a cleared state on the list, with the base current and its
    // row focused. It must equal the chart tab's result while the list stays shown.
    pop.ClearSelection();
    pop.CurrentVPI = base;
    Probe(*Form).IndividualsList().MainListviewEnter();
    List().setCurrentIndex(
        List().model()->index(Probe(*Form).IndividualsList().Model().RowOfVPI(base), 0));
    AcceptSelectDialog(*Form, shown);
    Probe(*Form).Actions().ToolsSelectRelatives->trigger();
    Settle();
    EXPECT_EQ(Selected(pop), chart);
    EXPECT_EQ(Pop().CurrentView, -1);
    EXPECT_TRUE(List().isVisible());
    EXPECT_FALSE(Box().isVisible());
}

// Every test runs twice, with the parameter 600 and with 0, which the name generator calls
// Printer600 and NoPrinter.
INSTANTIATE_TEST_SUITE_P(Printers, ChartWindowTest, ::testing::Values(600, 0),
                         [](const auto& info) {
                             return info.param ? "Printer" + std::to_string(info.param)
                                               : std::string("NoPrinter");
                         });
