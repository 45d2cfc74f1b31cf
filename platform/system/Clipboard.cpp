#include "platform/system/Clipboard.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

String ClipboardText() {
    return QGuiApplication::clipboard()->text();
}

void SetClipboardText(const String& Value) {
    QGuiApplication::clipboard()->setText(Value);
}
