#include "app/dialogs/OpenProgressForm.h"

#include "MainWindowFixture.h"
#include "NamedChild.h"
#include "SyntheticDataFile.h"
#include "app/main/QtHost.h"
#include "common/TempDir.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"
#include "data/MarkerCache.h"
#include "platform/Files.h"

#include <chrono>
#include <functional>
#include <vector>

#include <QElapsedTimer>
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
        Probe(Form).ProgressForm().installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            ++Shown;
            MainWindowEnabled = Form.isEnabled();
            DialogEnabled = Probe(Form).ProgressForm().isEnabled();
            Section =
                NamedChild<QLabel>(Probe(Form).ProgressForm(), "ReadLbl1").text().toStdString();
            QTimer::singleShot(0, &NamedChild<QPushButton>(Probe(Form).ProgressForm(), "StopBtn"),
                               &QPushButton::click);
        }
        return QObject::eventFilter(watched, event);
    }

    TMainForm& Form;
    int Shown = 0;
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
    Probe(form).CoreHost().ProcessInterval = 0;
    TTempDir dir;
    const std::string path = dir.Write("large.txt", LargeDataFile(5000));
    TStopWhenShown stopper(form);

    EXPECT_FALSE(ReadDataFile(path));
    EXPECT_EQ(stopper.Shown, 1);
    EXPECT_FALSE(stopper.MainWindowEnabled) << "the main window is disabled while it shows";
    EXPECT_TRUE(stopper.DialogEnabled) << "but the dialog and its Stop button are not";
    EXPECT_EQ(stopper.Section, "Pedigree");
    EXPECT_EQ(Dialogs.Messages,
              std::vector<std::string>{"Error reading file " + path + ":\nOpening file aborted"});
    EXPECT_EQ(IndivCount(), 0);
    EXPECT_TRUE(form.isEnabled());
    EXPECT_FALSE(Probe(form).ProgressForm().isVisible());
    EXPECT_EQ(NamedChild<QLabel>(Probe(form).ProgressForm(), "FileLbl").text().toStdString(), path);
}

