#pragma once

#include <QImage>
#include <QObject>

class QFrame;
class QLabel;
class QScrollArea;
class QWidget;

/// The chart side of the main window's tab page: the scroll box `ViewScrollbox` with the
/// page `PagePanel` and the chart image `ViewImage` on it, and what the window remembers
/// of the page (the rendered page, whose width 0 means "render again", and the scroll
/// box's measures). It owns its widgets; the window places Widget() in its layout.
class TChartArea : public QObject {
    Q_OBJECT
public:
    explicit TChartArea(QObject* parent = nullptr);
    ~TChartArea() override;

    /// The scroll box, for the window's layout.
    QWidget* Widget() const;

    /// Shows or hides the scroll box.
    void SetVisible(bool visible);

    /// Empties the page: no rendered page (width 0), page and image of size 0.
    void ClearPage();

    /// Width of the rendered page; 0 when the page is to be rendered again.
    int PageWidth() const { return PageBitmap.width(); }

    /// At the window's first showing: the scroll box's frame margin and size are noted, and
    /// the page moves when a scroll bar's thumb is released, not while it is dragged.
    void MeasureScrollbox();

    /// The scroll box's width less its client width without scroll bars.
    int ScrollbarMargin() const { return FrameMargin; }

private:
    QScrollArea* ViewScrollbox;
    QFrame* PagePanel;
    QLabel* ViewImage;

    QImage PageBitmap;
    int FrameMargin = 0;
    int LastScrollboxWidth = 0;
    int LastScrollboxHeight = 0;
};
