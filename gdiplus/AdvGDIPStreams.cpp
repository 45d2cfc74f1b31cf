/*
 * Supplies COM streams for GDI+: an adapter that hides the stream's name, and a helper that saves
 * a graphic to memory and copies the bytes into a global-memory stream.
 */
#include "gdiplus/AdvGDIPStreams.h"

#include "platform/core/Exception.h"
#include "platform/core/MemoryStream.h"
#include "platform/graphics/Graphic.h"

HRESULT TFixedStreamAdapter::Stat(STATSTG* stat, std::uint32_t flags) {
    const HRESULT result = TStreamAdapter::Stat(stat, flags);
    // Done after the base call, so that a name it filled in is overwritten.
    if (stat != nullptr) {
        stat->pwcsName = nullptr;
    }
    return result;
}

void GraphicToStream(const TGraphic* Graphic, IStreamPtr& Stream) {
    Stream.reset();
    TMemoryStream saved;
    Graphic->SaveToStream(&saved);
    const auto size = std::size_t(saved.MemorySize());
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (memory == nullptr) {
        throw Exception(QStringLiteral("Could not allocate memory for image"));
    }
    // Passing true makes the stream free the memory on its last release, so GlobalFree belongs
    // only on the failure path.
    if (FAILED(CreateStreamOnHGlobal(memory, true, &Stream))) {
        GlobalFree(memory);
        Stream.reset();
        return;
    }
    std::uint32_t written = 0;
    Stream->Write(saved.Memory(), std::uint32_t(size), &written);
}
