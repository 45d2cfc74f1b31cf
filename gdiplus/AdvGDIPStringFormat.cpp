/*
 * Wraps a GDI+ string format. Each setter forwards one property and returns the recorded status.
 * Each getter presets a default, lets GDI+ overwrite it and returns the value, so a failure shows
 * only in LastError().
 */
#include "gdiplus/AdvGDIPStringFormat.h"

TGPStringFormat::TGPStringFormat(INT formatFlags, LANGID language) {
    CreateNative(
        [&](GpStringFormat** f) { return GdipCreateStringFormat(formatFlags, language, f); });
}

// The clone is a separate native object, so later changes to one format do not reach the other.
TGPStringFormat::TGPStringFormat(const TGPStringFormat* format) {
    CreateNative([&](GpStringFormat** f) { return GdipCloneStringFormat(NativeOf(format), f); });
}

// Hands an existing handle and its status to the wrapper base; no GDI+ call is made here.
TGPStringFormat::TGPStringFormat(GpStringFormat* clonedStringFormat, Status status)
    : TGPWrapper(clonedStringFormat, status) {}

Status TGPStringFormat::SetAlignment(StringAlignment align) {
    return RecordStatus(GdipSetStringFormatAlign(NativeHandle(), align));
}

StringAlignment TGPStringFormat::GetAlignment() {
    StringAlignment align = StringAlignmentNear;
    RecordStatus(GdipGetStringFormatAlign(NativeHandle(), &align));
    return align;
}

// Places the lines across the layout rectangle, top to bottom for horizontal text, while
// SetAlignment works along the line.
Status TGPStringFormat::SetLineAlignment(StringAlignment align) {
    return RecordStatus(GdipSetStringFormatLineAlign(NativeHandle(), align));
}

StringAlignment TGPStringFormat::GetLineAlignment() {
    StringAlignment align = StringAlignmentNear;
    RecordStatus(GdipGetStringFormatLineAlign(NativeHandle(), &align));
    return align;
}

// Replaces the whole set of flags. To add one, combine it with the result of GetFormatFlags first.
Status TGPStringFormat::SetFormatFlags(INT format) {
    return RecordStatus(GdipSetStringFormatFlags(NativeHandle(), format));
}

// A result of 0 means either no flags or a failed call.
INT TGPStringFormat::GetFormatFlags() {
    INT flags = 0;
    RecordStatus(GdipGetStringFormatFlags(NativeHandle(), &flags));
    return flags;
}

Status TGPStringFormat::SetTrimming(StringTrimming trimming) {
    return RecordStatus(GdipSetStringFormatTrimming(NativeHandle(), trimming));
}

StringTrimming TGPStringFormat::GetTrimming() {
    StringTrimming trimming = StringTrimmingNone;
    RecordStatus(GdipGetStringFormatTrimming(NativeHandle(), &trimming));
    return trimming;
}

Status TGPStringFormat::SetHotkeyPrefix(HotkeyPrefix hotkeyPrefix) {
    return RecordStatus(GdipSetStringFormatHotkeyPrefix(NativeHandle(), hotkeyPrefix));
}

HotkeyPrefix TGPStringFormat::GetHotkeyPrefix() {
    // The flat function writes through an INT pointer, so the value is held as INT and cast to the
    // enumeration afterwards.
    INT prefix = HotkeyPrefixNone;
    RecordStatus(GdipGetStringFormatHotkeyPrefix(NativeHandle(), &prefix));
    return HotkeyPrefix(prefix);
}
