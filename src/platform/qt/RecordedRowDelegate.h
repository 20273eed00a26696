#pragma once

#include "platform/Canvas.h"
#include "platform/Geometry.h"
#include "platform/Metafile.h"

#include <functional>

#include <QStyledItemDelegate>

/// The item delegate of an owner-drawn list: each row is recorded with the core's drawing
/// into a metafile of the row's size, then replayed onto the list; every row is `rowHeight`
/// pixels high. The selected row gets a dotted frame over the recording.
///
/// Example:
///     auto* delegate = new TRecordedRowDelegate(
///         [&rows](TCanvas& c, int row, const TRect& r) {
///             DrawColorItem(c, rows.RowColor(row), rows.RowText(row), r, r.Height());
///         },
///         16, list);
///     list->setItemDelegate(delegate);
class TRecordedRowDelegate : public QStyledItemDelegate {
public:
    /// Draws row `row` into the rectangle (0, 0, width, height) of the canvas.
    using TDrawRow = std::function<void(TCanvas& canvas, int row, const TRect& rect)>;

    TRecordedRowDelegate(TDrawRow drawRow, int rowHeight, QObject* parent);

    /// The recording of row `row` at `width` pixels, as paint replays it.
    TMetafile RecordRow(int row, int width) const;

    int RowHeight() const { return Height; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    TDrawRow DrawRow;
    int Height;
};
