/*
 * Finds a group's lamps by walking the form's components and keeping those with the head's group
 * index.
 */
#include "tests/kit/GroupLamps.h"

#include "app/QV61umM.h"
#include "instruments/AbLED.h"

std::vector<TAbLED*> GroupLamps(TQV61umM& Form, const String& Head) {
    const TAbLED* const head = Form.Control<TAbLED>(Head);
    std::vector<TAbLED*> lamps;
    for (int i = 0; i < Form.ComponentCount(); ++i) {
        auto* const lamp = dynamic_cast<TAbLED*>(Form.Components(i));
        // Components of other types cast to null and are passed over.
        if (lamp != nullptr && lamp->GroupIndex() == head->GroupIndex()) {
            lamps.push_back(lamp);
        }
    }
    return lamps;
}
