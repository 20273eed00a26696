#pragma once

#include "platform/Color.h"
#include "platform/Metafile.h"

#include <string>

#include <QImage>
#include <QSize>

/// An opaque image of `size` filled with `background` with the metafile stretched onto
/// all of it. Raises Exception when an image of that size cannot be made.
QImage RenderMetafile(const TMetafile& metafile, QSize size, TColor background);

/// Pixels per metre of a resolution in pixels per inch: pixelsPerInch / 0.0254, rounded.
int PixelsPerMetre(int pixelsPerInch);

/// Saves the image as a Windows bitmap (".bmp") atomically, its header giving the
/// resolution it was drawn at, so that other programs place it at its printed size; raises
/// EFileError naming the file when it cannot be written, the old file then staying as it
/// was.
void SaveImageAsBmp(const QImage& image, const std::string& path, int pixelsPerInch);
