/*
 * Builds a form with one custom control that draws the toolbar helpers at fixed places. Paint
 * clears the whole client area and then runs five painters, which take nearly all their positions
 * and colours from ToolBarHelpersLayout. The constructor prepares the two image sources, a bitmap
 * and an image list holding the same diamond picture, and PaintImages draws from them at each
 * repaint. CreateToolBarHelpersDemo names the control "Preview" and ToolBarHelpersPreviewOf looks
 * it up by that name, so the two strings must stay equal.
 */
#include "tools/office-demo/ToolBarHelpersDemo.h"

#include "office/toolbar/ToolBarGradients.h"
#include "office/toolbar/ToolBarImages.h"
#include "office/toolbar/ToolBarShapes.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/Forms.h"
#include "tools/office-demo/OfficeDemos.h"

#include <QtGui/QImage>

#include <cstdlib>

using HelpersLayout = ToolBarHelpersLayout;

namespace {

// A TColor keeps red in its lowest byte, the reverse of the usual RRGGBB order, so the channels
// are taken out one by one: kMark, 0x00C00000, becomes QColor(0, 0, 192), a blue.
QColor HelpersQColor(TColor Color) {
    return QColor(GetRValue(Color), GetGValue(Color), GetBValue(Color));
}

// A 16 x 16 picture of Ground with a diamond of the mark colour in its middle.
QImage DiamondPicture(TColor Ground) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(HelpersQColor(Ground));
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // The sum of the distances from (8, 8) gives the diamond: row 8 is marked from x 3 to
            // 13, row 3 only at x 8. All four corner pixels keep Ground.
            if (std::abs(x - 8) + std::abs(y - 8) < 6) {
                image.setPixelColor(x, y, HelpersQColor(HelpersLayout::kMark));
            }
        }
    }
    return image;
}

void FillGalleryBox(TCanvas& Canvas, const TRect& Box, TColor Color) {
    Canvas.Brush()->SetColor(Color);
    Canvas.FillRect(Box);
}

}  // namespace

// The image list has this control as its owner, which frees it, so images_ is a plain pointer; the
// bitmap is held by its unique_ptr instead.
TToolBarHelpersPreview::TToolBarHelpersPreview(TComponent* AOwner)
    : TCustomControl(AOwner),
      keyedBitmap_(std::make_unique<TBitmap>()),
      images_(new TImageList(this)) {
    keyedBitmap_->SetImage(DiamondPicture(HelpersLayout::kKey));
    // The cell size is that of DiamondPicture and is set before the picture is added; change both
    // together.
    images_->SetWidth(16);
    images_->SetHeight(16);
    TBitmap listImage;
    listImage.SetImage(DiamondPicture(HelpersLayout::kKey));
    images_->Add(&listImage, nullptr);
}

// Defaulted here and not in the header, because the header only declares TBitmap and the
// unique_ptr needs the complete type to delete it.
TToolBarHelpersPreview::~TToolBarHelpersPreview() = default;

void TToolBarHelpersPreview::Paint() {
    FillGalleryBox(*Canvas(), ClientRect(), clBtnFace);
    PaintGradients();
    PaintGrips();
    PaintTranslucentFills();
    PaintShapes();
    PaintImages();
}

void TToolBarHelpersPreview::PaintGradients() {
    using namespace AdvToolBar;
    TCanvas& canvas = *Canvas();
    DrawGradient(canvas, HelpersLayout::kGradientFrom, HelpersLayout::kGradientTo, 64,
                 HelpersLayout::kHorizontalGradient, true);
    // The 40 equals the height of this box, 48 - 8 rows; the horizontal box above takes 64 over
    // its 120 columns.
    DrawGradient(canvas, HelpersLayout::kGradientFrom, HelpersLayout::kGradientTo, 40,
                 HelpersLayout::kVerticalGradient, false);
    DrawTwoPartBackground(canvas, HelpersLayout::kTwoPartBoth, HelpersLayout::kTwoPartUpperHeight,
                          HelpersLayout::kUpperFrom, HelpersLayout::kUpperTo,
                          HelpersLayout::kLowerFrom, HelpersLayout::kLowerTo,
                          HelpersLayout::kBorder, 3);
    // Only the upper part gets a colour; clNone takes the place of the other gradient colours and
    // the border.
    DrawTwoPartBackground(canvas, HelpersLayout::kTwoPartUpperOnly,
                          HelpersLayout::kTwoPartUpperHeight, HelpersLayout::kSolidUpper, clNone,
                          clNone, clNone, clNone, 0);
}

