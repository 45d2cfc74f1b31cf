// The common base of fonts, pens and brushes: a persistent object that tells its owner of
// every change through OnChange.
#pragma once

#include "platform/core/Classes.h"
#include "platform/graphics/GdiObjects.h"

class TGraphicsObject : public TPersistent {
public:
    TNotifyEvent OnChange;

    // The GDI handle of the current settings; owned by this object.
    HGDIOBJ Handle() const;

protected:
    // Drops the cached handle and fires OnChange.
    void Changed();
    virtual HGDIOBJ CreateHandle() const = 0;

private:
    mutable GdiHandle handle_;
};
