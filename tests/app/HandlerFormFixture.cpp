#include "tests/app/HandlerFormFixture.h"

#include "app/EventSlots.h"
#include "app/FormBuilder.h"
#include "app/handlers/MainWindowHandlers.h"
#include "platform/ui/Edit.h"
#include "smooth/AdvSmoothTabPager.h"
#include "tests/kit/ConfigControls.h"
#include "tests/kit/UiInput.h"

#include <vector>

namespace {

// The stand-ins carry no popup menu; the form's pages give these fields theirs.
void AttachPopupMenus(TQV61umM& form) {
    const auto attach = [&form](const String& name, TPopupMenu* menu) {
        auto* const control = form.Control<TControl>(name);
        if (control->PopupMenu() == nullptr) {
            control->SetPopupMenu(menu);
        }
    };
    for (int nn = 1; nn <= 24; ++nn) {
        attach(QStringLiteral("CommandProg%1").arg(nn, 2, 10, QChar(u'0')), form.CommandList);
    }
    attach(QStringLiteral("SDLogInterval"), form.SDIntervalPopup);
    attach(QStringLiteral("SDPretriggerTime"), form.SDIntervalPopup);
}

}  // namespace

TQV61umM& HandlerFormFixture::BuildWithHandlers() {
    TQV61umM& form = BuildForm({handlers::RegisterMainWindowHandlers}, true);
    AddConfigControls(form);
    HandlerTable table;
    handlers::RegisterMainWindowHandlers(table);
    FormBuilder builder(form);
    handlers::BindFieldEvents(builder);
    for (const EventBinding& binding : builder.TakeBindings()) {
        BindEvent(form.Control<TComponent>(binding.component), binding, table);
    }
    AttachPopupMenus(form);
    UiInput::ProcessEvents();
    return form;
}

void HandlerFormFixture::Reveal(TControl* control) {
    std::vector<TWinControl*> holders;
    for (TWinControl* holder = control->Parent(); holder != nullptr; holder = holder->Parent()) {
        holders.push_back(holder);
    }
    for (auto it = holders.rbegin(); it != holders.rend(); ++it) {
        if (auto* const page = dynamic_cast<TAdvSmoothTabPage*>(*it)) {
            page->AdvSmoothTabPager()->SetActivePage(page);
        } else if (!(*it)->Visible()) {
            (*it)->SetVisible(true);
            (*it)->BringToFront();
        }
    }
    control->BringToFront();
    UiInput::ProcessEvents();
}

void HandlerFormFixture::ClickOn(TControl* control, TMouseButton button) {
    Reveal(control);
    // Stand-ins stand unplaced on their page: one that another covers moves to the page's
    // free foot first.
    TWinControl* const page = control->Parent();
    const TPoint middle(control->Left() + control->Width() / 2,
                        control->Top() + control->Height() / 2);
    if (page->ControlAtPos(middle, true, true) != control) {
        control->SetBounds(0, page->ClientHeight() - control->Height(), control->Width(),
                           control->Height());
        UiInput::ProcessEvents();
    }
    UiInput::Click(control, control->Width() / 2, control->Height() / 2, button);
    UiInput::ProcessEvents();
}

void HandlerFormFixture::TypeInto(TWinControl* field, const String& text) {
    Reveal(field);
    field->SetFocus();
    UiInput::ProcessEvents();
    UiInput::TypeText(field, text);
}
