/*
 * Draws a text in two steps: the gradient type is turned into a single GDI+ brush, and the whole
 * text then goes to DrawString with that brush. A type without a brush, or a texture whose picture
 * cannot be used, leaves the brush null, and the caller gets false with nothing drawn.
 */
#include "gdiplus/GDIPCaptionText.h"

#include "gdiplus/AdvGDIPBrushes.h"
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPPicture.h"

#include <memory>
#include <optional>

bool DrawCaptionText(TGPGraphics* Graphics, const String& Text, const TGPFont* Font,
                     const TGPRectF& LayoutRect, const TGPStringFormat* Format,
                     const TCaptionTextBrush& Brush) {
    const REAL x = Brush.X;
    const REAL y = Brush.Y;
    const REAL w = Brush.W;
    const REAL h = Brush.H;
    const ARGB c1 = Brush.Color1;
    const ARGB c2 = Brush.Color2;
    // The gradient runs across the box in Brush, not across LayoutRect, so the two must be matched
    // by the caller if the colours are to span the text.
    const auto linear = [&](REAL x1, REAL y1, ARGB from, REAL x2, REAL y2, ARGB to) {
        return std::make_unique<TGPLinearGradientBrush>(MakeGPPointF(x1, y1), MakeGPPointF(x2, y2),
                                                        from, to);
    };
    std::unique_ptr<TGPBrush> brush;
    // The texture's image and the stream it reads from live as long as the brush.
    std::optional<TDecodedPicture> texture;
    switch (Brush.GradientType) {
        case gtSolid:
            brush = std::make_unique<TGPSolidBrush>(c1);
            break;
        case gtVertical:
            brush = linear(x, y, c1, x, y + h, c2);
            break;
        case gtHorizontal:
            brush = linear(x, y, c1, x + w, y, c2);
            break;
        case gtForwardDiagonal:
            brush = linear(x, y, c1, x + w, y + h, c2);
            break;
        case gtBackwardDiagonal:
            // Points and colours are both swapped: for a box of 100 by 20 at the origin, Color2
            // starts at (0, 20) and Color1 ends at (100, 0).
            brush = linear(x, y + h, c2, x + w, y, c1);
            break;
        case gtHatch:
            brush = std::make_unique<TGPHatchBrush>(Brush.HatchStyle, c1, c2);
            break;
        case gtTexture:
            if (Brush.Picture != nullptr && !Brush.Picture->Empty()) {
                texture = DecodePictureBytes(Brush.Picture->Data());
            }
            // A failed decode leaves texture empty and so ends in the same false as a missing
            // picture.
            if (texture) {
                brush = std::make_unique<TGPTextureBrush>(texture->Image.get(), WrapModeTile);
            }
            break;
        default:
            break;
    }
    if (!brush) {
        return false;
    }
    Graphics->DrawString(Text, -1, Font, LayoutRect, Format, brush.get());
    return true;
}
