#pragma once

#include "platform/Metafile.h"

#include <memory>

#include <QWidget>

/// A paint box: a widget that shows a recorded picture 1:1 at its top-left corner and
/// nothing else. The owner records the picture with the core's drawing and hands it over;
/// every paint replays it with PlayMetafile.
class TMetafileBox : public QWidget {
public:
    explicit TMetafileBox(QWidget* parent = nullptr);

    /// Shows `picture` from the next paint on (none: the box stays empty) and asks for that
    /// paint.
    void SetPicture(std::shared_ptr<const TMetafile> picture);
    /// The picture shown; null when none.
    const std::shared_ptr<const TMetafile>& Picture() const { return Shown; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<const TMetafile> Shown;
};
