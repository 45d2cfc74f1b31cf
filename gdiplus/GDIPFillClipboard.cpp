// TGDIPFill on the clipboard under "GDI+ Fill": the fill's block carried by a TSaver.
#include "gdiplus/AdvSmoothXPVS.h"
#include "gdiplus/GDIPFill.h"
#include "platform/core/Exception.h"
#include "platform/core/GlobalMemory.h"
#include "platform/core/MemoryStream.h"
#include "platform/system/Clipboard.h"

#include <algorithm>
#include <optional>

namespace {

void AssertObject(const TPersistent* object, int line) {
    if (object == nullptr)
        throw EAssertionFailed(
            QStringLiteral("Assertion failure (GDIPFill.cpp, line %1)").arg(line));
}

// A movable global memory block holding a copy of some bytes, freed when it goes: the form in
// which the clipboard hands blocks between programs.
class GlobalBlock {
public:
    // An empty handle when the block cannot be had.
    explicit GlobalBlock(const QByteArray& bytes)
        : handle_(GlobalAlloc(GMEM_MOVEABLE, std::size_t(bytes.size()))) {
        if (handle_ == nullptr)
            return;
        void* memory = GlobalLock(handle_);
        if (memory == nullptr) {
            Release();
            return;
        }
        std::copy(bytes.cbegin(), bytes.cend(), static_cast<char*>(memory));
        GlobalUnlock(handle_);
    }
    ~GlobalBlock() { Release(); }
    GlobalBlock(const GlobalBlock&) = delete;
    GlobalBlock& operator=(const GlobalBlock&) = delete;

    // The whole block's bytes; nothing when there is no block or it cannot be locked.
    std::optional<QByteArray> Locked() const {
        const void* memory = handle_ != nullptr ? GlobalLock(handle_) : nullptr;
        if (memory == nullptr)
            return std::nullopt;
        QByteArray bytes(static_cast<const char*>(memory), qsizetype(GlobalSize(handle_)));
        GlobalUnlock(handle_);
        return bytes;
    }

private:
    void Release() {
        if (handle_ != nullptr)
            GlobalFree(handle_);
        handle_ = nullptr;
    }
    HGLOBAL handle_;
};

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
    // Without the block nothing is handed over: the clipboard keeps what it held.
    const GlobalBlock block(QByteArray(stream.Memory(), stream.MemorySize()));
    const std::optional<QByteArray> bytes = block.Locked();
    if (!bytes)
        throw EOutOfMemory(QStringLiteral("Out of memory"));
    SetClipboardBlock(FillClipboardFormat(), *bytes);
}

void TGDIPFill::LoadFromClipBoard() {
    const std::optional<QByteArray> data = GetClipboardBlock(FillClipboardFormat());
    if (!data)
        return;
    // The clipboard's data arrives as a global block; one that cannot be locked is skipped.
    const GlobalBlock block(*data);
    const std::optional<QByteArray> bytes = block.Locked();
    if (!bytes)
        return;
    TMemoryStream stream;
    stream.Write(bytes->constData(), bytes->size());
    stream.SetPosition(0);
    LoadObjectFromStream(&stream, this);
}
