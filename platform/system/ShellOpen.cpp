/*
 * Turns a link text into a URL and passes it to a replaceable process-wide handler, which is the
 * desktop's URL opener unless a ScopedShellOpenHandler has swapped it. Text that yields no usable
 * URL is refused before the handler is called.
 */
#include "platform/system/ShellOpen.h"

#include <QtGui/QDesktopServices>

#include <utility>

namespace winapi {

namespace {

ShellOpenHandler& CurrentShellOpenHandler() {
    static ShellOpenHandler handler = [](const QUrl& Url) {
        return QDesktopServices::openUrl(Url);
    };
    return handler;
}

}  // namespace

QUrl ShellUrlOf(const String& Target) {
    const String text = Target.trimmed();
    if (text.contains(QStringLiteral("://")) ||
        text.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive)) {
        return QUrl(text, QUrl::StrictMode);
    }
    if (text.startsWith(QStringLiteral("www."), Qt::CaseInsensitive)) {
        return QUrl(QStringLiteral("http://") + text, QUrl::StrictMode);
    }
    if (text.contains(u'@')) {
        return QUrl(QStringLiteral("mailto:") + text, QUrl::StrictMode);
    }
    return QUrl();
}

std::intptr_t ShellExecute(void* /*Window*/, const String& Operation, const String& File,
                           const String& /*Parameters*/, const String& /*Directory*/,
                           int /*ShowCmd*/) {
    // compare gives 0 on a match, so this branch takes verbs other than "open".
    if (!Operation.isEmpty() && Operation.compare(QStringLiteral("open"), Qt::CaseInsensitive)) {
        return SE_ERR_NOASSOC;
    }
    const QUrl url = ShellUrlOf(File);
    // The empty URL from ShellUrlOf is invalid and ends here.
    if (!url.isValid() || url.scheme().isEmpty()) {
        return SE_ERR_FNF;
    }
    return CurrentShellOpenHandler()(url) ? SE_OPENED : SE_ERR_FNF;
}

ScopedShellOpenHandler::ScopedShellOpenHandler(ShellOpenHandler Handler)
    : previous_(std::exchange(CurrentShellOpenHandler(), std::move(Handler))) {}

ScopedShellOpenHandler::~ScopedShellOpenHandler() {
    CurrentShellOpenHandler() = std::move(previous_);
}

}  // namespace winapi
