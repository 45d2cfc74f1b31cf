// A shown form with one focused edit, for the edit tests.
#pragma once

#include "platform/ui/Edit.h"
#include "platform/ui/Forms.h"

#include "tests/kit/UiInput.h"

#include <memory>

template <class Edit = TEdit>
struct EditTestForm {
    EditTestForm() : form(std::make_unique<TForm>(nullptr)) {
        form->SetBounds(0, 0, 320, 200);
        edit = new Edit(form.get());
        edit->SetParent(form.get());
        edit->SetBounds(10, 10, 200, 24);
        UiInput::ShowForm(form.get());
        edit->SetFocus();
        UiInput::ProcessEvents();
    }

    std::unique_ptr<TForm> form;
    Edit* edit = nullptr;
};
