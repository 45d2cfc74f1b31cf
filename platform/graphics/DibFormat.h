// Internal: the device-independent bitmaps inside BMP and icon files, decoded here for the
// common kinds (uncompressed, 1, 4, 8, 24 or 32 bits per pixel). Qt reads these formats
// through its image reader, whose first use loads every image plugin installed: more than all
// of a program's own resources cost it at start.
#pragma once

#include <QtCore/QByteArray>
#include <QtGui/QImage>

#include <optional>

// A BMP file as RGB32 (a 32-bit file's fourth byte is not alpha); nullopt for bytes that are
// no BMP file of those kinds (Qt's reader then has its say).
std::optional<QImage> DecodeBmpFile(const QByteArray& data);
// The first image of an icon file (a PNG image, or a bitmap with its mask) as ARGB32; nullopt
// for bytes that are no icon file of those kinds.
std::optional<QImage> DecodeFirstIcon(const QByteArray& data);
