/*
 * Copies the active Highlight and HighlightedText colours into the inactive group, so a selection
 * looks the same without focus.
 */
#include "app/main/SelectionPalette.h"

#include <QPalette>
#include <QWidget>

void KeepSelectionVisible(QWidget* widget) {
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    widget->setPalette(palette);
}
