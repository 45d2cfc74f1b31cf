/*
 * Maps icon handles to images in one process-wide table guarded by a mutex. Creating an icon adds
 * an entry and destroying it removes the entry; copying and drawing first fetch the image through
 * IconImage and work on it after the lock is released. A handle is just a key into the table and
 * must not be dereferenced.
 */
#include "platform/graphics/IconHandles.h"

#include "platform/graphics/DeviceContext.h"

#include <QtGui/QPainter>

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace {

struct IconTable {
    std::mutex mutex;
    std::unordered_map<const HICON__*, std::unique_ptr<QImage>> icons;
    // Numbers are not handed out twice, so a destroyed icon's handle never names a new one.
    std::uintptr_t next = 0x20000;
};

// A function-local static is built on first use, and the language makes that safe when several
// threads arrive at once.
IconTable& Icons() {
    static IconTable table;
    return table;
}

}  // namespace

HICON CreateIconFromImage(const QImage& Image) {
    if (Image.isNull()) {
        return nullptr;
    }
    IconTable& table = Icons();
    const std::lock_guard lock(table.mutex);
    const HICON handle = reinterpret_cast<HICON>(table.next);
    // Handles run 0x20000, 0x20002 and so on. The number is taken under the lock, so two threads
    // cannot get the same one.
    table.next += 2;
    table.icons.emplace(handle, std::make_unique<QImage>(Image));
    return handle;
}

QImage IconImage(HICON Icon) {
    IconTable& table = Icons();
    const std::lock_guard lock(table.mutex);
    const auto found = table.icons.find(Icon);
    // Returned by value, so the caller's image stays valid even if the icon is destroyed
    // meanwhile.
    return found != table.icons.end() ? *found->second : QImage();
}

HICON CopyImage(HICON Icon, std::uint32_t Type, int Width, int Height, std::uint32_t) {
    // IconImage has released the mutex by the time CreateIconFromImage takes it; holding it across
    // both would deadlock, as std::mutex is not recursive.
    const QImage image = Type == IMAGE_ICON ? IconImage(Icon) : QImage();
    if (image.isNull()) {
        return nullptr;
    }
    // Each side falls back on its own: a 32x32 icon asked for 16 by 0 becomes 16x32.
    const QSize size(Width > 0 ? Width : image.width(), Height > 0 ? Height : image.height());
    return CreateIconFromImage(
        size == image.size() ? image
                             : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

bool DrawIconEx(HDC Dc, int X, int Y, HICON Icon, int Width, int Height, std::uint32_t, HBRUSH,
                std::uint32_t) {
    const QImage image = IconImage(Icon);
    if (Dc == nullptr || image.isNull() || !Dc->Attached()) {
        return false;
    }
    const QRect target(X, Y, Width > 0 ? Width : image.width(),
                       Height > 0 ? Height : image.height());
    QPainter* const painter = Dc->Prepare();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, image);
    return true;
}

bool DestroyIcon(HICON Icon) {
    // Locals are destroyed in reverse order, so this must stay declared before the lock for the
    // image to outlive it.
    std::unique_ptr<QImage> image;  // freed outside the lock
    IconTable& table = Icons();
    const std::lock_guard lock(table.mutex);
    const auto found = table.icons.find(Icon);
    if (found == table.icons.end()) {
        return false;
    }
    image = std::move(found->second);
    table.icons.erase(found);
    return true;
}

int LiveIconCount() {
    IconTable& table = Icons();
    const std::lock_guard lock(table.mutex);
    return int(table.icons.size());
}
