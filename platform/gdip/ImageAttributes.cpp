/*
 * Keeps the colour adjustments of an image attributes object, one set for each kind of use, plus a
 * wrap mode common to them. Per-kind setters first find their set through AdjustmentsOf; those for
 * a single optional value go through SetOrClear, which turns the enable flag into setting or
 * clearing. InForce then decides which set applies to a kind, its own or the default one. The
 * palette call shows the whole path: it asks InForce and runs the entries through a ColorAdjuster.
 */
#include "platform/gdip/ImageAttributes.h"

#include "platform/gdip/Check.h"
#include "platform/gdip/ColorAdjust.h"

#include <cmath>

namespace {

// The type is used as an index into `sets`, so this test keeps the index in bounds;
// ColorAdjustTypeCount itself is one past the end.
bool ValidAdjustType(ColorAdjustType type) {
    return type >= ColorAdjustTypeDefault && type < ColorAdjustTypeCount;
}

bool ValidMatrixFlags(ColorMatrixFlags flags) {
    return flags >= ColorMatrixFlagsDefault && flags <= ColorMatrixFlagsAltGray;
}

bool ValidChannel(ColorChannelFlags channel) {
    return channel >= ColorChannelFlagsC && channel <= ColorChannelFlagsK;
}

// The checks every per-kind call starts with; on Ok, `set` is the kind's adjustments.
Status AdjustmentsOf(GpImageAttributes* attributes, ColorAdjustType type, ColorAdjustments** set) {
    // On success `set` points into the attributes object, so writes through it take effect
    // directly and it is good only as long as the object lives.
    GDIP_CHECK(attributes);
    if (!ValidAdjustType(type)) {
        return InvalidParameter;
    }
    *set = &attributes->sets[type];
    return Ok;
}

// Sets one adjustment of a kind of use, or clears it when `enable` is false. `valid` says
// whether the value may be set.
template <typename T>
Status SetOrClear(GpImageAttributes* attributes, ColorAdjustType type, BOOL enable,
                  std::optional<T> ColorAdjustments::*field, const T& value, bool valid) {
    ColorAdjustments* set = nullptr;
    if (const Status status = AdjustmentsOf(attributes, type, &set); status != Ok) {
        return status;
    }
    // Comes before the test of `valid`, so clearing succeeds whatever the value: switching the
    // threshold off with NaN returns Ok.
    if (!enable) {
        (set->*field).reset();
        return Ok;
    }
    // A refused value leaves the earlier setting in force.
    if (!valid) {
        return InvalidParameter;
    }
    set->*field = value;
    return Ok;
}

ColorMatrix IdentityMatrix() {
    ColorMatrix identity;
    for (int i = 0; i < 5; ++i) {
        // Ones on the diagonal map red, green, blue and alpha to themselves; the fifth row is for
        // offsets.
        identity.m[i][i] = 1;
    }
    return identity;
}

}  // namespace

bool ColorAdjustments::NothingSet() const {
    // A new adjustment must be added here, or a set holding only that one would count as empty and
    // be passed over by InForce. A no-op counts as something set, which stops the fallback to the
    // default set.
    return !noOp && remap.empty() && !colorKey && !matrix && !threshold && !gamma && !outputChannel;
}

const ColorAdjustments* GpImageAttributes::InForce(ColorAdjustType type) const {
    const ColorAdjustments& own = sets[type];
    // The fallback is for the set as a whole, not field by field: a bitmap set with only a gamma
    // does not pick up a matrix from the default set.
    const ColorAdjustments& set = own.NothingSet() ? sets[ColorAdjustTypeDefault] : own;
    // Null tells the caller there is nothing to apply. A no-op hides the other settings without
    // erasing them, so they return when it is switched off.
    return set.noOp || set.NothingSet() ? nullptr : &set;
}

Status GdipCreateImageAttributes(GpImageAttributes** attributes) {
    GDIP_CHECK(attributes);
    *attributes = new GpImageAttributes;
    return Ok;
}

Status GdipCloneImageAttributes(const GpImageAttributes* attributes, GpImageAttributes** clone) {
    GDIP_CHECK(attributes, clone);
    *clone = new GpImageAttributes(*attributes);
    return Ok;
}

Status GdipDisposeImageAttributes(GpImageAttributes* attributes) {
    GDIP_CHECK(attributes);
    delete attributes;
    return Ok;
}

Status GdipSetImageAttributesToIdentity(GpImageAttributes* attributes, ColorAdjustType type) {
    // An identity matrix still counts as set, so the kind stops falling back to the default set.
    // Its other adjustments stay.
    return SetOrClear(attributes, type, 1, &ColorAdjustments::matrix,
                      ColorMatrixSetting{IdentityMatrix(), {}, ColorMatrixFlagsDefault}, true);
}

// Empties the set, no-op included, after which a kind other than the default follows the default
// set again.
Status GdipResetImageAttributes(GpImageAttributes* attributes, ColorAdjustType type) {
    ColorAdjustments* set = nullptr;
    if (const Status status = AdjustmentsOf(attributes, type, &set); status != Ok) {
        return status;
    }
    *set = ColorAdjustments{};
    return Ok;
}

Status GdipSetImageAttributesColorKeys(GpImageAttributes* attributes, ColorAdjustType type,
                                       BOOL enableFlag, ARGB colorLow, ARGB colorHigh) {
    // The two colours are stored as given; their order is not checked.
    return SetOrClear(attributes, type, enableFlag, &ColorAdjustments::colorKey,
                      ColorKey{colorLow, colorHigh}, true);
}

