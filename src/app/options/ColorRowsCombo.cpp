/*
 * A combo box whose popup rows and closed field are both drawn by the recorded-row delegate. The
 * popup uses the delegate directly. paintEvent draws the style's frame with the text and icon
 * cleared, then plays the delegate's recording of the current row into the edit field.
 */
#include "app/options/ColorRowsCombo.h"

#include "app/options/ColorRowsModel.h"
#include "platform/qt/MetafilePlayer.h"
#include "platform/qt/RecordedRowDelegate.h"

#include <algorithm>

#include <QStyleOptionComboBox>
#include <QStylePainter>

TColorRowsCombo::TColorRowsCombo(const TColorRows& rows, int rowHeight, QWidget* parent)
    : QComboBox(parent), Model(new TColorRowsModel(rows, this)),
      Delegate(MakeColorRowDelegate(rows, rowHeight, this)) {
    setModel(Model);
    setItemDelegate(Delegate);
}

void TColorRowsCombo::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Cleared so the style does not draw the model's display text and colour decoration under the
    // recorded row.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const int row = currentIndex();
    if (row < 0 || row >= Model->rowCount()) return;
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The row is centred using the height capped at the field's height; with a 24-pixel field and
    // a 16-pixel row it starts 4 pixels below the field's top.
    const int height = std::min(Delegate->RowHeight(), field.height());
    if (field.width() <= 0 || height <= 0) return;
    PlayMetafile(painter, Delegate->RecordRow(row, field.width()),
                 QRectF(field.left(), field.top() + (field.height() - height) / 2, field.width(),
                        Delegate->RowHeight()));
}
