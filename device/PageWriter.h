// Builds a configuration page field by field, one call per field kind of the page byte
// conventions. Every call takes exactly its field's width, whatever the value: texts are cut
// to their width and padded with NULs, numbers keep their low bits. So no window state can
// make a page other than 64 bytes; a layout that does not add up raises when it is built.
#pragma once

#include "device/ConfigPage.h"

#include <cstdint>

// The text width of a phone-book slot, after its length byte.
inline constexpr int kPhoneBookTextWidth = 15;

class PageWriter {
public:
    // The offset the next field starts at.
    int Position() const { return position_; }

    // A text of Width bytes in the system's code page (Windows-1252), as every wire text: "?"
    // for a character it lacks, cut to Width, then NULs.
    void Text(const String& Value, int Width);
    // A phone-book slot: a length byte of at most 15, then the text in a width of 15.
    void PhoneBookSlot(int Length, const String& Value);
    // One status word of a lamp group (its bits 0 to 7); also each byte of a recipient mask
    // and an output mask.
    void StatusByte(std::int32_t Word);
    // Value rounded to an integer (halves to even), its low 16 bits, high byte first. Signed
    // and unsigned fields encode alike; a negative value gives its two's complement.
    void Word16(double Value);
    // A count of a numeric text edit: its low 16 bits, or its low 8 bits in one byte.
    void Count16(int Value);
    void Count8(int Value);
    // Value × 65536 rounded (halves to even), its low 32 bits, most significant byte first.
    void Fixed16_16(double Value);
    // An integer, its 32 bits most significant byte first.
    void Unsigned32(std::int32_t Value);
    // One byte: a selection index or an address octet (low 8 bits).
    void Byte(int Value);
    // Two decimal digit characters per byte, the low nibble of each in turn.
    void PackedDecimal(const String& Digits, int Width);
    // Raw characters, one byte each as for texts, exactly Width of them.
    void Raw(const String& Value, int Width);
    // Width bytes of 0.
    void Zero(int Width);

    // The page; raises when the fields do not fill exactly 64 bytes.
    ConfigPage Finish() const;

private:
    // Raises when Width more bytes would not fit the page.
    void Reserve(int Width) const;
    void Put(std::uint8_t Byte) { page_[position_++] = Byte; }
    void PutBigEndian(std::uint32_t Value, int Bytes);

    ConfigPage page_{};
    int position_ = 0;
};

// The low Bits bits of Value × 2^FractionBits rounded to an integer (halves to even), for any
// finite value, without a conversion out of range; 0 for NaN and infinities.
std::uint32_t LowBitsOfRounded(double Value, int FractionBits, int Bits);
