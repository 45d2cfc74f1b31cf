/*
 * Keeps GDI's drawing state apart from the QPainter that does the drawing. Attach saves the
 * painter and records its transform and clip as the device's own space, Prepare brings the painter
 * in line with the state before a drawing, and Detach puts the painter back. A memory context goes
 * the same way with a painter it owns, rebuilt for each bitmap selected.
 */
#include "platform/graphics/DeviceContext.h"

#include "platform/graphics/FontMapping.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <utility>

TDeviceContext::TDeviceContext() {
    Reset();
}

// The painter, the window and the selected bitmap are left as they are.
void TDeviceContext::Reset() {
    state_ = DcState();
    saved_.clear();
    state_.pen = GetStockObject(BLACK_PEN);
    state_.brush = GetStockObject(WHITE_BRUSH);
    state_.font = GetStockObject(DEFAULT_GUI_FONT);
    // CurrentQFont works from logFont, not from the handle, so the two must change together.
    state_.logFont = AsFont(state_.font)->logFont;
}

TDeviceContext::~TDeviceContext() {
    if (bitmapPainter_) {
        Detach();
    }
}

void TDeviceContext::MakeMemory() {
    SelectBitmap(StockBitmap());
}

HGDIOBJ TDeviceContext::SelectBitmap(HGDIOBJ bitmap) {
    const GdiBitmap* const selected = AsBitmap(bitmap);
    // The stock bitmap is the one handle accepted while no bitmap is selected, which is how
    // MakeMemory gets in.
    if (selected == nullptr || (bitmap_ == nullptr && bitmap != StockBitmap())) {
        return nullptr;
    }
    // The drawing state stays; only the surface changes.
    Detach();
    // Detach must come first, as it calls restore on this painter. The painter then goes before
    // its image is replaced, since a QPainter must not outlive its device.
    bitmapPainter_.reset();
    bitmapImage_ = selected->image;
    bitmapPainter_ = std::make_unique<QPainter>(bitmapImage_.get());
    Attach(bitmapPainter_.get());
    return std::exchange(bitmap_, bitmap);
}

void TDeviceContext::Attach(QPainter* painter) {
    Detach();
    painter_ = painter;
    if (painter_ == nullptr) {
        return;
    }
    // Everything the drawing calls change (transform, clip, pen, brush, font, hints,
    // composition) goes back as it was on Detach.
    painter_->save();
    base_ = painter_->transform();
    baseClip_.reset();
    if (painter_->hasClipping()) {
        baseClip_ = painter_->clipRegion();
    }
}

void TDeviceContext::Detach() {
    if (painter_ != nullptr) {
        painter_->restore();
    }
    painter_ = nullptr;
    // Saved levels end with the painter, also when another bitmap is selected; the current state
    // stays.
    saved_.clear();
}

QImage* TDeviceContext::Surface() const {
    if (painter_ == nullptr || painter_->device() == nullptr ||
        painter_->device()->devType() != QInternal::Image) {
        return nullptr;
    }
    return static_cast<QImage*>(painter_->device());
}

QTransform TDeviceContext::LogicalToDevice() const {
    const TPoint offset = DeviceOffset();
    // Qt applies the left factor first: the origin offset, then the painter's own transform.
    return QTransform::fromTranslate(offset.X, offset.Y) * base_;
}

QRegion TDeviceContext::DeviceBounds() const {
    const QPaintDevice* device = painter_ ? painter_->device() : nullptr;
    if (device == nullptr) {
        return QRegion();
    }
    return QRegion(base_.inverted().mapRect(QRect(0, 0, device->width(), device->height())));
}

std::optional<QRegion> TDeviceContext::EffectiveClip() const {
    if (baseClip_ && state_.clip) {
        return baseClip_->intersected(*state_.clip);
    }
    return state_.clip ? state_.clip : baseClip_;
}

QPainter* TDeviceContext::Prepare() const {
    if (painter_ == nullptr) {
        return nullptr;
    }
    // Figures come by the thousand in a paint: the painter is touched only where it differs.
    if (painter_->testRenderHint(QPainter::Antialiasing)) {
        painter_->setRenderHint(QPainter::Antialiasing, false);
    }
    if (const auto clip = EffectiveClip()) {
        // Clip regions are in device coordinates, so the clip is set under the base transform and
        // the origin offset is added afterwards.
        painter_->setTransform(base_);
        painter_->setClipRegion(*clip);
    } else if (painter_->hasClipping()) {
        painter_->setClipping(false);
    }
    if (const QTransform logical = LogicalToDevice(); painter_->transform() != logical) {
        painter_->setTransform(logical);
    }
    return painter_;
}

bool TDeviceContext::MayShow(const QRect& Bounds) const {
    const TPoint offset = DeviceOffset();
    const QRect device = Bounds.translated(offset.X, offset.Y);
    // The clips are tested one by one, so true may still mean that nothing shows.
    return (!state_.clip || state_.clip->intersects(device)) &&
           (!baseClip_ || baseClip_->intersects(device));
}

const QFont& TDeviceContext::CurrentQFont() const {
    if (!fontCache_ || !(fontCache_->first == state_.logFont)) {
        fontCache_.emplace(state_.logFont, QFontFromLogFont(state_.logFont));
    }
    return fontCache_->second;
}

int TDeviceContext::Save() {
    saved_.push_back(state_);
    return int(saved_.size());
}

bool TDeviceContext::Restore(int level) {
    const int count = int(saved_.size());
    // With three levels saved, -1 gives 3 and -3 gives 1; 0 is refused. The restored level and
    // those above it are dropped.
    const int target = level < 0 ? count + level + 1 : level;
    if (target < 1 || target > count) {
        return false;
    }
    state_ = saved_[std::size_t(target - 1)];
    saved_.resize(std::size_t(target - 1));
    return true;
}

int SaveDC(HDC dc) {
    return dc ? dc->Save() : 0;
}

bool RestoreDC(HDC dc, int savedDc) {
    return dc && dc->Restore(savedDc);
}
