/*
 * Lays out the bar's panels, chooses the styler that colours them and requests a repaint when
 * something visible changes. PanelSpan is the common base of the layout: GetPanelRect uses it for
 * hit testing and partial repaints, GetPaintRect for drawing. The current styler is either one set
 * from outside or the internal one, which takes over when the outside one goes. Changes in the
 * panels arrive through their OnChange notice and are held back while an update is in progress. On
 * destruction the bar leaves its outside styler first and silences the panels before freeing them.
 */
#include "edits/AdvOfficeStatusBar.h"

#include "platform/graphics/Bitmap.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Timer.h"
#include "platform/ui/WindowPaint.h"

#include <algorithm>
#include <vector>

namespace AdvOfficeStatusBar {

// The internal styler, the hint control and the timer are components owned by the bar and go with
// it; the panels are held by a unique_ptr.
TAdvOfficeStatusBar::TAdvOfficeStatusBar(TComponent* AOwner)
    : TCustomControl(AOwner),
      internalStyler_(new TCustomAdvOfficeStatusBarStyler(this)),
      currentStyler_(internalStyler_),
      dummyHintControl_(new TDummyHintControl(this)),
      panels_(std::make_unique<TAdvOfficeStatusPanels>(this)) {
    timer_ = new TTimer(this);
    timer_->SetEnabled(false);
    timer_->SetInterval(100);
    timer_->OnTimer = [this](TObject*) {
        StatusBarTimerTick();
        // Counts 0 to 10 and starts over, which is eleven ticks or about 1.1 seconds at this
        // interval.
        timerCount_ = timerCount_ >= 10 ? 0 : timerCount_ + 1;
        UpdateTickTimer();  // the last panel that needed it may have gone
    };
    internalStyler_->SetName(QStringLiteral("InternalStyler"));
    internalStyler_->RegisterBar(this);
    dummyHintControl_->SetVisible(false);
    panels_->OnChange = [this](TObject* Sender) { PanelsChanged(Sender); };
    SetColor(clBtnFace);
    SetParentFont(false);
    UpdateSystemFont();
    SetHeight(19);
    SetAlign(alBottom);
}

TAdvOfficeStatusBar::~TAdvOfficeStatusBar() {
    // An external styler has other owners: leave its list, so its next notice does not reach
    // a freed bar.
    if (styler_ != nullptr) {
        styler_->UnregisterBar(this);
        styler_->RemoveFreeNotification(this);
    }
    // The panels' last notices must not reach a half-destroyed bar.
    panels_->OnChange = nullptr;
    // An open update is never closed again here, so clearing the panels stays inside it.
    panels_->BeginUpdate();
    panels_.reset();
}

void TAdvOfficeStatusBar::SetSimplePanel(bool Value) {
    if (simplePanel_ != Value) {
        simplePanel_ = Value;
        Invalidate();
    }
}

void TAdvOfficeStatusBar::SetSizeGrip(bool Value) {
    if (sizeGrip_ != Value) {
        sizeGrip_ = Value;
        Invalidate();
    }
}

void TAdvOfficeStatusBar::SetStretchPanel(int Value) {
    // -1 stands for no stretched panel. With three panels, -1 to 2 are accepted; other values are
    // ignored and the old setting stays.
    if (Value >= -1 && Value < panels_->Count() && Value != stretchPanel_) {
        stretchPanel_ = Value;
        Invalidate();
    }
}

void TAdvOfficeStatusBar::SetBiDiMode(TBiDiMode Value) {
    if (biDiMode_ == Value) {
        return;
    }
    biDiMode_ = Value;
    for (int i = 0; i < panels_->Count(); ++i) {
        panels_->GetItem(i)->ParentBiDiModeChanged();
    }
    Invalidate();
}

void TAdvOfficeStatusBar::SetStyler(TCustomAdvOfficeStatusBarStyler* Value) {
    // Null is let through even when no styler is set, so that the call also serves to return to
    // the internal one.
    if (Value == styler_ && Value != nullptr) {
        return;
    }
    // The old outside styler is left before styler_ is overwritten, as its pointer is lost
    // afterwards. The internal styler keeps its registration from the constructor.
    if (styler_ != nullptr && styler_ != internalStyler_) {
        styler_->UnregisterBar(this);
        styler_->RemoveFreeNotification(this);
    }
    styler_ = Value;
    if (Value != nullptr) {
        currentStyler_ = Value;
        Value->RegisterBar(this);
        // The styler has its own owner: be told when it goes.
        Value->FreeNotification(this);
    } else {
        currentStyler_ = internalStyler_;
    }
    StylerChanged(0);
    Invalidate();
}

void TAdvOfficeStatusBar::RemoveStyler() {
    currentStyler_ = internalStyler_;
    internalStyler_->RegisterBar(this);
    StylerChanged(0);
    Invalidate();
}

void TAdvOfficeStatusBar::StylerChanged(int) {
    Invalidate();
}

void TAdvOfficeStatusBar::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    // Answers the FreeNotification that SetStyler asked for. The styler is already going, so the
    // pointer is dropped without unregistering, and painting falls back to the internal styler.
    if (Operation == TOperation::opRemove && AComponent != nullptr &&
        AComponent == static_cast<TComponent*>(styler_)) {
        styler_ = nullptr;
        currentStyler_ = internalStyler_;
        Invalidate();
    }
}

