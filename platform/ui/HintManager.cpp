#include "platform/ui/HintManager.h"

#include "platform/ui/Application.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/HintWindow.h"
#include "platform/ui/MouseInput.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Timer.h"
#include "platform/ui/WinControl.h"

#include <QtCore/QCoreApplication>

#include <memory>

namespace {

constexpr int kCursorHeight = 20;  // the hint opens below the cursor

struct HintState {
    int pause = 500;
    int hidePause = 2500;
    int shortPause = 50;
    bool showHints = true;
    TControl* pending = nullptr;  // waiting for the pause to pass
    TControl* shown = nullptr;    // whose hint is showing
    TControl* pressed = nullptr;  // a press hid its hint; none until the pointer leaves it
    TRect cursorRect;             // where the shown hint stays (the shown control's client)
    std::unique_ptr<TTimer> showTimer;
    std::unique_ptr<TTimer> hideTimer;
    std::unique_ptr<THintWindow> window;
    THintWindowClass windowClass = nullptr;  // the kind the window was made as
};

HintState& State() {
    static HintState state;
    static const bool cleanupRegistered = [] {
        // Timers and windows must go while the application still exists.
        qAddPostRoutine(&HintManager::Shutdown);
        return true;
    }();
    (void)cleanupRegistered;
    return state;
}

// The first non-empty hint up the parent chain.
String HintOf(const TControl* Control) {
    for (; Control != nullptr; Control = Control->Parent()) {
        if (!Control->Hint().isEmpty()) {
            return Control->Hint();
        }
    }
    return String();
}

// The first control up the parent chain that shows hints, as the hint's owner.
TControl* HintControlOf(TControl* Control) {
    while (Control != nullptr && !Control->ShowHint()) {
        Control = Control->Parent();
    }
    return Control;
}

// The pointer lies within the control's rectangle, whatever covers it.
bool PointerOn(const TControl& Control) {
    return PtInRect(Control.ClientRect(), Control.ScreenToClient(MouseInput::CursorPos()));
}

void StopTimer(const std::unique_ptr<TTimer>& timer) {
    if (timer) {
        timer->SetEnabled(false);
    }
}

void StartTimer(std::unique_ptr<TTimer>& timer, int interval, void (*fire)()) {
    if (!timer) {
        timer = std::make_unique<TTimer>(nullptr);
        timer->OnTimer = [fire](TObject*) { fire(); };
    }
    timer->SetEnabled(false);
    timer->SetInterval(std::uint32_t(std::max(interval, 1)));
    timer->SetEnabled(true);
}

void HideFired() {
    HintManager::CancelHint();
}

void ShowPending() {
    HintState& state = State();
    StopTimer(state.showTimer);
    TControl* const control = state.pending;
    state.pending = nullptr;
    if (control == nullptr) {
        return;
    }
    const TPoint cursor = MouseInput::CursorPos();
    THintInfo info;
    info.HintControl = control;
    info.CursorPos = control->ScreenToClient(cursor);
    info.HintPos = TPoint(cursor.X, cursor.Y + kCursorHeight);
    info.HintMaxWidth = Screen->Width();
    info.CursorRect = control->ClientRect();
    info.HintStr = GetShortHint(control->Hint());
    info.HideTimeout = state.hidePause;
    if (control->Perform(CM_HINTSHOW, 0, LPARAM(&info)) != 0) {
        return;
    }
    bool canShow = true;
    if (Application != nullptr && Application->OnShowHint) {
        Application->OnShowHint(info.HintStr, canShow, info);
    }
    if (!canShow || info.HintStr.isEmpty()) {
        return;
    }
    if (!state.window || state.windowClass != info.HintWindowClass) {
        state.window = info.HintWindowClass != nullptr ? info.HintWindowClass()
                                                       : std::make_unique<THintWindow>(nullptr);
        state.windowClass = info.HintWindowClass;
    }
    state.window->SetColor(info.HintColor);
    TRect rect = state.window->CalcHintRect(info.HintMaxWidth, info.HintStr, info.HintData);
    OffsetRect(&rect, info.HintPos.X, info.HintPos.Y);
    state.window->ActivateHintData(rect, info.HintStr, info.HintData);
    state.shown = control;
    state.cursorRect = info.CursorRect;
    StartTimer(state.hideTimer, info.HideTimeout > 0 ? info.HideTimeout : state.hidePause,
               &HideFired);
    if (info.ReshowTimeout > 0) {
        // Asked again while still shown; the show timer finds the control pending.
        state.pending = control;
        StartTimer(state.showTimer, info.ReshowTimeout, &ShowPending);
    }
}

}  // namespace

