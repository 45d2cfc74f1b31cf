// The toolbar button's face: the colour set of its state, background, border, the frame while
// its menu is open and the drop-down arrow; the content is drawn on top of it.
#include "office/stylers/ToolBarAppearances.h"
#include "office/toolbar/RibbonHosts.h"
#include "office/toolbar/ToolBarButton.h"
#include "office/toolbar/ToolBarGradients.h"
#include "office/toolbar/ToolBarShapes.h"
#include "office/toolbar/VistaButtonFace.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/Forms.h"

namespace AdvToolBar {

namespace {

constexpr int kFaceGradientSteps = 40;
constexpr TColor kMenuOpenFrame = 0x00800000;
constexpr TColor kGlassIdleText = 0x00FFFFFF;

}  // namespace

// Settles state_ before DrawButton reads it. A disabled button also loses its drag, and the first
// paint after it is enabled again takes it out of absDisabled: to absExclusive when it is the down
// button of a group, else to absUp.
void TAdvCustomToolBarButton::Paint() {
    if (!Enabled()) {
        state_ = absDisabled;
        dragging_ = false;
    } else if (state_ == absDisabled) {
        state_ = down_ && groupIndex_ != 0 ? absExclusive : absUp;
    }
    // This may overwrite the absDisabled set above. ChooseFaceColors asks Enabled() as well as the
    // state, so a disabled check button still gets the disabled colours.
    if (style_ == tasCheck && down_) {
        state_ = absDown;
    }
    DrawButton(Canvas());
}

// The second pair of colours is for the drop-down section, which looks hot while the main part
// looks pressed.
TAdvCustomToolBarButton::TFaceColors TAdvCustomToolBarButton::PressedColors(
    const TButtonAppearance& Look) const {
    return {Look.ColorDown(),
            Look.ColorDownTo(),
            Look.ColorHot(),
            Look.ColorHotTo(),
            Look.CaptionTextColorDown(),
            Look.BorderDownColor(),
            Look.GradientDirectionDown(),
            glyphDown_.get()};
}

// The section pair stays clNone here and in HotColors; ChooseFaceColors fills it with the face
// colours before it returns.
TAdvCustomToolBarButton::TFaceColors TAdvCustomToolBarButton::CheckedColors(
    const TButtonAppearance& Look) const {
    return {Look.ColorChecked(),
            Look.ColorCheckedTo(),
            clNone,
            clNone,
            Look.CaptionTextColorChecked(),
            Look.BorderCheckedColor(),
            Look.GradientDirectionChecked(),
            glyphChecked_.get()};
}

TAdvCustomToolBarButton::TFaceColors TAdvCustomToolBarButton::HotColors(
    const TButtonAppearance& Look) const {
    return {Look.ColorHot(),
            Look.ColorHotTo(),
            clNone,
            clNone,
            Look.CaptionTextColorHot(),
            Look.BorderHotColor(),
            Look.GradientDirectionHot(),
            glyphHot_.get()};
}

// The first row that matches the state: disabled, pressed, checked, hot, normal.
TAdvCustomToolBarButton::TFaceColors TAdvCustomToolBarButton::ChooseFaceColors() const {
    if (IsMenuButton()) {
        return ChooseMenuButtonColors();
    }
    // The disabled row takes face and text from the button's own appearance. The normal row mixes
    // the two: face from its own, text from the source appearance.
    const TButtonAppearance& own = *appearance_;
    const TButtonAppearance& src = *SourceAppearance();
    TFaceColors c;
    // For a transparent button clNone goes into the face and border, which makes FillFace and
    // DrawBorder return without drawing.
    const auto takeOwn = [&](TBitmap* Glyph) {
        c.From = transparent_ ? clNone : own.Color();
        c.To = transparent_ ? clNone : own.ColorTo();
        c.Border = transparent_ ? clNone : own.BorderColor();
        c.Direction = own.GradientDirection();
        c.Glyph = Glyph;
    };
    // A check button that is down belongs to the checked row. The pressed row below excludes it as
    // a whole, so it does not look pressed even while mouseDownInControl_ is set.
    const bool checkDown = style_ == tasCheck && state_ == absDown;
    if (!Enabled() || state_ == absDisabled) {
        takeOwn(glyphDisabled_.get());
        c.Text = own.CaptionTextColor();
    } else if ((state_ == absDown || (propHot_ && state_ == absExclusive) || mouseDownInControl_) &&
               !checkDown) {
        c = PressedColors(src);
        // Returns early to keep the hot section colours; the assignments at the end would replace
        // them with the pressed ones.
        return c;
    } else if (state_ == absExclusive || checkDown) {
        c = CheckedColors(src);
    } else if (propHot_) {
        c = HotColors(src);
    } else {
        takeOwn(glyph_.get());
        c.Text = src.CaptionTextColor();
    }
    c.SectionFrom = c.From;
    c.SectionTo = c.To;
    return c;
}

void TAdvCustomToolBarButton::FillFace(TCanvas* Canvas, const TFaceColors& Colors, const TRect& R,
                                       const TRect& M) const {
    if (Colors.From == clNone) {
        return;
    }
    const bool glass = OnGlass();
    const bool gradient = Colors.To != clNone;
    const auto fill = [&](TColor From, TColor To, const TRect& Area) {
        // On glass a single colour goes through the same gradient call, with From passed for both
        // ends.
        if (glass) {
            FillVerticalGradientGDIP(nullptr, Canvas, From, gradient ? To : From, Area);
        } else if (gradient) {
            DrawGradient(*Canvas, From, To, kFaceGradientSteps, Area,
                         Colors.Direction == gdHorizontal);
        } else {
            // Rectangle draws its outline with the pen, so the pen takes the fill colour too;
            // otherwise the previous pen colour would show as an edge.
            Canvas->Brush()->SetColor(From);
            Canvas->Pen()->SetColor(From);
            Canvas->Rectangle(Area);
        }
    };
    // The section colour covers the whole button first and the main part is painted over it. With
    // R 0..60 wide and M 0..48, only 48..60 keeps the section colour, so the two fills cannot
    // change places.
    if (dropDownButton_) {
        fill(Colors.SectionFrom, Colors.SectionTo, R);
    }
    fill(Colors.From, Colors.To, M);
}

void TAdvCustomToolBarButton::DrawBorder(TCanvas* Canvas, TColor Color, const TRect& R,
                                         const TRect& M) const {
    if (Color == clNone) {
        return;
    }
    // With a clear brush Rectangle draws the outline alone; a solid one would wipe out the face
    // just filled.
    Canvas->Brush()->SetStyle(bsClear);
    Canvas->Pen()->SetColor(Color);
    const bool glass = OnGlass();
    const auto outline = [&](const TRect& Box) {
        if (glass) {
            // GDI's Rectangle leaves out the right and bottom coordinates, so a box of 0..20 has
            // its last line at 19. The GDI+ box is made one smaller to end on the same pixel.
            DrawRectGDIP(nullptr, Canvas, Color,
                         TRect(Box.Left, Box.Top, Box.Right - 1, Box.Bottom - 1));
        } else {
            Canvas->Rectangle(Box);
        }
    };
    // A split button gets two outlines, one round the whole and one round the main part, whose
    // inner edge divides it from the drop-down section.
    if (dropDownButton_ && dropDownSplit_) {
        outline(R);
    }
    if (dropDownButton_ && !dropDownSplit_) {
        const TRect whole(M.Left, M.Top, R.Right, M.Bottom);
        if (glass) {
            DrawRectGDIP(nullptr, Canvas, Color, whole);
        } else {
            Canvas->Rectangle(whole);
        }
    } else {
        outline(M);
    }
}

// Open at the bottom: the menu hangs there.
void TAdvCustomToolBarButton::DrawMenuFrame(TCanvas* Canvas, const TRect& M, const TRect& S) const {
    if (!dropDownSplit_) {
        return;
    }
    // On a vertical button S lies below M, so the frame must start at M's top to enclose both; on
    // a horizontal one the two tops are equal.
    const int top = IsVertical() ? M.Top : S.Top;
    Canvas->Pen()->SetColor(kMenuOpenFrame);
    Canvas->MoveTo(M.Left, S.Bottom);
    Canvas->LineTo(M.Left, top);
    Canvas->LineTo(S.Right - 1, top);
    Canvas->LineTo(S.Right - 1, S.Bottom);
}

// A menu-bar button lays its face out by its host's edge even when it does not turn.
bool TAdvCustomToolBarButton::FaceIsVertical() const {
    return IsMenuButton() ? !IsHorizontal() : IsVertical();
}

// True for an idle, enabled button on glass in a maximized window. The quick access toolbar is
// used without a null test, so OnGlass() must stay ahead of it and hold only for a button that has
// such a host.
bool TAdvCustomToolBarButton::WhiteOnMaximizedGlass() const {
    if (Designing() || Parent() == nullptr || !OnGlass() || AdvQuickAccessToolBar()->FullSize() ||
        !Enabled() || state_ != absUp || propHot_) {
        return false;
    }
    const TCustomForm* const form = GetParentForm(this);
    return form != nullptr && form->WindowState() == wsMaximized;
}

void TAdvCustomToolBarButton::DrawArrow(TCanvas* Canvas, const TRect& S, TColor Color) const {
    Canvas->Pen()->SetColor(Color);
    const auto line = [Canvas](int X1, int Y1, int X2, int Y2) {
        Canvas->MoveTo(X1, Y1);
        Canvas->LineTo(X2, Y2);
    };
    if (!FaceIsVertical() || OnGlass()) {
        // Centres an arrow 5 wide and 3 high, one pixel low. For S at (48, 0), 12 wide and 22
        // high, p is (48 + 3, 9 + 1) = (51, 10). LineTo leaves out its end pixel, so the rows are
        // 5, 3 and 1 pixels long.
        const TPoint p(S.Left + (S.Width() - 5) / 2, S.Top + (S.Height() - 3) / 2 + 1);
        if (OnGlass()) {
            DrawDropDownArrowGDIP(nullptr, Canvas, Color, p);
            return;
        }
        line(p.X, p.Y, p.X + 5, p.Y);
        line(p.X + 1, p.Y + 1, p.X + 4, p.Y + 1);
        Canvas->SetPixels(p.X + 2, p.Y + 2, Color);
        return;
    }
    const int y = S.Top + (S.Height() - 5) / 2;
    // A menu-bar button's arrow points left on both edges: toward the popup's side is not kept.
    if (Position() == daLeft && !IsMenuButton()) {
        // Here x is the tip, right of its base: the columns x - 2, x - 1 and x hold 5, 3 and 1
        // pixels. In the other branch x is the base and the tip lies at x - 2.
        const int x = S.Left + (S.Width() - 3) / 2 + 2;
        line(x - 2, y, x - 2, y + 5);
        line(x - 1, y + 1, x - 1, y + 4);
        Canvas->SetPixels(x, y + 2, Color);
    } else {
        const int x = S.Left + (S.Width() - 3) / 2 + 1;
        line(x, y, x, y + 5);
        line(x - 1, y + 1, x - 1, y + 4);
        Canvas->SetPixels(x - 2, y + 2, Color);
    }
}

void TAdvCustomToolBarButton::DrawButton(TCanvas* Canvas) {
    const TRect r = ClientRect();
    TRect s;
    TRect m = r;
    // s is worked out even without a drop-down part, but only dropDownButton_ takes its space away
    // from m; otherwise the content gets the whole client area.
    if (FaceIsVertical()) {
        s = TRect(r.Left, r.Bottom - dropDownSectWidth_, r.Right, r.Bottom);
        if (dropDownButton_) {
            m.Bottom = s.Top;
        }
    } else {
        s = TRect(r.Right - dropDownSectWidth_, r.Top, r.Right, r.Bottom);
        if (dropDownButton_) {
            m.Right = s.Left;
        }
    }
    TFaceColors colors = ChooseFaceColors();
    FillFace(Canvas, colors, r, m);
    DrawBorder(Canvas, colors.Border, r, m);
    if (menuSel_) {
        DrawMenuFrame(Canvas, m, s);
    }
    TColor arrow = clBlack;
    // Comes after the colours are chosen, so it replaces only the text and arrow colours and
    // leaves face, border and glyph as they are.
    if (WhiteOnMaximizedGlass()) {
        colors.Text = kGlassIdleText;
        arrow = kGlassIdleText;
    }
    if (dropDownButton_) {
        DrawArrow(Canvas, s, arrow);
    }
    TBitmap* glyph = colors.Glyph;
    // A state without a bitmap of its own falls back to the normal glyph. glyph_ itself must
    // exist, though it may be empty.
    if (glyph == nullptr || (glyph->Empty() && !glyph_->Empty())) {
        glyph = glyph_.get();
    }
    DrawButtonContent(Canvas, m, glyph, colors.Text);
}

}  // namespace AdvToolBar
