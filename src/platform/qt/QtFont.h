#pragma once

#include "platform/Color.h"
#include "platform/Font.h"

#include <string_view>

#include <QColor>
#include <QFont>
#include <QString>

/// The Qt colour of a TColor (0x00BBGGRR).
inline QColor ToQColor(TColor c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

/// Single-byte program text as Qt text (Latin-1).
inline QString Latin1Text(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

/// The Qt font of a TFont at its pixel size: the character height -Height, or for a
/// positive Height the size whose text cell is that high. Faces resolve through
/// fontconfig, so "Arial" draws as its metric twin Liberation Sans.
QFont ToQFont(const TFont& font);
