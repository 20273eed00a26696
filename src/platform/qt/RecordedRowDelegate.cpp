#include "platform/qt/RecordedRowDelegate.h"

#include "platform/qt/MetafilePlayer.h"

#include <QPainter>
#include <QPen>

TRecordedRowDelegate::TRecordedRowDelegate(TDrawRow drawRow, int rowHeight, QObject* parent)
    : QStyledItemDelegate(parent), DrawRow(std::move(drawRow)), Height(rowHeight) {}

TMetafile TRecordedRowDelegate::RecordRow(int row, int width) const {
    TMetafile recording(width, Height);
    TCanvas canvas(recording);
    DrawRow(canvas, row, {0, 0, width, Height});
    return recording;
}

void TRecordedRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const QRect area = option.rect;
    if (area.width() <= 0 || area.height() <= 0) return;
    PlayMetafile(*painter, RecordRow(index.row(), area.width()),
                 QRectF(area.left(), area.top(), area.width(), Height));
    if (option.state & QStyle::State_Selected) {
        // A dotted frame marks the selected row, as the recording fills the whole row.
        painter->save();
        painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5));
        painter->restore();
    }
}

QSize TRecordedRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    // No width of its own: a list stretches its rows to its viewport, and a width taken from
    // the first layout would stay cached (uniform item sizes) and need a scroll bar once the
    // list is made narrower.
    return {0, Height};
}
