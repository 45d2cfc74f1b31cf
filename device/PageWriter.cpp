/*
 * Fills a 64-byte page from its start, each field advancing position_ by its width. Numbers go
 * through PutBigEndian, which keeps the low bytes, while texts are cut or padded. Reserve must
 * come before Put, which has no bound test of its own, and Finish hands out the page only when it
 * is full.
 */
#include "device/PageWriter.h"

#include "platform/core/CodePages.h"
#include "platform/core/Exception.h"

#include <algorithm>
#include <cmath>

std::uint32_t LowBitsOfRounded(double Value, int FractionBits, int Bits) {
    if (!std::isfinite(Value)) {
        return 0;
    }
    // Value = k × 2^(Bits - FractionBits) + m with k an integer: the k part only adds a
    // multiple of 2^Bits (an even number) after scaling, so it changes neither the low bits nor
    // the halves-to-even choice, and m scaled stays below 2^Bits in magnitude.
    const double m = std::fmod(Value, std::ldexp(1.0, Bits - FractionBits));
    const double modulus = std::ldexp(1.0, Bits);
    // Rounding can reach the modulus itself: 65535.5 rounds to 65536, which this second fmod
    // brings to 0 and so into 16 bits.
    double rounded = std::fmod(std::nearbyint(std::ldexp(m, FractionBits)), modulus);
    if (rounded < 0) {
        // Gives the two's complement: −1 in 16 bits becomes 65535.
        rounded += modulus;
    }
    return std::uint32_t(rounded);
}

void PageWriter::Reserve(int Width) const {
    if (Width < 0 || position_ + Width > kPageSize) {
        throw Exception(QStringLiteral("Page field of %1 bytes at offset %2 overruns the page")
                            .arg(Width)
                            .arg(position_));
    }
}

void PageWriter::PutBigEndian(std::uint32_t Value, int Bytes) {
    Reserve(Bytes);
    for (int shift = 8 * (Bytes - 1); shift >= 0; shift -= 8) {
        // For 0x1234 in two bytes, shift 8 puts 12 and shift 0 puts 34.
        Put(std::uint8_t(Value >> shift));
    }
}

void PageWriter::Text(const String& Value, int Width) {
    Reserve(Width);
    // Cutting before encoding is enough: Windows-1252 has one byte a character, so Width
    // characters give at most Width bytes.
    const AnsiString bytes = EncodeWindows1252(Value.left(Width));
    for (int i = 0; i < Width; ++i) {
        Put(i < int(bytes.size()) ? std::uint8_t(bytes[i]) : 0);
    }
}

void PageWriter::PhoneBookSlot(int Length, const String& Value) {
    // Covers the length byte and the text together, so a slot that does not fit raises before its
    // first byte.
    Reserve(1 + kPhoneBookTextWidth);
    Put(std::uint8_t(std::clamp(Length, 0, kPhoneBookTextWidth)));
    Text(Value, kPhoneBookTextWidth);
}

void PageWriter::StatusByte(std::int32_t Word) {
    PutBigEndian(std::uint32_t(Word), 1);
}

void PageWriter::Word16(double Value) {
    PutBigEndian(LowBitsOfRounded(Value, 0, 16), 2);
}

void PageWriter::Count16(int Value) {
    PutBigEndian(std::uint32_t(Value), 2);
}

void PageWriter::Count8(int Value) {
    PutBigEndian(std::uint32_t(Value), 1);
}

void PageWriter::Fixed16_16(double Value) {
    PutBigEndian(LowBitsOfRounded(Value, 16, 32), 4);
}

void PageWriter::Unsigned32(std::int32_t Value) {
    PutBigEndian(std::uint32_t(Value), 4);
}

void PageWriter::Byte(int Value) {
    PutBigEndian(std::uint32_t(Value), 1);
}

void PageWriter::PackedDecimal(const String& Digits, int Width) {
    Reserve(Width);
    for (int i = 0; i < Width; ++i) {
        const auto nibble = [&Digits](qsizetype at) {
            return at < Digits.size() ? std::uint8_t(Digits[at].unicode() & 0x0F) : 0;
        };
        // "123" in two bytes gives 12 30: "1" is 0x31 with low nibble 1, and a missing digit
        // counts as 0.
        Put(std::uint8_t(nibble(2 * i) << 4 | nibble(2 * i + 1)));
    }
}

void PageWriter::Raw(const String& Value, int Width) {
    Text(Value, Width);
}

void PageWriter::Zero(int Width) {
    Reserve(Width);
    for (int i = 0; i < Width; ++i) {
        Put(0);
    }
}

ConfigPage PageWriter::Finish() const {
    if (position_ != kPageSize) {
        throw Exception(QStringLiteral("Page fields fill %1 of 64 bytes").arg(position_));
    }
    return page_;
}
