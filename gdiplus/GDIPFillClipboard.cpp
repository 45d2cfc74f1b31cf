// TGDIPFill on the clipboard under "GDI+ Fill": the fill's block carried by a TSaver.
#include "gdiplus/AdvSmoothXPVS.h"
#include "gdiplus/GDIPFill.h"
#include "platform/core/Exception.h"
#include "platform/core/MemoryStream.h"
#include "platform/system/Clipboard.h"

namespace {

void AssertObject(const TPersistent* object, int line) {
    if (object == nullptr)
        throw EAssertionFailed(
            QStringLiteral("Assertion failure (GDIPFill.cpp, line %1)").arg(line));
}

}  // namespace

unsigned FillClipboardFormat() {
    static const unsigned format = RegisterClipboardFormat(QStringLiteral("GDI+ Fill"));
    return format;
}

void SaveObjectToStream(TStream* Stream, TPersistent* Object) {
    AssertObject(Object, __LINE__);
    TSaver saver(nullptr);
    saver.SaveObject = Object;
    if (auto* fill = dynamic_cast<TGDIPFill*>(saver.SaveObject)) {
        const QByteArray block = fill->SaveToBlock();
        Stream->Write(block.constData(), block.size());
    }
}

void LoadObjectFromStream(TStream* Stream, TPersistent* Object) {
    AssertObject(Object, __LINE__);
    TSaver saver(nullptr);
    saver.SaveObject = Object;
    const std::int64_t size = Stream->Size() - Stream->Position();
    QByteArray block(qsizetype(std::max<std::int64_t>(size, 0)), '\0');
    Stream->Read(block.data(), block.size());
    if (auto* fill = dynamic_cast<TGDIPFill*>(saver.SaveObject))
        fill->LoadFromBlock(block);
}

void TGDIPFill::SaveToClipBoard() {
    TMemoryStream stream;
    SaveObjectToStream(&stream, this);
    SetClipboardBlock(FillClipboardFormat(), QByteArray(stream.Memory(), stream.MemorySize()));
}

void TGDIPFill::LoadFromClipBoard() {
    const std::optional<QByteArray> block = GetClipboardBlock(FillClipboardFormat());
    if (!block)
        return;
    TMemoryStream stream;
    stream.Write(block->constData(), block->size());
    stream.SetPosition(0);
    LoadObjectFromStream(&stream, this);
}
