/*
 * Keeps a list of equally sized ARGB32 cells, cut from bitmap strips or scaled from single images,
 * and draws them by index. The Draw methods and ImageList_Draw pack their arguments into
 * IMAGELISTDRAWPARAMS and meet in ImageList_DrawIndirect, which adds background, greying and
 * opacity before PaintCell paints. Edits to the cells end in Changed, which tells the registered
 * links first and then OnChange. List and links hold plain pointers to each other, so the
 * destructor of either side has to cut the tie.
 */
#include "platform/graphics/ImageList.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/ColourKey.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <utility>

QImage SaturatedImage(const QImage& image) {
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb p = line[x];
            // The weights add up to 256, so shifting by 8 keeps the range 0..255: white stays 255
            // and pure red becomes 255 * 77 >> 8 = 76. Alpha is carried over, so transparent parts
            // stay transparent.
            const int v = (qRed(p) * 77 + qGreen(p) * 151 + qBlue(p) * 28) >> 8;
            line[x] = qRgba(v, v, v, qAlpha(p));
        }
    }
    return grey;
}

namespace {

// Paints a cell on a device context; opacity 0..1.
bool PaintCell(HDC dc, const QImage& cell, int x, int y, qreal opacity) {
    QPainter* painter = dc ? dc->Prepare() : nullptr;
    if (painter == nullptr) {
        return false;
    }
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setOpacity(opacity);
    painter->drawImage(QPoint(x, y), cell);
    // The painter is the device context's own, so full opacity is put back for whatever draws
    // next.
    painter->setOpacity(1.0);
    return true;
}

// White mask pixels make the image transparent and other colours keep it; the mask's alpha is
// ignored. Pixels beyond the mask's edges are kept as well. The image must have 32-bit pixels,
// since its lines are accessed as QRgb.
QImage WithMask(QImage image, const QImage& mask) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const bool inMask = x < mask.width() && y < mask.height();
            if (inMask && (mask.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) {
                line[x] = 0;
            }
        }
    }
    return image;
}

// Fills the fields common to both ways of drawing; the caller then adds its state or style.
IMAGELISTDRAWPARAMS DrawParams(HIMAGELIST list, int index, HDC dc, int x, int y) {
    IMAGELISTDRAWPARAMS params;
    params.himl = list;
    params.i = index;
    params.hdcDst = dc;
    params.x = x;
    params.y = y;
    return params;
}

}  // namespace

TChangeLink::~TChangeLink() {
    if (sender_ != nullptr) {
        sender_->UnRegisterChanges(this);
    }
}

void TChangeLink::Change() {
    if (OnChange) {
        OnChange(sender_);
    }
}

TCustomImageList::TCustomImageList(TComponent* AOwner) : TComponent(AOwner) {}

TCustomImageList::~TCustomImageList() {
    // The links live on with a null sender, so their destructors do not call into the destroyed
    // list.
    for (TChangeLink* link : std::exchange(links_, {})) {
        link->SetSender(nullptr);
    }
}

void TCustomImageList::RegisterChanges(TChangeLink* Value) {
    if (Value == nullptr || std::ranges::find(links_, Value) != links_.end()) {
        return;
    }
    // A link belongs to one list at a time. It has to leave the old list before SetSender, because
    // UnRegisterChanges resets the sender to null.
    if (Value->Sender() != nullptr && Value->Sender() != this) {
        Value->Sender()->UnRegisterChanges(Value);
    }
    Value->SetSender(this);
    links_.push_back(Value);
}

void TCustomImageList::UnRegisterChanges(TChangeLink* Value) {
    const auto found = std::ranges::find(links_, Value);
    // A link that is not registered here is left alone, so its tie to another list survives.
    if (found == links_.end()) {
        return;
    }
    links_.erase(found);
    Value->SetSender(nullptr);
}

void TCustomImageList::SetWidth(int value) {
    SetSize(value, height_);
}

void TCustomImageList::SetHeight(int value) {
    SetSize(width_, value);
}

void TCustomImageList::SetSize(int width, int height) {
    // Sizes below 1 are ignored, which also keeps the divisions by width_ valid. Setting the
    // current size again keeps the images.
    if (width < 1 || height < 1 || (width == width_ && height == height_)) {
        return;
    }
    width_ = width;
    height_ = height;
    // Cells of the old size no longer fit and are dropped. The new size is already set when
    // handlers run, but an empty list changes size without a notification.
    Clear();
}

void TCustomImageList::Changed() {
    // A link's handler may unregister or free links: each is told only while still registered.
    const std::vector<TChangeLink*> links = links_;
    for (TChangeLink* link : links) {
        if (std::ranges::find(links_, link) != links_.end()) {
            link->Change();
        }
    }
    if (OnChange) {
        OnChange(this);
    }
}

QImage TCustomImageList::Cell(const QImage& strip, int left) const {
    QImage cell(width_, height_, QImage::Format_ARGB32);
    // Where the strip is smaller than the cell, nothing is drawn and this transparent fill
    // remains.
    cell.fill(Qt::transparent);
    QPainter p(&cell);
    // Source mode copies pixels along with their alpha instead of blending them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(0, 0), strip, QRect(left, 0, width_, height_));
    return cell;
}

