// The "Toolbar helpers" demo: a gallery of the toolbar unit's drawing helpers, each in a box
// of its own: gradients, two-part backgrounds, grip lines, translucent boxes, the fade-out
// strip, arrows, the quick-access frame and colour-keyed images.
#pragma once

#include "platform/graphics/Colors.h"
#include "platform/graphics/Geometry.h"
#include "platform/ui/CustomControl.h"

#include <memory>

class TBitmap;
class TComponent;
class TForm;
class TImageList;

// Where the gallery places each helper, in its own coordinates, and the colours it uses.
struct ToolBarHelpersLayout {
    static constexpr TRect kHorizontalGradient{8, 8, 128, 48};
    static constexpr TRect kVerticalGradient{136, 8, 256, 48};
    static constexpr TRect kTwoPartBoth{264, 8, 384, 48};
    static constexpr int kTwoPartUpperHeight = 16;
    static constexpr TRect kTwoPartUpperOnly{392, 8, 512, 48};
    static constexpr TRect kGrips{8, 60, 128, 100};
    static constexpr int kRaisedGripX = 20;  // vertical, from y 92 up to 68
    static constexpr int kSunkGripX = 36;    // vertical
    static constexpr int kRaisedGripY = 72;  // horizontal, from x 56 to 120
    static constexpr int kSunkGripY = 88;    // horizontal
    static constexpr TRect kTranslucent{136, 60, 256, 100};
    static constexpr TRect kTranslucentBox{156, 70, 236, 92};
    static constexpr TRect kFadeOut{264, 60, 512, 100};
    static constexpr TRect kArrows{8, 112, 128, 152};
    static constexpr TPoint kArrow{20, 130};
    static constexpr TRect kQATFrame{148, 118, 372, 146};
    static constexpr TRect kImages{392, 112, 512, 152};
    static constexpr TPoint kKeyedBitmap{404, 120};
    static constexpr TPoint kKeyedListImage{444, 120};
    static constexpr TPoint kUnkeyedBitmap{484, 120};

    static constexpr TColor kGradientFrom = TColor(0x00FFFFFF);
    static constexpr TColor kGradientTo = TColor(0x00C08040);
    static constexpr TColor kUpperFrom = TColor(0x00FDF2E8);
    static constexpr TColor kUpperTo = TColor(0x00F5DCC4);
    static constexpr TColor kLowerFrom = TColor(0x00E8C8A8);
    static constexpr TColor kLowerTo = TColor(0x00F8E4D0);
    static constexpr TColor kBorder = TColor(0x009C7A5A);
    static constexpr TColor kSolidUpper = TColor(0x00B0E0F8);
    static constexpr TColor kBoxColor = TColor(0x00D08030);
    static constexpr TColor kFadeColor = TColor(0x00804000);
    static constexpr TColor kArrowColor = TColor(0x00000000);
    static constexpr TColor kPaper = TColor(0x00FFFFFF);
    static constexpr TColor kKey = TColor(0x00FF00FF);   // the images' keyed colour
    static constexpr TColor kMark = TColor(0x00C00000);  // the images' kept colour
};

class TToolBarHelpersPreview : public TCustomControl {
public:
    explicit TToolBarHelpersPreview(TComponent* AOwner);
    ~TToolBarHelpersPreview() override;

protected:
    void Paint() override;

private:
    void PaintGradients();
    void PaintGrips();
    void PaintTranslucentFills();
    void PaintShapes();
    void PaintImages();

    std::unique_ptr<TBitmap> keyedBitmap_;
    TImageList* images_;
};

// The demo form: the gallery on a plain form, owned by Owner.
TForm* CreateToolBarHelpersDemo(TComponent* Owner);
// The gallery of a form made by CreateToolBarHelpersDemo.
TToolBarHelpersPreview* ToolBarHelpersPreviewOf(TForm* Form);
