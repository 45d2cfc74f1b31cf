// What the two frame controls (panel and bevel) share: the options and the pair of bevels,
// an outer raised one and an inner lowered one.
#pragma once

#include "instruments/_GClassBevel.h"

#include <memory>

// Option bits; the panel knows the first two, the bevel control all three.
enum TAbFrameOption : unsigned {
    opBevelInner = 1u << 0,
    opBevelOuter = 1u << 1,
    opTranparent = 1u << 2,
};
using TAbPanelOptions = unsigned;
using TAbBevelOptions = unsigned;

class TAbFramePair {
public:
    // Inner: lowered, spacing 5, width 2, inner line; outer: raised, spacing 5, width 2,
    // outer line.
    TAbFramePair();

    TAbSBevel* Inner() const { return inner_.get(); }
    TAbSBevel* Outer() const { return outer_.get(); }
    // Both bevels report their changes to Handler.
    void Bind(const TNotifyEvent& Handler);
    // Paints the enabled bevels (outer first); R becomes what is left inside them.
    void Paint(TCanvas* Canvas, TRect& R, unsigned Options, bool Filled) const;
    // R shrunk by the enabled bevels' offsets and total widths.
    TRect Inset(const TRect& R, unsigned Options) const;

private:
    std::unique_ptr<TAbSBevel> inner_;
    std::unique_ptr<TAbSBevel> outer_;
};
