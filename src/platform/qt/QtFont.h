#pragma once

#include "platform/Color.h"
#include "platform/DisplayText.h"
#include "platform/Font.h"

#include <string>
#include <string_view>
#include <tuple>

#include <QColor>
#include <QFont>
#include <QString>

/// The Qt colour of a TColor (0x00BBGGRR).
inline QColor ToQColor(TColor c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

/// The TColor of a Qt colour; the alpha channel is dropped.
inline TColor FromQColor(const QColor& c) {
    return TColor(c.red()) | TColor(c.green()) << 8 | TColor(c.blue()) << 16;
}

/// Program text as it is shown, as Qt text: DisplayText (UTF-8 when valid, else
/// Windows-1252), the conversion of the measurer, the players and the EMF writer.
inline QString DisplayQText(std::string_view text) {
    const std::u16string shown = DisplayText(text);
    return QString::fromUtf16(shown.data(), qsizetype(shown.size()));
}

/// Text typed in the window as program text: its UTF-8 bytes, which DisplayQText shows
/// as typed.
inline std::string StoredText(const QString& text) {
    return text.toUtf8().toStdString();
}

/// A file name as Qt text, and back: file names are in the local 8-bit encoding.
inline QString FileNameText(const std::string& name) {
    return QString::fromLocal8Bit(name.data(), qsizetype(name.size()));
}
inline std::string FileNameBytes(const QString& name) {
    return name.toLocal8Bit().toStdString();
}

/// What tells the Qt fonts of TFonts apart (face, height, bold/italic/underline): the key
/// of every cache of Qt fonts and their metrics.
using TQtFontKey = std::tuple<std::string, int, int>;
inline TQtFontKey QtFontKey(const TFont& font) {
    return {font.Name, font.Height, font.Style & 7};
}

/// The Qt font of a TFont at its pixel size: the character height -Height, or for a
/// positive Height the size whose text cell is that high. Faces resolve through
/// fontconfig, so "Arial" draws as its metric twin Liberation Sans.
QFont ToQFont(const TFont& font);
