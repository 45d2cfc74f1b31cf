// The frames of an animated GIF file as the HTML pictures see them: a frame is a graphic
// control extension directly followed by an image descriptor.
#pragma once

#include <QtCore/QByteArray>

#include <cstdint>
#include <vector>

namespace PictureContainer {

struct TGifFrame {
    int delay = 0;  // hundredths of a second
    std::uint16_t left = 0;
    std::uint16_t top = 0;
};

// True for data of at least 5 bytes that begins "GIF8".
bool IsGifData(const QByteArray& Data);
// Every frame found scanning the bytes; only frames whose every byte lies inside the data.
std::vector<TGifFrame> ScanGifFrames(const QByteArray& Data);

}  // namespace PictureContainer
