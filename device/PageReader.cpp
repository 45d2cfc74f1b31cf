/*
 * Picks big-endian numbers and texts out of a 64-byte page. The number readers go through
 * BigEndian and the text readers call Check themselves, so a field is tested against the page
 * before its bytes are read. The reader holds a reference, so the page must outlive it.
 */
#include "device/PageReader.h"

#include "platform/core/CodePages.h"
#include "platform/core/Exception.h"

void PageReader::Check(int Offset, int Width) const {
    if (Offset < 0 || Width < 0 || Offset + Width > kPageSize) {
        throw Exception(QStringLiteral("Page field of %1 bytes at offset %2 lies outside the page")
                            .arg(Width)
                            .arg(Offset));
    }
}

std::uint32_t PageReader::BigEndian(int Offset, int Bytes) const {
    Check(Offset, Bytes);
    std::uint32_t value = 0;
    for (int i = 0; i < Bytes; ++i) {
        // Bytes 12 34 (hex) become 0x12 and then 0x1234.
        value = value << 8 | page_[Offset + i];
    }
    return value;
}

std::uint8_t PageReader::Byte(int Offset) const {
    return std::uint8_t(BigEndian(Offset, 1));
}

int PageReader::Unsigned16(int Offset) const {
    return int(BigEndian(Offset, 2));
}

int PageReader::Signed16(int Offset) const {
    // Narrowing to 16 bits restores the sign: 0xFFFE gives −2.
    return std::int16_t(BigEndian(Offset, 2));
}

std::int32_t PageReader::Signed32(int Offset) const {
    return std::int32_t(BigEndian(Offset, 4));
}

double PageReader::Fixed16_16(int Offset) const {
    // 00 01 80 00 is 98304, which gives 1.5.
    return Signed32(Offset) / 65536.0;
}

String PageReader::Text(int Offset, int Width) const {
    Check(Offset, Width);
    return DecodeWindows1252(
        AnsiString(reinterpret_cast<const char*>(page_.data() + Offset), std::size_t(Width)));
}

String PageReader::PackedDigits(int Offset, int Width) const {
    Check(Offset, Width);
    return BytesHexText(page_.data() + Offset, Width);
}
