#include "platform/graphics/Graphic.h"

#include "platform/core/Stream.h"
#include "platform/graphics/GraphicErrors.h"

#include <QtCore/QFile>
#include <QtCore/QSaveFile>

void TGraphic::SetTransparent(bool value) {
    if (value != transparent_) {
        transparent_ = value;
        Changed();
    }
}

void TGraphic::Changed() {
    if (OnChange) {
        OnChange(this);
    }
}

void TGraphic::LoadFromFile(const String& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        throw EFOpenError(
            QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
    }
    LoadFromBytes(file.readAll());
}

void TGraphic::SaveToFile(const String& fileName) const {
    const QByteArray data = SaveToBytes();
    QSaveFile file(fileName);
    // Written whole or not at all: a failed save keeps the previous file.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        throw EFCreateError(
            QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, file.errorString()));
    }
}

void TGraphic::LoadFromStream(TStream* stream) {
    if (stream == nullptr) {
        return;
    }
    QByteArray data(qsizetype(std::max<std::int64_t>(0, stream->Size() - stream->Position())),
                    Qt::Uninitialized);
    data.resize(qsizetype(stream->Read(data.data(), data.size())));
    LoadFromBytes(data);
}

void TGraphic::SaveToStream(TStream* stream) const {
    if (stream != nullptr) {
        const QByteArray data = SaveToBytes();
        stream->WriteBuffer(data.constData(), data.size());
    }
}
