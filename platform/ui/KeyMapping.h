// Keyboard and mouse state between Qt's events and the platform's virtual keys, MK_ bits and
// shift states.
#pragma once

#include "platform/ui/ControlTypes.h"
#include "platform/ui/Messages.h"

#include <QtCore/Qt>

#include <cstdint>

// The virtual key of a Qt key (0 for keys the platform has no code for).
std::uint16_t VirtualKeyFromQt(int QtKey, Qt::KeyboardModifiers Modifiers);
// The Qt key that produces a virtual key (Qt::Key_unknown when none does).
int QtKeyFromVirtualKey(std::uint16_t Key);

TShiftState ShiftStateFromQt(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons);
Qt::KeyboardModifiers QtModifiersFromShiftState(TShiftState Shift);
Qt::MouseButtons QtButtonsFromShiftState(TShiftState Shift);

// The MK_ bits of a mouse message and back.
WPARAM MouseKeysFromShiftState(TShiftState Shift);
TShiftState ShiftStateFromMouseKeys(WPARAM Keys);

// The shift keys as the last input event left them, for code that asks for the keyboard
// state outside an event (the platform's GetKeyState).
TShiftState CurrentShiftState();
void SetCurrentShiftState(TShiftState Shift);
// True while the key (VK_SHIFT, VK_CONTROL or VK_MENU) is held.
bool IsShiftKeyDown(std::uint16_t Key);
