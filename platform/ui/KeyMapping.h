// Keyboard and mouse state between Qt's events and the platform's virtual keys, MK_ bits and
// shift states.
#pragma once

#include "platform/ui/ControlTypes.h"
#include "platform/ui/Messages.h"

#include <QtCore/Qt>

#include <cstdint>

class QKeyEvent;

// The key data bit of a key that was down before this message: set on auto-repeats and releases.
constexpr LPARAM kPreviousDownKeyData = LPARAM(1) << 30;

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
// Tells the keyboard state of a Ctrl key's own press or release. Left and right are told apart
// by the native key where the window system reports it; otherwise either reads as held while
// a Ctrl key is.
void NoteModifierKey(const QKeyEvent* Event);
// The toggle state of a lock key (VK_NUMLOCK, VK_CAPITAL, VK_SCROLL): off unless set (tests
// set it; the keyboard's indicators are not read here).
void SetLockKeyToggled(std::uint16_t Key, bool On);
// Records a key (or mouse button) going down or up, from the input events seen; tests set it
// directly. VK_SHIFT, VK_CONTROL and VK_MENU also set or clear their shift-state bit.
void NoteKeyState(std::uint16_t Key, bool Down);
// The platform's GetKeyState: the high bit (a negative value) while the key is held, for
// every virtual key (the shift keys also by the shift state of the last event; VK_LCONTROL
// and VK_RCONTROL as NoteModifierKey tells them apart). The lock keys answer their toggle
// state in the low bit.
std::int16_t GetKeyState(int VirtKey);
// The kind of pointer behind the mouse messages being dispatched (ssTouch, ssPen or 0 for a
// mouse); ShiftStateFromMouseKeys adds it.
void SetPointerShiftState(TShiftState Kind);

// The characters (WM_CHAR codes) a key types, from the virtual key and the shift state as the
// platform's keyboard makes them: Return 13 (10 with Ctrl), Backspace 8, Tab 9, Escape 27,
// Ctrl+A..Z 1..26. Other keys type Qt's text without control characters; with Ctrl alone they
// type nothing.
String CharCodesOfKey(std::uint16_t Key, TShiftState Shift, const String& QtText);
// Bits 16-24 of a key message's key data: the key's scan code and the extended-key bit.
LPARAM ScanCodeKeyData(std::uint16_t Key, bool Keypad);
