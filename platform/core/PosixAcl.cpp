/*
 * Turns the bytes of an ACL attribute into entries and back, and works out what one entry grants
 * under the mask. Decode and Encode share one layout, a version followed by entries of kEntrySize
 * bytes, so a change of offset in one must be made in the other.
 */
#include "platform/core/PosixAcl.h"

#include <cstring>

namespace PosixAcl {
namespace {

constexpr std::uint32_t kVersion = 2;
constexpr std::size_t kEntrySize = 8;

}  // namespace

Entries Decode(const char* Bytes, std::size_t Size) {
    std::uint32_t version = 0;
    // The short-circuit keeps the subtraction from wrapping. 28 bytes are 4 + 3 * 8, so three
    // entries; 30 bytes leave a remainder and give none.
    if (Size < sizeof version || (Size - sizeof version) % kEntrySize != 0) {
        return {};
    }
    std::memcpy(&version, Bytes, sizeof version);
    if (version != kVersion) {
        return {};
    }
    Entries acl;
    for (std::size_t at = sizeof version; at < Size; at += kEntrySize) {
        Entry entry{};
        std::memcpy(&entry.tag, Bytes + at, 2);
        std::memcpy(&entry.permissions, Bytes + at + 2, 2);
        std::memcpy(&entry.id, Bytes + at + 4, 4);
        acl.push_back(entry);
    }
    return acl;
}

std::vector<char> Encode(const Entries& Acl) {
    std::vector<char> bytes(sizeof kVersion + Acl.size() * kEntrySize);
    std::memcpy(bytes.data(), &kVersion, sizeof kVersion);
    std::size_t at = sizeof kVersion;
    for (const Entry& entry : Acl) {
        std::memcpy(bytes.data() + at, &entry.tag, 2);
        std::memcpy(bytes.data() + at + 2, &entry.permissions, 2);
        std::memcpy(bytes.data() + at + 4, &entry.id, 4);
        at += kEntrySize;
    }
    return bytes;
}

std::uint16_t Granted(const Entries& Acl, const Entry& Of) {
    if (Of.tag != kUser && Of.tag != kOwningGroup && Of.tag != kGroup) {
        return Of.permissions;
    }
    // 7 keeps all three permission bits when no mask entry exists. A named user's 6 under a mask
    // of 4 grants 4.
    std::uint16_t mask = 7;
    for (const Entry& entry : Acl) {
        if (entry.tag == kMask) {
            mask = entry.permissions;
        }
    }
    return Of.permissions & mask;
}

}  // namespace PosixAcl
