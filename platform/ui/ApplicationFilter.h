// One event filter of a kind on the whole application.
#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

// Installs a Filter (a QObject made with its parent) on the application, which owns it; does
// nothing without an application or when Installed already holds one.
template <class Filter>
void InstallApplicationFilter(QPointer<Filter>& Installed) {
    QCoreApplication* const application = QCoreApplication::instance();
    if (application == nullptr || Installed != nullptr) {
        return;
    }
    Installed = new Filter(application);  // owned by the application
    application->installEventFilter(Installed);
}
