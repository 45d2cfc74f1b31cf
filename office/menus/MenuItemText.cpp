/*
 * Draws or measures one item's text. DrawMenuItemText looks up the item's styler, adjusts the
 * format flags, puts the item's font on the canvas and hands over to the plain caption or the
 * caption with notes. Both of these choose between DrawText and GDI+ by the styler's
 * anti-aliasing. The canvas font is the shared state: face, size and colour are read from it, so
 * it must be assigned before a text is measured or drawn. Font and brush stay changed when the
 * call returns.
 */
#include "office/menus/MenuItemText.h"

#include "gdiplus/AdvGDIP.h"
#include "office/menus/AdvMenuInterface.h"
#include "office/menus/AdvMenuStyler.h"
#include "office/menus/MenuItemContext.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Gdi.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screen.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

bool IsSelected(TOwnerDrawState State) {
    return (State & odSelected) != 0;
}

bool IsDisabled(TOwnerDrawState State) {
    return (State & odDisabled) != 0;
}

// A bar item takes the root item's font whatever its state; the state then only overrides the
// colour, and clNone keeps the font's own. Selection is tested first, yet a selected bar item
// without a selected colour can still take the hover colour.
void SelectItemFont(TMenuItem* Item, TCanvas* Canvas, const TCustomAdvMenuStyler& Styler,
                    TOwnerDrawState State) {
    TFont* const font = Canvas->Font();
    if (IsBarItem(Item)) {
        const TRootItem* const root = Styler.RootItem();
        font->Assign(root->UseSystemFont() ? Screen->MenuFont() : root->Font());
        if (IsSelected(State) && root->SelectedTextColor() != clNone) {
            font->SetColor(root->SelectedTextColor());
        } else if ((State & odHotLight) != 0 && root->HoverTextColor() != clNone) {
            font->SetColor(root->HoverTextColor());
        }
    } else if (IsSelected(State)) {
        const TSelectedItem* const selected = Styler.SelectedItem();
        font->Assign(selected->UseSystemFont() ? Screen->MenuFont() : selected->Font());
    } else {
        font->Assign(Styler.UseSystemFont() ? Screen->MenuFont() : Styler.Font());
    }
    // Has to follow the Assign calls, which would overwrite it; the font's other styles are kept.
    if (Item->Default()) {
        font->SetStyle(font->Style() + TFontStyles{fsBold});
    }
}

TFont* NotesFontOf(const TCustomAdvMenuStyler& Styler, TOwnerDrawState State) {
    return IsSelected(State) ? Styler.SelectedItem()->NotesFont() : Styler.NotesFont();
}

// Has to be repeated after each font Assign, which brings the new font's colour along.
void ApplyDisabledColour(TCanvas* Canvas, TOwnerDrawState State) {
    if (IsDisabled(State)) {
        Canvas->Font()->SetColor(DisabledItemTextColor(IsSelected(State)));
    }
}

// Draws, or with kItemTextCalculate measures the text's rectangle in R: a right-aligned text
// keeps R's right edge, so that it is then drawn where it was measured.
void DrawPlainText(TCanvas* Canvas, const String& Text, TRect& R, unsigned Format) {
    // The calculation pulls R.Right in to the text's width: R from 10 to 200 with a text 50 wide
    // becomes 10 to 60, and the shift by 140 makes it 150 to 200.
    const int right = R.Right;
    DrawText(Canvas->Handle(), Text, -1, &R, Format);
    if ((Format & kItemTextCalculate) != 0 && (Format & kItemTextRight) != 0) {
        OffsetRect(&R, right - R.Right, 0);
    }
}

// One GDI+ text call: a graphics on the canvas with the styler's rendering hint, and the
// canvas font's family (or "Arial" where GDI+ has no such family) in regular style.
class GdipItemText {
public:
    GdipItemText(TCanvas* Canvas, TAntiAlias AntiAlias)
        : canvas_(Canvas), graphics_(Canvas->Handle()) {
        graphics_.SetTextRenderingHint(AntiAlias == aaClearType ? TextRenderingHintClearTypeGridFit
                                                                : TextRenderingHintAntiAlias);
        // Underlines the letter after "&" and hides the "&" itself, as DrawText does by default.
        format_.SetHotkeyPrefix(HotkeyPrefixShow);
    }
    TGPStringFormat& Format() { return format_; }

    void Draw(const String& Text, const TRect& R) {
        const std::unique_ptr<TGPFont> font = CanvasFont();
        const TGPSolidBrush brush(ColorToOpaqueARGB(canvas_->Font()->Color()));
        graphics_.DrawString(Text, -1, font.get(), LayoutOf(R), &format_, &brush);
    }
    int LineHeight(const String& Sample) {
        const std::unique_ptr<TGPFont> font = CanvasFont();
        TGPRectF box;
        graphics_.MeasureString(Sample, -1, font.get(), MakeGPRectF(0, 0, 10000, 10000), &format_,
                                box);
        return int(std::lround(box.Height));
    }

private:
    // Built anew for each call, so a font assigned to the canvas between two calls takes effect on
    // the same object.
    std::unique_ptr<TGPFont> CanvasFont() const {
        auto family = std::make_unique<TGPFontFamily>(canvas_->Font()->Name());
        if (family->Status() != Ok) {
            family = std::make_unique<TGPFontFamily>(QStringLiteral("Arial"));
        }
        return std::make_unique<TGPFont>(family.get(), REAL(canvas_->Font()->Size()),
                                         FontStyleRegular, UnitPoint);
    }
    static TGPRectF LayoutOf(const TRect& R) {
        return MakeGPRectF(REAL(R.Left), REAL(R.Top), REAL(R.Width()), REAL(R.Height()));
    }

