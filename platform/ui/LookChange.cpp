#include "platform/ui/LookChange.h"

#include "platform/ui/ApplicationFilter.h"
#include "platform/ui/WindowBroadcast.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPointer>

#include <utility>

namespace {

bool keyboardCuesHidden = false;

// Sees the application's own look events (Qt sends them to the application object as well
// as to its windows: one notice per change).
class SystemLookWatcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Watched == QCoreApplication::instance() &&
            (Event->type() == QEvent::ThemeChange ||
             Event->type() == QEvent::ApplicationPaletteChange)) {
            NotifyThemeChanged();
        }
        return false;
    }
};

QPointer<SystemLookWatcher> lookWatcher;

}  // namespace

void WatchSystemLook() {
    InstallApplicationFilter(lookWatcher);
}

void NotifyThemeChanged() {
    SendToWindows(WM_THEMECHANGED, 0, true);
}

LRESULT KeyboardCuesState() {
    return keyboardCuesHidden ? UISF_HIDEACCEL | UISF_HIDEFOCUS : 0;
}

TKeyboardCuesHiddenScope::TKeyboardCuesHiddenScope()
    : previous_(std::exchange(keyboardCuesHidden, true)) {}

TKeyboardCuesHiddenScope::~TKeyboardCuesHiddenScope() {
    keyboardCuesHidden = previous_;
}
