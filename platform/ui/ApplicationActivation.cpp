#include "platform/ui/ApplicationActivation.h"

#include <QtGui/QGuiApplication>

bool WatchApplicationActivation(std::function<void(bool Active)> Handler) {
    auto* const application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (application == nullptr) {
        return false;
    }
    QObject::connect(application, &QGuiApplication::applicationStateChanged, application,
                     [handler = std::move(Handler),
                      active = application->applicationState() ==
                               Qt::ApplicationActive](Qt::ApplicationState State) mutable {
                         const bool nowActive = State == Qt::ApplicationActive;
                         if (nowActive != active) {
                             active = nowActive;
                             handler(nowActive);
                         }
                     });
    return true;
}
