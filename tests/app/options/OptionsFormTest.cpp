// The view-options dialog's widgets on the offscreen platform, over the demo data.

#include "app/options/OptionsForm.h"

#include "FakeDialogs.h"
#include "FakeSmallOptionDialogs.h"
#include "MainWindowFixture.h"
#include "NamedChild.h"
#include "app/options/ColorRowsCombo.h"
#include "charts/OptionsIni.h"
#include "common/TempDir.h"
#include "data/DataFileReader.h"
#include "data/DataStore.h"
#include "platform/qt/QtFont.h"
#include "platform/qt/RecordedRowDelegate.h"

#include <filesystem>
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

namespace {

// The dialog over a copy of examples/demo.txt: 100 individuals, four traits, three groups
// of ten loci, 18 founder alleles.
class OptionsFormTest : public ::testing::Test {
protected:
    // The data store is emptied and Ploidy and MotherColumn are set before the read, so the demo
    // file is read under these settings. Any options ini file is removed first, so nothing stored
    // by an earlier run is read back. The form is made only after the data are in.
    OptionsFormTest() {
        ClearData();
        Ploidy = 2;
        MotherColumn = 2;
        std::error_code ec;
        // The error_code overload keeps a missing file or folder from throwing.
        std::filesystem::remove_all(OptionsIniPath(), ec);
        const std::string demo = ReadFileBytes(SourcePath("examples/demo.txt"));
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a constructor; on failure
        // the reader's last error is printed.
        EXPECT_TRUE(ReadDataFile(Dir.Write("demo.txt", demo))) << LastReadError();
        Form = new TOptionsForm(Dialogs, Small, &Owner);
    }
    // The form is deleted before Owner, its parent, is destroyed. Qt takes a deleted child off its
    // parent, so Owner does not delete it a second time.
    ~OptionsFormTest() override {
        delete Form;
        ClearData();
    }

    // Finds a descendant of the form by its object name and returns it by reference.
    template <class T>
    T& Child(const char* name) {
        return NamedChild<T>(*Form, name);
    }
    QTabWidget& Pages() { return Child<QTabWidget>("PageControl"); }
    QWidget* CurrentPage() { return Pages().currentWidget(); }
    QLineEdit& Edit(const char* name) { return Child<QLineEdit>(name); }
    QPushButton& Button(const char* name) { return Child<QPushButton>(name); }
    // A swatch shows its colour as the Window role of the frame's palette.
    QColor SwatchColor(const char* name) {
        return Child<QFrame>(name).palette().color(QPalette::Window);
    }

    /// Edits a copy of `options` while `drive` works the shown dialog; the dialog's result.
    bool EditWhile(TViewOptions& options, const std::function<void()>& drive) {
        // Edit blocks in the dialog's own event loop, so the driving code is queued to run once
        // that loop is going. If the driver leaves the dialog open, the test fails and rejects the
        // dialog so that Edit returns instead of hanging. Form is the timer's context object, so
        // the lambda is dropped if the form is destroyed first.
        QTimer::singleShot(0, Form, [&] {
            EXPECT_TRUE(Form->isVisible());
            drive();
            if (Form->isVisible()) {
                ADD_FAILURE() << "the dialog is still open";
                Form->reject();
            }
        });
        // Edit changes `options` in place only when the dialog is accepted; the return value is
        // the dialog's result.
        return Form->Edit(options);
    }

