#include "platform/core/UserConfigFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace {

String FromEnvironment(const char* Name) {
    const char* const value = std::getenv(Name);
    return value != nullptr ? QString::fromLocal8Bit(value) : String();
}

// The home of the user running the program (the real user, as the C library's own lookups
// take it), as the password database gives it.
String AccountHome() {
    std::vector<char> buffer(1024);
    passwd entry{};
    passwd* found = nullptr;
    int error = 0;
    while ((error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found)) ==
               ERANGE &&
           buffer.size() < (std::size_t(1) << 20)) {
        buffer.resize(buffer.size() * 2);
    }
    return error == 0 && found != nullptr && found->pw_dir != nullptr
               ? QString::fromLocal8Bit(found->pw_dir)
               : String();
}

}  // namespace

String UserConfigFolder() {
    const String configHome = FromEnvironment("XDG_CONFIG_HOME");
    if (configHome.startsWith(u'/')) {
        return configHome + QStringLiteral("/qv61");
    }
    String home = FromEnvironment("HOME");
    if (home.isEmpty()) {
        home = AccountHome();
    }
    return home.isEmpty() ? String() : home + QStringLiteral("/.config/qv61");
}
