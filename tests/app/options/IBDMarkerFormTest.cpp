/*
 * Runs the IBD marker dialog over a data store holding one linkage group of three loci. The
 * constructor builds this data and the destructor clears it, so the global store is empty between
 * tests. The form is reached through TSmallOptionForms. The tests read rows from its tree view's
 * model, set checks through the model as a click would, and drive EditIBDMarkers with a zero-delay
 * timer that clicks buttons while the modal dialog runs. Cancel leaves the caller's checks, OK
 * writes the form's checks back, and a group index with no group opens nothing.
 */
#include "app/options/IBDMarkerForm.h"

#include "FakeDialogs.h"
#include "NamedChild.h"
#include "app/options/SmallOptionForms.h"
#include "data/DataStore.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

namespace {

// The linkage group "Chr 1" with the loci M1 at 0 cM, M2 at 12.25 and M3 at 100.
class IBDMarkerFormTest : public ::testing::Test {
protected:
    IBDMarkerFormTest() {
        // The data store is global, so it is cleared before building in case an earlier test left
        // data in it.
        ClearData();
        const int g = AddLinkGrp("Chr 1");
        const std::pair<const char*, float> loci[] = {{"M1", 0.0f}, {"M2", 12.25f}, {"M3", 100.0f}};
        for (const auto& [name, position] : loci) {
            TLinkGrp& group = *LinkGrp[size_t(g)];
            // Each locus gets the group's current locus count as its index (0, 1, 2) and the
            // group's index g.
            group.Loci.push_back(std::make_unique<TLocus>(group.nLoci(), g, name, position));
            // The global locus count is kept in step with the loci added by hand.
            ++LocusCount;
        }
    }
    ~IBDMarkerFormTest() override { ClearData(); }

    QPushButton& Button(const char* name) { return NamedChild<QPushButton>(Form, name); }
    QAbstractItemModel& Rows() { return *NamedChild<QTreeView>(Form, "IBDmrkLview").model(); }
    std::string Text(int row, int column) {
        return Rows().index(row, column).data().toString().toStdString();
    }

    TFakeDialogs Dialogs;
    QWidget Owner;
    TSmallOptionForms Forms{Dialogs, &Owner};
    // A reference into Forms, so it must be declared after Forms.
    TIBDMarkerForm& Form = Forms.IBDMarkerForm();
};

TEST_F(IBDMarkerFormTest, ListsTheGroupsMarkersWithPositionsAndChecks) {
    // In Warning mode, a model inconsistency is reported as a warning instead of stopping the test
    // run.
    QAbstractItemModelTester tester(&Rows(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    Form.SetLinkGrp(0, {true, false}); // no entry for M3: checked
    EXPECT_EQ(Form.windowTitle(), "IBD markers");
    EXPECT_EQ(Form.LinkGrp(), 0);
    EXPECT_EQ(NamedChild<QLabel>(Form, "Label1").text(), "Linkage group:");
    auto& name = NamedChild<QLineEdit>(Form, "LGnameEd");
    EXPECT_EQ(name.text(), "Chr 1");
    EXPECT_TRUE(name.isReadOnly());
    EXPECT_FALSE(name.hasFrame());
    EXPECT_EQ(name.focusPolicy(), Qt::NoFocus);

    ASSERT_EQ(Rows().rowCount(), 3);
    ASSERT_EQ(Rows().columnCount(), 2);
    EXPECT_EQ(Rows().headerData(0, Qt::Horizontal).toString(), "Marker");
    EXPECT_EQ(Rows().headerData(1, Qt::Horizontal).toString(), "Position");
    // 12.25 is expected to show as "12.3": one decimal, with the half rounded up.
    const char* expected[3][2] = {{"M1", "0.0"}, {"M2", "12.3"}, {"M3", "100.0"}};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(Text(r, 0), expected[r][0]);
        EXPECT_EQ(Text(r, 1), expected[r][1]);
        // Only the marker column carries the check boxes. The position column is right-aligned.
        EXPECT_TRUE(Rows().flags(Rows().index(r, 0)) & Qt::ItemIsUserCheckable);
        EXPECT_EQ(Rows().index(r, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
                      Qt::AlignHorizontal_Mask,
                  Qt::AlignRight);
    }
    EXPECT_EQ(Form.Checks(), (std::vector<bool>{true, false, true}));

    // A click on a check box goes into the model.
    Rows().setData(Rows().index(1, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(Form.Checks(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Button("CheckAllMarkersbtn").text(), "Check All");
    EXPECT_EQ(Button("ClearAllMarkersbtn").text(), "Clear All");
    EXPECT_EQ(Button("OKbtn").text(), "O&K");
}

// Check All changes the rows in the form, but Cancel makes EditIBDMarkers return false and leaves
// the caller's vector as it was.
TEST_F(IBDMarkerFormTest, CheckAllThenCancelLeavesTheCallersChecks) {
    std::vector<bool> checks{false, true, false};
    QTimer::singleShot(0, &Form, [&] {
        Button("CheckAllMarkersbtn").click();
        EXPECT_EQ(Form.Checks(), (std::vector<bool>{true, true, true}));
        Button("Cancelbtn").click();
    });
    EXPECT_FALSE(Forms.EditIBDMarkers(0, checks));
    EXPECT_EQ(checks, (std::vector<bool>{false, true, false}));
}

// Clear All then OK writes false for every row over the caller's checks, including the row the
// caller had unchecked.
TEST_F(IBDMarkerFormTest, ClearAllThenOkUnchecksEveryRow) {
    std::vector<bool> checks{true, true, false};
    QTimer::singleShot(0, &Form, [&] {
        Button("ClearAllMarkersbtn").click();
        Button("OKbtn").click();
    });
    EXPECT_TRUE(Forms.EditIBDMarkers(0, checks));
    EXPECT_EQ(checks, (std::vector<bool>{false, false, false}));
}

TEST_F(IBDMarkerFormTest, AGroupThatDoesNotExistOpensNoDialog) {
    std::vector<bool> checks{true};
    // Only group 0 exists, so both -1 and 1 are outside the groups.
    for (int group : {-1, 1}) {
        bool shown = false;
        QTimer::singleShot(0, &Form, [&] {
            shown = Form.isVisible();
            Form.reject();
        });
        EXPECT_FALSE(Forms.EditIBDMarkers(group, checks)) << group;
        // EditIBDMarkers returned without running a modal loop, so the queued timer runs only
        // here. It finds the form hidden, and the reject does no harm.
        QCoreApplication::processEvents(); // the timer
        EXPECT_FALSE(shown) << group;
        EXPECT_EQ(checks, std::vector<bool>{true});
    }
    // An out-of-range group also clears the form: no group index and no rows.
    Form.SetLinkGrp(5, {});
    EXPECT_EQ(Form.LinkGrp(), -1);
    EXPECT_EQ(Rows().rowCount(), 0);
}

} // namespace
