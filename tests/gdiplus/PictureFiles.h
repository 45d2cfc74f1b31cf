// Image files made by the tests: real encodings from Qt and hand-built headers for the
// size readers, and a scratch folder to write them to.
#pragma once

#include "platform/core/MemoryStream.h"
#include "platform/core/String.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <initializer_list>

namespace PictureFiles {

inline QByteArray Encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

inline QImage Filled(int width, int height, QRgb color,
                     QImage::Format format = QImage::Format_RGB32) {
    QImage image(width, height, format);
    image.fill(color);
    return image;
}

inline QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (const int v : values) {
        bytes.append(char(v));
    }
    return bytes;
}

inline void PutLE(QByteArray& bytes, int offset, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes[offset + i] = char(value >> (8 * i));
    }
}

// The 24-byte start of a PNG: signature and the header chunk's width and height.
inline QByteArray PngHeader(std::uint32_t width, std::uint32_t height) {
    QByteArray bytes =
        Bytes({0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'});
    for (const std::uint32_t v : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes.append(char(v >> shift));
        }
    }
    bytes.append(QByteArray(5, '\0'));
    return bytes;
}

// A JPEG start: an APP0 segment, then a start of frame.
inline QByteArray JpegHeader(int width, int height) {
    QByteArray bytes = Bytes(
        {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
    bytes += Bytes(
        {0xFF, 0xC0, 0x00, 0x11, 0x08, height >> 8, height & 0xFF, width >> 8, width & 0xFF, 3});
    bytes.append(QByteArray(20, '\0'));
    return bytes;
}

// A little-endian TIFF whose first directory holds width and height as 32-bit values.
inline QByteArray TiffHeader(int width, int height) {
    QByteArray bytes = Bytes({'I', 'I', 0x2A, 0x00, 8, 0, 0, 0, 3, 0});
    const std::uint32_t entries[][2] = {
        {254, 0}, {256, std::uint32_t(width)}, {257, std::uint32_t(height)}};
    for (const auto& [tag, value] : entries) {
        QByteArray entry(12, '\0');
        PutLE(entry, 0, tag, 2);
        PutLE(entry, 2, 4, 2);
        PutLE(entry, 4, 1, 4);
        PutLE(entry, 8, value, 4);
        bytes += entry;
    }
    return bytes;
}

// A GIF with a global colour table and a comment holding the image separator (a comma)
// before its first image.
inline QByteArray GifWithComment(int width, int height) {
    QByteArray bytes("GIF89a");
    QByteArray screen(7, '\0');
    PutLE(screen, 0, 640, 2);
    PutLE(screen, 2, 480, 2);
    screen[4] = char(0x81);  // global table of 4 colours
    bytes += screen;
    bytes.append(QByteArray(12, '\x2C'));
    bytes += Bytes({0x21, 0xFE, 5, 'a', ',', 'b', ',', 'c', 0});
    QByteArray descriptor(10, '\0');
    descriptor[0] = 0x2C;
    PutLE(descriptor, 5, std::uint32_t(width), 2);
    PutLE(descriptor, 7, std::uint32_t(height), 2);
    bytes += descriptor;
    bytes += Bytes({2, 0, 0x3B});
    return bytes;
}

inline void LoadInto(TMemoryStream& stream, const QByteArray& bytes) {
    stream.Clear();
    stream.WriteBuffer(bytes.constData(), bytes.size());
    stream.SetPosition(0);
}

class ScratchDir {
public:
    String Write(const String& name, const QByteArray& bytes) const {
        const String path = dir_.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    String Path(const String& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

}  // namespace PictureFiles
