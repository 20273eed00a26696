#pragma once

#include <QImage>

// The flag images of the population tree and of the Info dialog's flag list.

/// Number of flag images: indices 0 to 4.
constexpr int FlagImageCount = 5;

/// True for an index that has a flag image (0 to 4); any other image index shows none.
constexpr bool IsFlagImage(int index) {
    return index >= 0 && index < FlagImageCount;
}

/// Width and height of every flag image.
constexpr int FlagImageWidth = 4;
constexpr int FlagImageHeight = 16;

/// Flag image `index`: 0 transparent, 1 to 4 an upright exclamation mark in red, dark green
/// (0, 132, 0), blue and magenta on a transparent ground. A null image for any index that is
/// not a flag image.
const QImage& FlagImage(int index);

/// The colour of the exclamation mark of flag image 1 to 4; transparent for 0.
QColor FlagColor(int index);
