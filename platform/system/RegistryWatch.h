// Change watches on the registry stand-in: RegNotifyChangeKeyValue arms one watch on an open
// key, which sets its event once, on the first matching change made through TRegistry in this
// process, and is then spent (the caller arms it again). Changes made by other processes to
// the file behind the store are not seen. Safe across threads.
#pragma once

#include "platform/comm/CommTypes.h"
#include "platform/system/Registry.h"

#include <cstdint>

using LONG = std::int32_t;

inline constexpr std::uint32_t REG_NOTIFY_CHANGE_NAME = 0x1;        // subkeys added or deleted
inline constexpr std::uint32_t REG_NOTIFY_CHANGE_ATTRIBUTES = 0x2;  // never changes here
inline constexpr std::uint32_t REG_NOTIFY_CHANGE_LAST_SET = 0x4;    // values written or deleted
inline constexpr std::uint32_t REG_NOTIFY_CHANGE_SECURITY = 0x8;    // never changes here

inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_INVALID_HANDLE = 6;
inline constexpr LONG ERROR_INVALID_PARAMETER = 87;

// Watches the key Key has open (WatchSubtree: also every key below it) for the changes the
// filter names; the deletion of the watched key itself always fires. Only asynchronous watches
// are offered (ERROR_INVALID_PARAMETER otherwise); ERROR_INVALID_HANDLE when Key has no key
// open. Closing the key or freeing Key drops its armed watches.
LONG RegNotifyChangeKeyValue(const TRegistry& Key, bool WatchSubtree, std::uint32_t NotifyFilter,
                             comm::HANDLE Event, bool Asynchronous);

// What TRegistry tells the watches. Paths are key paths below the root ("Software\X").
namespace RegistryWatch {

void ValueChanged(HKEY Root, const String& KeyPath);
void KeyCreated(HKEY Root, const String& KeyPath);
void KeyDeleted(HKEY Root, const String& KeyPath);
// Drops the armed watches of one registry object.
void Cancel(const TRegistry* Owner);

}  // namespace RegistryWatch
