/*
 * Measures and paints toolbar and ribbon captions, either with GDI+ or with GDI's DrawText. Plain
 * captions choose between the two by the anti-alias setting and the canvas font. Both ribbon
 * routines build a RibbonTextFrame, which measures while it is constructed, then report its box
 * through TextRect and stop there when Draw is false. On glass they go on to filled text paths or
 * an off-screen bitmap, reusing the frame's graphics, colour and box. Nothing is kept between
 * calls, but the canvas's font name, brush style or pen colour can be left changed.
 */
#include "office/toolbar/ToolBarText.h"

#include "office/toolbar/ToolBarColors.h"
#include "office/toolbar/ToolBarImages.h"
#include "office/toolbar/ToolBarTextSupport.h"

#include "gdiplus/AdvGDIPBrushes.h"
#include "gdiplus/AdvGDIPFonts.h"
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPPath.h"
#include "gdiplus/AdvGDIPStringFormat.h"
#include "platform/core/Rounding.h"
#include "platform/core/StringList.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Pen.h"
#include "platform/ui/Screen.h"

#include <memory>

namespace AdvToolBar {

namespace {

// A box cut down to no width has no room for any text: drawn there, text shortened to nothing
// would still show its ellipsis, and an unbounded layout would spill past the box.
bool HasRoom(const TRect& Box) {
    return Box.Width() > 0;
}

// Wide enough for any caption on one line.
constexpr REAL kOneLineWidth = 1000;
constexpr int kGlassTextBlend = 60;
constexpr int kCaptionShadowDarken = 35;

String RibbonTextOf(const String& Caption, const String& WideCaption) {
    return Caption.isEmpty() ? WideCaption : Caption;
}

int RoundedInt(REAL Value) {
    return int(Round(Value));
}

// Text filled as a path of Family in Layout.
void FillTextPath(TGPGraphics& Graphics, const String& Text, const TGPFontFamily& Family, int Style,
                  REAL EmSize, const TGPRectF& Layout, const TGPStringFormat& Format,
                  const TGPBrush& Brush) {
    TGPGraphicsPath path;
    path.AddString(Text, -1, &Family, Style, EmSize, Layout, &Format);
    Graphics.FillPath(&Brush, &path);
}

// Steps 1 to 5 shared by the ribbon's text routines: the graphics, font, format, brush and
// the measured box of the text on one device context.
class RibbonTextFrame {
public:
    // Format, trimming and rendering hint are all set before the text is measured, because GDI+
    // measures under the settings in force at that moment.
    RibbonTextFrame(HDC DC, TAlignment Alignment, const TRect& R, const String& Text,
                    const TFont& Font, bool Enabled, bool AntiAliasShapes, TAntiAlias AntiAlias)
        : graphics(DC),
          font(ToolBarFont(Font, kFontAllStyles)),
          textColor(CaptionColor(Font, Enabled)),
          brush(ColorToARGB(textColor)),
          layout(ToLayout(R)) {
        // Callers pass false when they are about to draw on glass; the text path routines then
        // choose SmoothingModeHighQuality themselves.
        if (AntiAliasShapes) {
            graphics.SetSmoothingMode(SmoothingModeAntiAlias);
        }
        SetCaptionFormat(format, GdipAlignment(Alignment));
        // Text that overflows the layout is neither shortened by GDI+ nor given an ellipsis.
        format.SetTrimming(StringTrimmingNone);
        SetTextHint(graphics, AntiAlias);
        if (AntiAlias != aaNone) {
            graphics.MeasureString(Text, -1, font.get(), layout, &format, box);
        } else {
            // DrawText measures with the font selected into the device context, not with the GDI+
            // font above, so the caller's current font decides this box.
            box = WordBrokenBox(DC, Text, layout);
        }
    }

