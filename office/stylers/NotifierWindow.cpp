/*
 * Connects a hidden window to the application's shared theme notifier and turns theme messages
 * into OnThemeChange. Register gives the window a handle, finds the notifier and joins its list;
 * Unregister and the destructor leave it. The notifier_ field records whose list the window is on,
 * and is cleared when that notifier is freed first.
 */
#include "office/stylers/NotifierWindow.h"

#include "gdiplus/AdvStyleIFNotifier.h"
#include "platform/ui/Application.h"
#include "platform/ui/Messages.h"

namespace AdvToolBar {

namespace {

const char* const kNotifierHostName = "StylerThemeNotifierHost";

// The notifier parents its own hidden window to its owner, so the owner must be windowed:
// the application lends it a hidden window control of its own.
TComponent* ApplicationNotifierOwner() {
    if (Application == nullptr) {
        return nullptr;
    }
    const String name = QString::fromLatin1(kNotifierHostName);
    // The host is looked up by name, so later calls reuse the first one instead of adding another
    // control to the application.
    if (TComponent* const host = Application->FindComponent(name)) {
        return host;
    }
    auto* const host = new TWinControl(Application);  // owned by the application
    host->SetName(name);
    host->SetVisible(false);
    return host;
}

}  // namespace

TThemeNotifier* ApplicationThemeNotifier() {
    return SharedThemeNotifier(ApplicationNotifierOwner());
}

TNotifierWindow::TNotifierWindow(TComponent* AOwner) : TWinControl(AOwner) {
    SetVisible(false);
}

TNotifierWindow::~TNotifierWindow() {
    Unregister();
}

void TNotifierWindow::WndProc(TMessage& Message) {
    if ((Message.Msg == WM_THEMECHANGED || Message.Msg == WM_OFFICETHEMECHANGE) && OnThemeChange) {
        OnThemeChange(this);
    }
    TWinControl::WndProc(Message);
}

void TNotifierWindow::Register() {
    HandleNeeded();
    TThemeNotifier* const notifier = ApplicationThemeNotifier();
    // On a change of notifier the window leaves the old list before joining the new one, so it is
    // never left on both.
    if (notifier != notifier_) {
        Unregister();
        notifier_ = notifier;
        FreeNotification(notifier_);
    }
    notifier_->RegisterWindow(this);
}

void TNotifierWindow::Unregister() {
    if (notifier_ == nullptr) {
        return;
    }
    notifier_->UnRegisterWindow(this);
    RemoveFreeNotification(notifier_);
    notifier_ = nullptr;
}

void TNotifierWindow::Notification(TComponent* AComponent, TOperation Operation) {
    TWinControl::Notification(AComponent, Operation);
    // Without this, Unregister would call into a notifier that has already been destroyed.
    if (Operation == TOperation::opRemove && AComponent == notifier_) {
        notifier_ = nullptr;
    }
}

}  // namespace AdvToolBar