    TCanvas* canvas_;
    TGPGraphics graphics_;
    TGPStringFormat format_{StringFormatFlagsNoWrap};
};

void DrawCaption(TMenuItem* Item, TCanvas* Canvas, const TCustomAdvMenuStyler& Styler,
                 const String& Text, unsigned Format, TOwnerDrawState State, TRect& R) {
    ApplyDisabledColour(Canvas, State);
    if (Styler.AntiAlias() == aaNone) {
        DrawPlainText(Canvas, Text, R, Format);
        return;
    }
    if ((Format & kItemTextCalculate) != 0) {
        return;
    }
    GdipItemText text(Canvas, Styler.AntiAlias());
    text.Format().SetLineAlignment(StringAlignmentCenter);
    // Bar items are centred whatever Format says; for the others only kItemTextRight counts on
    // this path.
    if (IsBarItem(Item)) {
        text.Format().SetAlignment(StringAlignmentCenter);
    } else {
        text.Format().SetAlignment((Format & kItemTextRight) != 0 ? StringAlignmentFar
                                                                  : StringAlignmentNear);
    }
    text.Draw(Text, R);
}

// The caption proper, then each notes line under it in the notes font.
void DrawCaptionWithNotes(TCanvas* Canvas, const TCustomAdvMenuStyler& Styler,
                          const std::vector<String>& Lines, unsigned Format, TOwnerDrawState State,
                          const TRect& R) {
    ApplyDisabledColour(Canvas, State);
    TFont* const notesFont = NotesFontOf(Styler, State);
    if (Styler.AntiAlias() == aaNone) {
        // Only the single-line flag is passed on, so alignment flags have no effect on these
        // lines.
        const unsigned lineFormat = Format & kItemTextSingleLine;
        TRect line = R;
        DrawPlainText(Canvas, Lines.front(), line, lineFormat);
        // Taken while the caption's font is still on the canvas. With R.Top 4, a caption 16 high
        // and notes 13 high, the notes start at 20, 33 and 46.
        int top = R.Top + Canvas->TextHeight(QStringLiteral("gh"));
        Canvas->Font()->Assign(notesFont);
        ApplyDisabledColour(Canvas, State);
        const int lineHeight = Canvas->TextHeight(QStringLiteral("gh"));
        for (std::size_t i = 1; i < Lines.size(); ++i) {
            line = TRect(R.Left, top, R.Right, R.Bottom);
            DrawPlainText(Canvas, Lines[i], line, lineFormat);
            top += lineHeight;
        }
        return;
    }
    GdipItemText text(Canvas, Styler.AntiAlias());
    text.Draw(Lines.front(), R);
    Canvas->Font()->Assign(notesFont);
    ApplyDisabledColour(Canvas, State);
    // On this path the first note starts a fixed 20 below R.Top; the later ones follow by the
    // measured height of a notes line.
    constexpr int kNotesOffset = 20;
    TRect line = R;
    line.Top += kNotesOffset;
    const int lineHeight = text.LineHeight(QStringLiteral("gh"));
    for (std::size_t i = 1; i < Lines.size(); ++i) {
        text.Draw(Lines[i], line);
        line.Top += lineHeight;
    }
}

}  // namespace

TColor DisabledItemTextColor(bool Selected) {
    // Shadow-coloured text would vanish on a highlight of the same colour. The system colour
    // constants are resolved first, as two different ones can stand for one colour.
    if (Selected && ColorToRGB(clHighlight) == ColorToRGB(clBtnShadow)) {
        return clBtnHighlight;
    }
    return clBtnShadow;
}

void DrawMenuItemText(TMenuItem* Item, TCanvas* Canvas, String Text, unsigned Format,
                      TOwnerDrawState State, TRect& R) {
    const TAdvMenuItemContext context = AdvMenuItemContext(Item);
    if (context.Styler == nullptr) {
        return;
    }
    if (context.Menu->IsRightToLeft()) {
        Format |= kItemTextRight | kItemTextRightToLeft;
    }
    const bool measuring = (Format & kItemTextCalculate) != 0;
    // An empty text, or a lone "&" taken as a prefix, has nothing to measure; the added space
    // gives it the height of a line. Text is a copy, so the caller's string stays as it is.
    if (measuring && (Text.isEmpty() || Text == QStringLiteral("&"))) {
        Text += u' ';
    }
    Canvas->Brush()->SetStyle(bsClear);
    SelectItemFont(Item, Canvas, *context.Styler, State);
    if (!ShowsNotes(Item, Text)) {
        DrawCaption(Item, Canvas, *context.Styler, Text, Format, State, R);
    } else if (!measuring) {
        DrawCaptionWithNotes(Canvas, *context.Styler, CaptionLines(Text), Format, State, R);
    }
}
