/*
 * Drives the font dialog through TSmallOptionForms with real Qt widgets. Each test queues a
 * zero-delay timer on the form and then calls ChooseFont, which blocks while the modal dialog
 * runs. The timer body inspects and clicks the widgets, then closes the dialog with OK, Cancel or
 * Escape so that ChooseFont returns. The tests cover the widget names and texts, the font shown on
 * opening, the preview after Enter in the size field, Cancel leaving the caller's font, and which
 * typed names the name box takes.
 */
#include "app/options/FontForm.h"

#include "FakeDialogs.h"
#include "NamedChild.h"
#include "app/options/SmallOptionForms.h"
#include "charts/ChartResolution.h"
#include "platform/Font.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

class FontFormTest : public ::testing::Test {
protected:
    TFakeDialogs Dialogs;
    QWidget Owner; // the main window's place: it deletes the forms
    // Members initialise in declaration order, so Dialogs and Owner exist before Forms is built
    // from them.
    TSmallOptionForms Forms{Dialogs, &Owner};
    // A reference into Forms, so it must be declared after Forms.
    TFontForm& Form = Forms.FontForm();

    QLineEdit& SizeEd() { return NamedChild<QLineEdit>(Form, "FontSizeEd"); }
    // The preview label's font carries the size in pixels, not in points.
    int PreviewPixels() { return NamedChild<QLabel>(Form, "FontLbl").font().pixelSize(); }
};

