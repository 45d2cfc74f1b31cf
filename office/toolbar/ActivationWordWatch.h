// What the window system has said of a self-hiding popup's activation since the popup was
// shown. The program activates a popup at once; the window system reports that later, and it
// can report the activation of the window the popup was opened from after the program moved on
// (the click that opened the popup, a row of popups activated on the way). Such a stale word
// must not hide the popup; a word that the window system still has the popup active must not
// either.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <cstdint>
#include <functional>
#include <optional>

class TCustomForm;
struct TMessage;
class TTimer;

class TActivationWordWatch {
public:
    explicit TActivationWordWatch(TCustomForm& Popup);
    // The popup's window can outlive the popup for a moment (freed during its own event): it
    // must not report to a watch that is gone.
    ~TActivationWordWatch();
    TActivationWordWatch(const TActivationWordWatch&) = delete;
    TActivationWordWatch& operator=(const TActivationWordWatch&) = delete;

    // Once the popup's window is made: hears the window system activate it.
    void WindowMade();
    // Each time the popup shows: forgets the last showing and hears the windows it was opened
    // from.
    void Shown();
    // What a self-hiding popup does with the activation messages it hears.
    struct TReactions {
        // Activated again (changes can arrive out of order): the hide stops.
        std::function<void()> activated;
        // Whether losing the activation to another of the program's windows starts the hide.
        std::function<bool()> hidesOnDeactivation;
        // Whether the program losing the activation to another program starts the hide.
        std::function<bool()> hidesOnProgramLoss;
    };
    // WM_ACTIVATE and WM_ACTIVATEAPP: a new activation change ends any wait for the popup's
    // own word, and the hide timer starts or stops as the popup says. Other messages: nothing.
    void Heard(const TMessage& Message, TTimer& HideTimer, const TReactions& Reactions);

    // The popup's hide tick, after the program deactivated it: whether the popup hides now.
    // While the window system's word on it may still come, it waits (the timer runs on); then
    // HideAllowed is asked (false: the timer runs on); while the window system has it active,
    // the deactivation was old news: the timer stops and the popup is the active form again. So
    // is it while the window system has the focus on no window with the pointer on the
    // program's windows (a window manager whose focus follows the pointer, over a popup that
    // takes no focus): the program's activation watch follows the focus from there and reports
    // the loss once the user turns away. The window system is asked only when a hide is due: each
    // question is a round trip.
    bool TickHides(
        TTimer& HideTimer, const std::function<bool()>& HideAllowed = [] { return true; });

private:
    // The hide stops and the popup is the program's active form again.
    void KeepActive(TTimer& HideTimer);

    TCustomForm& popup_;
    // Whether the window system has made the popup's window the active one since it was
    // shown, and whether it reported the activation of a window the popup was opened from
    // before that.
    bool activatedBySystem_ = false;
    bool openerReported_ = false;
    // When the hide tick began to wait for the popup's own word.
    std::optional<std::uint64_t> waitingSince_;
    QPointer<QObject> openerReports_;  // owned by the popup's window
    QMetaObject::Connection focusReports_;
};
