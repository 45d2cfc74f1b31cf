// Whether the ribbon lies on glass, the ribbon form's glass switch, and the application button
// and caption buttons that follow the pager's look.
#include "gdiplus/AdvStyleIF.h"
#include "office/glow/AdvGlowButton.h"
#include "office/glow/GlowAppearance.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/TabSettings.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/ToolBarUnit.h"
#include "platform/graphics/Font.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Messages.h"

namespace AdvToolBar {

// Decides whether the ribbon counts as lying on glass and carries its look over to the application
// button and the glow buttons. isAeroVista_ is the base condition, and the queries add the tab
// settings, the design state and the parent form's window state. The application button is
// recognised by its class name, ignoring case, so it is handled purely as a TControl and told of a
// glass switch by a posted message.
bool TAdvToolBarPager::IsAppShapeButton(const TControl& Control) {
    return Control.ClassName().toUpper() == QStringLiteral("ZARERAVIRUDUVEV");
}

// The pager's own tab appearance wins when itones_ is set and it exists; otherwise the current
// styler's is used. With neither, the button keeps its colour.
void TAdvToolBarPager::ColorAppButtonOnGlass(TControl& Button) const {
    if (!isAeroVista_) {
        return;
    }
    if (itones_ && TabAppearance() != nullptr) {
        Button.SetColor(TabAppearance()->BackGround()->Color());
    } else if (currentToolBarStyler_ != nullptr) {
        Button.SetColor(currentToolBarStyler_->TabAppearance()->BackGround()->Color());
    }
}

TWindowState TAdvToolBarPager::GetParentFormState() const {
    const TCustomForm* const form = GetParentForm(this);
    return form != nullptr ? form->WindowState() : wsNormal;
}

// Without a parent form the state reads as wsNormal, so the result is false.
bool TAdvToolBarPager::IsGlassMaximized() const {
    return isAeroVista_ && GetParentFormState() == wsMaximized && isWin7_ &&
           tabSettings_->Glass() && !HasState(csDesigning) && tabBackGroundShaded_;
}

bool TAdvToolBarPager::IsGlassRibbon(bool FormCheck) const {
    const bool glass = tabSettings_->Glass() && isAeroVista_ && GetWin7ScenicRibbonFlag() &&
                       !HasState(csDesigning) && groupStyle_ != gsWindows8;
    // With FormCheck a maximized form normally rules glass out, unless IsGlassMaximized() holds.
    // For example, on a maximized form with isWin7_ set, the result is true if
    // tabBackGroundShaded_ is set and false if not. No parent form also gives false.
    if (glass && FormCheck && !IsGlassMaximized()) {
        const TCustomForm* const form = GetParentForm(this);
        return form != nullptr && form->WindowState() != wsMaximized;
    }
    return glass;
}

// Glass can be switched off but not on at design time. The field changes first, so the calls that
// follow already see the new state.
void TAdvToolBarPager::SetIsAeroVista(bool Value) {
    if ((HasState(csDesigning) && Value) || Value == isAeroVista_) {
        return;
    }
    isAeroVista_ = Value;
    if (Value) {
        SetControlStyle(ControlStyle() | csParentBackground);
        CreateCaptionLayer();
        Resize();
    } else {
        SetControlStyle(ControlStyle() & ~csParentBackground);
        UpdateCaptionLayer();
    }
    QATAeroVistaChanged(Value);
    if (TControl* const button = FindAppShapeButton(this)) {
        // Posted, not sent: the button handles it later from the message queue, after this method
        // has moved on.
        PostMessage(button, WM_TBSETAEROVISTA, Value ? 1 : 0, 0);
        button->Invalidate();
    }
}

void TAdvToolBarPager::ShapeButtonRefreshed() {
    if (TControl* const button = FindAppShapeButton(this)) {
        button->Invalidate();
        ColorAppButtonOnGlass(*button);
    }
}

// Searches direct children only and returns the first match, or null, which callers must test for.
TControl* TAdvToolBarPager::FindAppShapeButton(const TAdvToolBarPager* Pager) {
    for (int i = 0; i < Pager->ControlCount(); ++i) {
        if (TControl* const control = Pager->Controls(i); IsAppShapeButton(*control)) {
            return control;
        }
    }
    return nullptr;
}

// Without a glow appearance the button is left untouched. Only the font's name is replaced here.
void TAdvToolBarPager::ApplyTonesToGlowButton(TAdvCustomGlowButton* Button) const {
    if (Button == nullptr || GlowButtonAppearance() == nullptr) {
        return;
    }
    Button->SetAppearance(GlowButtonAppearance());
    Button->SetRounded(false);
    String fontName;
    DefaultUIFontName(fontName);
    Button->Font()->SetName(fontName);
}

}  // namespace AdvToolBar
