#include "app/dialogs/QtDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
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
    for (const Case& c : cases)
        EXPECT_EQ(QtNameFilters(c.filter).join(";;").toStdString(), c.expected) << c.filter;
}

TEST(QtDialogs, EscapeAndTheCloseButtonAnswerNoToAllInTheYesNoNoToAllBox) {
    for (const bool escape : {true, false}) {
        TQtDialogs dialogs;
        QMessageBox* shown = nullptr;
        QTimer::singleShot(0, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
                    shown = box;
            if (!shown) return;
            EXPECT_EQ(shown->escapeButton(), shown->button(QMessageBox::NoToAll));
            if (escape)
                QTest::keyClick(shown, Qt::Key_Escape);
            else
                shown->close(); // what the title bar's close button does
        });
        EXPECT_EQ(dialogs.Confirm("Take over ?", TButtons::YesNoNoToAll), TAnswer::NoToAll)
            << (escape ? "Esc" : "close");
        EXPECT_NE(shown, nullptr) << "the box was shown";
    }
}
