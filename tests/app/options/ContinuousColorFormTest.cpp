/*
 * Tests the dialog that edits a continuous colour scale's high, low and missing-value colours,
 * taken from TSmallOptionForms over fake dialogs that return preset colours. Each colour button
 * asks the fake for a colour, starting at the current one. The form then records its scale picture
 * again, a column of filled rows running from the high colour at the top to the low colour at the
 * bottom, and its paint box replays that recording. EditContinuousColors shows the form modally;
 * the tests drive it from a zero-delay timer and check that the caller's colours change only on
 * OK.
 */
#include "app/options/ContinuousColorForm.h"

#include "CaptionChecks.h"
#include "FakeDialogs.h"
#include "NamedChild.h"
#include "app/options/SmallOptionForms.h"
#include "charts/DrawnRecords.h"
#include "platform/qt/MetafileBox.h"
#include "platform/qt/QtFont.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QTimer>

namespace {

// Colours that differ from the ones SetColors starts with, so each change can be seen.
constexpr TColor Green = 0x008000, Gray = 0x808080, Orange = 0x0088FF;

class ContinuousColorFormTest : public ::testing::Test {
protected:
    // Tests leave the form shown, so it is hidden before the members are destroyed.
    ~ContinuousColorFormTest() override { Form.hide(); }

    QPushButton& Button(const char* name) { return NamedChild<QPushButton>(Form, name); }
    // The colour of each recorded scale row, top first.
    std::vector<TColor> RowColors() {
        std::vector<TColor> colors;
        // Drawn gives the recorded fill rectangles in the order they were drawn, which is top to
        // bottom.
        for (const auto& row : Drawn<TFillRectRecord>(*Form.Scale()))
            colors.push_back(row.Brush.Color);
        return colors;
    }

    TFakeDialogs Dialogs;
    QWidget Owner;
    TSmallOptionForms Forms{Dialogs, &Owner};
    TContinuousColorForm& Form = Forms.ContinuousColorForm();
};

TEST_F(ContinuousColorFormTest, ComponentsAndTheirTexts) {
    EXPECT_EQ(Button("HiColbtn").text(), "High color ...");
    EXPECT_EQ(Button("LowColbtn").text(), "Low color ...");
    EXPECT_EQ(Button("MVColbtn").text(), "m.v. color ...");
    EXPECT_EQ(Button("OKbtn").text(), "O&K");
    EXPECT_TRUE(Button("OKbtn").isDefault());
    EXPECT_EQ(Button("Cancelbtn").text(), "Cancel");
    // The pixel checks below use this size: x from 0 to 40 and y from 1 to 152.
    EXPECT_EQ(NamedChild<TMetafileBox>(Form, "PaintBox1").size(), QSize(41, 153));
    EXPECT_FALSE(Form.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(ContinuousColorFormTest, ANewHighColourRepaintsTheScaleAtOnce) {
    // The arguments are low, high and missing value: the checks below find clRed at the top,
    // clBlue at the bottom, and clWhite as the missing-value colour's start.
    Form.SetColors(clBlue, clRed, clWhite);
    Form.show();
    ASSERT_TRUE(Form.Scale());
    EXPECT_EQ(RowColors().front(), clRed);
    EXPECT_EQ(RowColors().back(), clBlue);

    Dialogs.SetNextColor(Green);
    Button("HiColbtn").click();
    EXPECT_EQ(Dialogs.ColorRequests.back(), clRed) << "starts at the high colour";
    EXPECT_EQ(Form.HighColor(), Green);
    EXPECT_EQ(RowColors().front(), Green);

    // The paint box replays the recording: row 1 green, the bottom row (over the frame) blue.
    const QImage shown = NamedChild<TMetafileBox>(Form, "PaintBox1").grab().toImage();
    EXPECT_EQ(shown.pixelColor(20, 1), ToQColor(Green));
    EXPECT_EQ(shown.pixelColor(20, 152), ToQColor(clBlue));
    EXPECT_EQ(shown.pixelColor(0, 76), QColor(Qt::black)) << "the left frame line";

    Dialogs.SetNextColor(Orange);
    Button("LowColbtn").click();
    EXPECT_EQ(Dialogs.ColorRequests.back(), clBlue);
    EXPECT_EQ(RowColors().back(), Orange);
}

TEST_F(ContinuousColorFormTest, MissingValueColourAndCancelChangeNoRecording) {
    Form.SetColors(clBlue, clRed, clWhite);
    Form.show();
    // Scale() hands out the recording itself, so comparing pointers shows whether a new one was
    // made.
    const std::shared_ptr<const TMetafile> before = Form.Scale();

    Dialogs.SetNextColor(Gray);
    Button("MVColbtn").click();
    EXPECT_EQ(Dialogs.ColorRequests.back(), clWhite);
    EXPECT_EQ(Form.MVColor(), Gray);
    Dialogs.SetNextColorCancelled();
    // A cancelled colour dialog leaves the high colour at clRed.
    Button("HiColbtn").click();
    EXPECT_EQ(Form.HighColor(), clRed);
    EXPECT_EQ(Form.Scale(), before);
}

TEST_F(ContinuousColorFormTest, TheCallerGetsTheColoursOnlyOnOk) {
    struct Case {
        const char* button;
        bool result;
        TColor high, missing;
    } cases[] = {
        {"OKbtn", true, Green, Gray},
        {"Cancelbtn", false, clRed, clWhite},
    };
    for (const auto& c : cases) {
        TColor low = clBlue, high = clRed, missing = clWhite;
        // EditContinuousColors runs a modal loop; this timer fires inside it, changes the high and
        // missing-value colours, then clicks the case's button.
        QTimer::singleShot(0, &Form, [&] {
            EXPECT_EQ(RowColors().front(), clRed) << "shown with the caller's colours";
            Dialogs.SetNextColor(Green);
            Button("HiColbtn").click();
            Dialogs.SetNextColor(Gray);
            Button("MVColbtn").click();
            Button(c.button).click();
        });
        EXPECT_EQ(Forms.EditContinuousColors(low, high, missing), c.result) << c.button;
        // The low colour is never edited, so it stays the same whichever button closes the dialog.
        EXPECT_EQ(low, clBlue) << c.button;
        EXPECT_EQ(high, c.high) << c.button;
        EXPECT_EQ(missing, c.missing) << c.button;
    }
}

// No caption, not even the program's name, and the client area of its layout.
TEST_F(ContinuousColorFormTest, HasNoCaptionAndItsClientSize) {
    Form.SetColors(clBlue, clRed, clWhite);
    // The dialog must open at 119 by 343.
    ExpectNoCaptionAndClientSize(Form, QSize(119, 343));
}

} // namespace
