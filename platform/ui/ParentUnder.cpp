#include "platform/ui/ParentUnder.h"

#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiObjects.h"
#include "platform/ui/ControlHost.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WinControl.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

// What a parent's picture depends on beyond its own paint: the part it covers, where the
// parent lies in its window, and every window from it up to the top marked for repainting.
struct PictureKey {
    QRect extent;
    QPoint inWindow;
    std::vector<std::uint64_t> stamps;

    bool operator==(const PictureKey&) const = default;
};

ControlHost* HostOf(TWinControl& Window) {
    return Window.HandleAllocated() ? WindowHandles::HostOf(Window.Handle()) : nullptr;
}

// The client area and wherever a child reaches beyond it: all a child may ask for.
QRect ExtentOf(const TWinControl& Parent) {
    QRect extent(0, 0, Parent.ClientWidth(), Parent.ClientHeight());
    for (int i = 0; i < Parent.ControlCount(); ++i) {
        extent |= Parent.Controls(i)->BoundsRect().ToQRect();
    }
    return extent;
}

// Nothing when some window on the way up has no handle: its repaints are not seen.
std::optional<PictureKey> KeyOf(TWinControl& Parent) {
    PictureKey key{ExtentOf(Parent), QPoint(), {}};
    for (TWinControl* window = &Parent; window != nullptr; window = window->Parent()) {
        const ControlHost* const host = HostOf(*window);
        if (host == nullptr) {
            return std::nullopt;
        }
        key.stamps.push_back(host->PaintStamp());
    }
    QWidget* const widget = HostOf(Parent)->Widget();
    key.inWindow = widget->mapTo(widget->window(), QPoint());
    return key;
}

struct Picture {
    PictureKey key;
    QImage image;  // transparent where the parent's paint leaves the context as it was
};

// Origin: the point of the context (in the control's coordinates) where the parent's (0, 0) is.
void SendErasePaint(TWinControl& Parent, HDC DC, TPoint Origin) {
    OffsetWindowOrgEx(DC, Origin.X, Origin.Y, nullptr);
    Parent.Perform(WM_ERASEBKGND, WPARAM(DC));
    Parent.Perform(WM_PAINT, WPARAM(DC));
}

QImage PaintPicture(TWinControl& Parent, const QRect& Extent) {
    const MemoryDc memory(CreateCompatibleDC(nullptr));
    const GdiHandle bitmap(
        memory ? CreateCompatibleBitmap(memory.get(), Extent.width(), Extent.height()) : nullptr);
    if (!memory || bitmap.Get() == nullptr) {
        return QImage();
    }
    const HGDIOBJ previous = SelectObject(memory.get(), bitmap.Get());
    memory->Surface()->fill(Qt::transparent);
    SendErasePaint(Parent, memory.get(), TPoint(Extent.left(), Extent.top()));
    QImage painted = memory->Surface()->copy();
    SelectObject(memory.get(), previous);
    return painted;
}

// The pictures of the parents that windowed children lately asked to paint under them. The
// buttons on one toolbar each ask for the same background, some of them several times a
// paint; painting it once serves them all until something in it may change.
class ParentPictures {
public:
    // The picture and the part of the parent it covers.
    const Picture* Find(TWinControl& Parent) {
        const std::optional<PictureKey> key = KeyOf(Parent);
        if (!key || key->extent.isEmpty()) {
            return nullptr;
        }
        if (pictures_.size() >= kPruneAt) {
            Prune();
        }
        Picture& picture = pictures_[Parent.Handle()];
        if (!(picture.key == *key) || picture.image.isNull()) {
            picture.key = *key;
            picture.image = PaintPicture(Parent, key->extent);
            // The paint may have changed what it depends on (a size, a repaint asked).
            if (!(KeyOf(Parent) == key)) {
                picture.image = QImage();
            }
        }
        return picture.image.isNull() ? nullptr : &picture;
    }

private:
    static constexpr std::size_t kPruneAt = 64;

    // Drops the pictures of windows gone since. A stamp is never reused, so a picture kept
    // under a handle that a later window took is never found fresh meanwhile.
    void Prune() {
        std::erase_if(pictures_, [](const auto& entry) {
            return WindowHandles::HostOf(entry.first) == nullptr;
        });
    }

    std::unordered_map<HWND, Picture> pictures_;
};

ParentPictures& Pictures() {
    static ParentPictures pictures;
    return pictures;
}

// Every pixel drawn over all there was or not drawn at all: then laying the picture over the
// context gives what the paint itself gives there.
bool DrawnWhole(const QImage& Image, const QRect& Rect) {
    for (int y = Rect.top(); y <= Rect.bottom(); ++y) {
        const auto* const line = reinterpret_cast<const QRgb*>(Image.constScanLine(y));
        if (!std::all_of(line + Rect.left(), line + Rect.right() + 1,
                         [](QRgb pixel) { return qAlpha(pixel) == 255 || pixel == 0; })) {
            return false;
        }
    }
    return true;
}

// Lays the area of the parent's kept picture over the context; false when the picture cannot
// stand in for the parent's paint there.
bool LayParentPicture(const TControl& Control, HDC DC, const TRect& Area) {
    TWinControl* const parent = Control.Parent();
    if (dynamic_cast<const TWinControl*>(&Control) == nullptr || Area.IsEmpty()) {
        // A windowless control is part of its parent's paint itself.
        return false;
    }
    const Picture* const picture = Pictures().Find(*parent);
    if (picture == nullptr) {
        return false;
    }
    const QRect inPicture = Area.ToQRect()
                                .translated(Control.Left(), Control.Top())
                                .translated(-picture->key.extent.topLeft());
    if (!picture->image.rect().contains(inPicture) || !DrawnWhole(picture->image, inPicture)) {
        return false;
    }
    QPainter* const painter = DC->Prepare();
    if (painter == nullptr) {
        return false;
    }
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->drawImage(Area.ToQRect(), picture->image, inPicture);
    return true;
}

}  // namespace

void PaintParentUnder(const TControl& Control, HDC DC, const TRect& Area) {
    TWinControl* const parent = Control.Parent();
    if (parent == nullptr || DC == nullptr || LayParentPicture(Control, DC, Area)) {
        return;
    }
    const int saved = SaveDC(DC);
    if (!Area.IsEmpty()) {
        IntersectClipRect(DC, Area.Left, Area.Top, Area.Right, Area.Bottom);
    }
    SendErasePaint(*parent, DC, TPoint(Control.Left(), Control.Top()));
    RestoreDC(DC, saved);
}
