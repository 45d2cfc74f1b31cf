// POSIX ACLs of the test files, set and read in their text form through the system's ACL library
// (not the program's own ACL code, which the tests check).
#pragma once

#include "platform/core/String.h"

#include <QtCore/QFile>

#include <acl/libacl.h>
#include <sys/acl.h>

#include <cerrno>
#include <string>

// Sets a file's or folder's ACL from its text form: 0, or the errno.
inline int SetAcl(const String& Path, const char* Text, acl_type_t Type = ACL_TYPE_ACCESS) {
    const acl_t acl = ::acl_from_text(Text);
    if (acl == nullptr) {
        return errno;
    }
    const int result = ::acl_set_file(QFile::encodeName(Path).constData(), Type, acl);
    const int error = errno;
    ::acl_free(acl);
    return result == 0 ? 0 : error;
}

// The access ACL in its text form; a file without one shows the entries its bits give.
inline std::string AclOf(const String& Path) {
    const acl_t acl = ::acl_get_file(QFile::encodeName(Path).constData(), ACL_TYPE_ACCESS);
    if (acl == nullptr) {
        return "<none>";
    }
    char* const text = ::acl_to_text(acl, nullptr);
    std::string result = text ? text : "<none>";
    ::acl_free(text);
    ::acl_free(acl);
    return result;
}