namespace HintManager {

void MouseControlChanged(TControl* Control) {
    if (Application != nullptr) {
        Application->SetHint(GetLongHint(HintOf(Control)));
    }
    HintState& state = State();
    TControl* const hintControl = state.showHints ? HintControlOf(Control) : nullptr;
    if (hintControl != nullptr && hintControl == state.shown) {
        return;  // still over the control whose hint shows
    }
    // The pressed control is left for another control or, when the window lost the pointer, for
    // a point off it: a window losing the pointer to a menu the press opened and getting it
    // back is no leave.
    if (state.pressed != nullptr &&
        (Control != nullptr ? hintControl != state.pressed : !PointerOn(*state.pressed))) {
        state.pressed = nullptr;
    }
    const bool wasShowing = state.shown != nullptr;
    CancelHint();
    // A control without hint text of its own is asked too: it may have hints for its areas.
    if (hintControl == nullptr || hintControl == state.pressed) {
        return;
    }
    state.pending = hintControl;
    StartTimer(state.showTimer, wasShowing ? state.shortPause : state.pause, &ShowPending);
}

void MouseMoved() {
    HintState& state = State();
    TControl* const control = state.shown;
    if (control == nullptr) {
        return;
    }
    if (!PtInRect(state.cursorRect, control->ScreenToClient(MouseInput::CursorPos()))) {
        // Another hint area of the same control: ask again once the cursor rests.
        CancelHint();
        state.pending = control;
        StartTimer(state.showTimer, state.shortPause, &ShowPending);
    }
}

void MouseActivity(UINT Msg) {
    HintState& state = State();
    const bool press = Msg == WM_LBUTTONDOWN || Msg == WM_RBUTTONDOWN || Msg == WM_MBUTTONDOWN ||
                       Msg == WM_KEYDOWN;
    if (!press) {
        return;
    }
    // A press hides the hint of the control under the pointer until the pointer leaves it, so
    // none shows over a menu the press opens.
    state.pressed =
        state.showHints
            ? HintControlOf(MouseInput::FindControlAtScreen(MouseInput::CursorPos(), true))
            : nullptr;
    if (state.shown != nullptr || state.pending != nullptr) {
        CancelHint();
    }
}

void CancelHint() {
    HintState& state = State();
    StopTimer(state.showTimer);
    StopTimer(state.hideTimer);
    state.pending = nullptr;
    state.shown = nullptr;
    if (state.window) {
        state.window->ReleaseHandle();
    }
}

THintWindow* ActiveHintWindow() {
    const HintState& state = State();
    return state.shown != nullptr ? state.window.get() : nullptr;
}

int HintPause() {
    return State().pause;
}

void SetHintPause(int Milliseconds) {
    State().pause = Milliseconds;
}

int HintHidePause() {
    return State().hidePause;
}

int HintShortPause() {
    return State().shortPause;
}

void SetHintShortPause(int Milliseconds) {
    State().shortPause = Milliseconds;
}

void SetHintHidePause(int Milliseconds) {
    State().hidePause = Milliseconds;
}

bool ShowHints() {
    return State().showHints;
}

void SetShowHints(bool Value) {
    State().showHints = Value;
    if (!Value) {
        CancelHint();
    }
}

void ControlDestroyed(TControl* Control) {
    HintState& state = State();
    if (Control == state.pressed) {
        state.pressed = nullptr;
    }
    if (Control != state.window.get() && (Control == state.pending || Control == state.shown)) {
        CancelHint();
    }
}

void Shutdown() {
    HintState& state = State();
    state.pending = nullptr;
    state.shown = nullptr;
    state.pressed = nullptr;
    state.showTimer.reset();
    state.hideTimer.reset();
    state.window.reset();
}

}  // namespace HintManager
