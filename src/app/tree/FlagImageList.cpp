/*
 * Makes the five flag images once, on first use, and hands them out by index. Image 0 stays fully
 * transparent. Images 1 to 4 paint the mark from MarkPixel in the colour FlagColor gives for their
 * index. Any other index gets one shared null image.
 */
#include "app/tree/FlagImageList.h"

#include <array>

#include <QColor>

namespace {

/// The mark: a bar two pixels wide over rows 1 to 10, a dot over rows 13 and 14.
bool MarkPixel(int x, int y) {
    return (x == 1 || x == 2) && ((y >= 1 && y <= 10) || y == 13 || y == 14);
}

QImage MakeFlag(int index) {
    QImage image(FlagImageWidth, FlagImageHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Index 0 is a blank image of the same size, not a null one.
    if (index == 0) return image;
    const QRgb color = FlagColor(index).rgba();
    for (int y = 0; y < FlagImageHeight; ++y)
        for (int x = 0; x < FlagImageWidth; ++x)
            if (MarkPixel(x, y)) image.setPixel(x, y, color);
    return image;
}

} // namespace

QColor FlagColor(int index) {
    switch (index) {
    case 1:
        return QColor(255, 0, 0);
    case 2:
        return QColor(0, 132, 0);
    case 3:
        return QColor(0, 0, 255);
    case 4:
        return QColor(255, 0, 255);
    default:
        return QColor(Qt::transparent);
    }
}

const QImage& FlagImage(int index) {
    // A function-local static built by a lambda: it is made on the first call, once, and the
    // references returned stay valid for the rest of the program.
    static const std::array<QImage, FlagImageCount> images = [] {
        std::array<QImage, FlagImageCount> made;
        for (int i = 0; i < FlagImageCount; ++i)
            made[size_t(i)] = MakeFlag(i);
        return made;
    }();
    static const QImage none;
    // Example: FlagImage(5) or FlagImage(-1) returns the null image `none`.
    return IsFlagImage(index) ? images[size_t(index)] : none;
}
