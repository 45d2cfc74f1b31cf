// The program as the single-instance test starts it twice: the real entry, which prints
// "form" once the main form is built. A first start minimises its shown form, prints
// "minimised", and when a later start asks it to raise its window prints "raised" (the form is
// restored by then) and closes.
#include "app/ProgramEntry.h"
#include "app/QV61umM.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

#include <cstdio>

namespace {

void Say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// Watches the form's window: restored from minimised means a raise request was served.
class RestoreWatch : public QObject {
public:
    explicit RestoreWatch(TQV61umM& form) : form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange) {
            const bool minimised = static_cast<QWidget*>(watched)->isMinimized();
            if (minimised && !wasMinimised_) {
                wasMinimised_ = true;
                Say("minimised");
            } else if (!minimised && wasMinimised_) {
                Say("raised");
                QTimer::singleShot(0, [this] { form_.Close(); });
            }
        }
        return false;
    }

private:
    TQV61umM& form_;
    bool wasMinimised_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    ProgramSetup setup;
    std::unique_ptr<RestoreWatch> watch;
    setup.missingHandler = [](const EventBinding&) {};
    setup.formReady = [&watch](TQV61umM& form) {
        Say("form");
        watch = std::make_unique<RestoreWatch>(form);
        QTimer::singleShot(0, [&watch, &form] {
            form.Widget()->installEventFilter(watch.get());
            form.SetWindowState(wsMinimized);
        });
    };
    const int code = RunProgram(argc, argv, setup);
    return code;
}
