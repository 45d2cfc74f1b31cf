// The operating-system tests, the default interface font and the Windows XP colour scheme,
// all read from the platform's version profile.
#include "gdiplus/AdvStyleIF.h"

#include "platform/system/VersionProfile.h"

#include <array>

using namespace winapi;

// Tests for a kernel function that first appeared in Vista instead of comparing version numbers.
bool IsWindowsVistaOrLater() {
    const HMODULE kernel = GetModuleHandle(QStringLiteral("kernel32"));
    return kernel != 0 && GetProcAddress(kernel, "GetLocaleInfoEx") != nullptr;
}

// XP is version 5.1, so 5.0 fails, 5.1 and 5.2 pass, and from 6.0 on the major number alone
// decides.
bool IsWindowsXPOrLater() {
    OSVERSIONINFO info;
    return GetVersionEx(info) &&
           (info.dwMajorVersion > 5 || (info.dwMajorVersion == 5 && info.dwMinorVersion >= 1));
}

// The major version sits in the high word: 0x00060000 gives 6 and passes, 0x00050052 gives 5 and
// fails.
bool IsComCtl6OrLater() {
    const DWORD version = GetFileVersion(QStringLiteral("COMCTL32.DLL"));
    return ((version >> 16) & 0xFF) > 5;
}

void DefaultUIFontName(String& Name) {
    Name = IsWindowsVistaOrLater() ? QStringLiteral("Segoe UI") : QStringLiteral("Tahoma");
}

namespace {

// Frees the library however the scheme lookup ends.
class LoadedLibrary {
public:
    explicit LoadedLibrary(const String& name) : module_(LoadLibrary(name)) {}
    ~LoadedLibrary() {
        if (module_ != 0) {
            FreeLibrary(module_);
        }
    }
    // Not copyable, because two owners of one module handle would free it twice.
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    HMODULE Handle() const { return module_; }

private:
    const HMODULE module_;
};

// Gives 1 to 3 by position in the list, or 0 for no match. The comparison is case-sensitive and
// asks whether the listed name contains the given text, so "Metallic" gives 3.
std::uint8_t SchemeNumber(const String& colorScheme) {
    // Every string contains the empty one, so without this test an empty scheme would count as the
    // first name.
    if (colorScheme.isEmpty()) {
        return 0;
    }
    const char* const names[] = {"NormalColor", "HomeStead", "Metallic"};
    for (std::uint8_t index = 0; index < 3; ++index) {
        if (QString::fromLatin1(names[index]).contains(colorScheme)) {
            return index + 1;
        }
    }
    return 0;
}

}  // namespace

// Returns 0 for classic or undetermined and 1 to 3 for a recognised scheme. DetectOfficeTheme uses
// the number as an index, so the numbering must stay in step with its table. Each failed test ends
// with 0 instead of an error.
std::uint8_t CurrentXPColorScheme() {
    if (!IsWindowsXPOrLater()) {
        return 0;
    }
    // Must outlive the function pointers fetched below, which point into this library; its
    // destructor frees it on every return.
    const LoadedLibrary library(QStringLiteral("uxtheme.dll"));
    if (library.Handle() == 0) {
        return 0;
    }
    const auto isThemeActive =
        reinterpret_cast<TIsThemeActiveProc>(GetProcAddress(library.Handle(), "IsThemeActive"));
    if (isThemeActive == nullptr || isThemeActive() == 0 || !IsComCtl6OrLater()) {
        return 0;
    }
    const auto getCurrentThemeName = reinterpret_cast<TGetCurrentThemeNameProc>(
        GetProcAddress(library.Handle(), "GetCurrentThemeName"));
    if (getCurrentThemeName == nullptr) {
        return 0;
    }
    constexpr int kBufferChars = 255;
    std::array<char16_t, kBufferChars> fileName{};
    std::array<char16_t, kBufferChars> colorScheme{};
    std::array<char16_t, kBufferChars> sizeName{};
    // The function returns an HRESULT, so zero is success. All three buffers are passed, although
    // only the colour scheme is used.
    if (getCurrentThemeName(fileName.data(), kBufferChars, colorScheme.data(), kBufferChars,
                            sizeName.data(), kBufferChars) != 0) {
        return 0;
    }
    colorScheme.back() = u'\0';  // a library that filled the whole buffer still ends here
    return SchemeNumber(QString::fromUtf16(colorScheme.data()));
}