int TCustomImageList::Add(TBitmap* image, TBitmap* mask) {
    if (image == nullptr || image->Empty()) {
        return -1;
    }
    const QImage strip = image->ToImage().convertToFormat(QImage::Format_ARGB32);
    const QImage maskStrip = mask && !mask->Empty() ? mask->ToImage() : QImage();
    const int first = Count();
    // Columns left over at the right are dropped: with 16-pixel cells, a strip 70 wide gives 4
    // cells and loses 6 columns. A strip narrower than one cell still gives one, padded with
    // transparency.
    const int cells = std::max(1, strip.width() / width_);
    for (int i = 0; i < cells; ++i) {
        QImage cell = Cell(strip, i * width_);
        if (!maskStrip.isNull()) {
            cell = WithMask(std::move(cell), maskStrip.copy(i * width_, 0, width_, height_));
        }
        images_.push_back(std::move(cell));
    }
    // Handlers are told once for the whole strip, after its last cell is in.
    Changed();
    return first;
}

int TCustomImageList::AddMasked(TBitmap* image, TColor maskColor) {
    if (image == nullptr || image->Empty()) {
        return -1;
    }
    // clDefault stands for the bitmap's own transparent colour; pixels of the key colour are
    // removed from each cell.
    const TColor key = maskColor == clDefault ? image->TransparentColor() : maskColor;
    const QImage strip = image->ToImage().convertToFormat(QImage::Format_ARGB32);
    const int first = Count();
    const int cells = std::max(1, strip.width() / width_);
    for (int i = 0; i < cells; ++i) {
        images_.push_back(WithoutKeyColour(Cell(strip, i * width_), key));
    }
    Changed();
    return first;
}

int TCustomImageList::AddImage(const QImage& image) {
    if (image.isNull()) {
        return -1;
    }
    QImage cell = image.convertToFormat(QImage::Format_ARGB32);
    if (cell.size() != QSize(width_, height_)) {
        // The picture becomes a single cell and is stretched without keeping its proportions, so
        // 32x16 in a 16x16 list is squeezed to half its width.
        cell = cell.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    images_.push_back(std::move(cell));
    Changed();
    return Count() - 1;
}

void TCustomImageList::Replace(int index, TBitmap* image, TBitmap* mask) {
    if (index < 0 || index >= Count() || image == nullptr || image->Empty()) {
        return;
    }
    // Just the leftmost cell of the bitmap is used, even if it is a wider strip.
    QImage cell = Cell(image->ToImage().convertToFormat(QImage::Format_ARGB32), 0);
    if (mask != nullptr && !mask->Empty()) {
        cell = WithMask(std::move(cell), mask->ToImage());
    }
    images_[std::size_t(index)] = std::move(cell);
    Changed();
}

void TCustomImageList::Delete(int index) {
    if (index >= 0 && index < Count()) {
        // Images after this one move down by one index, so indexes kept elsewhere may need
        // adjusting.
        images_.erase(images_.begin() + index);
        Changed();
    }
}

void TCustomImageList::Clear() {
    if (!images_.empty()) {
        images_.clear();
        Changed();
    }
}

QImage TCustomImageList::Image(int index) const {
    // A bad index gives a null image, which ImageList_DrawIndirect reports as false.
    return index >= 0 && index < Count() ? images_[std::size_t(index)] : QImage();
}

void TCustomImageList::Draw(TCanvas* canvas, int x, int y, int index, bool enabled) {
    if (canvas != nullptr) {
        Draw(canvas->Handle(), x, y, index, enabled);
    }
}

void TCustomImageList::Draw(HDC dc, int x, int y, int index, bool enabled) {
    IMAGELISTDRAWPARAMS params = DrawParams(this, index, dc, x, y);
    // Disabled images are drawn in grey through the saturate state.
    params.fState = enabled ? ILS_NORMAL : ILS_SATURATE;
    ImageList_DrawIndirect(&params);
}

bool TCustomImageList::GetBitmap(int index, TBitmap* image) const {
    if (image == nullptr || index < 0 || index >= Count()) {
        return false;
    }
    // The caller's bitmap takes on the cell size, whatever size it had.
    image->SetSize(width_, height_);
    TCanvas* canvas = image->Canvas();
    PaintCell(canvas->Handle(), images_[std::size_t(index)], 0, 0, 1.0);
    return true;
}

bool ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, unsigned style) {
    IMAGELISTDRAWPARAMS params = DrawParams(list, index, dc, x, y);
    params.fStyle = style;
    return ImageList_DrawIndirect(&params);
}

bool ImageList_DrawIndirect(const IMAGELISTDRAWPARAMS* params) {
    if (params == nullptr || params->himl == nullptr) {
        return false;
    }
    QImage cell = params->himl->Image(params->i);
    if (cell.isNull()) {
        return false;
    }
    // An unmasked list with a background colour has its cells laid over that colour, which then
    // shows through their transparent parts. This happens before greying, so the background turns
    // grey too.
    if (!params->himl->Masked() && params->himl->BkColor() != clNone) {
        QImage backed(cell.size(), QImage::Format_ARGB32);
        backed.fill(ToQColor(params->himl->BkColor()));
        // The temporary painter ends with this statement, so painting is finished before backed is
        // copied.
        QPainter(&backed).drawImage(0, 0, cell);
        cell = backed;
    }
    if ((params->fState & ILS_SATURATE) != 0) {
        cell = SaturatedImage(cell);
    }
    // With ILS_ALPHA, Frame carries the opacity from 0 to 255, so 128 gives about 0.5; without the
    // flag it is ignored.
    const qreal opacity = (params->fState & ILS_ALPHA) != 0 ? params->Frame / 255.0 : 1.0;
    return PaintCell(params->hdcDst, cell, params->x, params->y, opacity);
}

int ImageList_GetImageCount(HIMAGELIST list) {
    return list ? list->Count() : 0;
}
