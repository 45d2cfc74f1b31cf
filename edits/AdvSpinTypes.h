// The types of unit AdvSpin. Its label positions and text alignments have other values than the
// enhanced edit's enumerations of the same names, so the unit keeps its types in its own
// namespace.
#pragma once

#include "platform/ui/ControlEvents.h"

namespace AdvSpin {

enum TAdvSpinType { sptNormal, sptFloat, sptDate, sptTime, sptHex };
enum TLabelPosition {
    lpLeftTop,
    lpLeftCenter,
    lpLeftBottom,
    lpTopLeft,
    lpBottomLeft,
    lpLeftTopLeft,
    lpLeftCenterLeft,
    lpLeftBottomLeft,
    lpTopCenter,
    lpBottomCenter,
};
enum TEditAlign { eaLeft, eaRight, eaCenter };
enum TSpinDirection { spVertical, spHorizontal };
enum TButtonDirection { bdLeft, bdRight, bdUp, bdDown };

// TTimeBtnState: a set of these bits.
enum TTimeBtnStateItem : unsigned { tbFocusRect = 1u << 0, tbAllowTimer = 1u << 1 };
using TTimeBtnState = unsigned;

}  // namespace AdvSpin
