// Page bytes written as hexadecimal pairs ("EA 60"), for tables of expected page contents.
#pragma once

#include "device/ConfigPage.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <cstdint>
#include <vector>

inline std::vector<std::uint8_t> Bytes(const char* Pairs) {
    std::vector<std::uint8_t> bytes;
    for (const QString& pair : QString::fromUtf8(Pairs).split(u' ', Qt::SkipEmptyParts)) {
        bytes.push_back(std::uint8_t(pair.toUInt(nullptr, 16)));
    }
    return bytes;
}

// The bytes of the page from Offset on.
inline std::vector<std::uint8_t> At(const ConfigPage& Page, int Offset, int Count) {
    return {Page.begin() + Offset, Page.begin() + Offset + Count};
}

#define EXPECT_PAGE_BYTES(page, offset, pairs) \
    EXPECT_EQ(At(page, offset, int(Bytes(pairs).size())), Bytes(pairs)) << "at " << (offset)

// The bytes of Text, one a character.
inline std::vector<std::uint8_t> TextBytes(const char* Text) {
    std::vector<std::uint8_t> bytes;
    for (const char* c = Text; *c != 0; ++c) {
        bytes.push_back(std::uint8_t(*c));
    }
    return bytes;
}

// The bytes of Text padded with NULs to Width, as a text field holds it.
inline std::vector<std::uint8_t> PaddedText(const char* Text, int Width) {
    std::vector<std::uint8_t> bytes = TextBytes(Text);
    bytes.resize(std::size_t(Width), 0);
    return bytes;
}