    TGPGraphics graphics;
    const std::unique_ptr<TGPFont> font;
    TGPStringFormat format;
    // Members are initialised in declaration order, so textColor has to stay above brush, which is
    // built from it.
    const TColor textColor;
    const TGPSolidBrush brush;
    const TGPRectF layout;
    TGPRectF box{};
};

// Writes the text with GDI into a bitmap as large as the measured box, then hands that bitmap to
// the frame's graphics.
void DrawThroughKeyedBitmap(TCanvas& Canvas, RibbonTextFrame& Frame, const String& Text,
                            const TFont& Font, TAlignment Alignment, TColor BackColor) {
    // A measured box of 57.6 by 14.3 gives a bitmap of 58 by 14.
    TBitmap bitmap(RoundedInt(Frame.box.Width), RoundedInt(Frame.box.Height));
    TCanvas* const canvas = bitmap.Canvas();
    const TRect all(0, 0, bitmap.Width(), bitmap.Height());
    if (BackColor != clNone) {
        canvas->Brush()->SetColor(BackColor);
        canvas->FillRect(all);
    }
    // The colour is set after Assign, which brings Font's own colour along; in the other order a
    // disabled caption would lose its grey.
    canvas->Font()->Assign(const_cast<TFont*>(&Font));
    canvas->Font()->SetColor(Frame.textColor);
    // The brush is cleared only after the fill, which needs it solid; the text then leaves the
    // background around its strokes alone.
    canvas->Brush()->SetStyle(bsClear);
    TRect box = all;
    DrawText(canvas->Handle(), Text, -1, &box,
             DrawTextAlignment(Alignment) | DT_VCENTER | DT_SINGLELINE);
    // The bitmap lands 2 px right of and 1 px below the rounded box: a box at (10.4, 3.2) puts it
    // at (12, 4).
    const TPoint at(RoundedInt(Frame.box.X) + 2, RoundedInt(Frame.box.Y) + 1);
    DrawGraphicGDIP(&Frame.graphics, &Canvas, at, &bitmap, true);
}

// Fills the same text twice in the same place, the lighter halo first so that the caption's own
// colour ends up on top.
void DrawGlassTextPath(HDC DC, RibbonTextFrame& Frame, const String& Text, const TFont& Font) {
    Frame.graphics.SetSmoothingMode(SmoothingModeHighQuality);
    const int dpi = GetDeviceCaps(DC, LOGPIXELSX);
    const int size = Font.Size() + (dpi == 96 ? 3 : 2);
    // A path takes its em size in the graphics' units, not in points, so the resolution has to be
    // worked in by hand. A 9 point font gives (9 + 3) * 1 = 12 at 96 DPI and (9 + 2) * 1.25 =
    // 13.75 at 120 DPI.
    const REAL emSize = REAL(size) * GlassTextScale(dpi);
    const std::unique_ptr<TGPFontFamily> family = ToolBarFontFamily(Font.Name());
    const TGPSolidBrush halo(ColorToARGB(BlendColor(Frame.textColor, clWhite, kGlassTextBlend)));
    FillTextPath(Frame.graphics, Text, *family, FontStyleRegular, emSize, Frame.layout,
                 Frame.format, halo);
    FillTextPath(Frame.graphics, Text, *family, FontStyleRegular, emSize, Frame.layout,
                 Frame.format, Frame.brush);
}

// The text with its accelerator markers removed, and the 1-based position of the first
// marked character (0 for none). "&&" stands for one "&"; a last lone "&" marks nothing.
struct Accelerated {
    String text;
    int position = 0;
};

// "Save &As" gives "Save As" with position 6, and "R&&D &x" gives "R&D x" with position 5. Later
// markers are removed too, but the first one keeps the position.
Accelerated StripAccelerator(const String& Text) {
    Accelerated result;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (Text[i] != QLatin1Char('&')) {
            result.text += Text[i];
            continue;
        }
        // The lone marker is dropped from the text, and leaving here keeps the read below inside
        // the string.
        if (i + 1 == Text.size()) {
            break;
        }
        // Steps onto the marked character, so the second "&" of a pair is copied and not taken for
        // a new marker.
        ++i;
        result.text += Text[i];
        if (Text[i] != QLatin1Char('&') && result.position == 0) {
            result.position = int(result.text.size());
        }
    }
    return result;
}

// The font turned so the text reads upward (90 degrees, or -270).
bool ReadsUpward(const TFont& Font) {
    // Orientation counts tenths of a degree, and % keeps the sign of a negative value, hence the
    // added turn: -2700 becomes 900, and 900 goes to 4500 and back to 900.
    const int turn = ((Font.Orientation() % 3600) + 3600) % 3600;
    return turn == 900;
}

}  // namespace

REAL GlassTextScale(int Dpi) {
    switch (Dpi) {
        case 120:
            return 1.25F;
        case 144:
            return 1.5F;
        case 192:
            return 2.0F;
        default:
            return 1.0F;
    }
}

// Judges the font the canvas has now, so a caller must set the font name before asking. The
// screen's font list is searched only once the metrics have passed.
bool IsOutlineScreenFont(TCanvas* Canvas) {
    if (Canvas == nullptr) {
        return false;
    }
    TEXTMETRIC metrics{};
    return GetTextMetrics(Canvas->Handle(), &metrics) &&
           (metrics.tmPitchAndFamily & TMPF_VECTOR) != 0 &&
           (metrics.tmPitchAndFamily & TMPF_DEVICE) == 0 &&
           Screen->Fonts()->IndexOf(Canvas->Font()->Name()) >= 0;
}

