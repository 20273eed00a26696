#include "platform/qt/RecordedRowDelegate.h"

#include "platform/qt/MetafilePlayer.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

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
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.backgroundColor = Qt::white;
        QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
    }
}

QSize TRecordedRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {option.rect.width(), Height};
}
