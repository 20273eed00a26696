/*
 * Tests the open-progress dialog through the main window: a large read stopped from the dialog's
 * Stop button, the dialog's own window settings and its Escape key, and how the core host's
 * progress calls drive its labels, bar and visibility. Each test builds its window with MakeForm
 * and reaches the dialog and host through them.
 */
#include "app/dialogs/OpenProgressForm.h"

#include "MainWindowFixture.h"
#include "NamedChild.h"
#include "app/main/QtHost.h"
#include "common/TempDir.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// A pedigree with IBD data announced: large enough (more than 20 individuals and 20
// founder alleles) that its pedigree section is read under the progress dialog.
std::string LargeDataFile(int individuals) {
    // Only F1 and F2 are founders and every other line is their child, so 5000 individuals gives
    // the lines F1, F2 and I3 to I5000.
    std::string text = "NALLELES = 24\nPEDIGREE\nName Parent1 Parent2\nF1 - -\nF2 - -\n";
    for (int i = 3; i <= individuals; ++i)
        text += "I" + std::to_string(i) + " F1 F2\n";
    return text;
}

// When the dialog shows, presses Stop through the event loop, as a user would, and notes
// what the window looked like meanwhile.
class TStopWhenShown : public QObject {
public:
    explicit TStopWhenShown(TMainForm& form) : Form(form) {
        // The filter sits on the dialog itself, so the Show event is caught at the moment the read
        // first shows it.
        Form.ProgressForm().installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            ++Shown;
            MainWindowEnabled = Form.isEnabled();
            DialogEnabled = Form.ProgressForm().isEnabled();
            Section = NamedChild<QLabel>(Form.ProgressForm(), "ReadLbl1").text().toStdString();
            // Posting the click with a zero timer, rather than clicking inside the filter,
            // delivers it only when the read next handles pending events, as a real press would
            // be.
            QTimer::singleShot(0, &NamedChild<QPushButton>(Form.ProgressForm(), "StopBtn"),
                               &QPushButton::click);
        }
        // The event is passed on unchanged, so the dialog still shows.
        return QObject::eventFilter(watched, event);
    }

    TMainForm& Form;
    int Shown = 0;
    // The defaults are the opposite of what the test expects, so a filter that never ran fails
    // these checks.
    bool MainWindowEnabled = true;
    bool DialogEnabled = false;
    std::string Section;
};

} // namespace

TEST_F(MainWindowTest, StopInTheProgressDialogEndsTheRead) {
    TMainForm& form = MakeForm();
    form.show();
    // Pending events are handled at every chance, so that the click is seen at the first
    // stop test after it, however fast the machine is.
    form.CoreHost().ProcessInterval = 0;
    TTempDir dir;
    // 5000 individuals keeps the read running long enough for the posted click to arrive before it
    // ends.
    const std::string path = dir.Write("large.txt", LargeDataFile(5000));
    TStopWhenShown stopper(form);

    // A stopped read reports failure.
    EXPECT_FALSE(ReadDataFile(path));
    EXPECT_EQ(stopper.Shown, 1);
    EXPECT_FALSE(stopper.MainWindowEnabled) << "the main window is disabled while it shows";
    EXPECT_TRUE(stopper.DialogEnabled) << "but the dialog and its Stop button are not";
    EXPECT_EQ(stopper.Section, "Pedigree");
    // The abort reaches the user as a single message through the fake dialogs.
    EXPECT_EQ(Dialogs.Messages,
              std::vector<std::string>{"Error reading file " + path + ":\nOpening file aborted"});
    // Nothing read before the stop is kept.
    EXPECT_EQ(IndivCount(), 0);
    EXPECT_TRUE(form.isEnabled());
    EXPECT_FALSE(form.ProgressForm().isVisible());
    // The file label keeps the path after the dialog is hidden.
    EXPECT_EQ(NamedChild<QLabel>(form.ProgressForm(), "FileLbl").text().toStdString(), path);
}

TEST_F(MainWindowTest, ProgressDialogIsModelessWithStopOnEscape) {
    TMainForm& form = MakeForm();
    TOpenProgressForm& progress = form.ProgressForm();
    EXPECT_EQ(progress.windowTitle(), "Arbolux - Open file progress");
    EXPECT_FALSE(progress.isModal());
    EXPECT_FALSE(progress.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(NamedChild<QPushButton>(progress, "StopBtn").text(), "&Stop");
    EXPECT_EQ(NamedChild<QProgressBar>(progress, "ProgressBar1").maximum(), 100);
    EXPECT_EQ(progress.parentWidget(), nullptr) << "disabling the main window leaves it usable";

    progress.ShowCentred(&form);
    EXPECT_TRUE(progress.isVisible());
    // Escape both requests a stop and hides the dialog.
    QTest::keyClick(&progress, Qt::Key_Escape);
    EXPECT_TRUE(progress.StopRequested());
    EXPECT_FALSE(progress.isVisible());

    TQtHost& host = form.CoreHost();
    // Clearing first shows that the host's flag is set by the button press below and was not left
    // over from Escape.
    host.ClearStopRequested();
    EXPECT_FALSE(host.StopRequested());
    NamedChild<QPushButton>(progress, "StopBtn").click();
    EXPECT_TRUE(host.StopRequested());
}

TEST_F(MainWindowTest, HostDrivesTheLabelsAndTheBar) {
    TMainForm& form = MakeForm();
    TQtHost& host = form.CoreHost();
    TOpenProgressForm& progress = form.ProgressForm();
    host.SetProgressFile("/data/cross.txt");
    host.SetProgressSection("Linkage group chr1");
    host.SetProgressItem("Locus m\xE9"); // Latin-1 text
    EXPECT_EQ(NamedChild<QLabel>(progress, "FileLbl").text(), "/data/cross.txt");
    EXPECT_EQ(NamedChild<QLabel>(progress, "ReadLbl1").text(), "Linkage group chr1");
    // The Latin-1 byte given to the host comes out as the same character in the label.
    EXPECT_EQ(NamedChild<QLabel>(progress, "ReadLbl2").text(), QString::fromUtf8("Locus m\u00e9"));

    host.SetProgressRange(3);
    host.SetProgressPosition(0);
    // Five steps against a range of 3 check that the bar stops at its maximum.
    for (int step = 0; step < 5; ++step)
        host.StepProgress();
    EXPECT_EQ(NamedChild<QProgressBar>(progress, "ProgressBar1").value(), 3)
        << "steps stop at the end of the range";
    host.SetProgressBarVisible(false);
    // isHidden, not isVisible, because the window is not shown yet and isVisible would be false
    // anyway.
    EXPECT_TRUE(NamedChild<QProgressBar>(progress, "ProgressBar1").isHidden());

    // The window is shown first so that disabling it and showing the dialog act on a visible
    // window.
    form.show();
    host.ShowProgressDialog();
    host.SetMainWindowEnabled(false);
    EXPECT_TRUE(progress.isVisible());
    EXPECT_FALSE(form.isEnabled());
    host.HideProgressDialog();
    host.SetMainWindowEnabled(true);
    EXPECT_FALSE(progress.isVisible());
    EXPECT_TRUE(form.isEnabled());
}
