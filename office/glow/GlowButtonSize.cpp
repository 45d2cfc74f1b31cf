// TAdvCustomGlowButton's size: the glyph size in use, the content the painter measures, the
// auto-size pass and the size toolbars ask for per size state.
#include "office/glow/AdvGlowButton.h"

#include "gdiplus/GDIPicture.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/SizeConstraints.h"

namespace {

// The small size states' glyph.
constexpr int kSmallGlyph = 16;

bool IsVerticalLayout(TButtonLayout Layout) {
    return Layout == blGlyphTop || Layout == blGlyphBottom || Layout == blGlyphTopAdjusted ||
           Layout == blGlyphBottomAdjusted;
}

}  // namespace

// Picks the picture and the image list independently of each other; GlyphSize and the painter
// settle which one counts. FaceParams relies on getting both, as it may drop the picture in favour
// of the list.
TAdvCustomGlowButton::TGlyphSource TAdvCustomGlowButton::GlyphSource(
    TButtonSizeState SizeState) const {
    TGlyphSource source;
    source.imageIndex = imageIndex_;
    source.picture = picture_.get();
    // A disabled button without a disabled picture falls through to the hot or normal one.
    if (!Enabled() && !disabledPicture_->Empty()) {
        source.picture = disabledPicture_.get();
    } else if (hot_ && !hotPicture_->Empty()) {
        source.picture = hotPicture_.get();
    }
    // Disabled without a disabled list: the normal list in the disabled look.
    source.enabledImage = Enabled() || disabledImages_ != nullptr;
    source.list = disabledImages_;
    if (Enabled() || disabledImages_ == nullptr) {
        source.list = hot_ && hotImages_ != nullptr ? hotImages_ : images_;
    }
    // The internal list is a last resort. The action's images are applied after it, so they work
    // on the finished choice.
    if (source.list == nullptr) {
        source.list = internalImages_;
    }
    ApplyActionImages(source, SizeState);
    return source;
}

// Bitmap goes before picture, and picture before list image. A 32 by 32 picture gives 32 by 32, or
// 16 by 16 when forced; with no image at all even the forced size is 0 by 0, so no room is kept
// for a glyph.
TPoint TAdvCustomGlowButton::GlyphSize(const TGlyphSource& Source, bool Forced) const {
    const bool listImage = Source.list != nullptr && Source.imageIndex >= 0;
    const bool bitmap = IsValidGlyphBitmap(Source.bitmap);
    const bool picture = Source.picture != nullptr && !Source.picture->Empty();
    if (Forced && (bitmap || picture || listImage)) {
        return {kSmallGlyph, kSmallGlyph};
    }
    if (bitmap) {
        return {Source.bitmap->Width(), Source.bitmap->Height()};
    }
    if (picture) {
        return {Source.picture->Width(), Source.picture->Height()};
    }
    if (listImage) {
        return {Source.list->Width(), Source.list->Height()};
    }
    return {0, 0};
}

// Params is taken by value: the measuring flag and the limit must not reach the caller's copy,
// which Paint goes on to draw with.
TPoint TAdvCustomGlowButton::MeasureContent(TCanvas* Canvas, TGlowFaceParams Params) {
    Params.MeasureOnly = true;
    Params.MeasureLimit = TPoint(Constraints()->MaxWidth(), Constraints()->MaxHeight());
    return DrawGlowButtonFace(Canvas, Params).Size;
}

// With spacing 2, both margins 2 and content of 40 by 16, the width is 6 + 40 + 4 + 2 = 52 and the
// height 4 + 16 + 4 = 24. The auto-size pass gets 20 for a glyph above or below the text.
TPoint TAdvCustomGlowButton::SizeForContent(TPoint Content, TButtonLayout Layout,
                                            bool Calculated) const {
    TPoint size(spacing_ * 3 + Content.X + marginHorz_ * 2 + 2,
                marginVert_ * 2 + Content.Y + spacing_ * 2);
    // The auto-size pass leaves out the spacing for the top and bottom layouts.
    if (!Calculated && IsVerticalLayout(Layout)) {
        size.Y -= spacing_ * 2;
    }
    return size;
}

void TAdvCustomGlowButton::AutoSizeTo(TPoint Content) {
    TPoint size = SizeForContent(Content, layout_, false);
    // The drop-down part lengthens the side it sits on: the height when at the bottom, otherwise
    // the width.
    if (dropDownButton_) {
        (dropDownPosition_ == dpBottom ? size.Y : size.X) += kGlowDropDownPart;
    }
    if (OnSetButtonSize) {
        OnSetButtonSize(this, size.X, size.Y);
    }
    // Bounds that already fit are not set again, which spares a needless resize.
    if (size.X != Width() || size.Y != Height()) {
        SetBounds(Left(), Top(), size.X, size.Y);
    }
}

// Answers for a size state that need not be the current one, without setting the bounds, layout or
// state of the button: the differing layout goes into params only.
void TAdvCustomGlowButton::CalcGlowButtonSize(TButtonSizeState State, TPoint& Size) {
    const TGlowFaceColors face = GlowFaceColors(*appearance_, FaceInput());
    TFont font;
    TBitmap glyphBitmap;
    glyphBitmap.SetSize(1, 1);
    PrepareGlyphBitmap(&glyphBitmap);
    TGlowFaceParams params = FaceParams(face, font, State, &glyphBitmap, true);
    if (autoSize_) {
        // While large, the layout to remember is the one in force.
        const bool large = buttonSizeState_ == bsLarge;
        // The small states put the glyph left and the drop-down part right. A button now small but
        // asked for bsLarge uses the remembered oldLayout_, since layout_ then holds the small
        // arrangement.
        params.Layout = State != bsLarge ? blGlyphLeft : large ? layout_ : oldLayout_;
        params.DropDownPosition = State != bsLarge ? dpRight
                                  : large          ? dropDownPosition_
                                                   : oldDropDownPosition_;
    }
    TBitmap measuring;
    measuring.SetSize(1, 1);
    Size = SizeForContent(MeasureContent(measuring.Canvas(), params), params.Layout, true);
    if (dropDownButton_) {
        (params.DropDownPosition == dpBottom ? Size.Y : Size.X) += kGlowDropDownPart;
    }
}

// Button must not be null. Width and Height are pure results; their incoming values are not read.
void CalcGlowButtonSize(TAdvGlowButton* Button, TButtonSizeState State, int& Width, int& Height) {
    TPoint size;
    Button->CalcGlowButtonSize(State, size);
    Width = size.X;
    Height = size.Y;
}
