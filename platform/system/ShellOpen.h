// Opening a document or link with the user's desktop, as the shell's "open" verb does. Only
// links are opened: a target is turned into a URL (ShellUrlOf) and handed to the desktop;
// nothing is ever run through a command line, and a bare text is never read as a local path.
#pragma once

#include "platform/core/String.h"

#include <QtCore/QUrl>

#include <cstdint>
#include <functional>

namespace winapi {

inline constexpr int SW_SHOWNORMAL = 1;
// Results of ShellExecute: above 32 is success.
inline constexpr std::intptr_t SE_ERR_FNF = 2;
inline constexpr std::intptr_t SE_ERR_NOASSOC = 31;
inline constexpr std::intptr_t SE_OPENED = 33;

// The URL a link text opens: a text with a scheme ("://", "mailto:") as it stands, one
// beginning with "www." over http, any other text holding an at sign as a mail address. Any
// other text gives an empty URL.
QUrl ShellUrlOf(const String& Target);

// Opens File with Operation "open" (or an empty operation, which means "open"). Parameters,
// Directory and ShowCmd have no meaning for a link and are ignored. SE_ERR_NOASSOC for another
// verb, SE_ERR_FNF when File is no link or the desktop could not open it.
std::intptr_t ShellExecute(void* Window, const String& Operation, const String& File,
                           const String& Parameters, const String& Directory, int ShowCmd);

// Where ShellExecute hands its URL; the desktop by default. Tests put a recorder in its place
// for as long as the scope lives.
using ShellOpenHandler = std::function<bool(const QUrl& Url)>;

class ScopedShellOpenHandler {
public:
    explicit ScopedShellOpenHandler(ShellOpenHandler Handler);
    ~ScopedShellOpenHandler();
    ScopedShellOpenHandler(const ScopedShellOpenHandler&) = delete;
    ScopedShellOpenHandler& operator=(const ScopedShellOpenHandler&) = delete;

private:
    ShellOpenHandler previous_;
};

}  // namespace winapi
