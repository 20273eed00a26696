#pragma once

#include "platform/Color.h"
#include "platform/Metafile.h"

#include <string>

#include <QImage>
#include <QSize>

/// An opaque image of `size` filled with `background` with the metafile stretched onto
/// all of it. Raises Exception when an image of that size cannot be made.
QImage RenderMetafile(const TMetafile& metafile, QSize size, TColor background);

/// Saves the image as a Windows bitmap (".bmp") atomically; raises EFileError naming the
/// file when it cannot be written, the old file then staying as it was.
void SaveImageAsBmp(const QImage& image, const std::string& path);
