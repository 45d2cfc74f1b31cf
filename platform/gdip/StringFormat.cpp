#include "platform/gdip/StringFormat.h"

#include "platform/gdip/Check.h"

namespace {

bool ValidAlignment(StringAlignment align) {
    return align >= StringAlignmentNear && align <= StringAlignmentFar;
}

template <typename Value, typename Valid>
Status SetField(GpStringFormat* format, Value GpStringFormat::*field, Value value, Valid valid) {
    GDIP_CHECK(format);
    if (!valid(value)) {
        return InvalidParameter;
    }
    format->*field = value;
    return Ok;
}

template <typename Value, typename Out>
Status GetField(GpStringFormat* format, Value GpStringFormat::*field, Out* out) {
    GDIP_CHECK(format, out);
    *out = Out(format->*field);
    return Ok;
}

}  // namespace

Status GdipCreateStringFormat(INT formatAttributes, LANGID language, GpStringFormat** format) {
    GDIP_CHECK(format);
    *format = new GpStringFormat;
    (*format)->flags = formatAttributes;
    (*format)->language = language;
    return Ok;
}

Status GdipCloneStringFormat(const GpStringFormat* format, GpStringFormat** newFormat) {
    GDIP_CHECK(format, newFormat);
    *newFormat = new GpStringFormat(*format);
    return Ok;
}

Status GdipDeleteStringFormat(GpStringFormat* format) {
    GDIP_CHECK(format);
    delete format;
    return Ok;
}

Status GdipSetStringFormatAlign(GpStringFormat* format, StringAlignment align) {
    return SetField(format, &GpStringFormat::alignment, align, ValidAlignment);
}

Status GdipGetStringFormatAlign(GpStringFormat* format, StringAlignment* align) {
    return GetField(format, &GpStringFormat::alignment, align);
}

Status GdipSetStringFormatLineAlign(GpStringFormat* format, StringAlignment align) {
    return SetField(format, &GpStringFormat::lineAlignment, align, ValidAlignment);
}

Status GdipGetStringFormatLineAlign(GpStringFormat* format, StringAlignment* align) {
    return GetField(format, &GpStringFormat::lineAlignment, align);
}

Status GdipSetStringFormatFlags(GpStringFormat* format, INT flags) {
    return SetField(format, &GpStringFormat::flags, flags, [](INT) { return true; });
}

Status GdipGetStringFormatFlags(GpStringFormat* format, INT* flags) {
    return GetField(format, &GpStringFormat::flags, flags);
}

Status GdipSetStringFormatTrimming(GpStringFormat* format, StringTrimming trimming) {
    return SetField(format, &GpStringFormat::trimming, trimming, [](StringTrimming t) {
        return t >= StringTrimmingNone && t <= StringTrimmingEllipsisPath;
    });
}

Status GdipGetStringFormatTrimming(GpStringFormat* format, StringTrimming* trimming) {
    return GetField(format, &GpStringFormat::trimming, trimming);
}

Status GdipSetStringFormatHotkeyPrefix(GpStringFormat* format, INT hotkeyPrefix) {
    return SetField(format, &GpStringFormat::hotkeyPrefix, HotkeyPrefix(hotkeyPrefix),
                    [](HotkeyPrefix p) { return p >= HotkeyPrefixNone && p <= HotkeyPrefixHide; });
}

Status GdipGetStringFormatHotkeyPrefix(GpStringFormat* format, INT* hotkeyPrefix) {
    return GetField(format, &GpStringFormat::hotkeyPrefix, hotkeyPrefix);
}
