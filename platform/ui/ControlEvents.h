// The event types of the controls and the record of a hint about to be shown.
#pragma once

#include "platform/core/Classes.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Geometry.h"
#include "platform/ui/ControlTypes.h"

#include <cstdint>
#include <functional>
#include <memory>

class TControl;
class THintWindow;

using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, std::uint16_t& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, Char& Key)>;
using TDragOverEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y,
                                          TDragState State, bool& Accept)>;
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y)>;
using TEndDragEvent = std::function<void(TObject* Sender, TObject* Target, int X, int Y)>;
using TStartDragEvent = std::function<void(TObject* Sender)>;
// Handled set to true keeps the control from acting on the wheel turn.
using TMouseWheelUpDownEvent =
    std::function<void(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled)>;
using TContextPopupEvent = std::function<void(TObject* Sender, TPoint MousePos, bool& Handled)>;

// Makes the kind of window a hint shows in; a control names its own kind in THintInfo.
using THintWindowClass = std::unique_ptr<THintWindow> (*)();

// Passed by address in the LParam of CM_HINTSHOW. The control may change any field; a
// non-zero Result of the message keeps the hint from showing.
struct THintInfo {
    TControl* HintControl = nullptr;
    TPoint HintPos;        // screen position of the hint window
    int HintMaxWidth = 0;  // the widest the hint window may be
    TColor HintColor = clInfoBk;
    TRect CursorRect;       // the hint stays while the cursor is inside (client coords)
    TPoint CursorPos;       // client coordinates of the cursor
    int ReshowTimeout = 0;  // ms after which the hint is shown again; 0: never
    int HideTimeout = 0;    // ms until the hint hides; 0: the application's pause
    String HintStr;
    void* HintData = nullptr;                    // handed to the hint window
    THintWindowClass HintWindowClass = nullptr;  // nullptr: the platform's plain window
};
