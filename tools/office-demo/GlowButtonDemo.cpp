#include "tools/office-demo/GlowButtonDemo.h"

#include "platform/ui/Forms.h"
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
    return button;
}

}  // namespace

TPopupMenu* CreateGlowDemoMenu(TComponent* Owner) {
    auto* const menu = new TAdvPopupMenu(Owner);
    for (const char* caption : {"&Paste", "Paste &special...", "Paste as &text"}) {
        AddOfficeMenuItem(*menu, caption);
    }
    return menu;
}

TForm* CreateGlowButtonDemo(TComponent* Owner) {
    TForm* const form = NewDemoForm(Owner, QStringLiteral("Glow buttons I"), 360, 60, 300, 150);
    const TButtonPosition positions[] = {bpLeft, bpMiddle, bpRight};
    const char* names[] = {"AlignLeft", "AlignCenter", "AlignRight"};
    const char* captions[] = {"Left", "Center", "Right"};
    for (int i = 0; i < 3; ++i) {
        TAdvGlowButton* button =
            AddGlowButton(form, names[i], captions[i], Bounds(16 + 80 * i, 16, 80, 32));
        button->SetGroupIndex(1);
        button->SetPosition(positions[i]);
    }
    GlowDemoButton(form, QStringLiteral("AlignLeft"))->SetDown(true);
    TAdvGlowButton* check = AddGlowButton(form, "WordWrap", "Word wrap", Bounds(16, 64, 100, 41));
    check->SetStyle(bsCheck);
    TAdvGlowButton* paste = AddGlowButton(form, "Paste", "Paste", Bounds(136, 64, 120, 41));
    paste->SetDropDownButton(true);
    paste->SetDropDownMenu(CreateGlowDemoMenu(form));
    return form;
}

TAdvGlowButton* GlowDemoButton(TForm* Form, const String& Name) {
    return dynamic_cast<TAdvGlowButton*>(Form->FindComponent(Name));
}
