// Memory device contexts and the bitmaps drawn on through them (double buffering).
#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiAccounting.h"

#include <QtGui/QImage>

#include <algorithm>
#include <cstring>
#include <limits>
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
    int Count() {
        const std::lock_guard lock(mutex_);
        return int(contexts_.size());
    }

private:
    std::mutex mutex_;
    std::map<HDC, std::unique_ptr<TDeviceContext>> contexts_;
};

MemoryDcTable& MemoryDcs() {
    static MemoryDcTable table;
    return table;
}

// The pixels of a new bitmap, not yet cleared; nullptr for sizes a screen bitmap cannot have
// (refused, not attempted) or when the memory cannot be had.
std::shared_ptr<QImage> NewBitmapImage(int width, int height, QImage::Format format) {
    constexpr long long kMaxSide = 32767;
    constexpr long long kMaxPixels = 1LL << 26;
    if (width > kMaxSide || height > kMaxSide || (long long)width * height > kMaxPixels) {
        return nullptr;
    }
    auto image = std::make_shared<QImage>(std::max(width, 1), std::max(height, 1), format);
    if (image->isNull()) {
        return nullptr;
    }
    return image;
}

bool IsTopDown32BitDib(const BITMAPINFOHEADER& header) {
    return header.biSize >= sizeof(BITMAPINFOHEADER) && header.biWidth > 0 && header.biHeight < 0 &&
           header.biPlanes == 1 && header.biBitCount == 32 && header.biCompression == BI_RGB;
}

}  // namespace

HDC CreateCompatibleDC(HDC) {
    if (!GdiAllocationAllowed(GdiAllocation::CompatibleDc)) {
        return nullptr;
    }
    return MemoryDcs().Add();
}

bool DeleteDC(HDC dc) {
    return dc != nullptr && MemoryDcs().Remove(dc);
}

int LiveMemoryDcCount() {
    return MemoryDcs().Count();
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
    if (!GdiAllocationAllowed(GdiAllocation::CompatibleBitmap)) {
        return nullptr;
    }
    auto image = NewBitmapImage(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image == nullptr) {
        return nullptr;
    }
    image->fill(Qt::black);
    return RegisterGdiObject(std::make_unique<GdiBitmap>(std::move(image)));
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, unsigned usage, void** bits, void* section,
                         std::uint32_t) {
    if (bits != nullptr) {
        *bits = nullptr;
    }
    if (info == nullptr || bits == nullptr || usage != DIB_RGB_COLORS || section != nullptr ||
        !IsTopDown32BitDib(info->bmiHeader) || !GdiAllocationAllowed(GdiAllocation::DibSection)) {
        return nullptr;
    }
    // RGB32 keeps the platform's byte order (blue, green, red, unused) with no padding; all
    // bytes start at zero, as the platform's do.
    const std::int64_t height = -std::int64_t(info->bmiHeader.biHeight);
    if (height > std::numeric_limits<int>::max()) {
        return nullptr;
    }
    auto image = NewBitmapImage(info->bmiHeader.biWidth, int(height), QImage::Format_RGB32);
    if (image == nullptr) {
        return nullptr;
    }
    // Zero bytes, the fourth too (QImage's own fill would set it for this format).
    std::memset(image->bits(), 0, std::size_t(image->sizeInBytes()));
    *bits = image->bits();
    return RegisterGdiObject(std::make_unique<GdiBitmap>(std::move(image)));
}
