#pragma once

#include "platform/Color.h"
#include "platform/Metafile.h"

#include <cstdint>
#include <functional>
#include <string>

#include <QImage>
#include <QRect>
#include <QSize>

/// How large the pieces are that a bitmap file is rendered in: at most MaxWidth pixels wide
/// and MaxPixels pixels in all (at least one row). The defaults keep a piece at 16 MB.
struct TBmpPieces {
    int MaxWidth = 1 << 16;
    int64_t MaxPixels = int64_t(4) << 20;
};

/// Bytes of a 24-bit BMP file of `size`: the 54 bytes of its headers and the rows, each
/// padded to a multiple of 4 bytes.
uint64_t BmpFileSize(QSize size);

/// Whether a 24-bit BMP of `size` can be written: both sides positive and the file's size
/// within the format's 32-bit size field.
bool BmpFits(QSize size);

/// Renders `area` of the picture into the top left of `piece` (an RGB32 image at least as
/// large as the area).
using TPieceRenderer = std::function<void(QImage& piece, const QRect& area)>;

/// Writes a 24-bit BMP of `size` pixels atomically, its header giving `pixelsPerInch` as
/// SaveImageAsBmp does. The picture is rendered a piece at a time by `render`, from the
/// bottom up, and the rows go into the file bottom-up as the format keeps them, so memory
/// stays within one piece whatever the size. Raises Exception, before anything is rendered
/// or written, when the bitmap does not fit the format (BmpFits), and when a piece cannot be
/// allocated; EFileError naming the file when it cannot be written. On any failure the old
/// file stays as it was.
void SaveBmpInPieces(QSize size, const std::string& path, int pixelsPerInch,
                     const TPieceRenderer& render, const TBmpPieces& pieces = {});

/// The metafile at its own size (one bitmap pixel per metafile pixel) over `background`,
/// saved by SaveBmpInPieces: the same picture as RenderMetafile at that size.
void SaveMetafileAsBmp(const TMetafile& metafile, TColor background, const std::string& path,
                       int pixelsPerInch, const TBmpPieces& pieces = {});
