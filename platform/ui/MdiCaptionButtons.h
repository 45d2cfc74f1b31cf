// The buttons an MDI child shows in its caption, and on its frame's menu bar while it is
// maximised: their order, the system command each gives, and their classic look (a raised
// face with a black glyph; pushed, a sunken one with the glyph a pixel down and right).
#pragma once

#include "platform/graphics/DeviceContext.h"
#include "platform/graphics/Geometry.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Messages.h"

#include <vector>

enum class TCaptionButton { Minimize, Maximize, Restore, Close };

// WM_NCHITTEST's answers for the parts of a caption.
inline constexpr LRESULT HTSYSMENU = 3;
inline constexpr LRESULT HTMINBUTTON = 8;
inline constexpr LRESULT HTMAXBUTTON = 9;
inline constexpr LRESULT HTBORDER = 18;
inline constexpr LRESULT HTCLOSE = 20;

// The buttons a window with the border icons shows in the state, left to right: minimise,
// maximise, close; the one of the window's state is restore instead.
std::vector<TCaptionButton> CaptionButtonsFor(TBorderIcons BorderIcons, TWindowState State);
// The WM_SYSCOMMAND a click on the button sends.
UINT CaptionButtonCommand(TCaptionButton Button);
void DrawCaptionButton(HDC Dc, const TRect& Rect, TCaptionButton Button, bool Pushed);