TEST_F(MainWindowTest, ProgressDialogIsModelessWithStopOnEscape) {
    TMainForm& form = MakeForm();
    TOpenProgressForm& progress = Probe(form).ProgressForm();
    EXPECT_EQ(progress.windowTitle(), "Arbolux - Open file progress");
    EXPECT_FALSE(progress.isModal());
    EXPECT_FALSE(progress.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(NamedChild<QPushButton>(progress, "StopBtn").text(), "&Stop");
    EXPECT_EQ(NamedChild<QProgressBar>(progress, "ProgressBar1").maximum(), 100);
    EXPECT_EQ(progress.parentWidget(), nullptr) << "disabling the main window leaves it usable";

    progress.ShowCentred(&form);
    EXPECT_TRUE(progress.isVisible());
    QTest::keyClick(&progress, Qt::Key_Escape);
    EXPECT_TRUE(progress.StopRequested());
    EXPECT_FALSE(progress.isVisible());

    TQtHost& host = Probe(form).CoreHost();
    host.ClearStopRequested();
    EXPECT_FALSE(host.StopRequested());
    NamedChild<QPushButton>(progress, "StopBtn").click();
    EXPECT_TRUE(host.StopRequested());
}

TEST_F(MainWindowTest, HostDrivesTheLabelsAndTheBar) {
    TMainForm& form = MakeForm();
    TQtHost& host = Probe(form).CoreHost();
    TOpenProgressForm& progress = Probe(form).ProgressForm();
    host.SetProgressFile("/data/cross.txt");
    host.SetProgressSection("Linkage group chr1");
    host.SetProgressItem("Locus m\xE9"); // Latin-1 text
    EXPECT_EQ(NamedChild<QLabel>(progress, "FileLbl").text(), "/data/cross.txt");
    EXPECT_EQ(NamedChild<QLabel>(progress, "ReadLbl1").text(), "Linkage group chr1");
    EXPECT_EQ(NamedChild<QLabel>(progress, "ReadLbl2").text(), QString::fromUtf8("Locus m\u00e9"));

    host.SetProgressRange(3);
    host.SetProgressPosition(0);
    host.StepProgress(1);
    EXPECT_EQ(NamedChild<QProgressBar>(progress, "ProgressBar1").value(), 1);
    for (int step = 0; step < 5; ++step)
        host.StepProgress(1);
    EXPECT_EQ(NamedChild<QProgressBar>(progress, "ProgressBar1").value(), 3)
        << "steps stop at the end of the range";
    host.SetProgressRange(1000);
    host.StepProgress(400);
    EXPECT_EQ(NamedChild<QProgressBar>(progress, "ProgressBar1").value(), 403)
        << "many steps at once";
    host.StepProgress(2000);
    EXPECT_EQ(NamedChild<QProgressBar>(progress, "ProgressBar1").value(), 1000);
    host.SetProgressBarVisible(false);
    EXPECT_TRUE(NamedChild<QProgressBar>(progress, "ProgressBar1").isHidden());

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

namespace {

// A data file whose marker text is read in many updates of the progress dialog: 1000
// individuals with IBD data (so that the dialog shows) in 3 linkage groups of 100 loci and
// 5 IBD positions each, some 300,000 marker lines.
std::string MarkerDataFile(const TTempDir& dir) {
    TSyntheticDataFile d;
    d.Pedigree.Individuals = 1000;
    d.Pedigree.Founders = 40;
    d.LinkageGroups = 3;
    d.LociPerGroup = 100;
    d.IBDPositionsPerGroup = 5;
    return dir.Write("markers.txt", SyntheticDataFileText(d));
}

// What the progress dialog shows, sampled each time the read processes events while the
// dialog is up; `StopWhen` presses Stop, as a user would, at the first sample it accepts.
class TDialogSamples : public QObject {
public:
    struct TSample {
        std::string File, Section, Item;
        int Bar = 0;
        bool BarVisible = false;
    };

    explicit TDialogSamples(TOpenProgressForm& dialog) : Dialog(dialog) {
        Timer.setInterval(0);
        QObject::connect(&Timer, &QTimer::timeout, this, [this] { Sample(); });
        Timer.start();
    }

    std::vector<TSample> Samples;
    std::function<bool(const TSample&)> StopWhen;
    int StoppedAt = -1;

private:
    void Sample() {
        if (!Dialog.isVisible()) return;
        auto text = [&](const char* label) {
            return NamedChild<QLabel>(Dialog, label).text().toStdString();
        };
        const QProgressBar& bar = NamedChild<QProgressBar>(Dialog, "ProgressBar1");
        Samples.push_back(
            {text("FileLbl"), text("ReadLbl1"), text("ReadLbl2"), bar.value(), bar.isVisible()});
        if (StoppedAt < 0 && StopWhen && StopWhen(Samples.back())) {
            StoppedAt = int(Samples.size()) - 1;
            NamedChild<QPushButton>(Dialog, "StopBtn").click();
        }
    }

    TOpenProgressForm& Dialog;
    QTimer Timer;
};

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

} // namespace

TEST_F(MainWindowTest, StopWhileMarkerLinesAreReadEndsTheRead) {
    TMainForm& form = MakeForm();
    form.show();
    // Paced by time as always, at a short interval so that a fast read has many updates.
    Probe(form).CoreHost().ProcessInterval = 2;
    TTempDir dir;
    const std::string path = MarkerDataFile(dir);
    TDialogSamples dialog(Probe(form).ProgressForm());
    dialog.StopWhen = [](const TDialogSamples::TSample& s) { return StartsWith(s.Item, "Locus "); };

    EXPECT_FALSE(ReadDataFile(path));
    ASSERT_GE(dialog.StoppedAt, 0) << "Stop was pressed while a locus was read";
    const TDialogSamples::TSample& seen = dialog.Samples[size_t(dialog.StoppedAt)];
    EXPECT_EQ(seen.File, path);
    EXPECT_TRUE(StartsWith(seen.Section, "Linkage group chr")) << seen.Section;
    EXPECT_EQ(Dialogs.Messages,
              std::vector<std::string>{"Error reading file " + path + ":\nOpening file aborted"});
    EXPECT_EQ(IndivCount(), 0);
    EXPECT_EQ(LinkGrpCount(), 0);
    EXPECT_FALSE(FileExists(TMarkerCache::PathFor(path))) << "no partial cache is left";
    EXPECT_TRUE(form.isEnabled());
    EXPECT_FALSE(Probe(form).ProgressForm().isVisible());
    EXPECT_FALSE(DataFileReadInProgress());
}

TEST_F(MainWindowTest, ProgressDialogFollowsTheMarkerTextPacedByTime) {
    TMainForm& form = MakeForm();
    form.show();
    constexpr int Interval = 2; // ms
    Probe(form).CoreHost().ProcessInterval = Interval;
    TTempDir dir;
    const std::string path = MarkerDataFile(dir);
    TDialogSamples dialog(Probe(form).ProgressForm());
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(ReadDataFile(path)) << LastReadError();
    const qint64 elapsed = clock.elapsed();

    // Events were processed some times per interval at most, not once per line.
    EXPECT_LE(dialog.Samples.size(), size_t(elapsed / Interval + 20));
    // While the loci were read the dialog showed their group and name and the bar moved.
    bool barMoved = false;
    for (const TDialogSamples::TSample& s : dialog.Samples) {
        EXPECT_EQ(s.File, path);
        if (StartsWith(s.Item, "Locus ")) {
            EXPECT_TRUE(StartsWith(s.Section, "Linkage group chr")) << s.Section;
            barMoved |= s.BarVisible && s.Bar > 0;
        }
    }
    EXPECT_TRUE(barMoved);
    // At the end it shows the last block, its bar full.
    const TOpenProgressForm& progress = Probe(form).ProgressForm();
    EXPECT_EQ(NamedChild<QLabel>(progress, "ReadLbl1").text().toStdString(),
              "Linkage group " + LinkGrp.back()->Name);
    EXPECT_TRUE(
        StartsWith(NamedChild<QLabel>(progress, "ReadLbl2").text().toStdString(), "IBD Position "));
    EXPECT_EQ(NamedChild<QProgressBar>(progress, "ProgressBar1").value(), IndivCount());
    EXPECT_TRUE(Dialogs.Messages.empty());
    ClearData();
}
