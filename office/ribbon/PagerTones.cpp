// The ribbon coloured from colour tones: the flat look of the tone-aware controls
// (SetColorTones) and the Office 2013 and Windows 8 looks (SetOfficeTones), the pager's own
// appearances they fill, the way in and out of the flat look, and the glow speed.
#include "office/glow/AdvGlowButton.h"
#include "office/glow/GlowAppearance.h"
#include "office/glow/GlowTypes.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/RibbonShells.h"
#include "office/stylers/AppColor.h"
#include "office/stylers/GroupAppearances.h"
#include "office/stylers/OfficeTones.h"
#include "office/stylers/RibbonAppearances.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/VistaBackgrounds.h"
#include "office/toolbar/ToolBarUnit.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"

namespace AdvToolBar {

// Looks that belong to the pager rather than to the styler. Both tone setters overwrite the same
// set, so a new look has to fill or clear whatever the other one may have left in it.
struct TPagerOwnLooks {
    TVistaPageBackground page;
    TTabAppearance tab;
    TToolBarAppearance toolBar;
    TGlowButtonAppearance glowButton;
    TGlowButtonAppearance pageGlowButton;
    TCaptionAppearance caption;
    TGroupAppearance group;
};

// Defined below the struct because deleting needs the complete type to run the members'
// destructors; code that sees only a declaration of it can still hold the owning pointer.
void TPagerOwnLooksDeleter::operator()(TPagerOwnLooks* Looks) const {
    delete Looks;
}

namespace {

constexpr TColor kOfficeToolBarCaptionText = 0x00808080;

// Every colour of the glow look to clNone; the gradient kinds and flags stay.
void ClearGlowColors(TGlowButtonAppearance& Look) {
    for (const GlowSet which :
         {GlowSet::Normal, GlowSet::Hot, GlowSet::Down, GlowSet::Checked, GlowSet::Disabled}) {
        // The set is a local value, so the changes take effect only through SetSet.
        TGlowColorSet set = Look.Set(which);
        set.Color = set.ColorTo = set.ColorMirror = set.ColorMirrorTo = set.BorderColor = clNone;
        Look.SetSet(which, set);
    }
    Look.SetBorderColorFocused(clNone);
    Look.SetTextColorHot(clNone);
    Look.SetTextColorDown(clNone);
    Look.SetTextColorChecked(clNone);
}

// One flat colour per part of a state: Color (upper) and ColorMirror (lower), no gradients.
void SetFlatGlowState(TGlowButtonAppearance& Look, GlowSet Which, TColor Upper, TColor Lower,
                      TColor Border) {
    // Starts from the existing set, so whatever is not a colour named here is carried over.
    TGlowColorSet set = Look.Set(Which);
    set.Color = Upper;
    set.ColorTo = clNone;
    set.ColorMirror = Lower;
    set.ColorMirrorTo = clNone;
    set.BorderColor = Border;
    Look.SetSet(Which, set);
}

// The page look and the pager's glow copy for the page's buttons.
void CopyToPageGlowLook(TPagerOwnLooks& Looks) {
    // Call this once all states and text colours of glowButton are set, because later changes to
    // it do not reach the page's look by themselves.
    ClearGlowColors(Looks.pageGlowButton);
    Looks.pageGlowButton.Assign(&Looks.glowButton);
}

void SetPageLook(TVistaBackground& Page, TColor Color, TColor Border) {
    Page.SetColor(Color);
    Page.SetBorderColor(Border);
    // The secondary colours are emptied so that no gradient from an earlier look remains beside
    // the new flat colour.
    Page.SetColorTo(clNone);
    Page.SetColorMirror(clNone);
    Page.SetColorMirrorTo(clNone);
}

void SetToolBarLook(TToolBarAppearance& ToolBar, TColor Color, TColor Border) {
    ToolBar.Color()->SetColor(Color);
    ToolBar.Color()->SetColorTo(clNone);
    ToolBar.ColorHot()->SetColor(clNone);
    ToolBar.ColorHot()->SetColorTo(clNone);
    ToolBar.SetBorderColor(Border);
}

// The border of a selected hot tab is taken from the selected border, so the caller must have set
// that one before calling.
void SetTabDisabledLook(TTabAppearance& Tab, const TColorTone& Disabled) {
    Tab.SetColorDisabled(Disabled.BrushColor);
    Tab.SetBorderColorDisabled(Disabled.BorderColor);
    Tab.SetTextColorDisabled(Disabled.TextColor);
    Tab.SetBorderColorSelectedHot(Tab.BorderColorSelected());
}

void SetTabStripBackground(TTabAppearance& Tab, TColor Color) {
    // ClearValues runs before any colour is set, so this function must be the first to touch the
    // tab look; the callers set the other tab colours after it.
    Tab.ClearValues();
    Tab.BackGround()->SetColor(Color);
    Tab.BackGround()->SetColorTo(clNone);
    Tab.SetColor(Color);
}

}  // namespace

// Creates the looks on first use. The tone setters go through here, while the getters below never
// create anything.
TPagerOwnLooks& TAdvToolBarPager::OwnLooks() {
    if (ownLooks_ == nullptr) {
        ownLooks_.reset(new TPagerOwnLooks());
    }
    return *ownLooks_;
}

// Like the other getters here, returns null until tones have been applied once. The looks stay
// after the tones are cleared, so a non-null result does not mean they are in use; itones_ tells
// that.
TToolBarAppearance* TAdvToolBarPager::ToolBarAppearance() const {
    return ownLooks_ != nullptr ? &ownLooks_->toolBar : nullptr;
}

TGlowButtonAppearance* TAdvToolBarPager::GlowButtonAppearance() const {
    return ownLooks_ != nullptr ? &ownLooks_->glowButton : nullptr;
}

TVistaPageBackground* TAdvToolBarPager::PageAppearance() const {
    return ownLooks_ != nullptr ? &ownLooks_->page : nullptr;
}

TTabAppearance* TAdvToolBarPager::TabAppearance() const {
    return ownLooks_ != nullptr ? &ownLooks_->tab : nullptr;
}

TCaptionAppearance* TAdvToolBarPager::CaptionAppearance() const {
    return ownLooks_ != nullptr ? &ownLooks_->caption : nullptr;
}

TGroupAppearance* TAdvToolBarPager::GroupAppearance() const {
    return ownLooks_ != nullptr ? &ownLooks_->group : nullptr;
}

TGlowButtonAppearance* TAdvToolBarPager::PageGlowButtonAppearance() const {
    return ownLooks_ != nullptr ? &ownLooks_->pageGlowButton : nullptr;
}

// Refuses new tones while a setter is still at work, so a call set off by one of its own updates
// does not start over. Loading, and a parent form whose DoSetMetro is true, refuse them too.
bool TAdvToolBarPager::TonesGuarded() const {
    if (itonesBeingSet_ || HasState(csLoading)) {
        return true;
    }
    const auto* const form = dynamic_cast<const TAdvToolBarForm*>(Parent());
    return form != nullptr && form->DoSetMetro();
}

void TAdvToolBarPager::EnableMetro() {
    if (metro_) {
        return;
    }
    // Saved before it is cleared, as DisableMetro takes it back from here.
    oldAeroVista_ = isAeroVista_;
    isAeroVista_ = false;
    metro_ = true;
    itones_ = true;
    tabRoundEdges_ = false;
    show3D_ = false;
    shadow_ = false;
    SetDoubleBuffered(true);
    useCaptionLayer_ = false;
    UpdateCaptionLayer();
    if (HandleAllocated()) {
        // A null region removes any window shape, so the pager fills its full rectangle.
        SetWindowRgn(Handle(), nullptr, true);
    }
    SetControlStyle(ControlStyle() & ~csParentBackground);
}

// Does nothing unless the flat look is on. isAeroVista_ returns to its saved value, while the
// other switches get fixed values.
void TAdvToolBarPager::DisableMetro() {
    if (!metro_) {
        return;
    }
    isAeroVista_ = oldAeroVista_;
    useCaptionLayer_ = true;
    UpdateCaptionLayer();
    itones_ = false;
    metro_ = false;
    tabRoundEdges_ = true;
    show3D_ = true;
    shadow_ = true;
    SetDoubleBuffered(true);
    // isAeroVista_ has been restored by now, so the parent's background returns only for a pager
    // that had Aero before.
    if (isAeroVista_) {
        SetControlStyle(ControlStyle() | csParentBackground);
    }
    UpdateCaptionButtons(false);
    UpdateMDIButtons(false);
    UpdateHelpButton();
    UpdateExpCollapsButton();
    if (auto* const form = dynamic_cast<TAdvToolBarForm*>(Parent())) {
        form->DisableMetro();
    }
    // The tone flags must be off by this point, because the ribbon is laid out again without them.
    RealignWithoutTones();
    for (int i = 0; i < AdvPageCount(); ++i) {
        AdvPages(i)->UpdateCompactButtonStyles();
    }
    SendToAppButton(WM_TBSETMETRO, 0);
    // Comes last, when flags, buttons and layout are settled, and only if there is a window to
    // build anew.
    if (HandleAllocated()) {
        RecreateWnd();
    }
}

// Works in a fixed order: switch to the flat look, fill the pager's own looks, then lay out and
// pass the tones on to buttons, form, toolbars and application button. The controls are updated
// only after the looks are complete.
void TAdvToolBarPager::SetColorTones(const TColorTones& ATones) {
    if (TonesGuarded()) {
        return;
    }
    // Stays set until the last line, so an early return added in between would block all later
    // tone changes.
    itonesBeingSet_ = true;
    EnableMetro();
    TPagerOwnLooks& looks = OwnLooks();
    const TColor background = ATones.Background.BrushColor;

    SetPageLook(looks.page, background, ATones.Foreground.BorderColor);
    SetColor(background);
    QATTonesApplied(ATones, background);
    looks.caption.SetCaptionColor(background);
    looks.caption.SetCaptionTextColor(ATones.Background.TextColor);

    TTabAppearance& tab = looks.tab;
    // The strip takes the Selected colour and the selected tab the background colour, the same as
    // the page. With its border in that colour too, the selected tab runs into the page below it
    // without a line.
    SetTabStripBackground(tab, ATones.Selected.BrushColor);
    tab.SetTextColor(ATones.Background.TextColor);
    tab.SetColorSelected(background);
    tab.SetBorderColorSelected(background);
    tab.SetTextColorSelected(ATones.Background.TextColor);
    tab.SetColorHot(ATones.Hover.BrushColor);
    tab.SetBorderColorHot(ATones.Hover.BorderColor);
    tab.SetTextColorHot(ATones.Hover.TextColor);
    SetTabDisabledLook(tab, ATones.Disabled);

    SetToolBarLook(looks.toolBar, background, ATones.Foreground.BorderColor);
    toolBarCaptionTextColor_ = ATones.Background.TextColor;

    TGlowButtonAppearance& glow = looks.glowButton;
    ClearGlowColors(glow);
    // A button at rest has the toolbar's own background and no border colour, so it stands out
    // only when hot or pressed.
    SetFlatGlowState(glow, GlowSet::Normal, background, background, clNone);
    SetFlatGlowState(glow, GlowSet::Hot, ATones.Hover.BrushColor, ATones.Hover.BrushColor,
                     ATones.Hover.BorderColor);
    glow.SetTextColorHot(ATones.Hover.TextColor);
    glow.SetTextColorDown(ATones.Selected.TextColor);
    SetFlatGlowState(glow, GlowSet::Down, ATones.Selected.BrushColor, ATones.Selected.BrushColor,
                     ATones.Selected.BorderColor);
    // Follows the last change to glow, so the page's buttons get the finished colours.
    CopyToPageGlowLook(looks);

    TGroupAppearance& group = looks.group;
    group.SetColor(ATones.Selected.BrushColor);
    group.SetColorTo(clNone);
    group.SetColorMirror(clNone);
    group.SetColorMirrorTo(clNone);
    group.SetTextColor(ATones.Selected.TextColor);

    AlignPages();
    UpdateCaptionButtons(true);
    UpdateMDIButtons(false);
    UpdateHelpButton();
    UpdateExpCollapsButton();
    // The form is toned only if the pager sits directly on a TAdvToolBarForm; on another parent
    // this step is skipped.
    if (auto* const form = dynamic_cast<TAdvToolBarForm*>(Parent())) {
        form->SetColorTones(ATones);
        form->SetBorderPenWidth(2);
    }
    RetoneToolBars();
    SendToAppButton(WM_TBSETMETRO, 1);
    Invalidate();
    if (TAdvPage* const page = ActivePage()) {
        page->Invalidate();
    }
    // Still inside the guarded span, so a tone call caused by the resizing is ignored.
    NudgeWidth();
    itonesBeingSet_ = false;
}

// Builds one of two looks: gsOffice2013 goes through the flat look, while another style leaves it
// and turns the tones on by itself. Without an App colour nothing changes, since the test comes
// before the first assignment.
void TAdvToolBarPager::SetOfficeTones(const TOfficeTones& ATones, TGroupStyle GroupStyle) {
    if (TonesGuarded() || ATones.App == nullptr) {
        return;
    }
    itonesBeingSet_ = true;
    const TAppColor& app = *ATones.App;
    const TColorTones& tabTones = ATones.Tab;
    const TColorTones& pagerTones = ATones.Pager;
    // A copy of the button tones whose Hover and Selected parts are replaced by the application
    // colours; Background, Foreground and Disabled stay those of the buttons.
    TColorTones tones = ATones.Buttons;
    tones.Hover = {app.HoverColor(), app.HoverBorderColor(), app.HoverTextColor()};
    tones.Selected = {app.SelectedColor(), app.SelectedBorderColor(), app.SelectedTextColor()};
    const bool office2013 = GroupStyle == gsOffice2013;

    // Set for both looks despite its name; groupStyle_ tells them apart.
    office2013_ = true;
    groupStyle_ = GroupStyle;
    if (office2013) {
        // Entered afresh, so the flat look's switches are set again.
        metro_ = false;
        EnableMetro();
    } else {
        // These lines have to follow DisableMetro, which turns the tones off and 3D and shadow on.
        // They are needed as well when it returns at once because the flat look was not active.
        DisableMetro();
        itones_ = true;
        SetWin7ScenicRibbon(true);
        show3D_ = false;
        shadow_ = false;
        SetDoubleBuffered(true);
    }
    TPagerOwnLooks& looks = OwnLooks();
    // The tab's background is shared by the page, the selected tab and the toolbars, so the three
    // form one surface, while the strip and the caption take the pager's background.
    const TColor tabBackground = tabTones.Background.BrushColor;

    SetPageLook(looks.page, tabBackground, tones.Foreground.BorderColor);
    SetColor(tones.Background.BrushColor);
    QATTonesApplied(tones, pagerTones.Background.BrushColor);
    looks.caption.SetCaptionColor(pagerTones.Background.BrushColor);
    looks.caption.SetCaptionTextColor(pagerTones.Background.TextColor);

    tabRoundEdges_ = false;
    TTabAppearance& tab = looks.tab;
    SetTabStripBackground(tab, pagerTones.Background.BrushColor);
    tab.SetTextColor(tabTones.Background.TextColor);
    tab.SetColorSelected(tabBackground);
    tab.SetBorderColorSelected(tabTones.Selected.BorderColor);
    tab.SetColorHot(tabTones.Hover.BrushColor);
    tab.SetColorHotTo(clNone);
    tab.SetBorderColorHot(tabTones.Hover.BorderColor);
    tab.SetTextColorHot(office2013 ? app.AppButtonColor() : tabTones.Hover.TextColor);
    // Reads back the hot text colour set just above, so the two lines cannot change places. In the
    // Office 2013 look both are the application button's colour.
    tab.SetTextColorSelected(tab.TextColorHot());
    SetTabDisabledLook(tab, tabTones.Disabled);

    SetToolBarLook(looks.toolBar, tabBackground, tones.Foreground.BorderColor);
    toolBarCaptionTextColor_ = kOfficeToolBarCaptionText;

    TGlowButtonAppearance& glow = looks.glowButton;
    ClearGlowColors(glow);
    // The upper part has the tab's background and the lower part the button background, so a
    // resting button can show two tones here, unlike in SetColorTones.
    SetFlatGlowState(glow, GlowSet::Normal, tabBackground, tones.Background.BrushColor, clNone);
    SetFlatGlowState(glow, GlowSet::Hot, app.HoverColor(), app.HoverColor(),
                     app.HoverBorderColor());
    glow.SetTextColorHot(app.HoverTextColor());
    glow.SetTextColorDown(app.SelectedTextColor());
    SetFlatGlowState(glow, GlowSet::Down, app.SelectedColor(), app.SelectedColor(),
                     app.SelectedBorderColor());
    // SetColorTones has no such call, so there the checked colours stay at clNone after
    // ClearGlowColors.
    SetFlatGlowState(glow, GlowSet::Checked, app.SelectedColor(), clNone,
                     app.SelectedBorderColor());
    CopyToPageGlowLook(looks);

    AlignPages();
    UpdateCaptionButtons(true);
    UpdateMDIButtons(false);
    UpdateHelpButton();
    UpdateExpCollapsButton();
    // The other look leaves the form and CurrentColorTones alone.
    if (office2013) {
        if (auto* const form = dynamic_cast<TAdvToolBarForm*>(Parent())) {
            form->SetColorTones(tones);
            form->SetThickBorder(false);
            form->SetBorderColor(app.AppButtonColor());
            form->SetBorderPenWidth(1);
            form->SetOffice2013(true);
        }
        // Only Background, Hover and Selected are replaced; Foreground and Disabled keep their
        // earlier values.
        CurrentColorTones.Background.BrushColor = tabBackground;
        CurrentColorTones.Background.BorderColor = tabBackground;
        CurrentColorTones.Background.TextColor = clBlack;
        CurrentColorTones.Hover = tones.Hover;
        CurrentColorTones.Selected = tones.Selected;
    }
    RetoneToolBars();
    // Filled for both looks and before the message below is sent, so the new colours are already
    // in place when the button handles it.
    AppButtonColorTones.Background.BrushColor = app.AppButtonColor();
    AppButtonColorTones.Background.TextColor = app.TextColor();
    AppButtonColorTones.Hover.BrushColor = app.AppButtonHoverColor();
    AppButtonColorTones.Hover.BorderColor = app.HoverBorderColor();
    AppButtonColorTones.Selected.BrushColor = app.AppButtonColor();
    AppButtonColorTones.Selected.BorderColor = app.SelectedBorderColor();
    AppButtonColorTones.Selected.TextColor = app.SelectedTextColor();
    SendToAppButton(WM_TBSETOFFICE2013, 1);
    if (TAdvPage* const page = ActivePage()) {
        page->Invalidate();
    }
    NudgeWidth();
    itonesBeingSet_ = false;
}

// Turns the tones off but keeps the pager's own looks for the next time.
void TAdvToolBarPager::ClearOfficeTones() {
    // Must be read before the flags are cleared, or the ribbon would never be laid out again
    // below.
    const bool toned = itones_ || office2013_;
    office2013_ = false;
    groupStyle_ = gsClassic;
    itones_ = false;
    SendToAppButton(WM_TBSETOFFICE2013, 0);
    // The look that follows laid the ribbon out while the tones were still on (the Windows 8
    // tones leave no flat look for DisableMetro to end).
    if (toned) {
        RealignWithoutTones();
    }
}

// Both callers switch itones_ off first; called with the tones still on, it would lay the ribbon
// out in the state it is meant to leave.
void TAdvToolBarPager::RealignWithoutTones() {
    // The tabs are measured in the styler's look again, the pages take back their border and
    // the quick access toolbar its place after the application button.
    UpdateTabs();
    HandleSize();
    QATTonesLeft();
}

void TAdvToolBarPager::SetGlowSpeed(int Speed) {
    GlowTimerInterval = Speed;
}

void TAdvToolBarPager::RetoneToolBars() {
    // Goes through all pages, not just the active one, so a page shown later already has the new
    // tones.
    for (int i = 0; i < AdvPageCount(); ++i) {
        AdvPages(i)->UpdateToolBarTones();
    }
}

void TAdvToolBarPager::NudgeWidth() {
    // One pixel narrower and back: every child is laid out again.
    const int width = Width();
    // Each call really changes the width: 400 becomes 399 and then 400 again. Setting 400 on 400
    // would be no change at all.
    SetWidth(width - 1);
    SetWidth(width);
}

// SendMessage returns only after the button has handled the message. The callers pass 1 to switch
// a look on and 0 to switch it off, and without an application button nothing is sent.
void TAdvToolBarPager::SendToAppButton(std::uint16_t Msg, WPARAM WParam) {
    if (TControl* const button = FindAppShapeButton(this)) {
        SendMessage(button, Msg, WParam, 0);
    }
}

}  // namespace AdvToolBar
