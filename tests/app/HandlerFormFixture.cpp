/*
 * Brings the shown main form to a state where a test can click or type as a user would. ClickOn
 * and TypeInto both go through Reveal first, because a control on a tab page that is not chosen
 * has to come into view before it gets input.
 */
#include "tests/app/HandlerFormFixture.h"

#include "app/handlers/MainWindowHandlers.h"
#include "smooth/AdvSmoothTabPager.h"

#include <vector>

TQV61umM& HandlerFormFixture::BuildWithHandlers() {
    return BuildForm({handlers::RegisterMainWindowHandlers}, true);
}

void HandlerFormFixture::Reveal(TControl* control) {
    // Filled while climbing the parents, so the innermost page comes first.
    std::vector<TAdvSmoothTabPage*> pages;
    for (TWinControl* holder = control->Parent(); holder != nullptr; holder = holder->Parent()) {
        if (auto* const page = dynamic_cast<TAdvSmoothTabPage*>(holder)) {
            pages.push_back(page);
        }
    }
    // The outer page first, so that each inner pager is shown when its page is chosen.
    for (auto it = pages.rbegin(); it != pages.rend(); ++it) {
        (*it)->AdvSmoothTabPager()->SetActivePage(*it);
    }
    UiInput::ProcessEvents();
}

void HandlerFormFixture::ClickOn(TControl* control, TMouseButton button) {
    Reveal(control);
    UiInput::Click(control, control->Width() / 2, control->Height() / 2, button);
    UiInput::ProcessEvents();
}

void HandlerFormFixture::TypeInto(TWinControl* field, const String& text) {
    Reveal(field);
    field->SetFocus();
    UiInput::ProcessEvents();
    UiInput::TypeText(field, text);
}
