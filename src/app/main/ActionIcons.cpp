#include "app/main/ActionIcons.h"

#include "app/main/MainActions.h"

#include <functional>

#include <QAction>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int Size = 20;

QIcon Drawn(const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    draw(p);
    return QIcon(pixmap);
}

// Two parents over one child, joined by a crossing symbol; `marked` fills the boxes.
void Pedigree(QPainter& p, QColor parents, QColor child) {
    p.setBrush(parents);
    p.drawRect(QRectF(1.5, 2.5, 6, 5));
    p.drawRect(QRectF(12.5, 2.5, 6, 5));
    p.drawLine(QPointF(7.5, 5), QPointF(12.5, 5));
    p.drawLine(QPointF(10, 5), QPointF(10, 12.5));
    p.setBrush(child);
    p.drawRect(QRectF(7, 12.5, 6, 5));
}

} // namespace

void SetActionIcons(TMainActions& a) {
    const QColor box(255, 255, 255);
    const QColor marked(255, 200, 60);
    a.FileOpen->setIcon(Drawn([](QPainter& p) {
        p.setBrush(QColor(240, 200, 90));
        p.drawPolygon(QPolygonF(
            {{1.5, 5.5}, {7.5, 5.5}, {9.5, 7.5}, {18.5, 7.5}, {18.5, 16.5}, {1.5, 16.5}}));
    }));
    a.FileSave->setIcon(Drawn([](QPainter& p) {
        p.setBrush(QColor(70, 110, 180));
        p.drawRect(QRectF(2.5, 2.5, 15, 15));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 2.5, 9, 6));
        p.drawRect(QRectF(5.5, 11.5, 9, 6));
    }));
    a.FileImport->setIcon(Drawn([](QPainter& p) {
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({{4.5, 1.5}, {12.5, 1.5}, {16.5, 5.5}, {16.5, 18.5}, {4.5, 18.5}}));
        p.setPen(QPen(QColor(0, 120, 0), 2));
        p.drawLine(QPointF(10.5, 6), QPointF(10.5, 15));
        p.drawLine(QPointF(7, 11.5), QPointF(10.5, 15));
        p.drawLine(QPointF(14, 11.5), QPointF(10.5, 15));
    }));
    a.ToolsCreateView->setIcon(Drawn([box](QPainter& p) { Pedigree(p, box, box); }));
    a.ToolsViewOptions->setIcon(Drawn([](QPainter& p) {
        for (int row = 0; row < 3; ++row) {
            const double y = 4.5 + 5.5 * row;
            p.drawLine(QPointF(2, y), QPointF(18, y));
            p.setBrush(QColor(90, 140, 200));
            p.drawEllipse(QPointF(5 + 5 * ((row * 2) % 3) + 1, y), 2.2, 2.2);
        }
    }));
    a.ToolsSelectRelatives->setIcon(
        Drawn([box, marked](QPainter& p) { Pedigree(p, marked, box); }));
    a.ToolsCreateSubpop->setIcon(Drawn([](QPainter& p) {
        p.drawLine(QPointF(5, 6), QPointF(5, 15));
        p.drawLine(QPointF(5, 10), QPointF(12, 10));
        p.drawLine(QPointF(5, 15), QPointF(12, 15));
        p.setBrush(QColor(90, 160, 90));
        p.drawRect(QRectF(2.5, 2.5, 5, 4));
        p.drawRect(QRectF(12.5, 8.5, 5, 4));
        p.drawRect(QRectF(12.5, 13.5, 5, 4));
    }));
    a.ToolsShowLegend->setIcon(Drawn([](QPainter& p) {
        const QColor colours[] = {{220, 60, 60}, {60, 170, 60}, {60, 90, 220}};
        for (int row = 0; row < 3; ++row) {
            p.setBrush(colours[row]);
            p.drawRect(QRectF(2.5, 2.5 + 5.5 * row, 4, 4));
            p.drawLine(QPointF(9, 4.5 + 5.5 * row), QPointF(18, 4.5 + 5.5 * row));
        }
    }));
}
