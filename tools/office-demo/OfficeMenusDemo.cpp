/*
 * Builds a form whose menu bar and right-click menu share one styler and one set of items.
 * AddOfficeItems fills both menus through the same template, and its click handler writes the
 * choice to a label. The form owns the label, the styler and both menus, and the accessors at the
 * end find them by component name. StyleOfficeMenu and the item helper in the header also serve
 * the Office MDI demo.
 */
#include "tools/office-demo/OfficeMenusDemo.h"

#include "office/menus/GradientBars.h"
#include "office/menus/MenuItemContext.h"
#include "office/menus/SideBar.h"
#include "platform/graphics/Font.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Label.h"
#include "platform/ui/MenuItem.h"
#include "tools/office-demo/OfficeDemos.h"

void StyleOfficeMenu(TCustomAdvMenuStyler& Styler) {
    Styler.SetMenuBorderColor(OfficeMenusLook::kMenuBorder);
    TSideBar* const bar = Styler.SideBar();
    bar->SetCaption(QStringLiteral("Quorvan"));
    bar->SetVisibleIn(viFirstLevel);
    bar->Background()->SetColor(OfficeMenusLook::kSideBarFrom);
    bar->Background()->SetColorTo(OfficeMenusLook::kSideBarTo);
    bar->Font()->SetColor(OfficeMenusLook::kSideBarCaption);
    bar->SetShadowColor(clBlack);
    bar->SetVisible(true);
}

namespace {

// The items both menus share; every choice is named on the label.
template <typename Menu>
void AddOfficeItems(Menu& AMenu, TMenuItem* Parent, TLabel* Choice) {
    // Captures the label by pointer, so the label must outlive the clicks; both it and the menus
    // belong to the same form. Sender is cast unchecked, so this handler fits menu items alone.
    const TNotifyEvent named = [Choice](TObject* Sender) {
        const String caption = static_cast<TMenuItem*>(Sender)->Caption();
        // Takes the first caption line without its hotkey mark, so the item with a notes line is
        // reported as "Chosen: Open...".
        Choice->SetCaption(QStringLiteral("Chosen: ") + StripHotkey(CaptionLines(caption).front()));
    };
    const auto add = [&](const char* Caption, TMenuItem* Under) {
        TMenuItem* const item = AddOfficeMenuItem(AMenu, Caption, Under);
        item->OnClick = named;
        return item;
    };
    add("&New", Parent)->SetShortCut(ShortCut('N', ssCtrl));
    // The doubled backslash leaves a backslash and an "n" in the caption rather than a real line
    // break; CaptionLines splits the caption later.
    add("&Open...\\nFrom a file", Parent);
    add("&Print", Parent)->SetEnabled(false);
    add("-", Parent);
    TMenuItem* const wrap = add("&Word wrap", Parent);
    wrap->SetChecked(true);
    wrap->SetAutoCheck(true);
    for (const char* caption : {"&Left", "&Right"}) {
        TMenuItem* const side = add(caption, Parent);
        // The two sides share group 1, so checking one unchecks the other. Index 0 of the caption
        // is the ampersand, so index 1 is 'L' for "&Left", which starts out checked.
        side->SetRadioItem(true);
        side->SetGroupIndex(1);
        side->SetAutoCheck(true);
        side->SetChecked(caption[1] == 'L');
    }
    // Added without the naming handler, since it just opens a sub-menu; the two items under it are
    // the choices.
    TMenuItem* const exportAs = AddOfficeMenuItem(AMenu, "&Export", Parent);
    for (const char* caption : {"As &text", "As &CSV"}) {
        add(caption, exportAs);
    }
    add("-", Parent);
    add("E&xit", Parent);
}

}  // namespace

TForm* CreateOfficeMenusDemo(TComponent* Owner) {
    TForm* const form = NewDemoForm(Owner, QStringLiteral("Office menus"), 80, 80, 480, 320);

    auto* const choice = new TLabel(form);
    choice->SetName(QStringLiteral("Choice"));
    choice->SetParent(form);
    choice->SetBounds(12, 12, 440, 20);
    choice->SetCaption(QStringLiteral("Open File on the bar, or right-click the form."));

    auto* const styler = new TAdvMenuStyler(form);
    styler->SetName(QStringLiteral("Styler"));
    StyleOfficeMenu(*styler);

    auto* const bar = new TAdvMainMenu(form);
    bar->SetName(QStringLiteral("Bar"));
    bar->SetMenuStyler(styler);
    AddOfficeItems(*bar, AddOfficeMenuItem(*bar, "&File"), choice);
    TMenuItem* const edit = AddOfficeMenuItem(*bar, "&Edit");
    for (const char* caption : {"Cu&t", "&Copy", "&Paste"}) {
        // These items get no click handler, so choosing one leaves the label as it was.
        AddOfficeMenuItem(*bar, caption, edit);
    }
    form->SetMenu(bar);

    auto* const popup = new TAdvPopupMenu(form);
    popup->SetName(QStringLiteral("Popup"));
    popup->SetMenuStyler(styler);
    AddOfficeItems(*popup, popup->Items(), choice);
    form->SetPopupMenu(popup);
    return form;
}

// This and the accessors below give null when the name is missing or belongs to a component of
// another type.
TAdvMainMenu* OfficeMenusBarOf(TForm* Form) {
    return dynamic_cast<TAdvMainMenu*>(Form->FindComponent(QStringLiteral("Bar")));
}

TAdvPopupMenu* OfficeMenusPopupOf(TForm* Form) {
    return dynamic_cast<TAdvPopupMenu*>(Form->FindComponent(QStringLiteral("Popup")));
}

TAdvMenuStyler* OfficeMenusStylerOf(TForm* Form) {
    return dynamic_cast<TAdvMenuStyler*>(Form->FindComponent(QStringLiteral("Styler")));
}

TLabel* OfficeMenusChoiceOf(TForm* Form) {
    return dynamic_cast<TLabel*>(Form->FindComponent(QStringLiteral("Choice")));
}
