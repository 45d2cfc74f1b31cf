// The names the keyboard layout gives its keys, as shortcut texts show them, and the scan code
// of a virtual key.
#pragma once

#include "platform/core/String.h"
#include "platform/ui/Messages.h"

#include <cstdint>
#include <vector>

// MapVirtualKey's map type: virtual key to scan code.
inline constexpr UINT MAPVK_VK_TO_VSC = 0;

// The scan code of a virtual key (MAPVK_VK_TO_VSC); 0 for a key without one and for the map
// types not kept here.
UINT MapVirtualKey(UINT Code, UINT MapType);

// The layout's name of the key in KeyData (scan code in bits 16-23, the extended bit
// 0x1000000), cut to at most MaxLength characters; empty for an unknown key. An extended scan
// code that names no key of its own (a letter sent with the extended bit) reads as the plain
// key.
String GetKeyNameText(LPARAM KeyData, int MaxLength);

// One key of a layout's name table.
struct TKeyName {
    std::uint8_t ScanCode;
    bool Extended;
    String Name;
};

// Puts another layout's names in force for its lifetime (tests); the names of the layout in
// force before come back when it ends.
class TScopedKeyNameLayout {
public:
    explicit TScopedKeyNameLayout(std::vector<TKeyName> Names);
    ~TScopedKeyNameLayout();
    TScopedKeyNameLayout(const TScopedKeyNameLayout&) = delete;
    TScopedKeyNameLayout& operator=(const TScopedKeyNameLayout&) = delete;

private:
    const std::vector<TKeyName> names_;
    const std::vector<TKeyName>* previous_;
};
