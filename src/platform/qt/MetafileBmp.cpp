#include "platform/qt/MetafileBmp.h"

#include "platform/AtomicFile.h"
#include "platform/Exception.h"
#include "platform/qt/MetafileImage.h"
#include "platform/qt/MetafilePlayer.h"
#include "platform/qt/QtFont.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <ostream>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include <QPainter>

namespace {

constexpr uint32_t HeadersSize = 14 + 40;

uint64_t RowBytes(int width) {
    return (uint64_t(width) * 3 + 3) / 4 * 4;
}

void Put16(char*& p, uint32_t v) {
    for (int i = 0; i < 2; ++i)
        *p++ = char((v >> (8 * i)) & 0xFF);
}
void Put32(char*& p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        *p++ = char((v >> (8 * i)) & 0xFF);
}

/// The file header and the information header of a bottom-up 24-bit bitmap.
std::array<char, HeadersSize> Headers(QSize size, int pixelsPerInch) {
    std::array<char, HeadersSize> bytes{};
    char* p = bytes.data();
    *p++ = 'B';
    *p++ = 'M';
    Put32(p, uint32_t(BmpFileSize(size)));
    Put32(p, 0); // reserved
    Put32(p, HeadersSize);
    Put32(p, 40);
    Put32(p, uint32_t(size.width()));
    Put32(p, uint32_t(size.height())); // positive: the rows go bottom-up
    Put16(p, 1);                       // planes
    Put16(p, 24);                      // bits per pixel
    Put32(p, 0);                       // no compression
    Put32(p, uint32_t(RowBytes(size.width()) * uint64_t(size.height())));
    const uint32_t perMetre = uint32_t(PixelsPerMetre(pixelsPerInch));
    Put32(p, perMetre);
    Put32(p, perMetre);
    Put32(p, 0); // colours used
    Put32(p, 0); // important colours
    return bytes;
}

/// The stream position of pixel (x, y) in the file.
std::streamoff Offset(QSize size, int x, int y) {
    return std::streamoff(HeadersSize + RowBytes(size.width()) * uint64_t(size.height() - 1 - y) +
                          uint64_t(x) * 3);
}

std::string SizeText(QSize size) {
    return std::to_string(size.width()) + " x " + std::to_string(size.height());
}

/// An image of a whole picture whose memory is taken only where it is painted: a mapping
/// that the system fills page by page as rows are drawn, and takes back once a band is
/// written. A piece painted into it with the picture's own coordinates, clipped to the
/// piece, has exactly the pixels of the picture painted at once; moved to the corner of a
/// small image, some coordinates would round to other pixels.
class TPictureCanvas {
public:
    explicit TPictureCanvas(QSize size)
        : RowBytes(size_t(std::max(size.width(), 0)) * 4),
          Bytes(RowBytes * size_t(std::max(size.height(), 0))) {
        if (Bytes == 0) return;
        void* memory = mmap(nullptr, Bytes, PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (memory == MAP_FAILED) return;
        Memory = static_cast<uchar*>(memory);
        Image =
            QImage(Memory, size.width(), size.height(), qsizetype(RowBytes), QImage::Format_RGB32);
    }
    ~TPictureCanvas() {
        Image = QImage();
        if (Memory) munmap(Memory, Bytes);
    }
    TPictureCanvas(const TPictureCanvas&) = delete;
    TPictureCanvas& operator=(const TPictureCanvas&) = delete;

    /// False when the mapping could not be made.
    bool Valid() const { return !Image.isNull(); }

    /// Gives back the memory of the rows from `top` to `bottom` (inclusive), and of the rows
    /// that share their first and last page: what is painted there next paints its
    /// background first.
    void Release(int top, int bottom) {
        const size_t page = size_t(sysconf(_SC_PAGESIZE));
        const size_t from = size_t(top) * RowBytes / page * page;
        const size_t to = std::min(Bytes, (size_t(bottom + 1) * RowBytes + page - 1) / page * page);
        if (to > from) madvise(Memory + from, to - from, MADV_DONTNEED);
    }

    QImage Image;

private:
    size_t RowBytes, Bytes;
    uchar* Memory = nullptr;
};

} // namespace

uint64_t BmpFileSize(QSize size) {
    if (size.width() <= 0 || size.height() <= 0) return HeadersSize;
    return HeadersSize + RowBytes(size.width()) * uint64_t(size.height());
}

bool BmpFits(QSize size) {
    return size.width() > 0 && size.height() > 0 && BmpFileSize(size) <= UINT32_MAX;
}

void SaveBmpInPieces(QSize size, const std::string& path, int pixelsPerInch,
                     const TPieceRenderer& render, const TBmpPieces& pieces) {
    if (!BmpFits(size))
        throw Exception("A bitmap of " + SizeText(size) + " pixels does not fit in a BMP file");
    const int pieceWidth = std::clamp(pieces.MaxWidth, 1, size.width());
    const int bandRows = int(std::clamp<int64_t>(pieces.MaxPixels / pieceWidth, 1, size.height()));
    QImage piece(pieceWidth, bandRows, QImage::Format_RGB32);
    if (piece.isNull())
        throw Exception("A piece of " + SizeText(piece.size()) + " pixels cannot be allocated");
    std::vector<char> row(size_t(pieceWidth) * 3 + 3, 0);
    WriteFileAtomically(path, [&](std::ostream& out) {
        const auto headers = Headers(size, pixelsPerInch);
        out.write(headers.data(), headers.size());
        std::streamoff at = HeadersSize; // where the stream stands
        // Bands from the bottom up, so that a one-column picture writes straight on.
        for (int bottom = size.height(); bottom > 0 && out; bottom -= bandRows) {
            const int top = std::max(0, bottom - bandRows);
            for (int left = 0; left < size.width() && out; left += pieceWidth) {
                const QRect area(left, top, std::min(pieceWidth, size.width() - left),
                                 bottom - top);
                render(piece, area);
                // The last piece of a row writes the row's padding as well.
                const size_t padding =
                    area.right() == size.width() - 1
                        ? size_t(RowBytes(size.width()) - uint64_t(size.width()) * 3)
                        : 0;
                const size_t bytes = size_t(area.width()) * 3 + padding;
                for (int y = area.bottom(); y >= area.top(); --y) {
                    const auto* pixels =
                        reinterpret_cast<const QRgb*>(piece.constScanLine(y - area.top()));
                    char* p = row.data();
                    for (int x = 0; x < area.width(); ++x) {
                        *p++ = char(qBlue(pixels[x]));
                        *p++ = char(qGreen(pixels[x]));
                        *p++ = char(qRed(pixels[x]));
                    }
                    std::fill(p, p + padding, char(0));
                    const std::streamoff offset = Offset(size, area.left(), y);
                    if (offset != at) out.seekp(offset);
                    out.write(row.data(), std::streamsize(bytes));
                    at = offset + std::streamoff(bytes);
                }
            }
        }
        return bool(out);
    });
}

void SaveMetafileAsBmp(const TMetafile& metafile, TColor background, const std::string& path,
                       int pixelsPerInch, const TBmpPieces& pieces) {
    const QSize size(metafile.Width, metafile.Height);
    const QColor fill = ToQColor(background);
    const QRectF whole(0, 0, size.width(), size.height());
    TPictureCanvas canvas(BmpFits(size) ? size : QSize());
    SaveBmpInPieces(
        size, path, pixelsPerInch,
        [&](QImage& piece, const QRect& area) {
            if (!canvas.Valid()) {
                // Without the mapping, the piece is painted moved to its corner.
                QPainter painter(&piece);
                painter.fillRect(QRect(QPoint(0, 0), area.size()), fill);
                painter.setClipRect(QRect(QPoint(0, 0), area.size()));
                painter.translate(-area.left(), -area.top());
                PlayMetafile(painter, metafile, whole);
                return;
            }
            {
                QPainter painter(&canvas.Image);
                painter.setClipRect(area);
                painter.fillRect(area, fill);
                PlayMetafile(painter, metafile, whole);
            }
            for (int y = 0; y < area.height(); ++y)
                std::memcpy(piece.scanLine(y),
                            canvas.Image.constScanLine(area.top() + y) + size_t(area.left()) * 4,
                            size_t(area.width()) * 4);
            // The band's last piece: its rows are in the file.
            if (area.right() == size.width() - 1) canvas.Release(area.top(), area.bottom());
        },
        pieces);
}
