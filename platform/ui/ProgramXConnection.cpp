#include "platform/ui/ProgramXConnection.h"

#include <QtGui/qguiapplication_platform.h>
#include <QtGui/QGuiApplication>

xcb_connection_t* ProgramXConnection() {
    auto* const application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (application == nullptr) {
        return nullptr;
    }
    const auto* const x11 = application->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}
