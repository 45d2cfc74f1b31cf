/*
 * Decodes, holds and encodes a picture as a QImage, and gives icons a handle made on demand.
 * Loading and assigning end in SetImage, which fixes the pixel format and reports the change. The
 * icon handle is not touched then; TIcon::Handle notices the new image the next time it is called.
 */
#include "platform/graphics/ImageGraphic.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/DibFormat.h"
#include "platform/graphics/GraphicErrors.h"

#include <QtCore/QBuffer>
#include <QtGui/QPainter>

#include <utility>

void TImageGraphic::LoadFromBytes(const QByteArray& data) {
    // Decoding goes into a local, so invalid data throws before the current image is replaced.
    QImage loaded;
    if (!loaded.loadFromData(data, format_)) {
        throw EInvalidGraphic(QStringLiteral("%1 image is not valid").arg(QLatin1String(format_)));
    }
    SetImage(loaded);
}

HICON TIcon::Handle() const {
    const QImage image = ToImage();
    // QImage's cache key changes with its contents, so a different key means the handle shows an
    // old picture. If the icon has become empty, the old handle is destroyed and the creation
    // below yields nullptr.
    if (handle_.handle != nullptr && handle_.image != image.cacheKey()) {
        DestroyIcon(std::exchange(handle_.handle, nullptr));
    }
    if (handle_.handle == nullptr) {
        handle_.handle = CreateIconFromImage(image);
        handle_.image = image.cacheKey();
    }
    return handle_.handle;
}

void TIcon::LoadFromBytes(const QByteArray& data) {
    if (const std::optional<QImage> decoded = DecodeFirstIcon(data)) {
        SetImage(*decoded);
        return;
    }
    // Data that DecodeFirstIcon does not accept is handed to Qt's own reader, which throws if it
    // fails too.
    TImageGraphic::LoadFromBytes(data);
}

QByteArray TImageGraphic::SaveToBytes() const {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // An empty image is not an error: it saves as zero bytes.
    if (!image_.isNull() && !image_.save(&buffer, format_)) {
        throw EInvalidGraphicOperation(
            QStringLiteral("Cannot write a %1 image").arg(QLatin1String(format_)));
    }
    return data;
}

void TImageGraphic::SetImage(const QImage& image) {
    // Whatever format comes in, a stored image is ARGB32, so it has an alpha channel to draw with.
    image_ = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_ARGB32);
    Changed();
}

void TImageGraphic::Assign(TPersistent* Source) {
    if (Source == nullptr) {
        SetImage(QImage());
    } else if (auto* graphic = dynamic_cast<TGraphic*>(Source)) {
        // Assigning a graphic to itself does nothing and fires no OnChange.
        if (graphic != this) {
            SetImage(graphic->ToImage());
        }
    } else {
        TGraphic::Assign(Source);
    }
}

void TImageGraphic::Draw(TCanvas* canvas, const TRect& r) {
    QPainter* painter = canvas && !image_.isNull() ? canvas->Handle()->Prepare() : nullptr;
    if (painter == nullptr) {
        return;
    }
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawImage(QRectF(r.Left, r.Top, r.Width(), r.Height()), image_);
    // The painter belongs to the device context, so smoothing is switched off again for later
    // drawing.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
}
