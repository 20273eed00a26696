/*
 * Tests the Qt dialog layer: the conversion of filter texts into Qt name filters, the answer given
 * when a three-way question box is dismissed, the handling of CR LF in shown text, and the colour
 * dialog's start and result. The interactive tests queue a zero-delay timer before the blocking
 * call. The timer's lambda then runs inside the dialog's own event loop, finds the visible dialog
 * among the top-level widgets, and accepts, rejects or closes it so the call returns.
 */
#include "app/dialogs/QtDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

TEST(QtDialogs, FilterTextsBecomeQtNameFilters) {
    struct Case {
        std::string filter;
        const char* expected;
    } cases[] = {
        {"Arbolux projects (*.abx)|*.abx", "Arbolux projects (*.abx)"},
        {"Enhanced metafile (*.emf)|*.emf|Bitmap (*.bmp)|*.bmp",
         "Enhanced metafile (*.emf);;Bitmap (*.bmp)"},
        {"All files|*.*", "All files (*.*)"},
        {"Data files|*.txt;*.dat", "Data files (*.txt *.dat)"},
        {"", ""},
        {"Description without pattern", ""},
    };
    // Texts alternate description and pattern, split on "|", and pairs are joined with ";;". A
    // description without its pattern in parentheses gets it appended, with ";" turned into
    // spaces: "Data files|*.txt;*.dat" gives "Data files (*.txt *.dat)". A description with no
    // pattern yields no filter at all.
    for (const Case& c : cases)
        EXPECT_EQ(QtNameFilters(c.filter).join(";;").toStdString(), c.expected) << c.filter;
}

TEST(QtDialogs, EscapeAndTheCloseButtonAnswerNoToAllInTheYesNoNoToAllBox) {
    for (const bool escape : {true, false}) {
        TQtDialogs dialogs;
        QMessageBox* shown = nullptr;
        // Queued before Confirm, so it fires only once the box is running its event loop.
        QTimer::singleShot(0, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
                    shown = box;
            // If no box was found, shown stays null and the check after Confirm reports it.
            if (!shown) return;
            EXPECT_EQ(shown->escapeButton(), shown->button(QMessageBox::NoToAll));
            if (escape)
                QTest::keyClick(shown, Qt::Key_Escape);
            else
                shown->close(); // what the title bar's close button does
        });
        // Both ways of dismissing the box must give NoToAll, the box's escape button, and never
        // Yes or No.
        EXPECT_EQ(dialogs.Confirm("Take over ?", TButtons::YesNoNoToAll), TAnswer::NoToAll)
            << (escape ? "Esc" : "close");
        EXPECT_NE(shown, nullptr) << "the box was shown";
    }
}

// The program's texts break lines with CR LF; the box shows each as one line break.
TEST(QtDialogs, ACrLfInAMessageOrQuestionIsOneLineBreak) {
    // Only the CR LF pair is replaced; a lone LF passes through unchanged.
    EXPECT_EQ(QtMessageText("first\r\nsecond\r\nthird"), "first\nsecond\nthird");
    EXPECT_EQ(QtMessageText("a\nb"), "a\nb");
    for (const bool question : {false, true}) {
        TQtDialogs dialogs;
        QString shownText;
        // The text is read from the box that was actually shown, so the conversion is checked on
        // the real message and question paths, not just on QtMessageText.
        QTimer::singleShot(0, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                    shownText = box->text();
                    box->close();
                }
        });
        if (question)
            dialogs.Confirm("Replace?\r\nIt exists.", TButtons::YesNo);
        else
            dialogs.ShowMessage("Warning: 1\r\n(see list)");
        EXPECT_EQ(shownText, question ? "Replace?\nIt exists." : "Warning: 1\n(see list)");
    }
}

namespace {

// The colour dialog that is open, or null.
QColorDialog* OpenColorDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QColorDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

} // namespace

TEST(QtDialogs, ChooseColorStartsAtTheColourAndGivesTheChoiceOnOk) {
    struct Case {
        const char* name;
        bool accept;
        bool result;
        TColor expected;
    } cases[] = {
        {"OK", true, true, 0x1E140A},       // RGB(10, 20, 30)
        {"Cancel", false, false, 0x563412}, // unchanged
    };
    for (const Case& c : cases) {
        TQtDialogs dialogs;
        // TColor keeps red in its lowest byte. So 0x563412 must open the dialog at red 0x12, green
        // 0x34, blue 0x56, and a choice of RGB(10, 20, 30) comes back as 0x1E140A.
        TColor color = 0x563412;
        QColor started;
        QTimer::singleShot(0, [&] {
            QColorDialog* dialog = OpenColorDialog();
            ASSERT_NE(dialog, nullptr) << c.name;
            started = dialog->currentColor();
            dialog->setCurrentColor(QColor(10, 20, 30));
            if (c.accept)
                dialog->accept();
            else
                dialog->reject();
        });
        // ChooseColor returns true and overwrites color only when the dialog is accepted; on
        // Cancel the colour keeps its starting value.
        EXPECT_EQ(dialogs.ChooseColor(color), c.result) << c.name;
        EXPECT_EQ(started, QColor(0x12, 0x34, 0x56)) << c.name;
        EXPECT_EQ(color, c.expected) << c.name;
    }
}
