/*
 * Finds GIF frames by searching the bytes for a graphic control extension directly followed by an
 * image descriptor, without decoding or walking the blocks.
 */
#include "edits/HTMLPictureGif.h"

namespace PictureContainer {

namespace {

constexpr unsigned char kExtensionIntroducer = 33;
constexpr unsigned char kGraphicControlLabel = 249;
constexpr unsigned char kImageSeparator = 44;
// The frame's bytes run from the introducer to the descriptor's top (p + 12).
constexpr qsizetype kFrameSpan = 13;

// Low byte first: the bytes 44 and 1 give 44 + 256 = 300.
std::uint16_t Word(const QByteArray& Data, qsizetype At) {
    return std::uint16_t(std::uint8_t(Data[At]) | (std::uint8_t(Data[At + 1]) << 8));
}

}  // namespace

bool IsGifData(const QByteArray& Data) {
    return Data.size() >= 5 && Data.startsWith("GIF8");
}

std::vector<TGifFrame> ScanGifFrames(const QByteArray& Data) {
    std::vector<TGifFrame> frames;
    // The bound keeps reads up to p + 12 inside the data; shorter data gives no frames.
    for (qsizetype p = 0; p + kFrameSpan <= Data.size(); ++p) {
        if (std::uint8_t(Data[p]) == kExtensionIntroducer &&
            std::uint8_t(Data[p + 1]) == kGraphicControlLabel && Data[p + 2] == 4 &&
            std::uint8_t(Data[p + 8]) == kImageSeparator) {
            frames.push_back(TGifFrame{Word(Data, p + 4), Word(Data, p + 9), Word(Data, p + 11)});
        }
    }
    return frames;
}

}  // namespace PictureContainer
