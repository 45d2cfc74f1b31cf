/*
 * Recolours single colours and whole images. The constructor folds threshold and gamma into a
 * table of 256 levels, so a pixel costs three lookups instead of a power per channel. The call
 * operator then runs the steps in a fixed order, each on the result of the one before.
 * AdjustedPixels builds one adjuster for the image and takes each pixel out of premultiplied form
 * and back, as the steps work on plain colours.
 */
#include "platform/gdip/ColorAdjust.h"

#include <algorithm>
#include <cmath>

namespace {

BYTE ToLevel(double unit) {
    // Clamped first, because a matrix sum can leave 0..1: 1.2 gives 255, and 0.5 gives 127.5,
    // rounded to 128.
    return BYTE(std::lround(std::clamp(unit, 0.0, 1.0) * 255));
}

int ChannelAt(ARGB color, int shift) {
    return int((color >> shift) & 0xFF);
}

ARGB Assembled(int alpha, int red, int green, int blue) {
    return ARGB(alpha) << 24 | ARGB(red) << 16 | ARGB(green) << 8 | ARGB(blue);
}

bool InKeyRange(ARGB color, const ColorKey& key) {
    // Blue, green and red must each lie within the key's bounds, both ends included; alpha is not
    // compared.
    for (const int shift : {0, 8, 16}) {
        const int c = ChannelAt(color, shift);
        if (c < ChannelAt(key.low, shift) || c > ChannelAt(key.high, shift)) {
            return false;
        }
    }
    return true;
}

ARGB Remapped(ARGB color, const std::vector<ColorMap>& table) {
    // The first matching entry wins, and the whole value must be equal, alpha included.
    const auto found = std::find_if(table.begin(), table.end(),
                                    [color](const ColorMap& map) { return map.oldColor == color; });
    return found == table.end() ? color : found->newColor;
}

// The channel as a separation plate shows it: white where there is no ink, black where it is
// full. Black is all key ink; the colour inks are what is left above it.
int SeparationLevel(ARGB color, ColorChannelFlags channel) {
    const int red = ChannelAt(color, 16), green = ChannelAt(color, 8), blue = ChannelAt(color, 0);
    const int brightest = std::max({red, green, blue});
    if (channel == ColorChannelFlagsK) {
        return brightest;
    }
    // Black would divide by zero below; it holds no colour ink, so its colour plates are white.
    if (brightest == 0) {
        return 255;
    }
    const int level = channel == ColorChannelFlagsC   ? red
                      : channel == ColorChannelFlagsM ? green
                                                      : blue;
    // For red 200, green 100, blue 50 the M plate shows 100 * 255 / 200 = 127.5, rounded to 128,
    // while the K plate shows 200.
    return int(std::lround(level * 255.0 / brightest));
}

}  // namespace

ColorAdjuster::ColorAdjuster(const ColorAdjustments& adjustments) : adjustments_(adjustments) {
    for (int level = 0; level < 256; ++level) {
        double unit = level / 255.0;
        if (adjustments.threshold) {
            // A threshold of 0.5 compares with 127.5: level 127 turns to 0 and level 128 to 1.
            unit = level >= *adjustments.threshold * 255 ? 1.0 : 0.0;
        }
        if (adjustments.gamma) {
            unit = std::pow(unit, double(*adjustments.gamma));
        }
        levels_[level] = ToLevel(unit);
    }
}

ARGB ColorAdjuster::ThroughMatrix(ARGB color) const {
    const ColorMatrixSetting& setting = *adjustments_.matrix;
    const bool gray =
        ChannelAt(color, 16) == ChannelAt(color, 8) && ChannelAt(color, 8) == ChannelAt(color, 0);
    if (gray && setting.flags == ColorMatrixFlagsSkipGrays) {
        return color;
    }
    const ColorMatrix& matrix =
        gray && setting.flags == ColorMatrixFlagsAltGray ? setting.gray : setting.color;
    const double in[4] = {ChannelAt(color, 16) / 255.0, ChannelAt(color, 8) / 255.0,
                          ChannelAt(color, 0) / 255.0, ChannelAt(color, 24) / 255.0};
    BYTE out[4];
    for (int column = 0; column < 4; ++column) {
        // The matrix's fifth row is added unscaled, and each output channel is one column. Red 255
        // with 0.5 in m[0][0], 0.1 in m[4][0] and zeros elsewhere in that column gives 0.6, level
        // 153.
        double sum = matrix.m[4][column];
        for (int row = 0; row < 4; ++row) {
            sum += in[row] * matrix.m[row][column];
        }
        out[column] = ToLevel(sum);
    }
    return Assembled(out[3], out[0], out[1], out[2]);
}

ARGB ColorAdjuster::operator()(ARGB color) const {
    color = Remapped(color, adjustments_.remap);
    // The key sees the remapped colour, and a match returns at once, so the matrix cannot make the
    // pixel visible again.
    if (adjustments_.colorKey && InKeyRange(color, *adjustments_.colorKey)) {
        return 0;
    }
    if (adjustments_.matrix) {
        color = ThroughMatrix(color);
    }
    int red = levels_[ChannelAt(color, 16)];
    int green = levels_[ChannelAt(color, 8)];
    int blue = levels_[ChannelAt(color, 0)];
    // Alpha bypasses the table: threshold and gamma act on the colour channels alone.
    const int alpha = ChannelAt(color, 24);
    if (adjustments_.outputChannel) {
        red = green = blue =
            SeparationLevel(Assembled(alpha, red, green, blue), *adjustments_.outputChannel);
    }
    return Assembled(alpha, red, green, blue);
}

QImage AdjustedPixels(const QImage& pixels, const ColorAdjustments& adjustments) {
    const ColorAdjuster adjust(adjustments);
    QImage result = pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            row[x] = qPremultiply(adjust(qUnpremultiply(row[x])));
        }
    }
    return result;
}
