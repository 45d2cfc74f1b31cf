// Reads the fields of a configuration page by offset, one call per field kind. An offset
// outside the page raises (a layout fault); the values are taken as they come.
#pragma once

#include "device/ConfigPage.h"

#include <cstdint>

class PageReader {
public:
    explicit PageReader(const ConfigPage& Page) : page_(Page) {}

    std::uint8_t Byte(int Offset) const;
    // High byte × 256 + low byte: 0 to 65535, or as signed −32768 to 32767.
    int Unsigned16(int Offset) const;
    int Signed16(int Offset) const;
    // The 4 bytes as a signed 32-bit integer divided by 65536.
    double Fixed16_16(int Offset) const;
    std::int32_t Signed32(int Offset) const;
    // Width characters, the bytes read in the system's code page (Windows-1252), NULs
    // included (a text control keeps what precedes the first NUL).
    String Text(int Offset, int Width) const;
    // Each of the Width bytes as two upper-case hexadecimal digits: packed decimal digits come
    // back as themselves, other nibbles as "A" to "F".
    String PackedDigits(int Offset, int Width) const;

private:
    std::uint32_t BigEndian(int Offset, int Bytes) const;
    void Check(int Offset, int Width) const;

    const ConfigPage& page_;
};