    TTempDir Dir;
    TFakeDialogs Dialogs;
    TFakeSmallOptionDialogs Small;
    QWidget Owner;
    TOptionsForm* Form = nullptr;
};

// A comma is taken as the decimal separator: "4,5" mm is stored as 450, in hundredths of a
// millimetre. No message is shown, and the dialog's own copy holds the same value.
TEST_F(OptionsFormTest, CommaDecimalIsTakenOnOK) {
    TViewOptions options;
    const bool ok = EditWhile(options, [&] {
        Edit("CrossSizeEd").setText("4,5");
        Button("OKbtn").click();
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(options.CrossSizeMM, 450);
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_EQ(Form->Options().CrossSizeMM, 450);
}

// A cross size of 1000 is out of range. OK then shows one message, and the dialog stays open on
// the page that holds the bad field, with that field's text selected and focused.
TEST_F(OptionsFormTest, OutOfRangeKeepsTheDialogOpenOnItsPage) {
    TViewOptions options;
    options.GenerDist = 3;
    const TViewOptions before = options;
    const bool ok = EditWhile(options, [&] {
        Pages().setCurrentWidget(&Child<QWidget>("PgColors"));
        Edit("BetwGenerEd").setText("4");
        QLineEdit& size = Edit("CrossSizeEd");
        size.setText("1000");
        Button("OKbtn").click();
        EXPECT_TRUE(Form->isVisible());
        EXPECT_EQ(Dialogs.Messages,
                  std::vector<std::string>{"Error in Other options:\nNumber out of range"});
        EXPECT_EQ(CurrentPage(), &Child<QWidget>("PgLayout"));
        EXPECT_EQ(size.selectedText(), "1000");
        EXPECT_EQ(Form->focusWidget(), &size);
        // The dialog's copy is read only up to the bad field, so the cross size is still the
        // default 400 that the edit showed as "4.0".
        EXPECT_EQ(Form->Options().CrossSizeMM, 400); // the dialog's copy, partly read
        Button("Cancelbtn").click();
    });
    EXPECT_FALSE(ok);
    // The caller's options are compared through the TViewOptionFields base. GenerDist stays 3 even
    // though 4 was typed, because Cancel writes nothing back.
    EXPECT_EQ(static_cast<const TViewOptionFields&>(options), before);
}

// On the demo data all six pages are shown, and the controls start from the options passed in: IBD
// probabilities, linkage group 1, markers 0 and 5 checked.
TEST_F(OptionsFormTest, PagesControlsAndListsOverTheDemoData) {
    TViewOptions options;
    options.IndivContents = icIBDprob;
    options.LG = 1;
    options.MarkSel = {0, 5};
    EditWhile(options, [&] {
        QTabWidget& pages = Pages();
        ASSERT_EQ(pages.count(), 6);
        const char* captions[] = {"&Layout", "Individuals", "IBD", "Markers", "Colors", "Info"};
        for (int p = 0; p < 6; ++p) {
            EXPECT_EQ(pages.tabText(p), captions[p]);
            EXPECT_TRUE(pages.isTabVisible(p)) << captions[p];
        }
        EXPECT_EQ(CurrentPage(), &Child<QWidget>("PgLayout")) << "the page shown last";
        EXPECT_EQ(Form->windowTitle(), "View Options");
        EXPECT_TRUE(Form->isModal());
        EXPECT_TRUE(Button("OKbtn").isDefault());
        EXPECT_EQ(Button("OKbtn").text(), "O&K");
        EXPECT_EQ(Button("Cancelbtn").text(), "Cancel");
        EXPECT_EQ(Button("Defaultbtn").text(), "Default ...");
        EXPECT_TRUE(Child<QRadioButton>("IBDprobRbtn").isChecked());
        EXPECT_TRUE(Child<QRadioButton>("IBDallRbtn").isEnabled());
        EXPECT_EQ(Edit("CrossSizeEd").text(), "4.0");
        EXPECT_EQ(Edit("BoldEd").text(), "0.9");
        // One entry for each of the three groups of loci in the demo data.
        EXPECT_EQ(Child<QComboBox>("LinkGrpCombx").count(), 3);
        EXPECT_EQ(Child<QComboBox>("LinkGrpCombx").currentIndex(), 1);
        EXPECT_EQ(Child<QComboBox>("TraitCombx").count(), 4);
        // The trait list is disabled because the fill radio is not set to trait colours.
        EXPECT_FALSE(Child<QComboBox>("TraitCombx").isEnabled());

        auto& alleles = Child<TColorRowsCombo>("AlleleCombx");
        EXPECT_EQ(alleles.count(), NALLELES);
        EXPECT_EQ(alleles.currentIndex(), 0);
        EXPECT_EQ(alleles.RowDelegate().RowHeight(), TOptionsForm::ColorRowHeight);
        EXPECT_EQ(alleles.itemText(0).toStdString(), HaplotypeText(0));
        EXPECT_EQ(Child<TColorRowsCombo>("MarkColorCombx").count(), int(ColorCodeCount));

        QAbstractItemModel& markers = *Child<QTreeView>("MarkerLview").model();
        // The model tester checks the marker model's consistency and reports any breach as a
        // warning instead of aborting.
        QAbstractItemModelTester tester(&markers,
                                        QAbstractItemModelTester::FailureReportingMode::Warning);
        ASSERT_EQ(markers.rowCount(), LocusCount);
        ASSERT_EQ(markers.columnCount(), 3);
        EXPECT_EQ(markers.headerData(2, Qt::Horizontal).toString(), "cM");
        EXPECT_EQ(StoredText(markers.index(0, 0).data().toString()), LocusByIndex(0)->Name);
        // Only rows 0 and 5 are checked, matching MarkSel {0, 5}.
        for (int r = 0; r < markers.rowCount(); ++r)
            EXPECT_EQ(markers.index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked,
                      r == 0 || r == 5);
        QAbstractItemModel& traits = *Child<QListView>("InfoTraitChlist").model();
        EXPECT_EQ(traits.rowCount(), TraitCount());
        EXPECT_EQ(traits.index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);

        // A check in the list goes into the options on OK.
        markers.setData(markers.index(1, 0), Qt::Checked, Qt::CheckStateRole);
        Button("OKbtn").click();
    });
    // The new check on row 1 is merged in and the list comes back in ascending order.
    EXPECT_EQ(options.MarkSel, (std::vector<int32_t>{0, 1, 5}));
    EXPECT_EQ(options.LG, 1);
}

// Buttons change the dialog's own copy, and a value typed into an edit survives a colour choice.
TEST_F(OptionsFormTest, ButtonsWorkOnTheDialogsCopyAndKeepWhatWasTyped) {
    TViewOptions options;
    EditWhile(options, [&] {
        Edit("BetwSibEd").setText("7");
        // The fake colour dialog will answer teal to the next request.
        Dialogs.SetNextColor(clTeal);
        Button("PageColBtn").click();
        EXPECT_EQ(SwatchColor("PageColPanel"), ToQColor(clTeal));
        EXPECT_EQ(Form->Options().PageCol, clTeal);
        EXPECT_EQ(Edit("BetwSibEd").text(), "7");

        // The up-down steps the typed value.
        Child<QToolButton>("BetwSibUdUp").click();
        EXPECT_EQ(Edit("BetwSibEd").text(), "8");
        Child<QToolButton>("BetwGenerUdDown").click();
        EXPECT_EQ(Edit("BetwGenerEd").text(), "4");

        // A content radio shows its page; the fill radio enables the trait list.
        Child<QRadioButton>("MarkRbtn").click();
        EXPECT_EQ(CurrentPage(), &Child<QWidget>("PgMarkers"));
        Child<QRadioButton>("TraitColbtn").click();
        EXPECT_TRUE(Child<QComboBox>("TraitCombx").isEnabled());
        EXPECT_FALSE(Button("SetFixedColBtn").isEnabled());

        // "Check All" of the markers, then order by name.
        Button("CheckAllMarkersbtn").click();
        Child<QRadioButton>("MrkNameRbtn").click();
        QAbstractItemModel& markers = *Child<QTreeView>("MarkerLview").model();
        EXPECT_EQ(StoredText(markers.index(0, 0).data().toString()), SortedLoci[0]->Name);
        EXPECT_EQ(markers.index(LocusCount - 1, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
        Button("OKbtn").click();
    });
    EXPECT_EQ(options.PageCol, clTeal);
    EXPECT_EQ(options.BetwSibSpace, 8);
    EXPECT_EQ(options.GenerDist, 4);
    EXPECT_EQ(options.IndivContents, icMarkers);
    EXPECT_FALSE(options.IFixedColor);
    EXPECT_TRUE(options.MarkByName);
    EXPECT_EQ(options.MarkSelCount(), LocusCount);
    // MarkSel follows the name order: its first entry is the index of the first locus in name
    // order.
    EXPECT_EQ(options.MarkSel[0], LocusIndex(*SortedLoci[0]));
}

// Rejecting the dialog never parses the edits, so "nonsense" raises no message and the options
// stay unchanged.
TEST_F(OptionsFormTest, EscapeCancelsWithoutReadingAnything) {
    TViewOptions options;
    const TViewOptions before = options;
    const bool ok = EditWhile(options, [&] {
        Edit("CrossSizeEd").setText("nonsense");
        Form->reject(); // what Esc and the close box do
    });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_EQ(static_cast<const TViewOptionFields&>(options), before);
}

// The same form reopens on the page it last showed, even after a cancel. With the data cleared,
// the IBD and Markers tabs and the trait-colour radio are off.
TEST_F(OptionsFormTest, PageShownLastComesBackAndHiddenPagesStayHidden) {
    TViewOptions options;
    EditWhile(options, [&] {
        Pages().setCurrentWidget(&Child<QWidget>("PgInfo"));
        Button("Cancelbtn").click();
    });
    ClearData();
    EditWhile(options, [&] {
        EXPECT_EQ(CurrentPage(), &Child<QWidget>("PgInfo"));
        EXPECT_FALSE(Pages().isTabVisible(2)) << "no IBD data";
        EXPECT_FALSE(Pages().isTabVisible(3)) << "no loci";
        EXPECT_FALSE(Child<QRadioButton>("TraitColbtn").isEnabled());
        Button("Cancelbtn").click();
    });
}

// Mode 0 gives the female/male captions; mode 2 gives the numbered and single-parent captions.
TEST_F(OptionsFormTest, ParentCaptionsOnTheColourButtons) {
    Form->SetParentCaptions(0);
    EXPECT_EQ(Button("Par1ColBtn").text(), "Line to female parent ...");
    EXPECT_EQ(Button("Par2ColBtn").text(), "Line to male parent ...");
    Form->SetParentCaptions(2);
    EXPECT_EQ(Button("Par1ColBtn").text(), "Line to parent 1 ...");
    EXPECT_EQ(Button("ParSelfedColBtn").text(), "Line to single parent ...");
}

} // namespace

// The probe hands back the same dialog on every call. It is the window's only TOptionsForm child
// and stays hidden until it is used.
TEST_F(MainWindowTest, ViewOptionsDialogIsMadeOnceWithTheWindow) {
    TMainForm& form = MakeForm();
    TOptionsForm& dialog = Probe(form).OptionsForm();
    EXPECT_EQ(&dialog, &Probe(form).OptionsForm());
    EXPECT_EQ(dialog.objectName(), "OptionsForm");
    EXPECT_EQ(dialog.parentWidget(), &form);
    EXPECT_EQ(form.findChildren<TOptionsForm*>().size(), 1);
    EXPECT_FALSE(dialog.isVisible());
}
