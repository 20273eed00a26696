#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QWindow>

/// Shows `dialog` twice and checks each time that it has no caption, not even the program's
/// name, and opens with a client area of `size`, which its layout leaves it.
inline void ExpectNoCaptionAndClientSize(QDialog& dialog, QSize size) {
    for (int shown = 1; shown <= 2; ++shown) {
        SCOPED_TRACE("shown " + std::to_string(shown));
        dialog.show();
        ASSERT_TRUE(dialog.windowHandle());
        EXPECT_EQ(dialog.windowTitle(), QString());
        EXPECT_EQ(dialog.windowHandle()->title(), QString());
        EXPECT_EQ(dialog.size(), size);
        EXPECT_LE(dialog.minimumSizeHint().width(), size.width()) << "the layout fits";
        EXPECT_LE(dialog.minimumSizeHint().height(), size.height()) << "the layout fits";
        dialog.hide();
    }
}