TEST_F(FontFormTest, ComponentsAndTheirTexts) {
    EXPECT_TRUE(NamedChild<QComboBox>(Form, "FontNameCbx").isEditable());
    EXPECT_GT(NamedChild<QComboBox>(Form, "FontNameCbx").count(), 0) << "the installed fonts";
    EXPECT_EQ(SizeEd().text(), "14");
    struct Button {
        const char* name;
        const char* text;
        const char* hint;
    } buttons[] = {
        {"BoldBtn", "B", "Bold"}, {"ItalBtn", "I", "Italic"}, {"UnderBtn", "U", "Underline"}};
    for (const Button& b : buttons) {
        auto& button = NamedChild<QToolButton>(Form, b.name);
        EXPECT_EQ(button.text(), b.text);
        EXPECT_EQ(button.toolTip(), b.hint);
        EXPECT_TRUE(button.isCheckable()) << b.name;
    }
    EXPECT_EQ(NamedChild<QLabel>(Form, "FontLbl").text(), "ABCxyz");
    EXPECT_EQ(NamedChild<QLabel>(Form, "FontLbl").alignment(), Qt::AlignCenter);
    EXPECT_EQ(NamedChild<QPushButton>(Form, "BitBtn1").text(), "OK");
    EXPECT_TRUE(NamedChild<QPushButton>(Form, "BitBtn1").isDefault());
    EXPECT_EQ(NamedChild<QPushButton>(Form, "BitBtn2").text(), "Cancel");
    // The title bar is expected to have no close button, so the dialog ends only through its
    // buttons or keys.
    EXPECT_FALSE(Form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(Form.parentWidget(), &Owner);
}

TEST_F(FontFormTest, EnterInTheSizeFieldShowsThePreviewAndKeepsTheDialogOpen) {
    TFntAtt font{"Arial", 9, fsItalic, 0x0000FF};
    bool visibleAfterEnter = false;
    int previewPixels = 0;
    // The lambda runs only once the modal loop inside ChooseFont is spinning. It must end by
    // closing the dialog, or ChooseFont never returns.
    QTimer::singleShot(0, &Form, [&] {
        // Opening shows the font: name, absolute size, button states; the size field active.
        EXPECT_EQ(Form.windowTitle(), "Allele font");
        EXPECT_EQ(NamedChild<QComboBox>(Form, "FontNameCbx").currentText(), "Arial");
        EXPECT_EQ(SizeEd().text(), "9");
        EXPECT_FALSE(NamedChild<QToolButton>(Form, "BoldBtn").isChecked());
        EXPECT_TRUE(NamedChild<QToolButton>(Form, "ItalBtn").isChecked());
        EXPECT_FALSE(NamedChild<QToolButton>(Form, "UnderBtn").isChecked());
        EXPECT_EQ(Form.focusWidget(), &SizeEd());

        SizeEd().selectAll();
        QTest::keyClicks(&SizeEd(), "20");
        // Return in the size field applies the size rather than pressing the default OK button, so
        // the dialog is still visible on the next line.
        QTest::keyClick(&SizeEd(), Qt::Key_Return);
        visibleAfterEnter = Form.isVisible();
        previewPixels = PreviewPixels();

        NamedChild<QToolButton>(Form, "BoldBtn").click();
        NamedChild<QPushButton>(Form, "BitBtn1").click();
    });
    EXPECT_TRUE(Forms.ChooseFont("Allele font", font));
    EXPECT_TRUE(visibleAfterEnter) << "Enter does not reach the OK button";
    // Points become pixels at the screen's resolution over 72 points per inch. At 96 pixels per
    // inch, 20 * 96 / 72 = 26.67, which MulDiv rounds to 27.
    EXPECT_EQ(previewPixels, MulDiv(20, GetScreenPPI(), 72));
    // Bold is added to the italic that was already set. The name and the colour come back
    // unchanged, and the size becomes the typed 20.
    EXPECT_EQ(font, (TFntAtt{"Arial", 20, fsBold | fsItalic, 0x0000FF}));
}

TEST_F(FontFormTest, CancelLeavesTheFontAndALaterOpeningStartsFromTheCallersFont) {
    TFntAtt font{"Arial", 9, 0, 0};
    QTimer::singleShot(0, &Form, [&] {
        // The size is set without Return and Underline is toggled, but Cancel must discard both.
        SizeEd().setText("30");
        NamedChild<QToolButton>(Form, "UnderBtn").click();
        NamedChild<QPushButton>(Form, "BitBtn2").click();
    });
    EXPECT_FALSE(Forms.ChooseFont("Individual names font", font));
    EXPECT_EQ(font, (TFntAtt{"Arial", 9, 0, 0}));

    // The second opening starts from the caller's font, size 9 with no underline, not from what
    // was left in the widgets after Cancel.
    QTimer::singleShot(0, &Form, [&] {
        EXPECT_EQ(SizeEd().text(), "9");
        EXPECT_FALSE(NamedChild<QToolButton>(Form, "UnderBtn").isChecked());
        EXPECT_EQ(Form.focusWidget(), &SizeEd());
        // Escape rejects the dialog the same way Cancel does.
        QTest::keyClick(&Form, Qt::Key_Escape);
    });
    EXPECT_FALSE(Forms.ChooseFont("Individual names font", font));
}

TEST_F(FontFormTest, AListedNameChangesThePreviewAnUnlistedOneNothing) {
    auto& names = NamedChild<QComboBox>(Form, "FontNameCbx");
    ASSERT_GT(names.count(), 0);
    const QString listed = names.itemText(0);
    TFntAtt font{"Arial", 9, 0, 0};
    QTimer::singleShot(0, &Form, [&] {
        // A name that is not in the list leaves the rules' font name at Arial.
        names.setEditText("No Such Font Family");
        EXPECT_EQ(Form.Rules().Font.Name, "Arial");
        // A listed name typed in lower case is accepted. The font keeps the typed case, as the
        // check after OK shows.
        names.setEditText(listed.toLower());
        EXPECT_EQ(NamedChild<QLabel>(Form, "FontLbl").font().family().toLower(), listed.toLower());
        NamedChild<QPushButton>(Form, "BitBtn1").click();
    });
    EXPECT_TRUE(Forms.ChooseFont("Allele font", font));
    EXPECT_EQ(font.Name, listed.toLower().toStdString());
}

} // namespace
