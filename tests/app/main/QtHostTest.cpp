/*
 * Tests the Qt host that the core calls through, each on a fresh main window from the fixture. It
 * covers text widths measured in the list view's font, byte strings turned into shown text (valid
 * UTF-8, otherwise Windows-1252), event processing limited by ProcessInterval, a busy cursor that
 * nests, core messages passed to the fixture's dialogs, and commands disabled while a data file is
 * read. Each test reaches the host through Probe(form).CoreHost().
 */
#include "app/main/QtHost.h"

#include "MainWindowFixture.h"
#include "NamedChild.h"
#include "app/dialogs/OpenProgressForm.h"
#include "common/TempDir.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>
#include <QTreeView>

// The expected width comes from QFontMetrics on the list view's own font, so the test does not
// depend on which font the platform supplies; raising the pixel size to 40 then shows that no
// width from the old font is kept.
TEST_F(MainWindowTest, ListTextWidthMeasuresInTheListsFont) {
    TMainForm& form = MakeForm();
    TQtHost& host = Probe(form).CoreHost();
    const std::string name = "Wide name 123";
    EXPECT_EQ(host.ListTextWidth(name),
              QFontMetrics(NamedChild<QTreeView>(form, "MainListview").font())
                  .horizontalAdvance(QString("Wide name 123")));
    EXPECT_EQ(host.ListTextWidth(""), 0);
    const int before = host.ListTextWidth(name);
    QFont larger = NamedChild<QTreeView>(form, "MainListview").font();
    larger.setPixelSize(40);
    NamedChild<QTreeView>(form, "MainListview").setFont(larger);
    EXPECT_GT(host.ListTextWidth(name), before) << "a new font is measured anew";
}

// Names reach the window as they are shown in the charts: UTF-8 when valid, else
// Windows-1252.
TEST_F(MainWindowTest, NamesAreShownAsUtf8OrWindows1252) {
    TMainForm& form = MakeForm();
    TQtHost& host = Probe(form).CoreHost();
    // Both byte strings below must show as this same text: the first is its UTF-8 form, the second
    // is not valid UTF-8 and so is read as Windows-1252.
    const QString shown = QString::fromUtf16(u"C\u00E8amp \u20AC");
    // The literals are split so that a hex escape cannot take the following "a" as another hex
    // digit; "\xE8amp" would be read as the escape \xE8a followed by "mp".
    for (const std::string bytes : {"C\xC3\xA8"
                                    "amp \xE2\x82\xAC",
                                    "C\xE8"
                                    "amp \x80"}) {
        // The caption, the progress label and the width measurement each get the same bytes, so
        // all three paths must decode them the same way.
        host.SetMainCaption("Arbolux - " + bytes);
        EXPECT_EQ(form.windowTitle(), "Arbolux - " + shown);
        host.SetProgressItem(bytes);
        EXPECT_EQ(NamedChild<QLabel>(Probe(form).ProgressForm(), "ReadLbl2").text(), shown);
        EXPECT_EQ(host.ListTextWidth(bytes),
                  QFontMetrics(Probe(form).ListFont()).horizontalAdvance(shown));
    }
}

TEST_F(MainWindowTest, PendingEventsAreProcessedAtMostOncePerInterval) {
    TMainForm& form = MakeForm();
    TQtHost& host = Probe(form).CoreHost();
    int handled = 0;
    // The zero-delay timer only fires when events are processed, so handled counts how many times
    // ProcessMessages actually let the event loop run.
    auto post = [&] { QTimer::singleShot(0, &form, [&] { ++handled; }); };

    // An interval of one hour makes certain that the second call falls inside it.
    host.ProcessInterval = 3600 * 1000;
    post();
    host.ProcessMessages(); // the first call always processes
    EXPECT_EQ(handled, 1);
    post();
    host.ProcessMessages(); // within the interval: left for later
    EXPECT_EQ(handled, 1);

    // With a zero interval the event posted second, still pending, is handled now.
    host.ProcessInterval = 0;
    host.ProcessMessages();
    EXPECT_EQ(handled, 2);
}

TEST_F(MainWindowTest, BusyCursorNestsAndIsRestored) {
    TMainForm& form = MakeForm();
    TQtHost& host = Probe(form).CoreHost();
    // The checks below rely on Qt's stack of override cursors, so it must start empty.
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    host.BeginBusy();
    host.BeginBusy();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    host.EndBusy();
    // Two BeginBusy calls need two EndBusy calls before the cursor goes.
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    host.EndBusy();
    host.EndBusy(); // one too many does no harm
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindowTest, MessagesOfTheCoreGoToTheDialogs) {
    TMainForm& form = MakeForm();
    // The fake dialogs record each message exactly as passed.
    Probe(form).CoreHost().ShowMessage("GS[1]->ICount==0 in CalcStrip");
    EXPECT_EQ(Dialogs.Messages, std::vector<std::string>{"GS[1]->ICount==0 in CalcStrip"});
}

TEST_F(MainWindowTest, CommandsThatReadOrClearAreDisabledWhileAReadRuns) {
    TMainForm& form = MakeForm();
    form.show();
    TTempDir dir;
    const std::string path = dir.Write("d.txt", "A - -\nB A *SELF\n");
    // Both start at the opposite of what is expected, so the test fails if the timer never fires
    // during the read.
    bool exitDuringRead = true;
    bool aboutDuringRead = false;
    // Handled at the read's first processing of events.
    QTimer::singleShot(0, &form, [&] {
        exitDuringRead = Probe(form).Actions().FileExit->isEnabled();
        aboutDuringRead = Probe(form).Actions().HelpAbout->isEnabled();
    });
    // ReadDataFile processes events while it reads, which runs the queued timer and samples the
    // actions' states in the middle of the read.
    EXPECT_TRUE(ReadDataFile(path));
    EXPECT_FALSE(exitDuringRead);
    EXPECT_TRUE(aboutDuringRead);
    // Lets any events queued by the end of the read run before the actions and the cursor are
    // checked.
    QApplication::processEvents();
    EXPECT_TRUE(Probe(form).Actions().FileExit->isEnabled()) << "enabled again after the read";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Unloads the data so that it does not carry over into other tests.
    ClearData();
}
