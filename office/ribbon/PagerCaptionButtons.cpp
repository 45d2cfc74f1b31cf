// The ribbon's minimize, maximize/restore and close buttons at the right end of its caption
// band: small transparent glow buttons in the look of the styler or of the applied tones, with
// glyphs drawn in the caption's colour.
#include "gdiplus/GDIPicture.h"
#include "office/glow/AdvGlowButton.h"
#include "office/glow/GlowAppearance.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PageCaption.h"
#include "office/ribbon/PagerPictures.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/CaptionGlyphs.h"
#include "platform/graphics/Bitmap.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"

#include <algorithm>

namespace AdvToolBar {

namespace {

constexpr int kCaptionButtonSize = 16;
constexpr int kCaptionButtonGap = 2;
constexpr int kSystemGlyphSize = 14;

// Where the three caption buttons go, right to left from the pager's right edge.
struct TCaptionButtonsPlace {
    int closeLeft;
    int maxLeft;
    int minLeft;
    int top;
};

// Works from the right edge inward, 18 pixels per button. A pager 500 wide with a border of 2 gets
// lefts of 480, 462 and 444 for close, maximize and minimize. Both the layout and
// GetCaptionButtonsRect use this, so they agree.
TCaptionButtonsPlace PlaceOfCaptionButtons(const TAdvToolBarPager& Pager) {
    const int border = Pager.GetPageBorder();
    TCaptionButtonsPlace place{};
    place.closeLeft = Pager.Width() - border - kCaptionButtonSize - kCaptionButtonGap;
    place.maxLeft = place.closeLeft - kCaptionButtonSize - kCaptionButtonGap;
    place.minLeft = place.maxLeft - kCaptionButtonSize - kCaptionButtonGap;
    place.top = Pager.GetCaptionRect().Top + border + (Pager.UsesColorTones() ? 4 : 0);
    return place;
}

bool HasCaptionButton(TCaptionButtons Buttons, TCaptionButton Button) {
    // Button is a bit position, not a mask, hence the shift.
    return (Buttons & (1u << Button)) != 0;
}

// The red hot and pressed close button of the system's own caption.
void SetRedCloseColors(TGlowButtonAppearance& Look) {
    // TColor holds blue, green and red from high to low byte, so this is red 255, green 132, blue
    // 131.
    constexpr TColor hot = 0x008384FF;
    constexpr TColor down = 0x006666FF;
    Look.SetColorHot(hot);
    Look.SetColorHotTo(hot);
    Look.SetColorMirrorHot(0x007373F1);
    Look.SetColorMirrorHotTo(0x006261E3);
    Look.SetBorderColorHot(0x003D3D9B);
    Look.SetColorDown(down);
    Look.SetColorDownTo(down);
    Look.SetColorMirrorDown(down);
    Look.SetColorMirrorDownTo(down);
    Look.SetBorderColorDown(0x00363689);
}

void LoadCaptionGlyph(TGDIPPicture& Picture, const TGlyphDrawing& Draw) {
    TBitmap bitmap;
    DrawGlyphBitmap(bitmap, kSystemGlyphSize, Draw);
    LoadPictureFromBitmap(Picture, bitmap);
}

}  // namespace

// The pager is both owner and parent. The position is a placeholder: PlaceCaptionButtons sets it
// later and keeps the size given here.
TAdvGlowButton* TAdvToolBarPager::NewSystemButton(int Size) {
    auto* const button = new TAdvGlowButton(this);
    button->SetParent(this);
    button->SetCaption(String());
    button->SetTransparent(true);
    button->SetBounds(0, 0, Size, Size);
    return button;
}

// Applied tones win over the styler; with neither, the button keeps the look it has.
void TAdvToolBarPager::SkinSystemButton(TAdvGlowButton* Button) const {
    if (itones_ && GlowButtonAppearance() != nullptr) {
        ApplyTonesToGlowButton(Button);
    } else if (currentToolBarStyler_ != nullptr) {
        Button->Appearance()->Assign(currentToolBarStyler_->GlowButtonAppearance());
    }
}

bool TAdvToolBarPager::StylerSkinsSystemButtons() const {
    // Must mirror the choice in SkinSystemButton: true exactly when that method takes its styler
    // branch.
    return !(itones_ && GlowButtonAppearance() != nullptr) && currentToolBarStyler_ != nullptr;
}

void TAdvToolBarPager::GiveCloseButtonRedLook(TAdvGlowButton* Button) const {
    // Writes into the button's own appearance, so it has to run after SkinSystemButton, whose
    // Assign would replace these colours.
    if (Button != nullptr && !isAeroVista_ && isWin7_) {
        SetRedCloseColors(*Button->Appearance());
    }
}

void TAdvToolBarPager::SetCaptionButtons(TCaptionButtons Value) {
    if (Value == captionButtons_) {
        return;
    }
    captionButtons_ = Value;
    UpdateCaptionButtons(true);
    Invalidate();
}

void TAdvToolBarPager::FreeCaptionButtons() {
    // Without buttons no indent was saved, so there is none to put back.
    if (captionCloseBtn_ == nullptr && captionMinBtn_ == nullptr && captionMaxBtn_ == nullptr) {
        return;
    }
    caption_->SetRightIndent(oldCapRightIndent_);
    for (TAdvGlowButton** const button : {&captionCloseBtn_, &captionMinBtn_, &captionMaxBtn_}) {
        // The pointers are cleared because UpdateCaptionButtons creates a button only where it
        // finds null.
        delete *button;
        *button = nullptr;
    }
}

// Brings the buttons in line with the caption, the chosen set and the current look, and can be
// called repeatedly. All three buttons exist whenever one does; ShowCaptionButtons decides which
// are seen. Force also redraws the glyphs, needed when the look or the form's state changes.
void TAdvToolBarPager::UpdateCaptionButtons(bool Force) {
    if (!caption_->Visible() || captionButtons_ == 0) {
        FreeCaptionButtons();
        return;
    }
    if (captionCloseBtn_ == nullptr) {
        // Saved once, with the first button, before PlaceCaptionButtons widens the indent;
        // FreeCaptionButtons restores this value.
        oldCapRightIndent_ = caption_->RightIndent();
        captionCloseBtn_ = NewSystemButton(kCaptionButtonSize);
        captionCloseBtn_->OnClick = [this](TObject*) { CaptionCloseBtnClick(); };
    }
    if (captionMaxBtn_ == nullptr) {
        captionMaxBtn_ = NewSystemButton(kCaptionButtonSize);
        captionMaxBtn_->OnClick = [this](TObject*) { CaptionMaxBtnClick(); };
    }
    if (captionMinBtn_ == nullptr) {
        captionMinBtn_ = NewSystemButton(kCaptionButtonSize);
        captionMinBtn_->OnClick = [this](TObject*) { CaptionMinBtnClick(); };
    }
    for (TAdvGlowButton* const button : {captionCloseBtn_, captionMaxBtn_, captionMinBtn_}) {
        SkinSystemButton(button);
    }
    // The red look belongs to the styler's skin; under applied tones the close button keeps the
    // tones.
    if (StylerSkinsSystemButtons()) {
        GiveCloseButtonRedLook(captionCloseBtn_);
    }
    PlaceCaptionButtons();
    // DrawCaptionGlyphs may read the styler for its colour, so it must not run without one.
    if (currentToolBarStyler_ != nullptr && Force) {
        DrawCaptionGlyphs();
    }
    ShowCaptionButtons();
}

void TAdvToolBarPager::PlaceCaptionButtons() {
    const TCaptionButtonsPlace place = PlaceOfCaptionButtons(*this);
    captionCloseBtn_->SetBounds(place.closeLeft, place.top, captionCloseBtn_->Width(),
                                captionCloseBtn_->Height());
    captionMaxBtn_->SetBounds(place.maxLeft, place.top, captionMaxBtn_->Width(),
                              captionMaxBtn_->Height());
    captionMinBtn_->SetBounds(place.minLeft, place.top, captionMinBtn_->Width(),
                              captionMinBtn_->Height());
    // Keeps the caption's content clear of the buttons. At width 500 with the leftmost button at
    // 444 the indent is at least 56; a larger one stands.
    caption_->SetRightIndent(std::max(caption_->RightIndent(), Width() - place.minLeft));
}

void TAdvToolBarPager::DrawCaptionGlyphs() {
    const TColor color = itones_ && TabAppearance() != nullptr
                             ? TabAppearance()->TextColor()
                             : currentToolBarStyler_->SysButtonColor();
    const bool office2013 = groupStyle_ == gsOffice2013;
    // Returns a drawing routine for a given colour, so the normal and hot pictures share one
    // shape. Its values are captured by copy, as the outer parameter is gone by the time the
    // routine runs.
    const auto closeGlyph = [office2013](TColor Color) {
        return [office2013, Color](TCanvas& Canvas, const TRect& R) {
            DrawCloseGlyph(Canvas, R, Color, office2013 ? 8 : 7, office2013 ? 2 : 1);
        };
    };
    LoadCaptionGlyph(*captionCloseBtn_->Picture(), closeGlyph(color));
    // Without a parent form there is no window state to show, so the maximize picture is left as
    // it was.
    if (const TCustomForm* const form = GetParentForm(this)) {
        const bool restore = form->WindowState() != wsNormal;
        LoadCaptionGlyph(*captionMaxBtn_->Picture(),
                         [restore, color](TCanvas& Canvas, const TRect& R) {
                             if (restore) {
                                 DrawRestoreGlyph(Canvas, R, color, true);
                             } else {
                                 DrawMaximizeGlyph(Canvas, R, color, true);
                             }
                         });
    }
    LoadCaptionGlyph(*captionMinBtn_->Picture(), [color](TCanvas& Canvas, const TRect& R) {
        DrawMinimizeGlyph(Canvas, R, color, true);
    });
    // The hot colour comes from the button's appearance, so skinning has to come before glyph
    // drawing.
    LoadCaptionGlyph(*captionCloseBtn_->HotPicture(),
                     closeGlyph(captionCloseBtn_->Appearance()->TextColorHot()));
}

void TAdvToolBarPager::ShowCaptionButtons() {
    const bool close = HasCaptionButton(captionButtons_, cbClose);
    const bool minimize = HasCaptionButton(captionButtons_, cbMinimize);
    const bool maximize = HasCaptionButton(captionButtons_, cbMaximize);
    // On glass all three stay hidden, whatever the chosen set.
    captionCloseBtn_->SetVisible(!isAeroVista_ && close);
    // Set before the maximize button, whose visibility is derived from this one.
    captionMinBtn_->SetVisible(!isAeroVista_ && minimize);
    // A lone minimize button comes with a disabled maximize button beside it.
    captionMaxBtn_->SetVisible(!isAeroVista_ && (maximize || captionMinBtn_->Visible()));
    captionCloseBtn_->SetEnabled(close);
    captionMinBtn_->SetEnabled(minimize);
    captionMaxBtn_->SetEnabled(maximize);
    if (!HasState(csDesigning)) {
        captionCloseBtn_->BringToFront();
        captionMaxBtn_->BringToFront();
        captionMinBtn_->BringToFront();
    }
}

// Spans all three places even if some buttons are hidden. In the 500-wide example it runs from 444
// to 496.
TRect TAdvToolBarPager::GetCaptionButtonsRect() const {
    if (!caption_->Visible() || captionButtons_ == 0) {
        return kNoRect;
    }
    const TCaptionButtonsPlace place = PlaceOfCaptionButtons(*this);
    return {place.minLeft, place.top, place.closeLeft + kCaptionButtonSize,
            place.top + kCaptionButtonSize};
}

void TAdvToolBarPager::CaptionCloseBtnClick() {
    // An assigned handler replaces the default action, so the form then closes only if the handler
    // does it.
    if (OnCloseButtonClick) {
        OnCloseButtonClick(captionCloseBtn_);
    } else if (TCustomForm* const form = GetParentForm(this)) {
        form->Close();
    }
}

void TAdvToolBarPager::CaptionMaxBtnClick() {
    if (OnMaxButtonClick) {
        OnMaxButtonClick(captionMaxBtn_);
        return;
    }
    if (TCustomForm* const form = GetParentForm(this)) {
        // Any state other than normal, minimized included, goes back to normal.
        form->SetWindowState(form->WindowState() == wsNormal ? wsMaximized : wsNormal);
        // Forced, because the glyph must switch between maximize and restore along with the form.
        UpdateCaptionButtons(true);
    }
}

void TAdvToolBarPager::CaptionMinBtnClick() {
    // The first match wins: the handler, then minimizing the whole application, then the parent
    // form alone.
    if (OnMinButtonClick) {
        OnMinButtonClick(captionMinBtn_);
    } else if (minimizeApp_) {
        Application->Minimize();
    } else if (TCustomForm* const form = GetParentForm(this)) {
        form->SetWindowState(wsMinimized);
    }
}

}  // namespace AdvToolBar
