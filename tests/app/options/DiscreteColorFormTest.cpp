/*
 * Tests the dialog that colours a discrete trait's categories, on a three-person pedigree with a
 * letter trait and a label trait built by the fixture. SetColors takes the category colours, the
 * missing-value colour and the trait index. The list then shows a "(missing value)" row first,
 * then the trait's categories in sorted order, each with a colour swatch. Change current edits the
 * selected row's colour through the fake colour dialog, Set all fills a gradient from the first
 * colour to the last, and EditDiscreteColors hands the colours back to the caller only on OK.
 */
#include "app/options/DiscreteColorForm.h"

#include "CaptionChecks.h"
#include "FakeDialogs.h"
#include "NamedChild.h"
#include "app/options/SmallOptionForms.h"
#include "common/PedigreeBuilder.h"
#include "data/DataStore.h"
#include "platform/qt/QtFont.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QImage>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

namespace {

// Red in the low byte, green in the middle, blue in the high byte: RGB(127, 0, 127) = 127 + 65536
// * 127 = 8323199.
constexpr TColor RGB(int r, int g, int b) {
    return TColor(r + 256 * g + 65536 * b);
}

// Three individuals with a letter trait (letters C, A, B) and a label trait (white, red,
// blue): trait 0 sorts to A, B, C and trait 1 to blue, red, white.
class DiscreteColorFormTest : public ::testing::Test {
protected:
    DiscreteColorFormTest() {
        // P and Q have no parents and R is their child; each trait lists its values for P, Q and R
        // in that order.
        BuildPedigree({{"P", "-", "-"}, {"Q", "-", "-"}, {"R", "P", "Q"}});
        AddLetterTrait("Shape", {'C', 'A', 'B'});
        AddLabelTrait("Colour", {"white", "red", "blue"});
    }
    // The pedigree is global data, so it is cleared to keep it out of other tests.
    ~DiscreteColorFormTest() override {
        Form.hide();
        ClearData();
    }

    QPushButton& Button(const char* name) { return NamedChild<QPushButton>(Form, name); }
    QListView& List() { return NamedChild<QListView>(Form, "ColorListbox"); }
    std::vector<std::string> RowTexts() {
        std::vector<std::string> texts;
        for (int r = 0; r < List().model()->rowCount(); ++r)
            texts.push_back(StoredText(List().model()->index(r, 0).data().toString()));
        return texts;
    }
    void Select(int row) { List().setCurrentIndex(List().model()->index(row, 0)); }
    // The colour shown inside the swatch of a row.
    QColor SwatchShown(int row) {
        // Samples 12 pixels right and 8 down from the row's top-left corner, inside the swatch at
        // the start of the 16-pixel row.
        const QRect rect = List().visualRect(List().model()->index(row, 0));
        return List().viewport()->grab().toImage().pixelColor(rect.left() + 12, rect.top() + 8);
    }

    TFakeDialogs Dialogs;
    QWidget Owner;
    TSmallOptionForms Forms{Dialogs, &Owner};
    TDiscreteColorForm& Form = Forms.DiscreteColorForm();
};

TEST_F(DiscreteColorFormTest, LetterTraitListsTheMissingValueAndItsLetters) {
    // Before SetColors the form has no categories.
    EXPECT_EQ(Form.CategoryCount(), 0);
    Form.SetColors({clGray, clGray, clGray}, clYellow, 0);
    // Checks that the model stays consistent while the form fills it, reporting problems as
    // warnings rather than failing.
    QAbstractItemModelTester tester(List().model(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    Form.show();
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"(missing value)", "A", "B", "C"}));
    EXPECT_EQ(Form.CategoryNames(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Form.TraitKind(), ttLetter);
    EXPECT_EQ(List().currentIndex().row(), 0);
    EXPECT_TRUE(List().selectionModel()->isRowSelected(0));
    // Focus on OK, the default button, so Enter accepts the dialog.
    EXPECT_EQ(Form.focusWidget(), &Button("OKbtn"));
    EXPECT_EQ(List().sizeHintForRow(0), 16);
    EXPECT_EQ(SwatchShown(0), ToQColor(clYellow));
    EXPECT_EQ(Button("Currentbtn").text(), "Change current ...");
    EXPECT_EQ(Button("Allbtn").text(), "Set all");
    EXPECT_EQ(Button("OKbtn").text(), "OK");
    EXPECT_TRUE(Button("OKbtn").isDefault());
}

TEST_F(DiscreteColorFormTest, SetAllFillsTheGradientAndShowsItAtOnce) {
    Form.SetColors({clGray, clGray, clGray}, clWhite, 0);
    Form.show();
    Select(1);
    Dialogs.SetNextColor(clBlue);
    Button("Currentbtn").click();
    Select(3);
    Dialogs.SetNextColor(clRed);
    Button("Currentbtn").click();
    // Both requests start at gray, the colours of A and C before they were changed.
    EXPECT_EQ(Dialogs.ColorRequests, (std::vector<TColor>{clGray, clGray}));

    QSignalSpy changed(List().model(), &QAbstractItemModel::dataChanged);
    Button("Allbtn").click();
    // The middle category B lies halfway between blue and red, with red and blue each at 127.
    EXPECT_EQ(Form.Colors(), (std::vector<TColor>{clBlue, RGB(127, 0, 127), clRed}));
    // The whole fill sends a single dataChanged signal rather than one for each row.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(SwatchShown(2), QColor(127, 0, 127));
    EXPECT_EQ(Form.MVColor(), clWhite);
}

TEST_F(DiscreteColorFormTest, ChangeCurrentOnRowZeroEditsOnlyTheMissingValueColour) {
    Form.SetColors({clBlue, clGray, clRed}, clYellow, 0);
    Form.show();
    Select(0);
    Dialogs.SetNextColor(clAqua);
    Button("Currentbtn").click();
    // Row 0 is the missing-value row, so the dialog opens at MVColor and the category colours stay
    // as they were.
    EXPECT_EQ(Dialogs.ColorRequests, std::vector<TColor>{clYellow}) << "starts at MVColor";
    EXPECT_EQ(Form.MVColor(), clAqua);
    EXPECT_EQ(Form.Colors(), (std::vector<TColor>{clBlue, clGray, clRed}));
    EXPECT_EQ(SwatchShown(0), ToQColor(clAqua));

    // Cancelled: nothing changes; without a selected row no colour dialog opens.
    Dialogs.SetNextColorCancelled();
    Button("Currentbtn").click();
    EXPECT_EQ(Form.MVColor(), clAqua);
    List().clearSelection();
    // With no row selected the click opens no dialog, so the count stays at 2, one accepted and
    // one cancelled.
    Button("Currentbtn").click();
    EXPECT_EQ(Dialogs.ColorRequests.size(), 2u);
}

TEST_F(DiscreteColorFormTest, LabelTraitListsItsLabelsSorted) {
    Form.SetColors({clGray, clGray, clGray}, clWhite, 1);
    Form.show();
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"(missing value)", "blue", "red", "white"}));
    EXPECT_EQ(Form.TraitKind(), ttLabel);
    Button("Allbtn").click(); // from the first colour to the last: all gray
    EXPECT_EQ(Form.Colors(), (std::vector<TColor>{clGray, clGray, clGray}));
}

