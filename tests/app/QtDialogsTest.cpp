#include "app/dialogs/QtDialogs.h"

#include <gtest/gtest.h>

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
