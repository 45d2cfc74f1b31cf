// The caption and notes of a glow button's face, through GDI+ or GDI: measured in the content
// rectangle (the content size that auto-size and toolbar layout use) and drawn in the text
// rectangle of the layout.
#pragma once

#include "gdiplus/AdvGDIPTypes.h"
#include "office/glow/GlowTypes.h"
#include "platform/gdip/StringFormat.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Geometry.h"

#include <functional>

class TCanvas;
class TFont;
class TGPGraphics;

struct TGlowCaptionInput {
    String Caption;
    String WideCaption;           // used when Caption is empty
    String Notes;                 // the notes' lines as one text
    const TFont* Font = nullptr;  // coloured for the state
    const TFont* NotesFont = nullptr;
    TRect R;  // the face
    TRect C;  // the content rectangle (without the drop-down part)
    TButtonLayout Layout = blGlyphLeft;
    StringTrimming Trimming = StringTrimmingNone;
    TAntiAlias AntiAlias = aaClearType;
    int Spacing = 2;
    int GlyphWidth = 0;  // the glyph size (0 without a glyph)
    int GlyphHeight = 0;
    bool ForcedGlyphSize = false;
    bool Enabled = true;
    bool WordWrap = true;
    bool ShowPrefix = true;  // underline the accelerator
    bool IsOnGlassQAT = false;
    bool OverlappedText = false;
    // With OverlappedText: draws the glyph at its place under the text, before the text.
    std::function<void(TPoint)> DrawGlyphUnderText;
    bool MeasureOnly = false;
    TPoint MeasureLimit;  // the layout size when measuring; 0 means 4096
    // Captions without anti-aliasing, or in a font that is not true-type, are measured and
    // drawn by the canvas's DrawText instead of GDI+.
    TCanvas* Canvas = nullptr;
    bool TrueTypeFont = true;
};

// The caption's text: each backslash-n pair a line break, or a space when the glyph size is
// forced.
String GlowCaptionText(const String& Caption, bool ForcedGlyphSize);

struct TGlowCaptionResult {
    TPoint Size;        // the content size
    TPoint GlyphPoint;  // where the glyph goes beside the caption (paint pass)
    bool HasCaption = false;
};

// Whether the font is true-type by the canvas's text metrics and installed on the screen.
bool IsTrueTypeFont(TCanvas* Canvas, const TFont* Font);

// Measures, and unless MeasureOnly draws, the caption and the notes.
TGlowCaptionResult DrawGlowCaption(TGPGraphics& Graphics, const TGlowCaptionInput& In);