void DrawCaptionText(TCanvas* Canvas, TAlignment Alignment, unsigned Format, const TRect& R,
                     const String& Caption, const TFont& Font, bool Enabled, bool Draw,
                     TAntiAlias AntiAlias, bool Ellipsis, bool WordWrap, TRect& TextRect) {
    // Cleared before the checks, so an early return hands back an empty rectangle and not the
    // caller's old one.
    TextRect = TRect(0, 0, 0, 0);
    if (Caption.isEmpty() || Canvas == nullptr) {
        return;
    }
    // Must come before IsOutlineScreenFont, which looks at the canvas's font. The GDI branch takes
    // size, style and colour from the canvas as it stands.
    Canvas->Font()->SetName(Font.Name());
    if (AntiAlias == aaNone || !IsOutlineScreenFont(Canvas)) {
        // DT_CALCRECT shrinks this rectangle to the text, so here TextRect is a size at the
        // origin, not a position inside R.
        TextRect = TRect(0, 0, 1000, 100);
        DrawText(Canvas->Handle(), Caption, -1, &TextRect, DT_CALCRECT | DT_SINGLELINE);
        if (Draw && HasRoom(R)) {
            TRect target = R;
            DrawText(Canvas->Handle(), Caption, -1, &target, Format);
        }
        return;
    }
    TGPGraphics graphics(Canvas->Handle());
    const std::unique_ptr<TGPFont> font = ToolBarFont(Font, kFontEveryStyle);
    graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    const TGPRectF layout = ToLayout(R);
    TGPStringFormat format(0);
    SetCaptionFormat(format, GdipAlignment(Alignment));
    const TGPSolidBrush brush(ColorToARGB(CaptionColor(Font, Enabled)));
    SetTextHint(graphics, AntiAlias);

    // With WordWrap and no Ellipsis the text is left whole and GDI+ wraps it inside R.
    const bool shortens = Ellipsis || !WordWrap;
    // Measured in R itself, a long caption would wrap and come back no wider than R, and the test
    // for shortening would not see the overflow.
    const TGPRectF oneLine = MakeGPRectF(layout.X, layout.Y, kOneLineWidth, layout.Height);
    const auto measure = [&](const String& Text, const TGPRectF& Box) {
        TGPRectF box{};
        graphics.MeasureString(Text, -1, font.get(), Box, &format, box);
        return box;
    };
    const TGPRectF box = measure(Caption, Draw && shortens ? oneLine : layout);
    TextRect = RoundedBox(box);
    if (!Draw || !HasRoom(R)) {
        return;
    }
    String text = Caption;
    if (box.Width > layout.Width && shortens) {
        const String suffix = Ellipsis ? QStringLiteral("...") : String();
        // Cuts one character a pass until text and suffix fit. An 8-character caption gets up to 9
        // passes: 8 cuts and a last look at the empty text, after which the suffix alone is left.
        for (qsizetype round = 0; round <= Caption.size(); ++round) {
            if (measure(text + suffix, oneLine).Width <= layout.Width || text.isEmpty()) {
                break;
            }
            text.chop(1);
        }
        text += suffix;
    }
    graphics.DrawString(text, -1, font.get(), layout, &format, &brush);
}

void DrawRibbonText(TCanvas* Canvas, TAlignment Alignment, const TRect& R, const String& Caption,
                    const String& WideCaption, const TFont& Font, bool Enabled, bool Draw,
                    TAntiAlias AntiAlias, bool ViaBitmap, TColor BackColor, bool Glass,
                    TRect& TextRect) {
    TextRect = TRect(0, 0, 0, 0);
    const String text = RibbonTextOf(Caption, WideCaption);
    if (text.isEmpty() || Canvas == nullptr) {
        return;
    }
    const HDC dc = Canvas->Handle();
    // The constructor has already measured when this returns. Smoothing is held back only for a
    // call that will really draw on glass.
    RibbonTextFrame frame(dc, Alignment, R, text, Font, Enabled, !(Glass && Draw), AntiAlias);
    TextRect = RoundedBox(frame.box);
    if (!Draw) {
        return;
    }
    // ViaBitmap and BackColor count only on glass; elsewhere the anti-alias setting alone picks
    // the branch.
    if (Glass && ViaBitmap) {
        DrawThroughKeyedBitmap(*Canvas, frame, text, Font, Alignment, BackColor);
    } else if (Glass) {
        DrawGlassTextPath(dc, frame, text, Font);
    } else if (AntiAlias != aaNone) {
        frame.graphics.DrawString(text, -1, frame.font.get(), frame.layout, &frame.format,
                                  &frame.brush);
    } else {
        // With aaNone the box came from DrawText in whole pixels, so the rounding below only
        // converts the type. Font and colour are the canvas's own.
        Canvas->Brush()->SetStyle(bsClear);
        const int x = RoundedInt(frame.box.X);
        const int y = RoundedInt(frame.box.Y);
        TRect box(x, y, x + RoundedInt(frame.box.Width), y + RoundedInt(frame.box.Height));
        DrawText(Canvas->Handle(), text, -1, &box,
                 DrawTextAlignment(Alignment) | DT_VCENTER | DT_SINGLELINE);
    }
}

