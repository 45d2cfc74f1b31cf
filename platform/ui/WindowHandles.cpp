/*
 * Maps window handles to their hosts through one table for the whole program. Register issues a
 * number and Unregister removes it; the lookups go through HostOf, so an unknown or stale handle
 * yields nullptr. A handle is only a key and must never be dereferenced.
 */
#include "platform/ui/WindowHandles.h"

#include "platform/ui/ControlHost.h"

#include <cstdint>
#include <unordered_map>

namespace {

struct HandleTable {
    std::unordered_map<std::uintptr_t, ControlHost*> hosts;
    // Even numbers well clear of small integers, so a stray count is never taken for a window.
    std::uintptr_t next = 0x10000;
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

}  // namespace

namespace WindowHandles {

HWND Register(ControlHost* Host) {
    HandleTable& table = Table();
    const std::uintptr_t number = table.next;
    // Only ever counts up, also after Unregister: 0x10000, then 0x10002, and so on.
    table.next += 2;
    table.hosts.emplace(number, Host);
    return reinterpret_cast<HWND>(number);
}

void Unregister(HWND Window) {
    Table().hosts.erase(reinterpret_cast<std::uintptr_t>(Window));
}

ControlHost* HostOf(HWND Window) {
    if (Window == nullptr) {
        return nullptr;
    }
    const auto& hosts = Table().hosts;
    const auto found = hosts.find(reinterpret_cast<std::uintptr_t>(Window));
    return found != hosts.end() ? found->second : nullptr;
}

QWidget* WidgetOf(HWND Window) {
    ControlHost* const host = HostOf(Window);
    return host != nullptr ? host->Widget() : nullptr;
}

TWinControl* ControlOf(HWND Window) {
    const ControlHost* const host = HostOf(Window);
    return host != nullptr ? host->Control() : nullptr;
}

HWND HandleOfWidget(const QWidget* Widget) {
    // Starts at the widget itself, so a widget with a host answers with its own handle before its
    // parents are asked.
    for (const QWidget* widget = Widget; widget != nullptr; widget = widget->parentWidget()) {
        if (const ControlHost* const host = ControlHost::FromWidget(const_cast<QWidget*>(widget))) {
            return host->Handle();
        }
    }
    return nullptr;
}

}  // namespace WindowHandles
