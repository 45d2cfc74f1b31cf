/*
 * Swaps a control between styler lists by leaving first, storing second and joining last.
 */
#include "office/stylers/StylerRegistration.h"

#include "office/stylers/ToolBarStyler.h"

namespace AdvToolBar {

bool MoveStylerRegistration(TCustomControl& Control, TCustomAdvToolBarStyler*& Current,
                            TCustomAdvToolBarStyler* Value) {
    if (Value == Current) {
        return false;
    }
    if (Current != nullptr) {
        Current->RemoveControl(&Control);
    }
    // Stored before joining, so Current already names Value while AddControl runs.
    Current = Value;
    if (Value != nullptr) {
        Value->AddControl(&Control);
    }
    return true;
}

}  // namespace AdvToolBar
