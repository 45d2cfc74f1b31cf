/*
 * Sends each beep to the installed handler, or to the desktop when the handler is empty. A scope
 * swaps its handler in and moves the previous one back, so scopes must nest.
 */
#include "platform/system/Beep.h"

#include <QtWidgets/QApplication>

#include <utility>

namespace winapi {

namespace {

MessageBeepHandler& CurrentBeepHandler() {
    static MessageBeepHandler handler;
    return handler;
}

}  // namespace

bool MessageBeep(unsigned Type) {
    if (const MessageBeepHandler& handler = CurrentBeepHandler()) {
        // QApplication::beep needs a widgets application; without one the call stays silent.
        handler(Type);
    } else if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        QApplication::beep();
    }
    return true;
}

ScopedMessageBeepHandler::ScopedMessageBeepHandler(MessageBeepHandler Handler)
    : previous_(std::exchange(CurrentBeepHandler(), std::move(Handler))) {}

ScopedMessageBeepHandler::~ScopedMessageBeepHandler() {
    CurrentBeepHandler() = std::move(previous_);
}

}  // namespace winapi
