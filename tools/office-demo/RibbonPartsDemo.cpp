/*
 * Builds a form with two page-scroll buttons on a coloured strip and a label that counts the
 * clicks on both. The form owns the strip, the label and the buttons, and each gets a name when it
 * is made. RibbonPartsOf finds them again by those names, so a name changed in one function must
 * change in the other. The buttons share one helper for their set-up and one click handler for the
 * count.
 */
#include "tools/office-demo/RibbonPartsDemo.h"

#include "office/glow/GlowAppearance.h"
#include "office/ribbon/PageScrollButton.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "tools/office-demo/OfficeDemos.h"

#include <memory>

using AdvToolBar::TAdvPageScrollButton;
using PartsLayout = RibbonPartsLayout;

namespace {

String ClickCountText(int Clicks) {
    return QStringLiteral("Clicks: %1").arg(Clicks);
}

// The glow-button colours a styler would hand the pager, per state.
void SetDemoScrollColors(TGlowButtonAppearance& Appearance) {
    // The mirror pair is the face pair reversed, so the four colours run Face, FaceTo, FaceTo,
    // Face. Normal, for example, becomes kFace, kMirror, kMirror, kFace.
    const auto set = [](TColor Face, TColor FaceTo, TColor Border) {
        TGlowColorSet colors;
        colors.Color = Face;
        colors.ColorTo = FaceTo;
        colors.ColorMirror = FaceTo;
        colors.ColorMirrorTo = Face;
        colors.BorderColor = Border;
        return colors;
    };
    Appearance.SetSet(GlowSet::Normal,
                      set(PartsLayout::kFace, PartsLayout::kMirror, PartsLayout::kBorder));
    Appearance.SetSet(GlowSet::Hot,
                      set(PartsLayout::kHotFace, PartsLayout::kHotFaceTo, PartsLayout::kHotBorder));
    Appearance.SetSet(GlowSet::Down, set(PartsLayout::kDownFace, PartsLayout::kDownFaceTo,
                                         PartsLayout::kHotBorder));
    // Face and FaceTo are the same here, so all four colours are equal and the disabled face is
    // flat.
    Appearance.SetSet(GlowSet::Disabled, set(PartsLayout::kDisabledFace, PartsLayout::kDisabledFace,
                                             PartsLayout::kDisabledBorder));
}

TAdvPageScrollButton* NewStripScrollButton(TForm* Form, TPanel* Strip, const String& Name,
                                           const TRect& Bounds, TButtonPosition Position,
                                           AdvToolBar::TScrollArrow Arrow) {
    auto* const button = new TAdvPageScrollButton(Form);
    button->SetName(Name);
    button->SetParent(Strip);
    // Bounds count from the strip's corner, not the form's. The strip is 200 wide (208 - 8), so
    // kRightButton, ending at 196, leaves the same 4 pixels that kLeftButton leaves on its side.
    button->SetBoundsRect(Bounds);
    button->SetButtonPosition(Position);
    button->SetScrollArrow(Arrow);
    SetDemoScrollColors(*button->Appearance());
    return button;
}

}  // namespace

TForm* CreateRibbonPartsDemo(TComponent* Owner) {
    TForm* const form = NewDemoForm(Owner, QStringLiteral("Ribbon parts"), 200, 200, 232, 110);
    auto* const strip = new TPanel(form);
    strip->SetName(QStringLiteral("TabStrip"));
    strip->SetParent(form);
    strip->SetBoundsRect(PartsLayout::kStrip);
    strip->SetBevelOuter(bvNone);
    strip->SetCaption(String());
    strip->SetColor(PartsLayout::kStripColor);

    auto* const counter = new TLabel(form);
    counter->SetName(QStringLiteral("ClickCounter"));
    counter->SetParent(form);
    counter->SetLeft(PartsLayout::kCounter.X);
    counter->SetTop(PartsLayout::kCounter.Y);
    counter->SetCaption(ClickCountText(0));

    // One count for both buttons: the label shows how far the strip would have scrolled.
    const auto clicks = std::make_shared<int>(0);
    // Both buttons get a copy of this handler, and each copy holds the same shared int, so the
    // count lives on after this function returns. It is raised before the text is made, so the
    // first click shows "Clicks: 1".
    const TNotifyEvent count = [clicks, counter](TObject*) {
        counter->SetCaption(ClickCountText(++*clicks));
    };
    NewStripScrollButton(form, strip, QStringLiteral("ScrollLeft"), PartsLayout::kLeftButton,
                         bpLeft, AdvToolBar::saLeft)
        ->OnClick = count;
    NewStripScrollButton(form, strip, QStringLiteral("ScrollRight"), PartsLayout::kRightButton,
                         bpRight, AdvToolBar::saRight)
        ->OnClick = count;
    return form;
}

// Form must not be null. A member comes back null when the component of that name is of another
// type.
RibbonPartsControls RibbonPartsOf(TForm* Form) {
    return {dynamic_cast<TPanel*>(Form->FindComponent(QStringLiteral("TabStrip"))),
            dynamic_cast<TAdvPageScrollButton*>(Form->FindComponent(QStringLiteral("ScrollLeft"))),
            dynamic_cast<TAdvPageScrollButton*>(Form->FindComponent(QStringLiteral("ScrollRight"))),
            dynamic_cast<TLabel*>(Form->FindComponent(QStringLiteral("ClickCounter")))};
}
