// A POSIX access ACL in the binary form the kernel keeps in a file's system.posix_acl_access
// attribute: a version, then entries of a tag, permissions and an id, ordered by tag and id.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace PosixAcl {

constexpr char kAccessAttribute[] = "system.posix_acl_access";

enum Tag : std::uint16_t {
    kOwner = 0x01,
    kUser = 0x02,
    kOwningGroup = 0x04,
    kGroup = 0x08,
    kMask = 0x10,
    kOthers = 0x20,
};
constexpr std::uint16_t kRead = 4;
constexpr std::uint16_t kWrite = 2;
constexpr std::uint16_t kReadWrite = kRead | kWrite;
// The id of the entries that name nobody (the owner, the owning group, the mask, others).
constexpr std::uint32_t kNoId = std::uint32_t(-1);

struct Entry {
    std::uint16_t tag;
    std::uint16_t permissions;
    std::uint32_t id;
    bool operator==(const Entry&) const = default;
};
using Entries = std::vector<Entry>;

// The entries of an attribute's bytes; none for bytes of another version or a broken length.
Entries Decode(const char* Bytes, std::size_t Size);
// The attribute's bytes of Acl, whose entries are in the kernel's order already.
std::vector<char> Encode(const Entries& Acl);

// What Of grants in Acl: the mask bounds every entry of the group class (named users, the owning
// group, named groups); the owner and others keep their own.
std::uint16_t Granted(const Entries& Acl, const Entry& Of);

}  // namespace PosixAcl
