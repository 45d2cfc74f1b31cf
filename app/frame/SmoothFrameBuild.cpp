/*
 * Builds the visible smooth controls of the main window: two panels, the progress bar, the tabbed
 * pager and the row of buttons below it. Shared helpers place a control from its table row and
 * give panels and buttons a common look, and the Build functions add what differs, then store the
 * result in the form. A panel is made before its contents because it is passed as their parent,
 * and their coordinates count from its corner. BuildPhoneBookPanel also needs the popup menus to
 * be in the form already, since it calls BuildPhoneBook.
 */
#include "app/FormBuilder.h"
#include "app/QV61umM.h"
#include "app/frame/FrameBuild.h"
#include "app/frame/FrameTables.h"
#include "platform/graphics/Font.h"
#include "smooth/AdvSmoothButton.h"
#include "smooth/AdvSmoothPanel.h"
#include "smooth/AdvSmoothProgressBar.h"
#include "smooth/AdvSmoothTabPager.h"
#include "smooth/AdvSmoothToggleButton.h"

namespace frame {

namespace {

String Latin(const char* latin) {
    return QString::fromLatin1(latin);
}

// Works for any row type with name, left, top, width and height, which lets panel and button rows
// share it without a common base.
template <class T, class Row>
T* PlaceRow(FormBuilder& builder, TWinControl* parent, const Row& row) {
    return builder.Place<T>(parent, Latin(row.name),
                            Bounds(row.left, row.top, row.width, row.height));
}

// With bold false the style is left as it was, not cleared. With bold true it becomes bold alone,
// dropping any other style.
void SetFont(TFont* font, const char* name, int height, bool bold) {
    font->SetName(Latin(name));
    font->SetHeight(height);
    if (bold) {
        font->SetStyle({fsBold});
    }
}

// The fill colors are the same for both panels; border, rounding and shadow come from the row. The
// caption's font height is not set, so it keeps the component's default.
TAdvSmoothPanel* MakePanel(FormBuilder& builder, TWinControl* parent, const SmoothPanelRow& row) {
    auto* const panel = PlaceRow<TAdvSmoothPanel>(builder, parent, row);
    TAdvSmoothPanelCaption* const caption = panel->Caption();
    caption->SetText(Latin(row.caption));
    caption->SetLocation(plTopRight);
    caption->Font()->SetName(Latin(row.captionFont));
    caption->Font()->SetStyle({fsBold});
    TGDIPFill* const fill = panel->Fill();
    fill->SetGradientType(gtVertical);
    fill->SetColor(kPanelColor);
    fill->SetColorTo(kPanelColorTo);
    fill->SetGradientMirrorType(gtVertical);
    fill->SetColorMirror(kPanelMirror);
    fill->SetColorMirrorTo(kPanelMirrorTo);
    fill->SetBorderColor(row.border);
    fill->SetBorderWidth(row.borderWidth);
    fill->SetRounding(row.rounding);
    fill->SetShadowOffset(row.shadowOffset);
    return panel;
}

}  // namespace

TAdvSmoothButton* MakeSmoothButton(FormBuilder& builder, TWinControl* parent,
                                   const SmoothButtonRow& row) {
    auto* const button = PlaceRow<TAdvSmoothButton>(builder, parent, row);
    button->SetCaption(Latin(row.caption));
    button->SetColor(clSilver);
    button->SetBevelColor(clNavy);
    button->SetEnabled(row.enabled);
    SetFont(button->Appearance()->Font(), kButtonFont, kButtonFontHeight, true);
    builder.Bind(button->Name(), "OnClick", button->Name() + QStringLiteral("Click"));
    return button;
}

void BuildPhoneBookPanel(FormBuilder& builder, TQV61umM& form) {
    form.CellphoneNumbersPanel = MakePanel(builder, &form, kPhoneBookPanel);
    // The offset is zero because the fields are placed on the panel itself and the table already
    // uses its coordinates.
    BuildPhoneBook(builder, form, form.CellphoneNumbersPanel, 0, 0);
}

void BuildCommsPanel(FormBuilder& builder, TQV61umM& form) {
    TAdvSmoothPanel* const panel = MakePanel(builder, &form, kCommsPanel);
    form.AdvSmoothPanel1 = panel;
    form.CommsSetupButton = MakeSmoothButton(builder, panel, kSetupButton);

    // Red while the port is closed (up), green while it is open (down).
    auto* const toggle = PlaceRow<TAdvSmoothToggleButton>(builder, panel, kOpenCloseButton);
    toggle->SetCaption(Latin(kOpenCloseButton.caption));
    toggle->SetColor(clRed);
    toggle->SetColorDown(clLime);
    // A grouped button normally cannot be released by clicking it again. AllowAllUp permits that,
    // which this lone member of group 1 needs to return to its closed state.
    toggle->SetGroupIndex(1);
    toggle->SetAllowAllUp(true);
    SetFont(toggle->Appearance()->Font(), kButtonFont, kButtonFontHeight, true);
    builder.Bind(toggle->Name(), "OnClick", QStringLiteral("CommsOpenCloseButtonClick"));
    form.CommsOpenCloseButton = toggle;
}

void BuildProgressBar(FormBuilder& builder, TQV61umM& form) {
    auto* const bar = builder.Place<TAdvSmoothProgressBar>(
        &form, QStringLiteral("ConfigProgressBar"), Bounds(8, 630, 284, 22));
    bar->SetMaximum(100);
    // Ten steps take the bar from 0 to its maximum of 100.
    bar->SetStep(10);
    TGDIPProgress* const look = bar->Appearance();
    // Shows no decimals and a literal percent sign, so 40 reads "40%".
    look->SetValueFormat(QStringLiteral("%.0f%%"));
    look->SetValueVisible(true);
    look->Font()->SetColor(clYellow);
    look->ProgressFont()->SetColor(clYellow);
    // Both ends of the gradient are navy, which gives a flat color.
    look->ProgressFill()->SetColor(clNavy);
    look->ProgressFill()->SetColorTo(clNavy);
    // Starts hidden, so code that reports progress has to show it first.
    bar->SetVisible(false);
    form.ConfigProgressBar = bar;
}

void BuildPager(FormBuilder& builder, TQV61umM& form) {
    auto* const pager = builder.Place<TAdvSmoothTabPager>(&form, QStringLiteral("Test_Page"),
                                                          Bounds(311, 8, 689, 641));
    pager->SetTabPosition(tpLeftTop);
    pager->TabSettings()->SetStartMargin(4);
    pager->SetTabReorder(false);
    for (const PageRow& row : kTopPages) {
        auto* const page = builder.Add<TAdvSmoothTabPage>(Latin(row.name));
        // Pages join the pager in table order, which sets the tab order and the meaning of
        // kShownTopPage. They are added without bounds, unlike the placed controls.
        page->SetAdvSmoothTabPager(pager);
        page->SetCaption(Latin(row.caption));
        TGDIPFill* const fill = page->PageAppearance();
        fill->SetGradientType(gtSolid);
        fill->SetColor(kTopPageColor);
        fill->SetColorTo(kTopPageColor);
        TAdvSmoothTabAppearance* const tab = page->TabAppearance();
        tab->SetColor(kTopTabColor);
        tab->SetColorSelected(clYellow);
        tab->SetColorDown(clYellow);
        tab->Appearance()->Font()->SetName(QStringLiteral("Tahoma"));
    }
    // The name must match a row of kTopPages. Showing that page runs the handler named for a
    // change of the Analog1Multiplier value.
    builder.Bind(QStringLiteral("Analog_Inputs_Tab"), "OnShow",
                 QStringLiteral("Analog1MultiplierValueChanged"));
    // Selected after the loop, because index 6 does not exist until the seventh page has been
    // attached. Removing a page from the table means lowering the index too.
    pager->SetActivePageIndex(kShownTopPage);
    form.Test_Page = pager;
}

void BuildTransferButtons(FormBuilder& builder, TQV61umM& form) {
    // The order must follow kTransferButtons, as the assertion checks the count and not the
    // pairing. Row 2, for example, is Read_Button, which starts disabled and is stored in
    // form.Read_Button.
    TAdvSmoothButton** const members[] = {&form.AdvSmoothButton2, &form.AdvSmoothButton3,
                                          &form.Read_Button, &form.Program_Button};
    static_assert(std::size(members) == kTransferButtons.size());
    for (std::size_t i = 0; i < kTransferButtons.size(); ++i) {
        *members[i] = MakeSmoothButton(builder, &form, kTransferButtons[i]);
    }
}

}  // namespace frame
