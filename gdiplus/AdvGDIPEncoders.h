// Choosing an image encoder and its quality, for saving images.
#pragma once

#include "gdiplus/AdvGDIPTypes.h"

#include <cstdint>

// The class identifier of the installed encoder for the type's MIME text; all zero when none
// is installed (a save with it then fails).
void GetEncoderClsid(TImageType ImageType, TGUID& Encoder);

// An encoder parameter block with one quality parameter, and the cell it points to.
struct TQualityEncoderParams {
    TQualityEncoderParams() = default;
    TQualityEncoderParams(const TQualityEncoderParams&) = delete;
    TQualityEncoderParams& operator=(const TQualityEncoderParams&) = delete;
    EncoderParameters Params;
    std::uint32_t Quality = 0;
};

// Quality clamped to 0..100.
void MakeQualityEncoderParams(int Quality, TQualityEncoderParams& Params);
