// The office styler's hidden window: it draws nothing and only hears of theme changes, the
// system's (WM_THEMECHANGED) and the Office theme's (from the shared theme notifier).
#pragma once

#include "platform/core/Classes.h"
#include "platform/ui/WinControl.h"

class TThemeNotifier;

namespace AdvToolBar {

class TNotifierWindow : public TWinControl {
public:
    explicit TNotifierWindow(TComponent* AOwner);
    // Leaves the shared notifier's list, so no change is ever sent to a freed window.
    ~TNotifierWindow() override;

    // Raises OnThemeChange for WM_THEMECHANGED and the Office theme change, then handles the
    // message as any window does.
    void WndProc(TMessage& Message) override;

    // Gives the window a handle when it has none and puts it on the shared notifier's list.
    void Register();
    // Takes it off the list again; nothing when it is not on it.
    void Unregister();
    // The notifier whose list holds the window, or none.
    TThemeNotifier* RegisteredWith() const { return notifier_; }

    TNotifyEvent OnThemeChange;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TThemeNotifier* notifier_ = nullptr;
};

// The process's shared theme notifier, owned by the main form when its window exists, else
// by the application: it outlives any one styler, so freeing a styler never stops the others
// from following the Office theme.
TThemeNotifier* ApplicationThemeNotifier();

}  // namespace AdvToolBar
