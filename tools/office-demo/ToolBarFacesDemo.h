// The "Toolbar faces" demo: a gallery of the toolbar unit's button faces and captions: flat,
// radial, linear and diagonal gradient faces, a focused one, split drop-downs, a segmented
// group of Vista faces, the four caption-button glyphs, shortened captions and vertical
// captions reading down and up.
#pragma once

#include "platform/graphics/Colors.h"
#include "platform/graphics/Geometry.h"
#include "platform/ui/CustomControl.h"

class TComponent;
class TForm;

// Where the gallery places each face, in its own coordinates, and the colours it uses.
struct ToolBarFacesLayout {
    static constexpr TRect kFlat{8, 8, 88, 32};
    static constexpr TRect kRadial{96, 8, 176, 32};
    static constexpr TRect kLinear{184, 8, 264, 32};
    static constexpr TRect kDiagonal{272, 8, 352, 32};
    static constexpr TRect kFocused{360, 8, 440, 32};
    static constexpr TRect kSplitRight{8, 44, 104, 68};
    static constexpr TRect kSplitBottom{112, 44, 168, 92};
    static constexpr TRect kVistaSplit{176, 44, 272, 68};
    static constexpr TRect kVistaDisabled{280, 44, 376, 68};
    // The segmented group: left, middle, middle (hot), right.
    static constexpr TRect kSegments[4]{
        {8, 104, 68, 128}, {68, 104, 128, 128}, {128, 104, 188, 128}, {188, 104, 248, 128}};
    static constexpr TRect kGlyphs{264, 104, 352, 128};
    static constexpr TRect kCloseGlyph{268, 107, 286, 125};
    static constexpr TRect kRestoreGlyph{288, 107, 306, 125};
    static constexpr TRect kMaximizeGlyph{308, 107, 326, 125};
    static constexpr TRect kMinimizeGlyph{328, 107, 346, 125};
    static constexpr TRect kEllipsis{8, 140, 88, 160};
    static constexpr TRect kCut{96, 140, 176, 160};
    static constexpr TRect kWrapped{184, 140, 264, 176};
    static constexpr TRect kVerticals{384, 84, 440, 200};
    static constexpr TPoint kDownward{404, 90};  // reads down, its cell left of the point
    static constexpr TPoint kUpward{420, 194};   // reads up, its cell right of the point

    static constexpr TColor kFace = TColor(0x00FDF2E8);
    static constexpr TColor kFaceTo = TColor(0x00F0D8C0);
    static constexpr TColor kMirror = TColor(0x00E4C8A8);
    static constexpr TColor kMirrorTo = TColor(0x00F8E8D8);
    static constexpr TColor kBorder = TColor(0x009C7A5A);
    static constexpr TColor kFlatColor = TColor(0x00C0E8F8);
    static constexpr TColor kGlyphColor = TColor(0x00303030);
    static constexpr TColor kPaper = TColor(0x00FFFFFF);
};

class TToolBarFacesPreview : public TCustomControl {
public:
    explicit TToolBarFacesPreview(TComponent* AOwner);

protected:
    void Paint() override;

private:
    void PaintGradientFaces();
    void PaintDropDowns();
    void PaintSegments();
    void PaintGlyphs();
    void PaintCaptions();
    void PaintVerticalCaptions();
};

// The demo form: the gallery on a plain form, owned by Owner.
TForm* CreateToolBarFacesDemo(TComponent* Owner);
// The gallery of a form made by CreateToolBarFacesDemo.
TToolBarFacesPreview* ToolBarFacesPreviewOf(TForm* Form);
