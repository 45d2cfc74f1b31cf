// The enumerations, event types and the process-wide animation interval of the glow button
// unit, in their ordinal order.
#pragma once

#include "platform/core/Classes.h"
#include "platform/graphics/Geometry.h"

#include <cstdint>
#include <functional>

class TCanvas;

enum TGlowState : std::uint8_t { gsHover, gsPush, gsNone };
enum TAdvButtonState : std::uint8_t { absUp, absDisabled, absDown, absDropDown, absExclusive };
enum TAdvButtonStyle : std::uint8_t { bsButton, bsCheck };
enum TButtonLayout : std::uint8_t {
    blGlyphLeft,
    blGlyphTop,
    blGlyphRight,
    blGlyphBottom,
    blGlyphLeftAdjusted,
    blGlyphRightAdjusted,
    blGlyphTopAdjusted,
    blGlyphBottomAdjusted,
};
enum TDropDownPosition : std::uint8_t { dpRight, dpBottom };
enum TDropDownDirection : std::uint8_t { ddDown, ddRight };
enum TFocusType : std::uint8_t { ftBorder, ftHot, ftHotBorder, ftNone };
enum TShortCutHintPos : std::uint8_t {
    shpLeft,
    shpTop,
    shpRight,
    shpBottom,
    shpCenter,
    shpAuto,
    shpTopLeft,
    shpTopRight,
    shpAboveTop,
    shpAboveTopLeft,
    shpAboveTopRight,
    shpBottomLeft,
    shpBottomRight,
    shpBelowBottom,
    shpBelowBottomLeft,
    shpBelowBottomRight,
    shpBelowBottomCenter,
};
enum TButtonPosition : std::uint8_t { bpStandalone, bpLeft, bpMiddle, bpRight };
enum TGlowButtonState : std::uint8_t { gsNormal, gsHot, gsDown };
enum TButtonSizeState : std::uint8_t { bsGlyph, bsLabel, bsLarge };
enum TImageListType : std::uint8_t { ipActionList, ipOwnLists };
// The kind of one half of the face.
enum TGDIPGradient : std::uint8_t { ggRadial, ggVertical, ggDiagonalForward, ggDiagonalBackward };

using TGlowButtonDrawEvent =
    std::function<void(TObject* Sender, TCanvas* Canvas, TRect Rect, TGlowButtonState State)>;
using TSetButtonSizeEvent = std::function<void(TObject* Sender, int& W, int& H)>;
using TOnGetShortCutHintPos = std::function<void(TObject* Sender, TButtonSizeState ButtonSizeState,
                                                 TShortCutHintPos& ShortCutHintPosition)>;

// The interval in milliseconds of every glow timer a glow button creates; 0 or less means no
// glow timer, so colour changes are immediate. GUI thread only.
extern std::int32_t GlowInterval;
// The name the toolbar and ribbon code use for the same variable.
inline std::int32_t& GlowTimerInterval = GlowInterval;
