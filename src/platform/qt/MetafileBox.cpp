/*
 * Keeps a shared recorded picture and replays it at scale 1 on each paint; SetPicture swaps it and
 * requests a repaint.
 */
#include "platform/qt/MetafileBox.h"

#include "platform/qt/MetafilePlayer.h"

#include <QPainter>

TMetafileBox::TMetafileBox(QWidget* parent) : QWidget(parent) {}

void TMetafileBox::SetPicture(std::shared_ptr<const TMetafile> picture) {
    Shown = std::move(picture);
    update();
}

void TMetafileBox::paintEvent(QPaintEvent*) {
    if (!Shown) return;
    QPainter painter(this);
    PlayMetafile(painter, *Shown, 1.0);
}
