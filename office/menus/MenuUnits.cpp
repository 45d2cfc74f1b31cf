/*
 * Keeps the menu animation off between the start and the end call. The start call must come first,
 * because it reads the setting that the end call writes back.
 */
#include "office/menus/MenuUnits.h"

#include "office/menus/AdvMenuUtil.h"
#include "platform/ui/SystemParameters.h"

#include <cstdint>

namespace {

// The setting found at the start.
bool& SavedMenuAnimation() {
    static bool saved = false;
    return saved;
}

void SetMenuAnimation(bool On) {
    // This action takes the value in the pointer argument itself, not the address of one.
    SystemParametersInfo(SPI_SETMENUANIMATION, 0,
                         reinterpret_cast<void*>(std::uintptr_t(On ? 1 : 0)), SPIF_SENDCHANGE);
}

}  // namespace

void StartAdvMenuUnits() {
    LoadLayeredWindowEntries();
    int animation = 0;
    SystemParametersInfo(SPI_GETMENUANIMATION, 0, &animation, 0);
    SavedMenuAnimation() = animation != 0;
    SetMenuAnimation(false);
}

void EndAdvMenuUnits() {
    SetMenuAnimation(SavedMenuAnimation());
}
