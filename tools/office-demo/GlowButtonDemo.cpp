/*
 * Builds a form of glow buttons and ties their clicks to one label. CreateGlowButtonDemo adds the
 * grouped, check and split buttons first and calls AddDialogKeys last, because that step walks the
 * form's components and gives a click handler to the glow buttons it finds. The form owns the
 * controls, so nothing here deletes them, and GlowDemoButton gets a button back from the form by
 * its component name.
 */
#include "tools/office-demo/GlowButtonDemo.h"

#include "platform/ui/Edit.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Label.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PopupMenu.h"
#include "tools/office-demo/OfficeDemos.h"
#include "tools/office-demo/OfficeMenusDemo.h"

namespace {

TAdvGlowButton* AddGlowButton(TForm* Form, const char* Name, const char* Caption, TRect Bounds) {
    auto* button = new TAdvGlowButton(Form);
    button->SetName(QString::fromLatin1(Name));
    button->SetCaption(QString::fromLatin1(Caption));
    button->SetParent(Form);
    button->SetBoundsRect(Bounds);
    button->SetComponentStyle(tsOffice2007Luna);
    button->SetTabStop(true);
    return button;
}

// An edit and the form's OK (Enter) and Cancel (Escape) buttons; a label names the last button
// clicked, so the keys can be tried: Tab goes round, Space and Enter press the focused button,
// F4 opens the drop-down, Alt and a letter click.
void AddDialogKeys(TForm* Form) {
    auto* const edit = new TEdit(Form);
    edit->SetName(QStringLiteral("Note"));
    edit->SetParent(Form);
    edit->SetBounds(16, 116, 256, 22);
    auto* const clicked = new TLabel(Form);
    clicked->SetName(QStringLiteral("Clicked"));
    clicked->SetParent(Form);
    clicked->SetBounds(16, 186, 256, 16);
    clicked->SetCaption(QStringLiteral("Clicked: none"));
    TAdvGlowButton* const ok = AddGlowButton(Form, "OK", "OK", Bounds(112, 146, 76, 30));
    ok->SetDefault(true);
    TAdvGlowButton* const cancel =
        AddGlowButton(Form, "Cancel", "Cancel", Bounds(196, 146, 76, 30));
    cancel->SetCancel(true);
    // The buttons are owned by the form, so this list holds those added before the call as well as
    // OK and Cancel; the cast skips the edit and the label. A glow button added after this loop
    // would not report its clicks.
    for (int i = 0; i < Form->ComponentCount(); ++i) {
        if (auto* const button = dynamic_cast<TAdvGlowButton*>(Form->Components(i))) {
            button->OnClick = [clicked, button](TObject*) {
                // The hotkey mark is taken out for display, so a click on "&Left" shows "Clicked:
                // Left".
                clicked->SetCaption(QStringLiteral("Clicked: ") + StripHotkey(button->Caption()));
            };
        }
    }
}

}  // namespace

// Each call makes a new menu, so split buttons that call it separately do not share one.
TPopupMenu* CreateGlowDemoMenu(TComponent* Owner) {
    auto* const menu = new TAdvPopupMenu(Owner);
    for (const char* caption : {"&Paste", "Paste &special...", "Paste as &text"}) {
        AddOfficeMenuItem(*menu, caption);
    }
    return menu;
}

TForm* CreateGlowButtonDemo(TComponent* Owner) {
    TForm* const form = NewDemoForm(Owner, QStringLiteral("Glow buttons I"), 360, 60, 300, 250);
    const TButtonPosition positions[] = {bpLeft, bpMiddle, bpRight};
    const char* names[] = {"AlignLeft", "AlignCenter", "AlignRight"};
    const char* captions[] = {"&Left", "&Center", "&Right"};
    for (int i = 0; i < 3; ++i) {
        // The step equals the width, so the three segments touch: they start at 16, 96 and 176,
        // and the last ends at 256.
        TAdvGlowButton* button =
            AddGlowButton(form, names[i], captions[i], Bounds(16 + 80 * i, 16, 80, 32));
        button->SetGroupIndex(1);
        button->SetPosition(positions[i]);
    }
    // The result is used without a test, so this name has to stay the same as the first entry of
    // names.
    GlowDemoButton(form, QStringLiteral("AlignLeft"))->SetDown(true);
    TAdvGlowButton* check = AddGlowButton(form, "WordWrap", "&Word wrap", Bounds(16, 64, 100, 41));
    check->SetStyle(bsCheck);
    TAdvGlowButton* paste = AddGlowButton(form, "Paste", "&Paste", Bounds(136, 64, 120, 41));
    paste->SetDropDownButton(true);
    paste->SetDropDownMenu(CreateGlowDemoMenu(form));
    AddDialogKeys(form);
    return form;
}

// Gives null when the form owns no component of that name, or when the one found is not a glow
// button.
TAdvGlowButton* GlowDemoButton(TForm* Form, const String& Name) {
    return dynamic_cast<TAdvGlowButton*>(Form->FindComponent(Name));
}