Status GdipSetImageAttributesColorMatrix(GpImageAttributes* attributes, ColorAdjustType type,
                                         BOOL enableFlag, const ColorMatrix* colorMatrix,
                                         const ColorMatrix* grayMatrix, ColorMatrixFlags flags) {
    // The matrices may be null when the call only clears, so validity is worked out first and they
    // are read only if it holds. The gray matrix is required for AltGray alone and ignored with
    // the other flags.
    const bool valid = colorMatrix != nullptr && ValidMatrixFlags(flags) &&
                       (flags != ColorMatrixFlagsAltGray || grayMatrix != nullptr);
    ColorMatrixSetting setting;
    if (valid) {
        setting.color = *colorMatrix;
        setting.flags = flags;
        if (flags == ColorMatrixFlagsAltGray) {
            setting.gray = *grayMatrix;
        }
    }
    return SetOrClear(attributes, type, enableFlag, &ColorAdjustments::matrix, setting, valid);
}

Status GdipSetImageAttributesThreshold(GpImageAttributes* attributes, ColorAdjustType type,
                                       BOOL enableFlag, REAL threshold) {
    // Finite values pass, including those outside 0 to 1.
    return SetOrClear(attributes, type, enableFlag, &ColorAdjustments::threshold, threshold,
                      std::isfinite(threshold));
}

Status GdipSetImageAttributesGamma(GpImageAttributes* attributes, ColorAdjustType type,
                                   BOOL enableFlag, REAL gamma) {
    // Zero, negative, infinite and NaN gammas are refused.
    return SetOrClear(attributes, type, enableFlag, &ColorAdjustments::gamma, gamma,
                      std::isfinite(gamma) && gamma > 0);
}

Status GdipSetImageAttributesNoOp(GpImageAttributes* attributes, ColorAdjustType type,
                                  BOOL enableFlag) {
    ColorAdjustments* set = nullptr;
    if (const Status status = AdjustmentsOf(attributes, type, &set); status != Ok) {
        return status;
    }
    // A plain flag and not an optional, so it is written directly; the other adjustments are
    // untouched.
    set->noOp = enableFlag != 0;
    return Ok;
}

Status GdipSetImageAttributesOutputChannel(GpImageAttributes* attributes, ColorAdjustType type,
                                           BOOL enableFlag, ColorChannelFlags channelFlags) {
    return SetOrClear(attributes, type, enableFlag, &ColorAdjustments::outputChannel, channelFlags,
                      ValidChannel(channelFlags));
}

Status GdipSetImageAttributesOutputChannelColorProfile(GpImageAttributes* attributes,
                                                       ColorAdjustType type, BOOL enableFlag,
                                                       const WCHAR* colorProfileFilename) {
    ColorAdjustments* set = nullptr;
    if (const Status status = AdjustmentsOf(attributes, type, &set); status != Ok) {
        return status;
    }
    // No profile is ever stored here, so switching it off has nothing to undo and succeeds. `set`
    // serves only the common checks.
    if (!enableFlag) {
        return Ok;
    }
    return colorProfileFilename == nullptr ? InvalidParameter : NotImplemented;
}

Status GdipSetImageAttributesRemapTable(GpImageAttributes* attributes, ColorAdjustType type,
                                        BOOL enableFlag, UINT mapSize, const ColorMap* map) {
    ColorAdjustments* set = nullptr;
    if (const Status status = AdjustmentsOf(attributes, type, &set); status != Ok) {
        return status;
    }
    if (!enableFlag) {
        set->remap.clear();
        return Ok;
    }
    // An empty table is an error, not a way to clear; clearing goes through the enable flag above,
    // where size and pointer are not looked at.
    if (mapSize == 0 || map == nullptr) {
        return InvalidParameter;
    }
    // Replaces the earlier table and copies the entries, so the caller may free its array
    // afterwards.
    set->remap.assign(map, map + mapSize);
    return Ok;
}

Status GdipSetImageAttributesWrapMode(GpImageAttributes* attributes, GpWrapMode wrap, ARGB argb,
                                      BOOL) {
    // There is no adjust type: the wrap mode and colour belong to the whole object. The colour is
    // stored whatever the mode, and the last argument is ignored.
    GDIP_CHECK(attributes);
    if (!ValidWrap(wrap)) {
        return InvalidParameter;
    }
    attributes->wrapMode = wrap;
    attributes->clampColor = argb;
    return Ok;
}

Status GdipGetImageAttributesAdjustedPalette(GpImageAttributes* attributes,
                                             ColorPalette* colorPalette,
                                             ColorAdjustType colorAdjustType) {
    GDIP_CHECK(attributes, colorPalette);
    if (!ValidAdjustType(colorAdjustType)) {
        return InvalidParameter;
    }
    // With nothing in force the palette is left as it is and the call still succeeds.
    if (const ColorAdjustments* set = attributes->InForce(colorAdjustType)) {
        const ColorAdjuster adjust(*set);
        // The entries are changed in place. Count, not the declared size of the array, says how
        // many there are, so the caller must set it to match its memory.
        ARGB* const entries = colorPalette->Entries;
        for (UINT i = 0; i < colorPalette->Count; ++i) {
            entries[i] = adjust(entries[i]);
        }
    }
    return Ok;
}
