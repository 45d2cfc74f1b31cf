// The menu loop's message filter: hook procedures that the loop of the menu windows calls with
// MSGF_MENU for each key and mouse message before it acts on it. A hook sees the message as a
// MSG (LParam points to it), may change it, and stops it by answering non-zero; it passes the
// message on to the hooks installed before it with CallNextHookEx.
#pragma once

#include "platform/graphics/Geometry.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowHandles.h"

using HHOOK = struct HHOOK__*;
using HOOKPROC = LRESULT (*)(int Code, WPARAM WParam, LPARAM LParam);

// The hook kind: messages of a modal loop (a menu's) of this program.
inline constexpr int WH_MSGFILTER = -1;
// The code a menu's loop calls the filter with.
inline constexpr int MSGF_MENU = 2;

struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    TPoint pt;  // the cursor on the screen
};

// Installs Proc in front of the WH_MSGFILTER chain (the newest runs first); nullptr for another
// kind or no procedure. Module and thread are accepted for the callers' sake: the chain is the
// program's.
HHOOK SetWindowsHookEx(int IdHook, HOOKPROC Proc, void* Module, unsigned ThreadId);
// Takes the hook out; false for a hook already removed (or none).
bool UnhookWindowsHookEx(HHOOK Hook);
// Inside a hook: runs the hooks installed before the one running (Hook names it, as callers
// pass it); 0 when there are none.
LRESULT CallNextHookEx(HHOOK Hook, int Code, WPARAM WParam, LPARAM LParam);
// Runs the whole chain on the message; true when a hook stopped it.
bool CallMsgFilter(MSG* Message, int Code);
