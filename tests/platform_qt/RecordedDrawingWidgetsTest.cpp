/*
 * Tests two Qt widgets that show recorded canvas drawing: a box that paints a metafile at its own
 * size, and a list delegate that records each row through a callback into a metafile and replays
 * it when the row is painted. The box test fills a rectangle into a 30x20 metafile and checks
 * grabbed pixels on both sides of the fill's edge. The delegate test checks the row height it
 * reports, the records it captures for one row, and that painting the viewport calls the callback
 * once per row, in row order.
 */
#include "platform/qt/MetafileBox.h"
#include "platform/qt/QtFont.h"
#include "platform/qt/RecordedRowDelegate.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QListView>
#include <QStringListModel>

namespace {

// One colour per row of the three-row model, picked by the callback's row index.
const TColor RowColors[] = {clRed, clLime, clBlue};

TEST(MetafileBox, ShowsItsPictureOneToOne) {
    TMetafileBox box;
    box.resize(30, 20);
    EXPECT_FALSE(box.Picture());

    auto picture = std::make_shared<TMetafile>(30, 20);
    TCanvas canvas(*picture);
    canvas.Brush.Color = clRed;
    // The checks below expect the right and bottom edges to be left out: (5,5) and (9,9) turn red,
    // (10,10) does not.
    canvas.FillRect({5, 5, 10, 10});
    box.SetPicture(picture);
    EXPECT_EQ(box.Picture(), picture);
    const QImage shown = box.grab().toImage();
    EXPECT_EQ(shown.pixelColor(5, 5), ToQColor(clRed));
    EXPECT_EQ(shown.pixelColor(9, 9), ToQColor(clRed));
    EXPECT_NE(shown.pixelColor(10, 10), ToQColor(clRed));
}

TEST(RecordedRowDelegate, EachRowIsItsRecordingReplayed) {
    QListView list;
    QStringListModel model({"a", "b", "c"});
    list.setModel(&model);
    std::vector<int> drawn;
    // The 12 passed after the callback is what sizeHintForRow and the recorded height both report
    // below.
    auto* delegate = new TRecordedRowDelegate(
        [&](TCanvas& canvas, int row, const TRect& rect) {
            drawn.push_back(row);
            canvas.Brush.Color = RowColors[row];
            canvas.FillRect({rect.Left, rect.Top, rect.Left + 10, rect.Bottom});
        },
        12, &list);
    list.setItemDelegate(delegate);
    list.resize(100, 100);
    list.show();

    EXPECT_EQ(list.sizeHintForRow(1), 12);
    // Recording row 2 at width 40 gives a 40x12 metafile whose rect starts at the origin, so the
    // fill lands at {0, 0, 10, 12}.
    const TMetafile row = delegate->RecordRow(2, 40);
    EXPECT_EQ(row.Width, 40);
    EXPECT_EQ(row.Height, 12);
    ASSERT_EQ(row.Records.size(), 2u); // the brush and the fill
    EXPECT_EQ(std::get<TFillRectRecord>(row.Records[1]).Box, (TRect{0, 0, 10, 12}));

    // Cleared so that only the calls made by grabbing the viewport are checked.
    drawn.clear();
    const QImage shown = list.viewport()->grab().toImage();
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2}));
    for (int r = 0; r < 3; ++r) {
        const QRect rect = list.visualRect(model.index(r));
        EXPECT_EQ(rect.height(), 12) << r;
        // Five pixels right and six down lies inside the strip, ten wide and twelve high, that the
        // callback filled for row r.
        EXPECT_EQ(shown.pixelColor(rect.left() + 5, rect.top() + 6), ToQColor(RowColors[r])) << r;
    }
}

} // namespace