namespace {

// One appearance takes a tone record; Base is the tone of its resting colours.
void ApplyTones(TVistaBackground& Appearance, const TColorTones& Tones, const TColorTone& Base) {
    Appearance.SetBorderColor(clNone);
    // The four colours of a state take the same tone, so its gradients come out flat.
    Appearance.SetColor(Base.BrushColor);
    Appearance.SetColorTo(Base.BrushColor);
    Appearance.SetColorMirror(Base.BrushColor);
    Appearance.SetColorMirrorTo(Base.BrushColor);
    Appearance.SetTextColor(Base.TextColor);
    Appearance.SetTextColorHot(Tones.Hover.TextColor);
    Appearance.SetTextColorDown(Tones.Selected.TextColor);
    Appearance.SetColorHot(Tones.Hover.BrushColor);
    Appearance.SetColorHotTo(Tones.Hover.BrushColor);
    Appearance.SetColorMirrorHot(Tones.Hover.BrushColor);
    Appearance.SetColorMirrorHotTo(Tones.Hover.BrushColor);
    Appearance.SetBorderColorHot(Tones.Hover.BorderColor);
    Appearance.SetColorDown(Tones.Selected.BrushColor);
    Appearance.SetColorDownTo(Tones.Selected.BrushColor);
    Appearance.SetColorMirrorDown(Tones.Selected.BrushColor);
    Appearance.SetColorMirrorDownTo(Tones.Selected.BrushColor);
    Appearance.SetBorderColorDown(Tones.Selected.BorderColor);
}

}  // namespace

void TAdvOfficeStatusBar::SetColorTones(const TColorTones& ATones) {
    const TColorTone& background = ATones.Background;
    // Tones whose three background colours are clNone switch the metro look off; a single real
    // colour among them is enough to switch it on.
    metro_ = !(background.BrushColor == clNone && background.BorderColor == clNone &&
               background.TextColor == clNone);
    // The tones are written into the current styler itself, so an outside styler is changed as
    // well. Light panels rest on the background tone, dark ones on the foreground tone, and both
    // share hover and selected.
    currentStyler_->SetBorderColor(background.BorderColor);
    ApplyTones(*currentStyler_->PanelAppearanceLight(), ATones, background);
    ApplyTones(*currentStyler_->PanelAppearanceDark(), ATones, ATones.Foreground);
}

namespace {

// Stores a changed setting of the bar and repaints it.
template <typename T>
void StoreAndRepaint(TAdvOfficeStatusBar& Bar, T& Field, const T& Value) {
    // Field refers to the bar's own member, so the comparison has to come before the store.
    if (Field != Value) {
        Field = Value;
        Bar.Invalidate();
    }
}

}  // namespace

void TAdvOfficeStatusBar::SetSimpleText(const String& Value) {
    StoreAndRepaint(*this, simpleText_, Value);
}

void TAdvOfficeStatusBar::SetShowSplitter(bool Value) {
    StoreAndRepaint(*this, showSplitter_, Value);
}

void TAdvOfficeStatusBar::SetURLColor(TColor Value) {
    StoreAndRepaint(*this, urlColor_, Value);
}

void TAdvOfficeStatusBar::SetURLStyle(TURLStyle Value) {
    StoreAndRepaint(*this, urlStyle_, Value);
}

void TAdvOfficeStatusBar::SetImages(TCustomImageList* Value) {
    StoreAndRepaint(*this, images_, Value);
}

void TAdvOfficeStatusBar::SetPictureContainer(PictureContainer::TPictureContainer* Value) {
    StoreAndRepaint(*this, container_, Value);
}

void TAdvOfficeStatusBar::SetUseSystemFont(bool Value) {
    useSystemFont_ = Value;
    // Done in both directions: the parent's font must not replace the one chosen here. Switching
    // the system font off leaves the present font in place.
    SetParentFont(false);
    UpdateSystemFont();
}

void TAdvOfficeStatusBar::UpdateSystemFont() {
    // While loading, the font is left to the stored properties.
    if (useSystemFont_ && !HasState(csLoading)) {
        Font()->Assign(Screen->HintFont());
    }
}

