// TGDIPButton's settings, copying, notifications, picture choice and the placement of caption
// and picture on the face.
#include "gdiplus/GDIPButton.h"

#include "gdiplus/GDIPPictureContainer.h"
#include "platform/core/Rounding.h"
#include "platform/graphics/ImageList.h"

#include <QtCore/QBuffer>

#include <algorithm>

TGDIPButton::TGDIPButton() : font_(std::make_unique<TFont>()) {
    // Routes edits made directly on the font object into the same notifications as SetFont.
    font_->OnChange = [this](TObject*) { FontChanged(); };
}

TGDIPButton::~TGDIPButton() = default;

// A null source fails the cast as well and is ignored. The fields are written directly, not
// through the setters, so they do not each raise a notification, and the font is copied into this
// button's own object.
void TGDIPButton::Assign(TPersistent* Source) {
    const auto* other = dynamic_cast<TGDIPButton*>(Source);
    if (other == nullptr)
        return;
    pictureStretch_ = other->pictureStretch_;
    font_->Assign(other->font_.get());
    layout_ = other->layout_;
    spacing_ = other->spacing_;
    shiftDown_ = other->shiftDown_;
    alignment_ = other->alignment_;
    pictureAlignment_ = other->pictureAlignment_;
    focusColor_ = other->focusColor_;
    simpleLayout_ = other->simpleLayout_;
    pictureStretchMode_ = other->pictureStretchMode_;
    glowPercentage_ = other->glowPercentage_;
    wordWrapping_ = other->wordWrapping_;
    Changed();
}

void TGDIPButton::Changed() {
    // Silent while the update count is anything but zero. A change held back here is not
    // remembered or raised later.
    if (OnChange && updateCount_ == 0)
        OnChange(this);
}

void TGDIPButton::FontChanged() {
    Changed();
    // Not subject to the update count: OnFontChange is raised even between BeginUpdate and
    // EndUpdate.
    if (OnFontChange)
        OnFontChange(this);
}

void TGDIPButton::SetFont(TFont* Value) {
    font_->Assign(Value);
    FontChanged();
}

// Without a handler the font counts as stored; a handler may turn that to false. The cast is
// needed because the event takes a non-const sender.
bool TGDIPButton::FontIsStored() const {
    bool stored = true;
    if (OnIsFontStored)
        OnIsFontStored(const_cast<TGDIPButton*>(this), stored);
    return stored;
}

void TGDIPButton::DoNotification(TComponent* AOwner, TComponent* AComponent,
                                 TOperation AOperation) {
    // Only removals matter, and an owner that is itself being destroyed is left alone.
    if (AOwner == nullptr || AOwner->HasState(csDestroying) || AOperation != TOperation::opRemove)
        return;
    if (AComponent == pictureContainer_)
        pictureContainer_ = nullptr;
    if (imageList_ != nullptr && AComponent == imageList_)
        imageList_ = nullptr;
}

// Later sources override earlier ones: APicture, then the container's picture of that name, then
// the image list's entry. The work is done on a new object that the caller owns, so APicture
// itself is not altered.
std::unique_ptr<TAdvGDIPPicture> TGDIPButton::ResolvePicture(TAdvGDIPPicture* APicture,
                                                             int AImageIndex,
                                                             const String& APictureName) const {
    auto picture = std::make_unique<TAdvGDIPPicture>();
    picture->Assign(APicture);
    if (pictureContainer_ != nullptr && !APictureName.isEmpty())
        picture->Assign(pictureContainer_->FindPicture(APictureName));
    if (imageList_ != nullptr && AImageIndex >= 0 && AImageIndex < imageList_->Count()) {
        const QImage image = imageList_->Image(AImageIndex);
        // A null image keeps the picture chosen so far. Otherwise the image is encoded to PNG in
        // memory, because the picture is loaded from encoded bytes.
        if (!image.isNull()) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            picture->LoadFromBytes(png);
        }
    }
    return picture;
}

