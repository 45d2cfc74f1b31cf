/*
 * Reads single text fields of a user's password database entry, copying them out before the lookup
 * buffer goes.
 */
#include "platform/core/Accounts.h"

#include <pwd.h>

#include <cerrno>
#include <vector>

namespace {

// Field of the account's entry, or "" where there is none.
String AccountField(uid_t User, char* passwd::*Field) {
    std::vector<char> buffer(1024);
    passwd entry{};
    passwd* found = nullptr;
    int error = 0;
    // ERANGE means the entry did not fit: the buffer doubles from 1024 bytes up to 1 MiB, after
    // which the account counts as not found.
    while ((error = ::getpwuid_r(User, &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
           buffer.size() < (std::size_t(1) << 20)) {
        buffer.resize(buffer.size() * 2);
    }
    // A missing account is no error to getpwuid_r: it returns 0 and leaves found null.
    return error == 0 && found != nullptr && found->*Field != nullptr
               ? QString::fromLocal8Bit(found->*Field)
               : String();
}

}  // namespace

String AccountHome(uid_t User) {
    return AccountField(User, &passwd::pw_dir);
}

String AccountName(uid_t User) {
    const String name = AccountField(User, &passwd::pw_name);
    return name.isEmpty() ? String::number(User) : name;
}
