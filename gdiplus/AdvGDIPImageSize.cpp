/*
 * Finds the pixel size of JPEG, PNG, BMP, TIFF and GIF pictures by reading only their headers.
 * Each public reader hands a format parser to one of two openers, which zero the size, open the
 * file and run the parser on the stream. A parser writes the size only once it has found it, so an
 * early return leaves 0 x 0. The openers differ in one point: ReadHeaderOf lets a file error
 * through, while ReadHeaderIfOpens turns it into 0 x 0. ReadImageSizeByExtension chooses the
 * public reader from the file name alone.
 */
#include "gdiplus/AdvGDIPImageSize.h"

#include "platform/core/Exception.h"
#include "platform/core/FileNames.h"
#include "platform/core/FileStream.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

// An empty result means the stream has ended. It compares unequal to every byte value, so tests
// such as m == 0xFF fail on it without a separate check.
std::optional<std::uint8_t> ReadHeaderByte(TStream& s) {
    std::uint8_t b = 0;
    return s.Read(&b, 1) == 1 ? std::optional(b) : std::nullopt;
}

// All or nothing: a short read gives false, and the partly filled array must then not be used.
template <std::size_t N>
bool ReadHeaderBytes(TStream& s, std::array<std::uint8_t, N>& bytes) {
    return s.Read(bytes.data(), N) == std::int64_t(N);
}

// Each byte is widened to unsigned before the shift, since a top byte of 0x80 or more shifted by
// 24 would not fit a signed int. Bytes 80 02 00 00 give 0x280, which is 640.
std::uint32_t LittleEndian32(const std::uint8_t* b) {
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
           std::uint32_t(b[3]) << 24;
}

Word LittleEndian16(const std::uint8_t* b) {
    return Word(b[0] | b[1] << 8);
}

// Walks the marker segments after the start-of-image bytes until a frame header gives the size.
void ReadJPEG(TStream& s, Word& Width, Word& Height) {
    std::array<std::uint8_t, 2> soi{};
    if (!ReadHeaderBytes(s, soi) || soi[0] != 0xFF || soi[1] != 0xD8) {
        return;
    }
    std::optional<std::uint8_t> m = ReadHeaderByte(s);
    while (m == 0xFF) {
        m = ReadHeaderByte(s);
        // Extra 0xFF bytes before a marker are padding. On continue the loop condition looks at m
        // again: another 0xFF goes on, a missing byte ends the loop.
        if (!m || *m == 0xFF) {
            continue;
        }
        if (*m == 0xC0 || *m == 0xC1 || *m == 0xC2) {
            // Skips the two length bytes and the sample precision. The frame header stores the
            // height before the width, so these reads must stay in this order.
            s.Seek(3, soCurrent);
            Height = ReadBigEndianWord(s);
            Width = ReadBigEndianWord(s);
            return;
        }
        // These markers stand alone, with no length or data after them. Setting m to 0xFF keeps
        // the loop going to the next marker.
        if (*m == 0x01 || (*m >= 0xD0 && *m <= 0xD7)) {
            m = 0xFF;
            continue;
        }
        // A length below 2 steps back into the length itself, whose high byte then ends
        // the walk.
        const int length = ReadBigEndianWord(s);
        // The stored length counts its own two bytes, which are already read: a length of 16
        // leaves 14 bytes to skip.
        s.Seek(length - 2, soCurrent);
        m = ReadHeaderByte(s);
    }
}

void ReadPNG(TStream& s, Word& Width, Word& Height) {
    // 24 bytes cover the signature (8), the length and name of the first chunk (4 + 4), and the
    // width and height (4 + 4).
    std::array<std::uint8_t, 24> header{};
    static constexpr std::array<std::uint8_t, 8> signature{0x89, 0x50, 0x4E, 0x47,
                                                           0x0D, 0x0A, 0x1A, 0x0A};
    if (!ReadHeaderBytes(s, header) ||
        !std::equal(signature.begin(), signature.end(), header.begin())) {
        return;
    }
    // Both sizes are stored high byte first in four bytes; the low two, at 18 and 22, fill a Word.
    Width = Word(header[18] << 8 | header[19]);
    Height = Word(header[22] << 8 | header[23]);
}

void ReadBMP(TStream& s, Word& Width, Word& Height) {
    std::array<std::uint8_t, 26> header{};
    if (!ReadHeaderBytes(s, header) || header[0] != 'B' || header[1] != 'M') {
        return;
    }
    // A negative height marks rows stored top-down.
    Width = Word(std::abs(std::int32_t(LittleEndian32(&header[18]))));
    // The sign is dropped, so a stored height of -480 gives 480.
    Height = Word(std::abs(std::int32_t(LittleEndian32(&header[22]))));
}

void ReadTIFF(TStream& s, Word& Width, Word& Height) {
    std::array<std::uint8_t, 8> header{};
    std::array<std::uint8_t, 2> count{};
    if (!ReadHeaderBytes(s, header)) {
        return;
    }
    // Bytes 4 to 7 hold the offset of the first directory, which may lie anywhere in the file, so
    // the seek is from the beginning.
    s.Seek(std::int64_t(LittleEndian32(&header[4])), soBeginning);
    if (!ReadHeaderBytes(s, count)) {
        return;
    }
    std::optional<std::int64_t> width, height;
    for (int i = 0; i < LittleEndian16(count.data()); ++i) {
        // An entry is a tag (2 bytes), a type (2), a count (4) and a value (4), which puts the
        // value at offset 8.
        std::array<std::uint8_t, 12> entry{};
        if (!ReadHeaderBytes(s, entry)) {
            return;
        }
        const Word tag = LittleEndian16(entry.data());
        const std::int32_t value = std::int32_t(LittleEndian32(&entry[8]));
        if (tag == 256) {
            width = value;
        } else if (tag == 257) {
            height = value;
        }
        // Tags 256 and 257 are the width and height. The size is written only when both are known,
        // so a directory with just one of them leaves 0 x 0.
        if (width && height) {
            Width = Word(std::abs(*width));
            Height = Word(std::abs(*height));
            return;
        }
    }
}

