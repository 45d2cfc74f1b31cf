// Image encoders: the list GDI+ offers (PNG, JPEG with a quality, BMP, TIFF; no GIF), and
// saving an image with one of them.
#pragma once

#include "platform/core/ComStream.h"
#include "platform/gdip/ImageFormats.h"

// The number of encoders and the bytes their records and texts need.
Status GdipGetImageEncodersSize(UINT* numEncoders, UINT* size);
// Fills a buffer of that size: the records, then the texts they point to.
Status GdipGetImageEncoders(UINT numEncoders, UINT size, ImageCodecInfo* encoders);
Status GdipSaveImageToFile(GpImage* image, const WCHAR* filename, const CLSID* encoder,
                           const EncoderParameters* params);
// Writes at the stream's position.
Status GdipSaveImageToStream(GpImage* image, IStream* stream, const CLSID* encoder,
                             const EncoderParameters* params);
