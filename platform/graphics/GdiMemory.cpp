// Memory device contexts and the bitmaps drawn on through them (double buffering).
#include "platform/graphics/Gdi.h"

#include <QtGui/QImage>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

namespace {

// The live memory contexts, so that DeleteDC refuses any other context.
class MemoryDcTable {
public:
    HDC Add() {
        auto dc = std::make_unique<TDeviceContext>();
        dc->MakeMemory();
        HDC handle = dc.get();
        const std::lock_guard lock(mutex_);
        contexts_.emplace(handle, std::move(dc));
        return handle;
    }
    bool Remove(HDC handle) {
        std::unique_ptr<TDeviceContext> removed;
        const std::lock_guard lock(mutex_);
        const auto found = contexts_.find(handle);
        if (found == contexts_.end()) {
            return false;
        }
        removed = std::move(found->second);
        contexts_.erase(found);
        return true;
    }

private:
    std::mutex mutex_;
    std::map<HDC, std::unique_ptr<TDeviceContext>> contexts_;
};

MemoryDcTable& MemoryDcs() {
    static MemoryDcTable table;
    return table;
}

}  // namespace

HDC CreateCompatibleDC(HDC) {
    return MemoryDcs().Add();
}

bool DeleteDC(HDC dc) {
    return dc != nullptr && MemoryDcs().Remove(dc);
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
    // Sizes a screen bitmap can have; beyond them the request is refused, not attempted.
    constexpr long long kMaxSide = 32767;
    constexpr long long kMaxPixels = 1LL << 26;
    if (width > kMaxSide || height > kMaxSide || (long long)width * height > kMaxPixels) {
        return nullptr;
    }
    auto image = std::make_shared<QImage>(std::max(width, 1), std::max(height, 1),
                                          QImage::Format_ARGB32_Premultiplied);
    if (image->isNull()) {
        return nullptr;
    }
    image->fill(Qt::black);
    return RegisterGdiObject(std::make_unique<GdiBitmap>(std::move(image)));
}
