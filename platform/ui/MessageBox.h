// The platform's message box: a text, a caption, a set of buttons and an icon; the answer is
// the button chosen.
#pragma once

#include "platform/core/String.h"
#include "platform/ui/Dialogs.h"

#include <cstdint>
#include <functional>

// Buttons (low four bits of the type).
inline constexpr std::uint32_t MB_OK = 0x0;
inline constexpr std::uint32_t MB_OKCANCEL = 0x1;
inline constexpr std::uint32_t MB_ABORTRETRYIGNORE = 0x2;
inline constexpr std::uint32_t MB_YESNOCANCEL = 0x3;
inline constexpr std::uint32_t MB_YESNO = 0x4;
inline constexpr std::uint32_t MB_RETRYCANCEL = 0x5;
// Icons.
inline constexpr std::uint32_t MB_ICONHAND = 0x10;
inline constexpr std::uint32_t MB_ICONERROR = MB_ICONHAND;
inline constexpr std::uint32_t MB_ICONQUESTION = 0x20;
inline constexpr std::uint32_t MB_ICONEXCLAMATION = 0x30;
inline constexpr std::uint32_t MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr std::uint32_t MB_ICONASTERISK = 0x40;
inline constexpr std::uint32_t MB_ICONINFORMATION = MB_ICONASTERISK;
// The default button.
inline constexpr std::uint32_t MB_DEFBUTTON1 = 0x000;
inline constexpr std::uint32_t MB_DEFBUTTON2 = 0x100;
inline constexpr std::uint32_t MB_DEFBUTTON3 = 0x200;

// Answers.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Answers a message box in place of the user: returns the ID of the button "pressed".
using TMessageBoxHook =
    std::function<int(const String& Text, const String& Caption, std::uint32_t Type)>;

// Shows the box modally and returns the chosen button's ID. Closing the box without a button
// answers IDCANCEL where the box has a Cancel button, IDOK for a lone OK button, and IDNO
// for Yes/No.
int MessageBox(const String& Text, const String& Caption, std::uint32_t Type = MB_OK);

// Installs the hook (an empty one restores the real box); returns the previous hook.
TMessageBoxHook SetMessageBoxHook(TMessageBoxHook Hook);
using TMessageBoxHookScope = TDialogHookScope<TMessageBoxHook, SetMessageBoxHook>;
