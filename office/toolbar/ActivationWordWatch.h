// What the window system has said of a self-hiding popup's activation since the popup was
// shown. The program activates a popup at once; the window system reports that later, and it
// can report the activation of the window the popup was opened from after the program moved on
// (the click that opened the popup, a row of popups activated on the way). Such a stale word
// must not hide the popup; a word that the window system still has the popup active must not
// either.
#pragma once

#include <QtCore/QPointer>

#include <cstdint>
#include <optional>

class TCustomForm;

class TActivationWordWatch {
public:
    explicit TActivationWordWatch(TCustomForm& Popup) : popup_(Popup) {}

    // Once the popup's window is made: hears the window system activate it.
    void WindowMade();
    // Each time the popup shows: forgets the last showing and hears the windows it was opened
    // from.
    void Shown();
    // A new activation change came: any wait for the popup's own word ends.
    void ActivationChanged() { waitingSince_.reset(); }

    enum class TickVerdict {
        Wait,      // the window system's word on the popup may still come
        TakeBack,  // the window system has the popup active: the deactivation was old news
        Hide,
    };
    // What the popup's hide tick, after the program deactivated it, should do now.
    TickVerdict HideTick();

private:
    TCustomForm& popup_;
    // Whether the window system has made the popup's window the active one since it was
    // shown, and whether it reported the activation of a window the popup was opened from
    // before that.
    bool activatedBySystem_ = false;
    bool openerReported_ = false;
    // When the hide tick began to wait for the popup's own word.
    std::optional<std::uint64_t> waitingSince_;
    QPointer<QObject> openerReports_;  // owned by the popup's window
};