TEST_F(DiscreteColorFormTest, RowsBeyondTheCategoriesShowTheirColourWithoutText) {
    // Four colours for three categories: the fourth gets a row of its own, with no text.
    Form.SetColors({clBlue, clGray, clRed, clLime}, clWhite, 0);
    Form.show();
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"(missing value)", "A", "B", "C", ""}));
    EXPECT_EQ(SwatchShown(4), ToQColor(clLime));
    // The letters' gradient from the first colour to the last; the extra colour stays.
    Button("Allbtn").click();
    // Worked: the ends are blue and the last colour, lime, spread over the three letters, so C
    // takes lime, B takes (0, 127, 127) and the fourth colour is unchanged.
    EXPECT_EQ(Form.Colors(), (std::vector<TColor>{clBlue, RGB(0, 127, 127), clLime, clLime}));
}

TEST_F(DiscreteColorFormTest, NoCategoriesLeaveOnlyTheMissingValueRow) {
    // With no categories, only the missing-value row is listed and Set all has nothing to fill.
    Form.SetColors({}, clWhite, 0);
    Form.show();
    EXPECT_EQ(RowTexts(), std::vector<std::string>{"(missing value)"});
    Button("Allbtn").click();
    EXPECT_TRUE(Form.Colors().empty());
}

TEST_F(DiscreteColorFormTest, TheCallerGetsTheColoursOnlyOnOk) {
    struct Case {
        const char* button;
        bool result;
        std::vector<TColor> colors;
        TColor missing;
    } cases[] = {
        {"OKbtn", true, {clBlue, RGB(127, 0, 127), clRed}, clAqua},
        {"Cancelbtn", false, {clBlue, clGray, clRed}, clWhite},
    };
    for (const auto& c : cases) {
        std::vector<TColor> colors{clBlue, clGray, clRed};
        TColor missing = clWhite;
        QTimer::singleShot(0, &Form, [&] {
            // Set all turns the middle gray into (127, 0, 127), and then Change current edits the
            // missing-value colour on row 0.
            Button("Allbtn").click();
            Dialogs.SetNextColor(clAqua);
            Button("Currentbtn").click(); // row 0 is selected when the dialog opens
            Button(c.button).click();
        });
        EXPECT_EQ(Forms.EditDiscreteColors(0, colors, missing), c.result) << c.button;
        EXPECT_EQ(colors, c.colors) << c.button;
        EXPECT_EQ(missing, c.missing) << c.button;
        // Either button leaves the form on the trait index it was given.
        EXPECT_EQ(Form.TraitIndex(), 0);
    }
}

// No caption, not even the program's name, and the client area of its layout.
TEST_F(DiscreteColorFormTest, HasNoCaptionAndItsClientSize) {
    Form.SetColors({clGray, clGray, clGray}, clYellow, 0);
    // The dialog must open at 251 by 310.
    ExpectNoCaptionAndClientSize(Form, QSize(251, 310));
}

} // namespace
