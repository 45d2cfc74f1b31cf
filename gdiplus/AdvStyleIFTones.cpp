// The colour-tone builders.
#include "gdiplus/AdvStyleIF.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kBlack = 0x000000;
constexpr TColor kSilver = 0xC0C0C0;
constexpr TColor kGray = 0x808080;

}  // namespace

// Scales each channel by (100 - Percent) / 100 after resolving the colour to RGB. With 20 percent,
// a channel of 100 becomes 80. The clamp covers percentages outside 0 to 100: a negative one
// brightens up to 255 at most, and one above 100 gives 0.
TColor DarkenColor(TColor Color, int Percent) {
    const std::uint32_t rgb = ColorToRGB(Color);
    std::uint32_t result = 0;
    for (const int shift : {0, 8, 16}) {
        const double channel = double((rgb >> shift) & 0xFF) * (100 - Percent) / 100.0;
        const auto scaled = std::uint32_t(std::clamp(std::nearbyint(channel), 0.0, 255.0));
        result |= scaled << shift;
    }
    return TColor(result);
}

// Light swaps only the black and white of the background tone; the other four tones are the same
// in both modes.
TColorTones MetroColorTones(bool Light, TColor Color, TColor /*OtherColor*/) {
    const TColor hover = DarkenColor(Color, 20);
    TColorTones tones;
    tones.Background =
        Light ? TColorTone{kWhite, Color, kBlack} : TColorTone{kBlack, Color, kWhite};
    tones.Foreground = {kSilver, kSilver, kBlack};
    tones.Selected = {Color, Color, kWhite};
    tones.Hover = {hover, hover, kWhite};
    tones.Disabled = {kSilver, kGray, kBlack};
    return tones;
}

TColorTones ClearColorTones() {
    return TColorTones{};  // every colour clNone
}

// Looks at the background tone alone, so tones with colours set only elsewhere still count as
// empty. The result of ClearColorTones passes.
bool ColorTonesEmpty(const TColorTones& Tones) {
    return Tones.Background.BrushColor == clNone && Tones.Background.TextColor == clNone &&
           Tones.Background.BorderColor == clNone;
}