void DrawRibbonCaptionText(HDC DC, TAlignment Alignment, const TRect& R, const String& Caption,
                           const String& WideCaption, const TFont& Font, bool Enabled, bool Draw,
                           TAntiAlias AntiAlias, TColor ShadowColor, bool Glass, TRect& TextRect) {
    TextRect = TRect(0, 0, 0, 0);
    const String text = RibbonTextOf(Caption, WideCaption);
    if (text.isEmpty()) {
        return;
    }
    RibbonTextFrame frame(DC, Alignment, R, text, Font, Enabled, !(Glass && Draw), AntiAlias);
    TextRect = RoundedBox(frame.box);
    if (!Draw) {
        return;
    }
    if (!Glass) {
        frame.graphics.DrawString(text, -1, frame.font.get(), frame.layout, &frame.format,
                                  &frame.brush);
        return;
    }
    // The path shows Caption alone, so a title that has only WideCaption is measured but leaves
    // nothing on the glass.
    if (Caption.isEmpty()) {
        return;
    }
    frame.graphics.SetSmoothingMode(SmoothingModeHighQuality);
    // A 10 point font at 120 DPI gives (10 + 2) * 1.25 = 15.
    const REAL emSize = REAL(Font.Size() + 2) * GlassTextScale(GetDeviceCaps(DC, LOGPIXELSX));
    const std::unique_ptr<TGPFontFamily> family = ToolBarFontFamily(Font.Name());
    // A copy, because the title itself still needs the layout unshifted; the shadow is filled
    // first so that the title covers it.
    TGPRectF shadowLayout = frame.layout;
    shadowLayout.Y += 1;
    const TGPSolidBrush shadow(ColorToARGB(DarkenColor(ShadowColor, kCaptionShadowDarken)));
    FillTextPath(frame.graphics, Caption, *family, FontStyleBold, emSize, shadowLayout,
                 frame.format, shadow);
    FillTextPath(frame.graphics, Caption, *family, FontStyleBold, emSize, frame.layout,
                 frame.format, frame.brush);
}

int RibbonCaptionTextWidth(TCanvas* Canvas, const String& Caption, const String& WideCaption,
                           const TFont& Font, TAntiAlias AntiAlias) {
    if (Canvas == nullptr) {
        return 0;
    }
    // Draw is false, so the shadow colour is never used and the result depends on text, font and
    // anti-alias setting alone.
    TRect textRect;
    DrawRibbonCaptionText(Canvas->Handle(), taLeftJustify, TRect(0, 0, 1000, 100), Caption,
                          WideCaption, Font, true, false, AntiAlias, clNone, false, textRect);
    return textRect.Right - textRect.Left;
}

void DrawVerticalText(TCanvas* Canvas, const String& Text, TPoint P) {
    if (Canvas == nullptr) {
        return;
    }
    const Accelerated stripped = StripAccelerator(Text);
    Canvas->TextOut(P.X, P.Y, stripped.text);
    if (stripped.position == 0) {
        return;
    }
    const int k = stripped.position;
    const int h = Canvas->TextHeight(stripped.text);
    // position counts from 1, so k - 1 characters stand before the accelerator.
    const int before = Canvas->TextWidth(stripped.text.left(k - 1));
    const int width = Canvas->TextWidth(stripped.text.mid(k - 1, 1));
    Canvas->Pen()->SetColor(Canvas->Font()->Color());
    // Anything not reading upward is treated as reading downward. With P at (20, 100), cell height
    // 16, 30 px of text before and a 7 px character, the upward line runs at x = 35 from y = 70 to
    // 63, the downward one at x = 5 from y = 130 to 137.
    if (ReadsUpward(*Canvas->Font())) {
        const int x = P.X + h - 1;
        Canvas->MoveTo(x, P.Y - before);
        Canvas->LineTo(x, P.Y - before - width);
    } else {
        const int x = P.X - h + 1;
        Canvas->MoveTo(x, P.Y + before);
        Canvas->LineTo(x, P.Y + before + width);
    }
}

}  // namespace AdvToolBar