// Horizontal text keeps its layout. For vertical text a picture set to the left goes to the top,
// or to the bottom when reading right to left; bottom and top become right and left in either
// reading direction.
GDIPFill::TGDIPButtonLayout EffectiveButtonLayout(GDIPFill::TGDIPButtonLayout Layout,
                                                  bool VerticalText, bool RightToLeft) {
    if (!VerticalText)
        return Layout;
    switch (Layout) {
        case GDIPFill::blPictureLeft:
            return RightToLeft ? GDIPFill::blPictureBottom : GDIPFill::blPictureTop;
        case GDIPFill::blPictureRight:
            return RightToLeft ? GDIPFill::blPictureTop : GDIPFill::blPictureBottom;
        case GDIPFill::blPictureBottom:
            return GDIPFill::blPictureRight;
        case GDIPFill::blPictureTop:
            return GDIPFill::blPictureLeft;
        default:
            return Layout;
    }
}

TColor ButtonFaceColor(TColor Color, TColor ColorDown, bool Down) {
    if (!Down)
        return Color;
    return ColorDown == clNone ? ScaleColorValue(Color, 0.7) : ColorDown;
}

namespace {

// The position that centres a w x h box in R.
TGPPointF CentredIn(const TGPRectF& R, REAL w, REAL h) {
    // A box larger than R starts before it: with R.X 10, width 40 and w 60 the result is X 0.
    return MakeGPPointF(R.X + (R.Width - w) / 2, R.Y + (R.Height - h) / 2);
}

}  // namespace

