/*
 * Waits until a set of windows has been exposed, then raises and activates one form.
 * ActivateOnceBroughtBack() collects the windows not yet exposed and hands them to an
 * ActivationWatch, which filters their events and strikes each off at its first exposure; striking
 * off the last one ends the watch. CurrentWatch() tracks the watch so that a new call can replace
 * it.
 */
#include "platform/ui/ActivationAfterRestore.h"

#include "platform/core/Clock.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QWindow>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// Past this, an exposure is the user's doing rather than the restore's: no activation follows.
constexpr std::uint64_t kWatchMilliseconds = 5000;

class ActivationWatch : public QObject {
public:
    ActivationWatch(QWidget* Form, std::vector<QPointer<QWindow>> Pending)
        : QObject(Form), form_(Form), pending_(std::move(Pending)), start_(GetTickCount()) {
        for (QWindow* const window : pending_) {
            window->installEventFilter(this);
        }
    }

    ~ActivationWatch() override {
        // An entry is null when its window was destroyed first. form_ is not touched, as the watch
        // may be going down with it.
        for (QWindow* const window : pending_) {
            if (window != nullptr) {
                window->removeEventFilter(this);
            }
        }
    }

    ActivationWatch(const ActivationWatch&) = delete;
    ActivationWatch& operator=(const ActivationWatch&) = delete;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() != QEvent::Expose) {
            return false;
        }
        auto* const window = static_cast<QWindow*>(Watched);
        // An expose event also comes when a window stops being exposed; that one does not count.
        if (!window->isExposed()) {
            return false;
        }
        window->removeEventFilter(this);
        std::erase_if(pending_, [window](const QPointer<QWindow>& at) {
            return at == window || at.isNull();
        });
        if (pending_.empty()) {
            if (GetTickCount() - start_ <= kWatchMilliseconds && form_->isVisible() &&
                !form_->isMinimized()) {
                form_->raise();
                form_->activateWindow();
            }
            // A plain delete would destroy the watch inside its own event filter.
            deleteLater();
        }
        // The event is only observed; the window still has to handle it to paint itself.
        return false;
    }

private:
    QWidget* form_;  // the parent: the watch ends with it
    std::vector<QPointer<QWindow>> pending_;
    std::uint64_t start_;
};

// The QPointer turns null when the watch goes, by itself or with its form, so deleting through it
// stays harmless.
QPointer<ActivationWatch>& CurrentWatch() {
    static QPointer<ActivationWatch> watch;
    return watch;
}

}  // namespace

void ActivateOnceBroughtBack(QWidget* Form, const std::vector<QWidget*>& BroughtBack) {
    delete CurrentWatch().data();
    std::vector<QPointer<QWindow>> pending;
    for (QWidget* const widget : BroughtBack) {
        QWindow* const window = widget->windowHandle();
        // A widget without a native window, or one already exposed, gives nothing to wait for.
        if (window != nullptr && !window->isExposed()) {
            pending.emplace_back(window);
        }
    }
    if (!pending.empty()) {
        CurrentWatch() = new ActivationWatch(Form, std::move(pending));  // owned by Form
    }
}
