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
    Fire([&](const Watch& watch) {
        return watch.root == Root && (watch.filter & REG_NOTIFY_CHANGE_LAST_SET) != 0 &&
               (watch.subtree ? AtOrBelow(path, watch.path) : path == watch.path);
    });
}

void KeyCreated(HKEY Root, const String& KeyPath) {
    const String path = Folded(KeyPath);
    const String parent = ParentOf(path);
    Fire([&](const Watch& watch) {
        return watch.root == Root && (watch.filter & REG_NOTIFY_CHANGE_NAME) != 0 &&
               (watch.subtree ? AtOrBelow(parent, watch.path) : parent == watch.path);
    });
}

void KeyDeleted(HKEY Root, const String& KeyPath) {
    const String path = Folded(KeyPath);
    const String parent = ParentOf(path);
    Fire([&](const Watch& watch) {
        if (watch.root != Root) {
            return false;
        }
        if (AtOrBelow(watch.path, path) && !watch.path.isEmpty()) {
            return true;  // the watched key itself is gone
        }
        return (watch.filter & REG_NOTIFY_CHANGE_NAME) != 0 &&
               (watch.subtree ? AtOrBelow(parent, watch.path) : parent == watch.path);
    });
}

void Cancel(const TRegistry* Owner) {
    const std::lock_guard lock(WatchMutex());
    std::erase_if(Watches(), [&](const Watch& watch) { return watch.owner == Owner; });
}

}  // namespace RegistryWatch