// Works in a fixed order: shrink the caption rectangle by the picture's share, measure the caption
// in it, place the caption, then place the picture relative to it. Example used below: a 100 wide
// face at 0,0, not pressed, no margins, spacing 3, a 16 wide picture on the left and a caption
// measured 40 wide.
TGDIPButtonFaceLayout TGDIPButton::Layout(
    bool HasCaption, int x, int y, int Width, int Height, int vs, int hs, bool Down,
    bool VerticalText, bool RightToLeft, int pw, int ph,
    const std::function<TGPRectF(const TGPRectF&)>& Measure) const {
    TGDIPButtonFaceLayout out;
    out.Effective = EffectiveButtonLayout(layout_, VerticalText, RightToLeft);
    const bool picture = pw > 0 || ph > 0;
    const GDIPFill::TGDIPButtonLayout eff = out.Effective;
    const REAL spacing = REAL(spacing_);
    TGPRectF& LR = out.LayoutRect;
    TGPPointF& P = out.TextOrigin;
    REAL tw = 0, th = 0;
    if (HasCaption) {
        LR = MakeGPRectF(REAL(x + hs), REAL(y + vs), REAL(Width - 2 * hs), REAL(Height - 2 * vs));
        if (Down) {
            LR.X += shiftDown_;
            LR.Y += shiftDown_;
        }
        LR.Width -= 4;
        if (picture) {
            LR.X += 2;
            // The picture takes its size plus the spacing from the side it stands on. In the
            // example the width goes from 96 to 77, and the odd spacing makes it 76.
            if (eff == GDIPFill::blPictureLeft || eff == GDIPFill::blPictureRight)
                LR.Width -= pw + spacing;
            else if (eff == GDIPFill::blPictureBottom || eff == GDIPFill::blPictureTop)
                LR.Height -= ph + spacing;
            if (spacing_ % 2 != 0)
                LR.Width -= 1;
        }
        // Measured only after the picture's share is gone, so the caption is fitted to the room
        // really left.
        const TGPRectF box = Measure(LR);
        tw = box.Width;
        th = box.Height;
        P = MakeGPPointF(REAL(x + shiftDown_), REAL(y + shiftDown_) + (Height - th) / 2);
        if (picture) {
            switch (eff) {
                case GDIPFill::blPictureLeft:
                    P = CentredIn(LR, tw, th);
                    // In the example the caption is centred at 2 + (76 - 40) / 2 = 20, then moved
                    // past picture and spacing to 39.
                    P.X = std::max(P.X, spacing) + pw + spacing;
                    break;
                case GDIPFill::blPictureRight:
                    P = CentredIn(LR, tw, th);
                    // A caption too wide to be centred starts at the spacing, and its box is cut
                    // to what the picture leaves: 100 - 16 - 6 = 78.
                    if (spacing > P.X) {
                        P.X = spacing;
                        tw = REAL(Width - pw) - 2 * spacing;
                        LR.Width = tw;
                    }
                    break;
                case GDIPFill::blPictureBottom:
                    // No shift is needed, because the rectangle already gave up its lower part to
                    // the picture.
                    P = CentredIn(LR, tw, th);
                    break;
                case GDIPFill::blPictureTop:
                    P = CentredIn(LR, tw, th);
                    // The height was reduced but the top was not moved, so the caption shifts down
                    // here. With height 60, picture 16, spacing 3 and a text height of 13 it goes
                    // from 14 to 33.
                    P.Y += ph + spacing;
                    break;
                default:
                    break;
            }
        }
        // Horizontal text gets a rectangle as high as the measured box; vertical text keeps the
        // larger one it was measured in.
        if (!VerticalText) {
            LR = MakeGPRectF(REAL(x + 4 + hs), P.Y, REAL(Width - 8 - 2 * hs), th);
            if (picture && eff == GDIPFill::blPictureLeft)
                LR = MakeGPRectF(P.X, P.Y, REAL(Width - 8 - hs) - (P.X - x), th);
            else if (picture && eff == GDIPFill::blPictureRight)
                LR = MakeGPRectF(REAL(x + 4 + hs), P.Y,
                                 REAL(Width - 8 - pw) - spacing - (P.X - x) - hs, th);
        }
        out.TextBox = MakeGPRectF(P.X, P.Y, tw, th);
    }
    // PictureRect keeps its empty default.
    if (!picture)
        return out;

    // The starting position centres the picture and lets the alignment move it sideways, 4 beyond
    // the margin from the edge. These are offsets within the face until x and y are added.
    int px0 = (Width - pw) / 2;
    if (pictureAlignment_ == taLeftJustify)
        px0 = hs + 4;
    else if (pictureAlignment_ == taRightJustify)
        px0 = Width - 4 - hs - pw;
    int py0 = (Height - ph) / 2;
    if (Down) {
        px0 += shiftDown_;
        py0 += shiftDown_;
    }
    REAL px = REAL(x + px0);
    REAL py = REAL(y + py0);
    // With a caption, one axis is now taken from the caption's position and the other keeps the
    // value above. blNone keeps both, so picture and caption are placed independently.
    if (HasCaption && eff != GDIPFill::blNone) {
        switch (eff) {
            case GDIPFill::blPictureLeft:
                // Right-aligned puts the picture against the caption: 39 - 16 - 3 = 20 in the
                // example. Centred puts it midway between the face's left edge and the caption,
                // and left-aligned keeps it at the outer edge.
                if (pictureAlignment_ == taRightJustify)
                    px = P.X - pw - spacing;
                else if (pictureAlignment_ == taCenter)
                    px = REAL(Round(P.X - (P.X + pw - x) / 2));
                break;
            case GDIPFill::blPictureRight:
                // Mirror image of the left case: here left-aligned is the side next to the
                // caption.
                if (pictureAlignment_ == taLeftJustify)
                    px = P.X + tw + spacing;
                else if (pictureAlignment_ == taCenter)
                    px = REAL(Round(P.X + tw + (Width - (P.X + tw) - pw) / 2));
                break;
            case GDIPFill::blPictureBottom:
                py = REAL(Round(P.Y + th + spacing));
                break;
            case GDIPFill::blPictureTop:
                // Stands directly above the caption: in the height example 33 - 16 - 3 = 14.
                py = REAL(Round(P.Y - ph - spacing));
                break;
            default:
                break;
        }
    }
    out.PictureRect = MakeGPRectF(px, py, REAL(pw), REAL(ph));
    // Refits the caption rectangle to the picture's final place. In the example it starts at 39
    // and is 53 wide; with the picture left-aligned at 4 it starts at 23 and is 69 wide, ending at
    // 92 both times.
    if (layout_ == GDIPFill::blPictureLeft)
        LR = MakeGPRectF(px + pw + spacing, LR.Y, REAL(x + Width - 8 - 2 * hs - pw) - px - spacing,
                         LR.Height);
    else if (layout_ == GDIPFill::blPictureRight)
        LR =
            MakeGPRectF(REAL(x + 2 * hs + 8), LR.Y, px - spacing - REAL(2 * hs + 8 + x), LR.Height);
    return out;
}
