// A shown form with a popup menu of its own, and a way to act while the menu is open, whether
// it shows as the platform's menu windows (owner-drawn) or as a Qt menu.
#pragma once

#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MenuWindowLoop.h"
#include "platform/ui/PopupMenu.h"
#include "tests/kit/UiInput.h"

#include <QtWidgets/QMenu>

#include <functional>

using TMenuWindowsScope = TDialogHookScope<TMenuWindowDriver, SetMenuWindowDriver>;
using TQtMenuScope = TDialogHookScope<TPopupMenuDriver, TPopupMenu::SetPopupDriver>;

// A shown form that frees itself when closed.
struct MenuForm {
    explicit MenuForm(bool OwnerDrawn) {
        form->SetBounds(300, 200, 200, 150);
        form->OnClose = [](TObject*, TCloseAction& Action) { Action = caFree; };
        form->OnDestroy = [this](TObject*) { freed = true; };
        menu->SetOwnerDraw(OwnerDrawn);
        for (const char* caption : {"&Open", "&Save"}) {
            auto* const item = new TMenuItem(form);
            item->SetCaption(QString::fromLatin1(caption));
            item->OnClick = [this](TObject*) { ++clicks; };
            menu->Items()->Add(item);
        }
        UiInput::ShowForm(form);
    }
    ~MenuForm() {
        if (!freed) {
            delete form;
        }
    }
    MenuForm(const MenuForm&) = delete;
    MenuForm& operator=(const MenuForm&) = delete;

    // Pops the menu up; While acts while it is open. Answers whether the menu was still open
    // after While, and whether the form was still there once the menu's code had returned.
    // Settle, when given, runs between While and that look, with what tells whether the menu
    // is open: it waits for what ends the menu later than While (a message the program posts
    // when the window system's word comes).
    struct Seen {
        bool openAfter = true;
        bool formAfterPopup = false;
    };
    using Settle = std::function<void(const std::function<bool()>& Open)>;
    Seen PopupWhile(const std::function<void()>& While, const Settle& Settled = {}) {
        Seen seen;
        // The queue runs inside the menu, as it does while the user looks at it.
        const auto act = [&](const std::function<bool()>& Open) {
            While();
            if (Settled) {
                Settled(Open);
            }
            seen.openAfter = Open();
            UiInput::ProcessEvents();
        };
        const TMenuWindowsScope windows(
            [&](TMenuLoop& Loop) { act([&] { return Loop.Running(); }); });
        const TQtMenuScope qt([&](QMenu& Menu) { act([&] { return Menu.isVisible(); }); });
        menu->Popup(320, 220);
        seen.formAfterPopup = !freed;
        return seen;
    }

    TForm* form = new TForm(nullptr);
    TPopupMenu* menu = new TPopupMenu(form);
    bool freed = false;
    int clicks = 0;
};