// Skips one extension's data sub-blocks; false at the end of the file.
bool SkipGIFSubBlocks(TStream& s) {
    for (;;) {
        const std::optional<std::uint8_t> size = ReadHeaderByte(s);
        if (!size) {
            return false;
        }
        if (*size == 0) {
            return true;
        }
        // A seek may land beyond the end without failing, so the new position is compared with the
        // size. Landing exactly on the end passes, and the next read then reports it.
        if (s.Seek(*size, soCurrent) > s.Size()) {
            return false;
        }
    }
}

void ReadGIF(TStream& s, Word& Width, Word& Height) {
    std::array<std::uint8_t, 13> header{};
    if (!ReadHeaderBytes(s, header) || header[0] != 'G' || header[1] != 'I' || header[2] != 'F') {
        return;
    }
    if ((header[10] & 0x80) != 0) {
        // The low three bits give the colour count as a power of two, at three bytes a colour: a
        // value of 7 means 256 colours, or 768 bytes to skip.
        const std::int64_t table = 3 * (std::int64_t(1) << ((header[10] & 7) + 1));
        if (s.Seek(table, soCurrent) > s.Size()) {
            return;
        }
    }
    // Extension blocks (comments, graphic control) come before the first image; their
    // bytes may hold anything, the image separator included.
    while (const std::optional<std::uint8_t> block = ReadHeaderByte(s)) {
        if (*block == 0x2C) {
            std::array<std::uint8_t, 10> descriptor{};
            if (ReadHeaderBytes(s, descriptor)) {
                // The first four bytes are the left and top position. The result is the size of
                // the first image, not of the logical screen in the header.
                Width = LittleEndian16(&descriptor[4]);
                Height = LittleEndian16(&descriptor[6]);
            }
            return;
        }
        // The order of the tests matters: the extension's label byte must be consumed before its
        // sub-blocks are skipped. A block that is neither image nor extension, such as the
        // trailer, ends the search.
        if (*block != 0x21 || !ReadHeaderByte(s) || !SkipGIFSubBlocks(s)) {
            return;
        }
    }
}

using HeaderReader = void (*)(TStream&, Word&, Word&);

// The platform's file error goes through when the file cannot be opened.
void ReadHeaderOf(const String& FileName, HeaderReader reader, Word& Width, Word& Height) {
    // Cleared before opening, so the caller sees 0 x 0 even when the constructor below throws.
    Width = Height = 0;
    TFileStream stream(FileName, fmOpenRead | fmShareDenyWrite);
    reader(stream, Width, Height);
}

// A file that cannot be opened gives 0 x 0.
void ReadHeaderIfOpens(const String& FileName, HeaderReader reader, Word& Width, Word& Height) {
    Width = Height = 0;
    std::unique_ptr<TFileStream> stream;
    // Only the opening is guarded; an exception raised while the header is being read still
    // reaches the caller.
    try {
        stream = std::make_unique<TFileStream>(FileName, fmOpenRead | fmShareDenyWrite);
    } catch (const Exception&) {
        return;
    }
    reader(*stream, Width, Height);
}

}  // namespace

Word ReadBigEndianWord(TStream& Stream) {
    std::array<std::uint8_t, 2> b{};
    Stream.Read(b.data(), 2);
    // Bytes 01 40 give 320. If only the 01 is left, the low byte stays 0 and the result is 256.
    return Word(b[0] << 8 | b[1]);
}

void ReadJPEGImageSize(const String& FileName, Word& Width, Word& Height) {
    ReadHeaderOf(FileName, ReadJPEG, Width, Height);
}

void ReadPNGImageSize(const String& FileName, Word& Width, Word& Height) {
    ReadHeaderOf(FileName, ReadPNG, Width, Height);
}

void ReadTIFFImageSize(const String& FileName, Word& Width, Word& Height) {
    ReadHeaderOf(FileName, ReadTIFF, Width, Height);
}

void ReadBMPImageSize(const String& FileName, Word& Width, Word& Height) {
    ReadHeaderIfOpens(FileName, ReadBMP, Width, Height);
}

void ReadGIFImageSize(const String& FileName, Word& Width, Word& Height) {
    if (FileName.isEmpty()) {
        Width = Height = 0;
        return;
    }
    ReadHeaderIfOpens(FileName, ReadGIF, Width, Height);
}

TImageSize ReadImageSizeByExtension(const String& FileName) {
    using Reader = void (*)(const String&, Word&, Word&);
    // Upper-casing makes the match ignore case. The extension keeps its dot, so the literals carry
    // one too.
    const String ext = ExtractFileExt(FileName).toUpper();
    Reader reader = nullptr;
    if (ext == u".JPG" || ext == u".JPEG") {
        reader = ReadJPEGImageSize;
    } else if (ext == u".PNG") {
        reader = ReadPNGImageSize;
    } else if (ext == u".BMP") {
        reader = ReadBMPImageSize;
    } else if (ext == u".TIFF" || ext == u".TIF") {
        reader = ReadTIFFImageSize;
    } else if (ext == u".GIF") {
        reader = ReadGIFImageSize;
    }
    TImageSize size;
    if (reader != nullptr) {
        // For JPEG, PNG and TIFF a file that cannot be opened raises from here; for BMP and GIF
        // the size stays 0 x 0.
        reader(FileName, size.Width, size.Height);
    }
    return size;
}
