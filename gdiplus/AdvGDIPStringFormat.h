// TGPStringFormat: layout flags, alignments, trimming and the hot-key prefix mode of text.
#pragma once

#include "gdiplus/AdvGDIPBase.h"

class TGPStringFormat : public TGPWrapper<GpStringFormat, GdipDeleteStringFormat> {
public:
    explicit TGPStringFormat(INT formatFlags = 0, LANGID language = 0);
    // A copy of another format; nil passes a null handle.
    explicit TGPStringFormat(const TGPStringFormat* format);
    TGPStringFormat(GpStringFormat* clonedStringFormat, Status status);

    Status SetAlignment(StringAlignment align);
    StringAlignment GetAlignment();
    Status SetLineAlignment(StringAlignment align);
    StringAlignment GetLineAlignment();
    Status SetFormatFlags(INT format);
    INT GetFormatFlags();
    Status SetTrimming(StringTrimming trimming);
    StringTrimming GetTrimming();
    Status SetHotkeyPrefix(HotkeyPrefix hotkeyPrefix);
    HotkeyPrefix GetHotkeyPrefix();
    // The recorded status (this class's lastError), left as it is.
    Status LastError() const { return LastResult(); }
};
