/*
 * Carries a graphic's data between files or streams and the byte-level LoadFromBytes and
 * SaveToBytes that subclasses supply. Loading reads the source into memory first and then decodes
 * it; saving encodes first and then writes. Changed passes the graphic itself to OnChange when a
 * handler is set.
 */
#include "platform/graphics/Graphic.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Stream.h"
#include "platform/graphics/GraphicErrors.h"

#include <QtCore/QFile>

#include <string_view>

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
    // Encoding comes first, so if it throws, the file on disk has not been touched.
    const QByteArray data = SaveToBytes();
    WriteFileAtomically(fileName, std::string_view(data.constData(), std::size_t(data.size())));
}

void TGraphic::LoadFromStream(TStream* stream) {
    if (stream == nullptr) {
        return;
    }
    // A position beyond the end would give a negative size, so it is raised to 0.
    QByteArray data(qsizetype(std::max<std::int64_t>(0, stream->Size() - stream->Position())),
                    Qt::Uninitialized);
    // The buffer starts uninitialized; a short read must trim it, or garbage would reach the
    // decoder.
    data.resize(qsizetype(stream->Read(data.data(), data.size())));
    LoadFromBytes(data);
}

void TGraphic::SaveToStream(TStream* stream) const {
    if (stream != nullptr) {
        const QByteArray data = SaveToBytes();
        stream->WriteBuffer(data.constData(), data.size());
    }
}
