// The toolbar button's size from its content and host, the grey shade under a hot glyph, and
// the disabled glyph made from the normal one.
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/RibbonHosts.h"
#include "office/toolbar/ToolBarButton.h"
#include "office/toolbar/ToolBarText.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/ImageList.h"
#include "platform/graphics/MeasuringCanvas.h"
#include "platform/graphics/Picture.h"

#include <algorithm>

namespace AdvToolBar {

namespace {

// Painted behind an image from the list. Where the image leaves the bottom left pixel uncovered,
// GenerateShade reads this colour back as its key.
constexpr TColor kShadeKeyFill = 0x00FF00FF;
constexpr TColor kShadeGrey = 0x00808080;
// A button shorter than this takes the least length.
constexpr int kButtonLeastLength = 16;
constexpr int kButtonShortLength = 15;

// Width and height are maximized separately, so the result may fit no single bitmap: 16x24 and
// 24x16 give 24x24. Empty bitmaps do not count, and with nothing else the size is 0x0. The
// pointers must not be null.
TSize LargestBitmap(std::initializer_list<const TBitmap*> Bitmaps) {
    TSize size{0, 0};
    for (const TBitmap* const bitmap : Bitmaps) {
        if (!bitmap->Empty()) {
            size.cx = std::max(size.cx, bitmap->Width());
            size.cy = std::max(size.cy, bitmap->Height());
        }
    }
    return size;
}

// The glyph's length along the button plus the caption's, with the gap only when both show.
int ContentLength(int Glyph, int Text, int Spacing) {
    if (Glyph > 0) {
        return Text > 0 ? Glyph + Spacing + Text : Glyph;
    }
    return Text;
}

}  // namespace

// Measures glyph and caption, then sets the length along the button in any case and the size
// across it only where the host allows. Without a parent or with autoSize_ off nothing changes.
void TAdvCustomToolBarButton::AdjustSize() {
    if (Parent() == nullptr || !autoSize_) {
        return;
    }
    IQuickAccessToolBar* const quickAccess = AdvQuickAccessToolBar();
    const bool glassMeasure =
        quickAccess != nullptr && quickAccess->IsAeroVista() && !quickAccess->FullSize();
    TCustomImageList* images = nullptr;
    int index = -1;
    ImageSource(images, index);
    TSize glyph{0, 0};
    // An image from a list takes precedence over the button's own bitmaps, which are then not
    // measured at all.
    if (index >= 0 && images != nullptr) {
        glyph = TSize{images->Width(), images->Height()};
    } else {
        // The largest of the state glyphs is taken, so the size need not change when the state
        // does.
        glyph = LargestBitmap({glyph_.get(), glyphHot_.get(), glyphDown_.get(), glyphChecked_.get(),
                               glyphDisabled_.get()});
        // The disabled glyph is left out of this test, so a picture replaces its size when the
        // other four bitmaps are empty.
        const bool noBitmaps =
            glyph_->Empty() && glyphHot_->Empty() && glyphDown_->Empty() && glyphChecked_->Empty();
        if (noBitmaps && picture_->Graphic() != nullptr && !picture_->Graphic()->Empty()) {
            glyph = TSize{picture_->Width(), picture_->Height()};
        }
    }
    const int iw = glyph.cx;
    const int ih = glyph.cy;

    const MeasuringCanvas canvas;
    canvas->SetFont(CaptionFont());
    int tw = 0;
    if (showCaption_ && !Caption().isEmpty()) {
        TRect r(0, 0, 1000, 100);
        // The glass caption is measured by the caption routine with anti-aliasing, as its width
        // can differ from what DrawText gives.
        if (!IsVertical() && glassMeasure) {
            TRect measured;
            DrawCaptionText(canvas.get(), taLeftJustify, DT_CALCRECT | DT_SINGLELINE, r, Caption(),
                            *canvas->Font(), Enabled(), false, aaAntiAlias, false, false, measured);
            tw = measured.Right;
        } else {
            DrawText(canvas->Handle(), Caption(), -1, &r, DT_CALCRECT | DT_SINGLELINE);
            tw = r.Right;
        }
    }
    // Fixed letters with an ascender and a descender give a height that does not depend on the
    // caption, and it counts even when no caption shows.
    const int th = canvas->TextHeight(QStringLiteral("gh"));
    const int sp = spacing_;
    const int o = offSet_;
    const bool sideBySide = glyphPosition_ == gpLeft || glyphPosition_ == gpRight;
    // With a section 12 wide, a length of 10 becomes 15 + 12 = 27, while 16 becomes 28: the
    // minimum applies before the section is added.
    const auto shortened = [this](int Length) {
        Length = Length < kButtonLeastLength ? kButtonShortLength : Length;
        return dropDownButton_ ? Length + dropDownSectWidth_ : Length;
    };
    TAdvCustomToolBar* const toolBar = AdvToolBar();
    const bool floating = toolBar != nullptr && toolBar->GetToolBarState() == tsFloating;

    // The caption runs along the height here, so tw joins the glyph's height and th its width.
    // Glyph 16x16, text 40, spacing 4 and offset 2 side by side give 16 + 4 + 40 + 4 = 64.
    if (IsVertical()) {
        const int length =
            sideBySide ? ContentLength(ih, tw, sp) + 2 * o : std::max(tw, ih) + 2 * o;
        const int breadth = sideBySide ? std::max(th, iw) + 2 * o : iw + th + sp + 2 * o;
        SetHeight(shortened(length));
        // In a docked toolbar that does not position its controls the width stays as it was set.
        if (toolBar == nullptr || toolBar->AutoPositionControls() || floating) {
            SetWidth(breadth);
        }
        return;
    }
    int w = 0;
    int h = 0;
    if (sideBySide) {
        w = ContentLength(iw, tw, sp) + (quickAccess != nullptr ? 4 : 2) * o;
        h = std::max(th, ih) + 2 * o;
    } else {
        w = std::max(tw, iw) + 2 * o;
        h = ih + th + sp + 2 * o;
    }
    SetWidth(shortened(w));
    if (toolBar != nullptr) {
        // These hosts only raise the height and never cut the content. In a docked bar 100 high
        // with an 18 high caption the button gets at least 100 - 18 - 4 = 78.
        if (floating && canRotate_) {
            h = std::max(h, toolBar->SizeAtDock() - 4);
        } else if (!floating && IsHorizontal()) {
            const int caption = toolBar->ShowCaption() ? toolBar->CaptionHeight() : 0;
            h = std::max(h, toolBar->Height() - caption - 4);
        }
    } else if (quickAccess != nullptr) {
        const TRect buttons = quickAccess->GetButtonsRect();
        h = std::max(h, buttons.Bottom - buttons.Top - 1);
    }
    // Otherwise h is dropped and the button keeps its height, as it does with neither kind of
    // host.
    if ((toolBar != nullptr && (toolBar->AutoPositionControls() || floating)) ||
        quickAccess != nullptr) {
        SetHeight(h);
    }
}

// Builds the grey silhouette in glyphShade_ from the list image or, failing that, from glyph_.
// With neither, the earlier shade and shadedForGlyph_ stay unchanged.
void TAdvCustomToolBarButton::GenerateShade() {
    TCustomImageList* images = AdvToolBar() != nullptr ? AdvToolBar()->Images() : nullptr;
    if (images == nullptr && AdvQuickAccessToolBar() != nullptr) {
        images = AdvQuickAccessToolBar()->Images();
    }
    TBitmap listImage;
    TBitmap* source = nullptr;
    if (imageIndex_ >= 0 && images != nullptr && images->Count() > imageIndex_) {
        listImage.SetSize(images->Width(), images->Height());
        listImage.Canvas()->Brush()->SetColor(kShadeKeyFill);
        listImage.Canvas()->FillRect(TRect(0, 0, images->Width(), images->Height()));
        images->Draw(listImage.Canvas(), 0, 0, imageIndex_, true);
        source = &listImage;
        shadedForGlyph_ = false;
    } else if (!glyph_->Empty()) {
        source = glyph_.get();
        shadedForGlyph_ = true;
    } else {
        return;
    }
    const TRect r(0, 0, source->Width(), source->Height());
    glyphShade_->SetSize(r.Right, r.Bottom);
    glyphShade_->Canvas()->Brush()->SetColor(clBlack);
    // The bottom left pixel stands for the background, so it must not belong to the drawing.
    const TColor key = source->Canvas()->Pixels(0, r.Bottom - 1);
    // Every pixel that is not the key colour turns black, the key colour stays.
    glyphShade_->Canvas()->BrushCopy(r, source, r, key);
    // BrushCopy has turned the key pixels black and copied the rest. XOR with the source then
    // gives 0 ^ key = key for the background and c ^ c = 0, black, for the rest.
    glyphShade_->Canvas()->SetCopyMode(cmSrcInvert);
    glyphShade_->Canvas()->CopyRect(r, source->Canvas(), r);
    // Then the black turns grey.
    TBitmap grey(r.Right, r.Bottom);
    grey.Canvas()->Brush()->SetColor(kShadeGrey);
    grey.Canvas()->BrushCopy(r, glyphShade_.get(), r, clBlack);
    // Back to a plain copy; with the XOR mode still set, the grey image would be mixed with the
    // old pixels instead of replacing them.
    glyphShade_->Canvas()->SetCopyMode(cmSrcCopy);
    glyphShade_->Canvas()->CopyRect(r, grey.Canvas(), r);
}

void TAdvCustomToolBarButton::SetGlyph(TBitmap* Value) {
    glyph_->Assign(Value);
    // Only an empty disabled glyph is derived, so one that was assigned or made earlier survives a
    // change of glyph.
    if (glyphDisabled_->Empty()) {
        glyphDisabled_->Assign(Value);
        TCanvas* const canvas = glyphDisabled_->Canvas();
        for (int y = 0; y < glyphDisabled_->Height(); ++y) {
            for (int x = 0; x < glyphDisabled_->Width(); ++x) {
                const auto c = COLORREF(ColorToRGB(canvas->Pixels(x, y)));
                // Halving the average and adding 96 keeps the grey within 96..223, pale and low in
                // contrast: (200, 100, 30) averages 110 and becomes 55 + 96 = 151.
                const int g = ((GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3) / 2 + 96;
                canvas->SetPixels(x, y, TColor(RGB(g, g, g)));
            }
        }
    }
    Invalidate();
}

}  // namespace AdvToolBar
