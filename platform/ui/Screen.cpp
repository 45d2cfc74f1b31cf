/*
 * Holds the program-wide state of forms, cursor and system fonts. Forms enter through AddForm, and
 * SetActiveForm records both the active one and the order of activation, from which
 * LastActiveVisibleForm answers. The lists only point to the forms, so RemoveForm has to run
 * before a form is gone. Screen sizes and the pointer's position are asked for at each call, not
 * stored.
 */
#include "platform/ui/Screen.h"

#include "platform/graphics/Font.h"
#include "platform/graphics/FontMapping.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/Forms.h"
#include "platform/ui/LookChange.h"
#include "platform/ui/MouseInput.h"
#include "platform/ui/PointerWatch.h"

#include <QtGui/QGuiApplication>

#include <algorithm>

namespace {

TScreen screenInstance;
TMouse mouseInstance;

}  // namespace

// The address of a static object is a constant, so both pointers are set before any constructor
// runs.
TScreen* const Screen = &screenInstance;
TMouse* const Mouse = &mouseInstance;

TScreen::TScreen() : TComponent(nullptr) {}

TScreen::~TScreen() = default;

namespace {

// The profile's user-interface fonts; made on first use.
TFont* SegoeUiFont(std::unique_ptr<TFont>& Font) {
    if (!Font) {
        Font = std::make_unique<TFont>();
        Font->SetName(QStringLiteral("Segoe UI"));
        Font->SetSize(9);
    }
    return Font.get();
}

}  // namespace

TFont* TScreen::HintFont() const {
    return SegoeUiFont(hintFont_);
}

TFont* TScreen::MenuFont() const {
    return SegoeUiFont(menuFont_);
}

namespace {

// Tells Control and every control within it that a system font changed.
void NotifySysFontChanged(TControl* Control) {
    Control->Perform(CM_SYSFONTCHANGED);
    if (auto* const container = dynamic_cast<TWinControl*>(Control)) {
        for (int i = 0; i < container->ControlCount(); ++i) {
            NotifySysFontChanged(container->Controls(i));
        }
    }
}

}  // namespace

void TScreen::SetHintFont(TFont* Value) {
    HintFont()->Assign(Value);
    for (TCustomForm* const form : forms_) {
        NotifySysFontChanged(form);
    }
}

TCustomForm* TScreen::Forms(int Index) const {
    if (Index < 0 || Index >= FormCount()) {
        RaiseListIndexError(Index);
    }
    return forms_[std::size_t(Index)];
}

TWinControl* TScreen::ActiveControl() const {
    return activeForm_ != nullptr ? activeForm_->FocusedControl() : nullptr;
}

void TScreen::SetCursor(TCursor Value) {
    if (cursor_ == Value) {
        return;
    }
    // Qt stacks override cursors, so the old one is popped before the new one is pushed; this
    // object then has at most one on the stack, and going back to crDefault only pops.
    if (cursor_ != crDefault) {
        QGuiApplication::restoreOverrideCursor();
    }
    cursor_ = Value;
    if (cursor_ != crDefault) {
        QGuiApplication::setOverrideCursor(QtCursorFromTCursor(cursor_));
    }
}

int TScreen::Width() const {
    // Relies on the layout holding at least one monitor, as front() needs an element.
    return CurrentMonitorLayout().front().Bounds.Width();
}

int TScreen::Height() const {
    return CurrentMonitorLayout().front().Bounds.Height();
}

TRect TScreen::WorkAreaRect() const {
    return CurrentMonitorLayout().front().WorkArea;
}

TStrings* TScreen::Fonts() const {
    return ScreenFonts();
}

void TScreen::AddForm(TCustomForm* Form) {
    // Runs for every form added, so both calls must bear being repeated.
    WatchSystemLook();
    WatchPointer();
    forms_.push_back(Form);
}

void TScreen::RemoveForm(TCustomForm* Form) {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), Form), forms_.end());
    // LastActiveVisibleForm calls Visible() on what this list holds, so a removed form must not
    // stay in it.
    std::erase(activationOrder_, Form);
    if (activeForm_ == Form) {
        activeForm_ = nullptr;
    }
}

void TScreen::SetActiveForm(TCustomForm* Form) {
    // A null Form clears only the active form; the activation order stays.
    activeForm_ = Form;
    if (Form != nullptr) {
        // Erased first so that a form is listed once: with A, B, C in the list, activating A gives
        // B, C, A.
        std::erase(activationOrder_, Form);
        activationOrder_.push_back(Form);
    }
}

TCustomForm* TScreen::LastActiveVisibleForm(const TCustomForm* Except) const {
    // Searches from the end: for B, C, A with A excepted, C is found if visible, else B.
    const auto found = std::find_if(
        activationOrder_.rbegin(), activationOrder_.rend(),
        [Except](const TCustomForm* Form) { return Form != Except && Form->Visible(); });
    return found != activationOrder_.rend() ? *found : nullptr;
}

TPoint TMouse::CursorPos() const {
    return MouseInput::CursorPos();
}

void TMouse::SetCursorPos(TPoint Value) {
    MouseInput::SetCursorPos(Value);
}