// Mirrors the order of the panels. With widths 50, 80 and 100 in a client width of 400 the result
// is 270, 80 and 50: the old last panel comes first and takes up the room the others leave.
void TAdvOfficeStatusBar::FlipChildren(bool) {
    const int count = panels_->Count();
    if (!HandleAllocated() || simplePanel_ || count == 0) {
        return;
    }
    // A full copy is needed because the loop below overwrites panels that it still has to read for
    // the other half.
    TAdvOfficeStatusPanels copy(nullptr);
    copy.Assign(panels_.get());
    std::vector<int> widths;
    for (int i = 0; i < count; ++i) {
        widths.push_back(panels_->GetItem(i)->Width());
    }
    for (int i = 0; i < count; ++i) {
        panels_->GetItem(i)->Assign(copy.GetItem(count - 1 - i));
    }
    if (count > 1) {
        int othersWidth = 0;
        // Leaves out the old last panel, which is now panel 0 and receives the remainder.
        for (int i = 0; i < count - 1; ++i) {
            othersWidth += widths[std::size_t(i)];
        }
        panels_->GetItem(count - 1)->SetWidth(widths.front());
        panels_->GetItem(0)->SetWidth(ClientWidth() - othersWidth);
    }
}

bool TAdvOfficeStatusBar::ParentAllowsSizeGrip() const {
    // A parent that is not a form gives null here, and then there is no size grip.
    const auto* const form = dynamic_cast<const TCustomForm*>(Parent());
    return form != nullptr && (FormHoldsRibbonPager(*form) || form->BorderStyle() == bsSizeable ||
                               form->BorderStyle() == bsSizeToolWin);
}

bool TAdvOfficeStatusBar::SizeGripVisible() const {
    const auto* const form = dynamic_cast<const TCustomForm*>(Parent());
    return sizeGrip_ && ParentAllowsSizeGrip() &&
           (form == nullptr || form->WindowState() != wsMaximized);
}

int TAdvOfficeStatusBar::OtherPanelsWidth(int Index) const {
    int sum = 0;
    for (int i = 0; i < panels_->Count(); ++i) {
        if (i != Index) {
            sum += panels_->GetItem(i)->Width();
        }
    }
    return sum;
}

// Left and right edge of a panel. For a bar 400 wide with panels of 50, 80 and 100 and panel 1
// stretched, the spans are 0 to 50, 50 to 300 and 300 to LastRight.
std::pair<int, int> TAdvOfficeStatusBar::PanelSpan(int Index, int LastRight) const {
    const auto extent = [this](int i) {
        // The stretched panel gets what the set widths of the others leave, and 0 when they
        // already exceed the bar.
        return i == stretchPanel_ ? std::max(0, Width() - OtherPanelsWidth(i))
                                  : panels_->GetItem(i)->Width();
    };
    int left = 0;
    for (int i = 0; i < Index; ++i) {
        left += extent(i);
    }
    // Tested before the last-panel case, so a stretched last panel ends at its computed extent and
    // LastRight is not used.
    if (Index == stretchPanel_) {
        return {left, left + extent(Index)};
    }
    if (Index == panels_->Count() - 1) {
        // The last panel runs to the given edge whatever its own width; the maximum keeps the span
        // from turning negative when the panels before it overflow the bar.
        return {left, std::max(left, LastRight)};
    }
    return {left, left + panels_->GetItem(Index)->Width()};
}

TRect TAdvOfficeStatusBar::GetPanelRect(int Index) const {
    if (Index < 0 || Index >= panels_->Count()) {
        // An index out of range gives a rectangle of no area outside the bar.
        return TRect(-1, -1, -1, -1);
    }
    const auto [left, right] = PanelSpan(Index, Width() - 1);
    return TRect(left, 1, right, Height() - 1);
}

TRect TAdvOfficeStatusBar::GetPaintRect(int Index) const {
    // Index must be valid here, as PanelSpan looks the panel up unchecked. The corrections below
    // keep a column free for the border at the outer edges.
    auto [left, right] = PanelSpan(Index, Width());
    if (left == 0) {
        left = 1;
    }
    if (right == Width() - 1) {
        right = Width() - 2;
    }
    return TRect(left, 0, right, Height() - 1);
}

int TAdvOfficeStatusBar::GetPanel(int X) const {
    for (int i = 0; i < panels_->Count(); ++i) {
        const TRect r = GetPanelRect(i);
        // Both edges count as inside and the first match wins, so a shared edge belongs to the
        // left panel: with panels from 0 to 50 and 50 to 130, X 50 gives panel 0.
        if (X >= r.Left && X <= r.Right) {
            return i;
        }
    }
    return -1;
}

void TAdvOfficeStatusBar::UpdatePanel(int Index) {
    if (Index < 0 || Index >= panels_->Count()) {
        return;
    }
    panels_->GetItem(Index)->SetUpdateNeeded(true);
    // In simple mode the bar is not divided into panels, so a panel's rectangle would not match
    // what is shown and the whole bar is repainted.
    if (simplePanel_) {
        Invalidate();
    } else {
        InvalidateArea(GetPanelRect(Index), true);
    }
}

void TAdvOfficeStatusBar::PanelsChanged(TObject*) {
    if (panels_ != nullptr && panels_->UpdateCount() == 0) {
        Invalidate();
    }
}

void TAdvOfficeStatusBar::InvalidateArea(const TRect& Area, bool Erase) {
    // Without a window there is nothing to invalidate, and asking for the handle could create one.
    if (HandleAllocated()) {
        InvalidateRect(Handle(), &Area, Erase);
    }
}

}  // namespace AdvOfficeStatusBar
