#pragma once

#include <cstdlib>
#include <vector>

#include <QAbstractItemModel>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QTreeView>

/// Rows of `view` that lie wholly in its viewport, in row order.
inline std::vector<int> RowsInView(const QTreeView& view) {
    std::vector<int> rows;
    const QAbstractItemModel* model = view.model();
    for (int r = 0; model && r < model->rowCount(); ++r)
        if (view.viewport()->rect().contains(view.visualRect(model->index(r, 0))))
            rows.push_back(r);
    return rows;
}

/// Those rows in view that `view` paints selected: the colour behind the end of the row's
/// first cell is nearer the highlight than the background (the row under the mouse is a
/// shade lighter).
inline std::vector<int> PaintedSelectedRows(const QTreeView& view) {
    const QImage image = view.viewport()->grab().toImage();
    const QColor highlight = view.palette().color(
        view.isActiveWindow() ? QPalette::Active : QPalette::Inactive, QPalette::Highlight);
    const QColor background = view.palette().color(QPalette::Base);
    const auto distance = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue());
    };
    std::vector<int> rows;
    for (int r : RowsInView(view)) {
        const QRect rect = view.visualRect(view.model()->index(r, 0));
        const QColor colour = image.pixelColor(QPoint(rect.right() - 2, rect.center().y()) *
                                               image.devicePixelRatio());
        if (distance(colour, highlight) < distance(colour, background)) rows.push_back(r);
    }
    return rows;
}
