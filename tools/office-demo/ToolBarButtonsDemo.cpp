/*
 * Builds a horizontal and a vertical toolbar with buttons of several kinds. Each button comes from
 * NewDemoButton, which names it, gives it a glyph and puts it on its toolbar; the caller then sets
 * what makes it different, such as a group, a check style, a menu or a turned caption. The form
 * owns the toolbars and buttons, and the lookups at the end find them by name. A button's name is
 * also its caption and hint, so it must be unique on the form.
 */
#include "tools/office-demo/ToolBarButtonsDemo.h"

#include "office/menus/AdvPopupMenu.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/ToolBarButton.h"
#include "office/toolbar/ToolBarSeparator.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MenuItem.h"
#include "tools/office-demo/OfficeDemos.h"

using AdvToolBar::TAdvToolBar;
using AdvToolBar::TAdvToolBarButton;

namespace {

constexpr int kDemoGlyphSize = 16;

// A square glyph in one colour with a lighter frame; its bottom-left pixel is the transparent
// key, so the button's face shows at that corner.
void SetDemoGlyph(TAdvToolBarButton* Button, TColor Color) {
    TBitmap glyph(kDemoGlyphSize, kDemoGlyphSize);
    TCanvas* const canvas = glyph.Canvas();
    // Fuchsia covers the whole 16 by 16 square first, and the colour then covers 2 to 14 each way,
    // a block of 12 by 12. The rim of two fuchsia pixels that remains includes the bottom-left
    // one, so the rim has the key colour. Filling in the other order would wipe out the block.
    canvas->Brush()->SetColor(clFuchsia);
    canvas->FillRect(TRect(0, 0, kDemoGlyphSize, kDemoGlyphSize));
    canvas->Brush()->SetColor(Color);
    canvas->FillRect(TRect(2, 2, kDemoGlyphSize - 2, kDemoGlyphSize - 2));
    Button->SetGlyph(&glyph);
}

TAdvToolBarButton* NewDemoButton(TForm* Form, TAdvToolBar* ToolBar, const char* Name,
                                 TColor Color) {
    auto* const button = new TAdvToolBarButton(Form);
    button->SetName(QString::fromLatin1(Name));
    button->SetCaption(QString::fromLatin1(Name));
    button->SetHint(QString::fromLatin1(Name));
    SetDemoGlyph(button, Color);
    // The grey shade under the hot glyph, made from the glyph just set.
    button->SetShaded(true);
    // The button joins the toolbar once its caption, glyph and shading are set.
    button->SetAdvToolBar(ToolBar);
    return button;
}

TAdvToolBar* NewButtonsToolBar(TForm* Form, const char* Name, int Left, int Top) {
    auto* const toolBar = new TAdvToolBar(Form);
    toolBar->SetName(QString::fromLatin1(Name));
    toolBar->SetLeft(Left);
    toolBar->SetTop(Top);
    toolBar->SetParent(Form);
    return toolBar;
}

TAdvPopupMenu* NewPasteMenu(TForm* Form) {
    auto* const menu = new TAdvPopupMenu(Form);
    for (const char* caption : {"Paste", "Paste special...", "Paste as text"}) {
        // The menu owns its items, so they are freed along with it; the form in turn owns the
        // menu.
        auto* const item = new TMenuItem(menu);
        item->SetCaption(QString::fromLatin1(caption));
        menu->Items()->Add(item);
    }
    return menu;
}

}  // namespace

TForm* CreateToolBarButtonsDemo(TComponent* Owner) {
    TForm* const form = NewDemoForm(Owner, QStringLiteral("Toolbar buttons"), 320, 80, 420, 260);
    TAdvToolBar* const horizontal =
        NewButtonsToolBar(form, "ButtonsToolBar", ToolBarButtonsDemoLayout::kHorizontalLeft,
                          ToolBarButtonsDemoLayout::kHorizontalTop);
    for (const auto& [name, color] :
         {std::pair{"Left", TColor(0x00C08040)}, std::pair{"Center", TColor(0x0040A040)},
          std::pair{"Right", TColor(0x004040C0)}}) {
        TAdvToolBarButton* const button = NewDemoButton(form, horizontal, name, color);
        // The three buttons share one group index, which makes them exclude each other: pressing
        // one releases the one that was down.
        button->SetGroupIndex(ToolBarButtonsDemoLayout::kAlignGroup);
    }
    // This comes after the loop because the button must exist to be found and the group should be
    // complete before one is pressed. The result is used unchecked, so "Left" must match the name
    // in the list above.
    ButtonsDemoButtonOf(form, "Left")->SetDown(true);
    auto* const separator = new AdvToolBar::TAdvToolBarSeparator(form);
    separator->SetAdvToolBar(horizontal);
    NewDemoButton(form, horizontal, "Bold", TColor(0x00303030))->SetStyle(AdvToolBar::tasCheck);
    TAdvToolBarButton* const paste = NewDemoButton(form, horizontal, "Paste", TColor(0x0000A0E0));
    paste->SetShowCaption(true);
    paste->SetDropDownButton(true);
    paste->SetDropDownMenu(NewPasteMenu(form));

    TAdvToolBar* const vertical =
        NewButtonsToolBar(form, "ButtonsVerticalToolBar", ToolBarButtonsDemoLayout::kVerticalLeft,
                          ToolBarButtonsDemoLayout::kVerticalTop);
    // The toolbar is turned before its buttons are added, so they join one that already stands
    // upright.
    vertical->SetPosition(AdvToolBar::daLeft);
    NewDemoButton(form, vertical, "Print", TColor(0x00806060))->SetShowCaption(true);
    TAdvToolBarButton* const mail = NewDemoButton(form, vertical, "Mail", TColor(0x0060A0A0));
    // Mail is turned with rdReverse while Print keeps its default direction, so the two can be
    // compared.
    mail->SetRotateDirection(AdvToolBar::rdReverse);
    mail->SetShowCaption(true);
    return form;
}

AdvToolBar::TAdvToolBar* ButtonsDemoToolBarOf(TForm* Form, bool Vertical) {
    return dynamic_cast<TAdvToolBar*>(Form->FindComponent(
        Vertical ? QStringLiteral("ButtonsVerticalToolBar") : QStringLiteral("ButtonsToolBar")));
}

// Gives null when the component of that name is not a toolbar button. Form itself must not be
// null.
AdvToolBar::TAdvToolBarButton* ButtonsDemoButtonOf(TForm* Form, const char* Name) {
    return dynamic_cast<TAdvToolBarButton*>(Form->FindComponent(QString::fromLatin1(Name)));
}