void TToolBarHelpersPreview::PaintGrips() {
    using namespace AdvToolBar;
    TCanvas& canvas = *Canvas();
    const TRect& box = HelpersLayout::kGrips;
    // The four calls pair each value of the first flag, raised or sunk, with each value of the
    // second, true for the vertical lines. The horizontal lines start at x 56 to stay clear of the
    // vertical ones at 20 and 36.
    DrawGripLine(canvas, TPoint(HelpersLayout::kRaisedGripX, box.Bottom - 8),
                 TPoint(HelpersLayout::kRaisedGripX, box.Top + 8), true, true);
    DrawGripLine(canvas, TPoint(HelpersLayout::kSunkGripX, box.Bottom - 8),
                 TPoint(HelpersLayout::kSunkGripX, box.Top + 8), false, true);
    DrawGripLine(canvas, TPoint(56, HelpersLayout::kRaisedGripY),
                 TPoint(box.Right - 8, HelpersLayout::kRaisedGripY), true, false);
    DrawGripLine(canvas, TPoint(56, HelpersLayout::kSunkGripY),
                 TPoint(box.Right - 8, HelpersLayout::kSunkGripY), false, false);
}

void TToolBarHelpersPreview::PaintTranslucentFills() {
    using namespace AdvToolBar;
    TCanvas& canvas = *Canvas();
    // The paper goes down first, since a translucent box mixes with whatever is already on the
    // canvas.
    FillGalleryBox(canvas, HelpersLayout::kTranslucent, HelpersLayout::kPaper);
    DrawTranslucentBox(canvas.Handle(), HelpersLayout::kTranslucentBox, HelpersLayout::kBoxColor,
                       HelpersLayout::kBorder);
    FillGalleryBox(canvas, HelpersLayout::kFadeOut, HelpersLayout::kPaper);
    // A copy, as the layout's rectangle is a constant. Its Bottom goes from 100 to 99, so the
    // extra row falls on y 99, the last row of the paper.
    TRect fade = HelpersLayout::kFadeOut;
    --fade.Bottom;  // the fill takes one row more than the rectangle
    FillAlphaGradientFadeOut(canvas.Handle(), fade, HelpersLayout::kFadeColor, 120, 230);
}

void TToolBarHelpersPreview::PaintShapes() {
    using namespace AdvToolBar;
    TCanvas& canvas = *Canvas();
    FillGalleryBox(canvas, HelpersLayout::kArrows, HelpersLayout::kPaper);
    for (int i = 0; i < 4; ++i) {
        // The arrows start at x 20, 44, 68 and 92. Each frame spans 15 columns, the first from 15
        // to 30, so the step of 24 leaves a gap between neighbours.
        const TPoint arrow(HelpersLayout::kArrow.X + 24 * i, HelpersLayout::kArrow.Y);
        DrawDropDownArrowGDIP(nullptr, &canvas, HelpersLayout::kArrowColor, arrow);
        DrawRectGDIP(nullptr, &canvas, HelpersLayout::kBorder,
                     TRect(arrow.X - 5, arrow.Y - 6, arrow.X + 10, arrow.Y + 8));
    }
    DrawQATFrame(canvas.Handle(), HelpersLayout::kQATFrame);
}

void TToolBarHelpersPreview::PaintImages() {
    using namespace AdvToolBar;
    TCanvas& canvas = *Canvas();
    FillGalleryBox(canvas, HelpersLayout::kImages, HelpersLayout::kPaper);
    // The same bitmap is drawn with the last flag true here and false below, which shows keyed and
    // plain drawing in one row.
    DrawGraphicGDIP(nullptr, &canvas, HelpersLayout::kKeyedBitmap, keyedBitmap_.get(), true);
    DrawImageListImageGDIP(nullptr, &canvas, HelpersLayout::kKeyedListImage, images_, 0, true);
    DrawGraphicGDIP(nullptr, &canvas, HelpersLayout::kUnkeyedBitmap, keyedBitmap_.get(), false);
}

TForm* CreateToolBarHelpersDemo(TComponent* Owner) {
    TForm* const form = NewDemoForm(Owner, QStringLiteral("Toolbar helpers"), 300, 60, 540, 210);
    auto* preview = new TToolBarHelpersPreview(form);
    preview->SetName(QStringLiteral("Preview"));
    preview->SetParent(form);
    // The size must cover the layout, whose boxes reach x 512 and y 152.
    preview->SetBounds(4, 4, 520, 160);
    return form;
}

// Gives null when the form has no component of that name or it is of another type; Form itself
// must not be null.
TToolBarHelpersPreview* ToolBarHelpersPreviewOf(TForm* Form) {
    return dynamic_cast<TToolBarHelpersPreview*>(Form->FindComponent(QStringLiteral("Preview")));
}
