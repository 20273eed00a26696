/*
 * Tests the Qt dialogs: how filter texts of description and pattern pairs turn into Qt name
 * filters, and that the colour dialog opens at the given colour and writes the choice back only on
 * OK.
 */
#include "app/dialogs/QtDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QTimer>

// Pairs are split at '|', several filters are joined with ";;", ';' between patterns becomes a
// space, a description without its pattern gets it appended in parentheses, and a description with
// no pattern gives nothing.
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
    for (const Case& c : cases)
        EXPECT_EQ(QtNameFilters(c.filter).join(";;").toStdString(), c.expected) << c.filter;
}

namespace {

// The colour dialog that is open, or null.
QColorDialog* OpenColorDialog() {
    // The dialog is opened inside ChooseColor, so the test can only find it among the visible
    // top-level widgets.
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
        TColor color = 0x563412;
        QColor started;
        // The zero timer fires once ChooseColor's dialog is running its own event loop; the ASSERT
        // there only leaves the lambda.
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
        EXPECT_EQ(dialogs.ChooseColor(color), c.result) << c.name;
        // 0x563412 opens the dialog at red 0x12, green 0x34, blue 0x56.
        EXPECT_EQ(started, QColor(0x12, 0x34, 0x56)) << c.name;
        EXPECT_EQ(color, c.expected) << c.name;
    }
}
