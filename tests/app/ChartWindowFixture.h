#pragma once

#include "DemoPageFixture.h"
#include "MainWindowFixture.h"
#include "NamedChild.h"
#include "app/chart/ChartDisplay.h"
#include "app/chart/ChartPage.h"
#include "app/list/IndivList.h"
#include "app/main/MainActions.h"
#include "charts/BoxColors.h"
#include "charts/ChartResolution.h"
#include "charts/View.h"
#include "charts/ViewPop.h"
#include "common/TempDir.h"
#include "platform/Files.h"
#include "platform/TextMeasure.h"
#include "platform/qt/QtTextMeasure.h"

#include <optional>
#include <string>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTreeView>

/// A shown main window of 1000 x 700 with the demo data (a copy in a temporary directory)
/// started as a project, at a screen resolution of 96 and the printer resolution of the
/// parameter (0: none). Keeps the resolution and the draw limit of the program.
class ChartWindowTest : public MainWindowTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Settings.emplace();
        MakeForm();
        SetChartResolution(96, GetParam());
        Form->resize(1000, 700);
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        Settle();
    }
    void TearDown() override {
        ClearData();
        Settle();
        Form.reset();
        Settings.reset();
    }

    /// Imports the demo data as the File menu does: a new project.
    void ImportDemo() {
        const std::string text = ReadFileBytes(SourcePath("examples/demo.txt"));
        ASSERT_FALSE(text.empty());
        Import("demo.txt", text);
    }
    /// Imports `text` as the data file `name` of the temporary directory, as the File menu
    /// does. Over an open project the question whether to replace its data needs an
    /// answer given before.
    void Import(const std::string& name, const std::string& text) {
        Dialogs.SetNextFileName(Dir.Write(name, text));
        Probe(*Form).UpdateActions();
        ASSERT_TRUE(Probe(*Form).Actions().FileImport->isEnabled());
        Probe(*Form).Actions().FileImport->trigger();
        ASSERT_NE(CurrentViewPop, nullptr) << (Dialogs.Messages.empty() ? "" : Dialogs.Messages[0]);
        Settle();
    }

    /// The user chooses the command of `action`, which must be enabled.
    void Trigger(QAction* action) {
        Probe(*Form).UpdateActions();
        ASSERT_TRUE(action->isEnabled()) << action->objectName().toStdString();
        action->trigger();
        Settle();
    }

    /// Lets the events run out, the rendering ahead of the page included.
    void Settle() const {
        for (int k = 0; k < 3; ++k)
            QApplication::processEvents();
        if (!Form) return;
        for (int k = 0; k < 10000 && Page().PrefetchPending(); ++k)
            QApplication::processEvents();
    }

    QTabBar& Tabs() const { return NamedChild<QTabBar>(*Form, "MainTabctrl"); }
    QComboBox& ZoomBox() const { return NamedChild<QComboBox>(*Form, "ZoomCombx"); }
    QScrollArea& Box() const { return NamedChild<QScrollArea>(*Form, "ViewScrollbox"); }
    QFrame& Panel() const { return NamedChild<QFrame>(*Form, "PagePanel"); }
    QWidget& Holder() const { return NamedChild<QWidget>(*Form, "PageHolder"); }
    TChartPage& Page() const { return NamedChild<TChartPage>(*Form, "ViewImage"); }
    QPlainTextEdit& Memo() const { return NamedChild<QPlainTextEdit>(*Form, "InfoMemo"); }
    QTreeView& List() const { return NamedChild<QTreeView>(*Form, "MainListview"); }
    static TViewPop& Pop() { return *CurrentViewPop; }
    static TView& ShownView() { return *Pop().Views[size_t(Pop().CurrentView)]; }

    /// The user chooses zoom list entry `index`.
    void ChooseZoom(int index) {
        ZoomBox().setCurrentIndex(index);
        emit ZoomBox().activated(index);
        Settle();
    }
    /// The index of `zoom` in the zoom list.
    int EntryOf(const std::string& zoom) const {
        return ZoomBox().findText(QString::fromStdString(zoom));
    }
    /// The user clicks tab `index`.
    void ClickTab(int index) {
        QTest::mouseClick(&Tabs(), Qt::LeftButton, {}, Tabs().tabRect(index).center());
        Settle();
    }

    /// The page point at the middle of member `vpi`'s box.
    static QPoint BoxPoint(int vpi) {
        const TView& view = ShownView();
        const TRect box = view.CalcIRect(vpi);
        const double s = double(view.BitmapWidth) / view.ChartMetafile->Width;
        return QPoint(int((box.Left + box.Right) / 2 * s), int((box.Top + box.Bottom) / 2 * s));
    }
    /// The page point in the middle of the top edge of member `vpi`'s frame.
    static QPoint FrameTopPoint(int vpi) {
        const TView& view = ShownView();
        const TRect box = view.CalcIRect(vpi);
        const double s = double(view.BitmapWidth) / view.ChartMetafile->Width;
        return QPoint(int((box.Left + box.Right) / 2 * s), int(box.Top * s));
    }
    /// Whether the window shows `colour` on the frame's top edge of member `vpi`.
    bool FrameShows(int vpi, TColor colour) const { return FrameShows(Window(), vpi, colour); }
    /// The same in a picture of the window taken before.
    bool FrameShows(const QImage& window, int vpi, TColor colour) const {
        const QPoint top = Page().mapTo(Form.get(), FrameTopPoint(vpi));
        bool found = false;
        for (int dy = -1; dy <= 2; ++dy)
            found |= QColor(window.pixel(top + QPoint(0, dy))) == ToQColor(colour);
        return found;
    }
    /// The colour of member `vpi`'s frame on the shown view: fuchsia for the selected current
    /// individual, blue for a selected member, red for the current one, else the frame of
    /// its fixed or its trait colour.
    static TColor FrameColour(int vpi) {
        const TView& view = ShownView();
        const bool sel = Pop().Sel[size_t(vpi)], cur = vpi == Pop().CurrentVPI;
        if (sel || cur) return sel && cur ? clFuchsia : sel ? clBlue : clRed;
        const TColor fixed = view.Options.IndFrames ? IndFrameColor : view.Options.IBackCol;
        return view.Options.IFixedColor ? fixed : TableColor(view.FrameColors, vpi, fixed);
    }

    /// The window as its backing store holds it.
    QImage Window() const { return Form->screen()->grabWindow(Form->winId()).toImage(); }

    /// What the viewport shows of the page, and the same part of the whole page.
    struct TShown {
        QImage Grabbed;
        QImage Expected;
    };
    TShown Shown() const {
        QWidget* viewport = Box().viewport();
        const QPoint origin = Page().mapTo(viewport, QPoint(0, 0));
        const QRect part = QRect(origin, Page().size()) & viewport->rect();
        const QImage grabbed =
            Window().copy(QRect(viewport->mapTo(Form.get(), part.topLeft()), part.size()));
        return {grabbed, WholePageOf(ShownView()).copy(part.translated(-origin))};
    }

    TTempDir Dir;

private:
    std::optional<TChartTestSettings> Settings;
};
