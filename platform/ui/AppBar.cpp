/*
 * Answers the task bar state query from one file-level value, which scope objects replace and,
 * when nested, restore in reverse order.
 */
#include "platform/ui/AppBar.h"

#include <utility>

namespace {

std::uintptr_t appBarState = 0;

}  // namespace

std::uintptr_t SHAppBarMessage(std::uint32_t Message, APPBARDATA* /*Data*/) {
    return Message == ABM_GETSTATE ? appBarState : 0;
}

TAppBarStateScope::TAppBarStateScope(std::uintptr_t State)
    : previous_(std::exchange(appBarState, State)) {}

TAppBarStateScope::~TAppBarStateScope() {
    appBarState = previous_;
}
