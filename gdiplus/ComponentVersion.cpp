#include "gdiplus/ComponentVersion.h"

String PackedVersionText(std::uint32_t Packed) {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(Packed >> 24)
        .arg((Packed >> 16) & 0xFF)
        .arg((Packed >> 8) & 0xFF)
        .arg(Packed & 0xFF);
}
