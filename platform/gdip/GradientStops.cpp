/*
 * Validates colour stops, looks up colours between them and refines them for gamma correction.
 * Colours are blended channel by channel as doubles and packed back into ARGB at the end. Lookups
 * blend the stored values directly, while the refinement blends in linear light. Both expect a
 * list with at least one stop, which MakePresetBlend ensures.
 */
#include "platform/gdip/GradientStops.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kGamma = 2.2;
// Steps per pair of stops; the sixteenth lands on the next original stop.
constexpr int kExtraStops = 16;

int Channel(ARGB color, int shift) {
    return int((color >> shift) & 0xFF);
}

ARGB Pack(double a, double r, double g, double b) {
    auto byte = [](double v) { return ARGB(std::clamp(std::lround(v), 0L, 255L)); };
    return byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
}

double ToLinear(int channel) {
    return std::pow(channel / 255.0, kGamma);
}

double FromLinear(double value) {
    return 255.0 * std::pow(value, 1.0 / kGamma);
}

// Halfway from black to white gives 255 * 0.5^(1/2.2), about 186, where LerpColor gives 128. Alpha
// is coverage, not light, so it is blended without gamma.
ARGB LerpLinearLight(ARGB from, ARGB to, double t) {
    auto mix = [&](int shift) {
        return FromLinear(ToLinear(Channel(from, shift)) * (1 - t) +
                          ToLinear(Channel(to, shift)) * t);
    };
    const double alpha = Channel(from, 24) * (1 - t) + Channel(to, 24) * t;
    return Pack(alpha, mix(16), mix(8), mix(0));
}

}  // namespace

ARGB LerpColor(ARGB from, ARGB to, double t) {
    auto mix = [&](int shift) { return Channel(from, shift) * (1 - t) + Channel(to, shift) * t; };
    return Pack(mix(24), mix(16), mix(8), mix(0));
}

Status MakePresetBlend(const ARGB* colors, const REAL* positions, INT count, ColorStops& stops) {
    if (colors == nullptr || positions == nullptr || count < 2 || positions[0] != 0 ||
        positions[count - 1] != 1) {
        return InvalidParameter;
    }
    ColorStops result;
    for (INT i = 0; i < count; ++i) {
        // Equal positions are allowed and make a hard edge, as in 0, 0.5, 0.5, 1.
        if (i > 0 && positions[i] < positions[i - 1]) {
            return InvalidParameter;
        }
        result.push_back({positions[i], colors[i]});
    }
    // Assigned only once every stop has passed, so a refused blend leaves the caller's stops
    // untouched.
    stops = std::move(result);
    return Ok;
}

ARGB ColorAt(const ColorStops& stops, REAL position) {
    if (position <= stops.front().position) {
        return stops.front().color;
    }
    for (std::size_t i = 1; i < stops.size(); ++i) {
        // The first segment that reaches the position wins, so at a hard edge the earlier stop's
        // colour is returned.
        if (position <= stops[i].position) {
            const double span = stops[i].position - stops[i - 1].position;
            const double t = span > 0 ? (position - stops[i - 1].position) / span : 1.0;
            return LerpColor(stops[i - 1].color, stops[i].color, t);
        }
    }
    return stops.back().color;
}

ColorStops GammaCorrected(const ColorStops& stops) {
    ColorStops result{stops.front()};
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const ColorStop& a = stops[i - 1];
        const ColorStop& b = stops[i];
        // Two stops become 17 and three become 33. The last step takes b's colour as it is,
        // sparing it the rounding of the gamma round trip.
        for (int k = 1; k <= kExtraStops; ++k) {
            const double t = double(k) / kExtraStops;
            result.push_back({REAL(a.position + (b.position - a.position) * t),
                              k == kExtraStops ? b.color : LerpLinearLight(a.color, b.color, t)});
        }
    }
    return result;
}
