// Shared parts of the enhanced edit tests: fixed separators, a shown form with a focused
// field, and a field built the way the main window builds its fields (while loading).
#pragma once

#include "edits/AdvEdit.h"
#include "platform/core/FormatSettings.h"
#include "platform/ui/Forms.h"

#include "tests/kit/UiInput.h"

#include <memory>

// The focus colours the main window's fields use.
inline constexpr TColor kFocusYellow = 0x00FFFF;
inline constexpr TColor kFocusNavy = 0x800000;

inline TFormatSettings SeparatorSettings(char16_t Decimal, char16_t Thousand) {
    TFormatSettings settings;
    settings.DecimalSeparator = Decimal;
    settings.ThousandSeparator = Thousand;
    return settings;
}

// A shown form with a focused field and a second field to move the focus to; "." decimals and
// "," thousands unless told otherwise.
struct AdvEditForm {
    explicit AdvEditForm(char16_t Decimal = u'.', char16_t Thousand = u',')
        : separators(SeparatorSettings(Decimal, Thousand)), form(std::make_unique<TForm>(nullptr)) {
        form->SetBounds(0, 0, 320, 200);
        edit = new TAdvEdit(form.get());
        edit->SetParent(form.get());
        edit->SetBounds(10, 10, 200, 24);
        other = new TAdvEdit(form.get());
        other->SetParent(form.get());
        other->SetBounds(10, 50, 200, 24);
        UiInput::ShowForm(form.get());
        edit->SetFocus();
        UiInput::ProcessEvents();
    }

    // Sets the value and places the caret (and selection) in the control text.
    void Place(const String& Value, int Caret, int Length = 0) {
        edit->SetText(Value);
        edit->Perform(EM_SETSEL, WPARAM(Caret), LPARAM(Caret + Length));
    }
    // Gives the focus to the other field and back, so that the field takes its value as the
    // one Escape restores.
    void Refocus() {
        other->SetFocus();
        edit->SetFocus();
        UiInput::ProcessEvents();
    }
    void Type(const String& Text) { UiInput::TypeText(edit, Text); }
    void Press(std::uint16_t Key, TShiftState Shift = 0, const String& Text = String()) {
        UiInput::PressKey(edit, Key, Shift, Text);
    }

    FormatSettingsOverride separators;
    std::unique_ptr<TForm> form;
    TAdvEdit* edit = nullptr;
    TAdvEdit* other = nullptr;
};
