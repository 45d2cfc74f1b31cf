#include "platform/system/RegistryWatch.h"

#include "platform/comm/Events.h"

#include <mutex>
#include <vector>

namespace {

struct Watch {
    const TRegistry* owner;
    HKEY root;
    String path;  // lower case, no leading or trailing separator
    bool subtree;
    std::uint32_t filter;
    comm::HANDLE event;
};

std::mutex& WatchMutex() {
    static std::mutex mutex;
    return mutex;
}

// Under WatchMutex().
std::vector<Watch>& Watches() {
    static std::vector<Watch> watches;
    return watches;
}

String Folded(const String& path) {
    return path.split(u'\\', Qt::SkipEmptyParts).join(u'\\').toLower();
}

// True when path is at or below key (the empty path is the root).
bool AtOrBelow(const String& path, const String& key) {
    return key.isEmpty() || path == key || (path.startsWith(key) && path[key.size()] == u'\\');
}

String ParentOf(const String& path) {
    const qsizetype separator = path.lastIndexOf(u'\\');
    return separator < 0 ? String() : path.left(separator);
}

// True when the watch hears a change of this kind in the key changedKey (a value of it
// written, or a subkey of it added or deleted).
bool Covers(const Watch& watch, HKEY root, std::uint32_t kind, const String& changedKey) {
    return watch.root == root && (watch.filter & kind) != 0 &&
           (watch.subtree ? AtOrBelow(changedKey, watch.path) : changedKey == watch.path);
}

// Takes the watches that the predicate picks out of the list (they are spent) and sets their
// events once the lock is released.
template <class Predicate>
void Fire(Predicate picks) {
    std::vector<comm::HANDLE> events;
    {
        const std::lock_guard lock(WatchMutex());
        std::erase_if(Watches(), [&](const Watch& watch) {
            if (!picks(watch)) {
                return false;
            }
            events.push_back(watch.event);
            return true;
        });
    }
    for (const comm::HANDLE event : events) {
        comm::SetEvent(event);  // a handle closed meanwhile just fails
    }
}

}  // namespace

LONG RegNotifyChangeKeyValue(const TRegistry& Key, bool WatchSubtree, std::uint32_t NotifyFilter,
                             comm::HANDLE Event, bool Asynchronous) {
    if (!Asynchronous) {
        return ERROR_INVALID_PARAMETER;
    }
    if (!Key.KeyOpen()) {
        return ERROR_INVALID_HANDLE;
    }
    const std::lock_guard lock(WatchMutex());
    Watches().push_back(
        Watch{&Key, Key.RootKey(), Folded(Key.CurrentPath()), WatchSubtree, NotifyFilter, Event});
    return ERROR_SUCCESS;
}

namespace RegistryWatch {

void ValueChanged(HKEY Root, const String& KeyPath) {
    const String path = Folded(KeyPath);
    Fire([&](const Watch& watch) { return Covers(watch, Root, REG_NOTIFY_CHANGE_LAST_SET, path); });
}

void KeyCreated(HKEY Root, const String& KeyPath) {
    const String parent = ParentOf(Folded(KeyPath));
    Fire([&](const Watch& watch) { return Covers(watch, Root, REG_NOTIFY_CHANGE_NAME, parent); });
}

void KeyDeleted(HKEY Root, const String& KeyPath) {
    const String path = Folded(KeyPath);
    const String parent = ParentOf(path);
    Fire([&](const Watch& watch) {
        const bool watchedKeyGone =
            watch.root == Root && !watch.path.isEmpty() && AtOrBelow(watch.path, path);
        return watchedKeyGone || Covers(watch, Root, REG_NOTIFY_CHANGE_NAME, parent);
    });
}

void Cancel(const TRegistry* Owner) {
    const std::lock_guard lock(WatchMutex());
    std::erase_if(Watches(), [&](const Watch& watch) { return watch.owner == Owner; });
}

}  // namespace RegistryWatch
