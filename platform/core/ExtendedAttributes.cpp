#include "platform/core/ExtendedAttributes.h"

#include "platform/core/FileSystemCalls.h"
#include "platform/core/PosixAcl.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace fs = FileSystemCalls;

using PosixAcl::kAccessAttribute;

// Bytes whose size a first call tells and a second reads, or the errno; the size may grow between
// the two calls (another program's change), which the next try meets.
struct AttributeBytes {
    std::vector<char> bytes;
    int error = 0;
};
template <typename Read>
AttributeBytes ReadSized(Read read) {
    constexpr int kTries = 4;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const ssize_t size = read(nullptr, 0);
        if (size <= 0) {
            return {{}, size < 0 ? errno : 0};
        }
        std::vector<char> bytes(static_cast<std::size_t>(size));
        const ssize_t got = read(bytes.data(), std::size_t(size));
        if (got >= 0) {
            bytes.resize(std::size_t(got));
            return {std::move(bytes), 0};
        }
        if (errno != ERANGE) {
            return {{}, errno};
        }
    }
    return {{}, ERANGE};
}

AttributeBytes AttributeOf(const char* path, const char* name) {
    return ReadSized(
        [&](char* buffer, std::size_t size) { return fs::GetAttribute(path, name, buffer, size); });
}

// An attribute the process may not read or set, or that went meanwhile: left out of the copy.
bool LeftOut(int error) {
    return error == EPERM || error == EACCES || error == ENOTSUP || error == ENODATA;
}

// The ACL decides who may open the file, so it is copied exactly or the copy fails.
int CopyAccessAcl(const char* from, int to) {
    const AttributeBytes acl = AttributeOf(from, kAccessAttribute);
    if (acl.error == 0) {
        return fs::SetAttribute(to, kAccessAttribute, acl.bytes.data(), acl.bytes.size()) == 0
                   ? 0
                   : errno;
    }
    if (acl.error != ENODATA && acl.error != ENOTSUP) {
        return acl.error;
    }
    // None to keep: nor one that a default ACL of the folder gave the new file.
    const bool none =
        fs::RemoveAttribute(to, kAccessAttribute) == 0 || errno == ENODATA || errno == ENOTSUP;
    return none ? 0 : errno;
}

}  // namespace

int CopyExtendedAttributes(const char* From, int To) {
    if (const int error = CopyAccessAcl(From, To)) {
        return error;
    }
    const AttributeBytes names = ReadSized(
        [&](char* buffer, std::size_t size) { return fs::ListAttributes(From, buffer, size); });
    if (names.error) {
        return names.error == ENOTSUP ? 0 : names.error;
    }
    // The list is names each ended by a NUL.
    const std::string_view list(names.bytes.data(), names.bytes.size());
    for (std::size_t at = 0, end = 0; at < list.size(); at = end + 1) {
        end = std::min(list.find('\0', at), list.size());
        const std::string name(list.substr(at, end - at));
        if (name.empty() || name == kAccessAttribute) {
            continue;
        }
        const AttributeBytes value = AttributeOf(From, name.c_str());
        if (value.error) {
            if (LeftOut(value.error)) {
                continue;
            }
            return value.error;
        }
        if (fs::SetAttribute(To, name.c_str(), value.bytes.data(), value.bytes.size()) != 0 &&
            !LeftOut(errno)) {
            return errno;
        }
    }
    return 0;
}
