/*
 * Renders a metafile stretched over a whole opaque RGB32 image, and saves images as BMP through
 * QSaveFile, so the target file is replaced only by a successful commit. PixelsPerMetre converts
 * the inches-based resolution into the units the BMP header stores.
 */
#include "platform/qt/MetafileImage.h"

#include "platform/Exception.h"
#include "platform/qt/MetafilePlayer.h"
#include "platform/qt/QtFont.h"

#include <cmath>

#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

QImage RenderMetafile(const TMetafile& metafile, QSize size, TColor background) {
    QImage image;
    // A zero or negative side leaves the image null, so it gets the same error as a failed
    // allocation.
    if (size.width() > 0 && size.height() > 0) image = QImage(size, QImage::Format_RGB32);
    if (image.isNull())
        throw Exception("An image of " + std::to_string(size.width()) + " x " +
                        std::to_string(size.height()) + " pixels cannot be made");
    image.fill(ToQColor(background));
    QPainter painter(&image);
    PlayMetafile(painter, metafile, QRectF(0, 0, size.width(), size.height()));
    return image;
}

int PixelsPerMetre(int pixelsPerInch) {
    // Example: 96 / 0.0254 = 3779.53, rounded to 3780.
    return int(std::lround(pixelsPerInch / 0.0254));
}

void SaveImageAsBmp(const QImage& image, const std::string& path, int pixelsPerInch) {
    QImage placed = image; // shares the pixels; only the resolution differs
    placed.setDotsPerMeterX(PixelsPerMetre(pixelsPerInch));
    placed.setDotsPerMeterY(PixelsPerMetre(pixelsPerInch));
    QSaveFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    if (!file.open(QIODevice::WriteOnly))
        throw EFileError("Cannot create file " + path + ": " + file.errorString().toStdString(),
                         file.errorString().toStdString());
    QImageWriter writer(&file, "bmp");
    if (!writer.write(placed) || !file.commit()) {
        // The file's own error says why a write failed; otherwise the writer's does.
        const QString reason =
            file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
        // Discards the temporary file, so the existing target stays as it was.
        file.cancelWriting();
        throw EFileError("Cannot write file " + path + ": " + reason.toStdString(),
                         reason.toStdString());
    }
}
