/*
 * Creates the GDI handle on first request and keeps it until a change, which drops it before
 * OnChange runs so that a handler asking for Handle gets a new one.
 */
#include "platform/graphics/GraphicsObject.h"

HGDIOBJ TGraphicsObject::Handle() const {
    if (handle_.Get() == nullptr) {
        handle_.Reset(CreateHandle());
    }
    return handle_.Get();
}

void TGraphicsObject::Changed() {
    handle_.Reset();
    if (OnChange) {
        OnChange(this);
    }
}
