// The caption band: its background and the window title, in one colour or as a document
// name and an application name around " - ", and the flat caption of the applied tones.
#include "gdiplus/AdvGDIPTypes.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PageCaption.h"
#include "office/ribbon/RibbonShells.h"
#include "office/ribbon/TabGroups.h"
#include "office/stylers/RibbonAppearances.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/stylers/VistaBackgrounds.h"
#include "office/toolbar/ToolBarFaces.h"
#include "office/toolbar/ToolBarText.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Gdi.h"

#include <algorithm>
#include <memory>

namespace AdvToolBar {

namespace {

// The split uses the first occurrence, so "a - b - App" parts into "a" and "- b - App".
const String kTitleSeparator = QStringLiteral(" - ");
constexpr unsigned kTitleFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;

// Works on a copy because the styler owns the font passed in and its colour must not change.
// Callers dereference the result inside a call's argument list, so the copy lives until that call
// returns.
std::unique_ptr<TFont> ColoredFont(TFont* Font, TColor Color) {
    auto font = std::make_unique<TFont>();
    font->Assign(Font);
    font->SetColor(Color);
    return font;
}

// Measures by running the drawing routine in a 1000 by 100 box with the flag after Enabled set to
// false, where the drawing calls pass true, and reads the width from the rectangle it hands back.
int RibbonTextWidth(TCanvas& Canvas, const String& Caption, const String& WideCaption,
                    const TFont& Font, TAntiAlias AntiAlias) {
    TRect measured;
    DrawRibbonText(&Canvas, taLeftJustify, TRect(0, 0, 1000, 100), Caption, WideCaption, Font, true,
                   false, AntiAlias, false, clNone, false, measured);
    return measured.Width();
}

}  // namespace

// Returns the rightmost edge of the groups that have a rectangle, or -1 when none has one, so
// callers test for >= 0. Groups ending at 200 and 350 give 350.
int TAdvToolBarPager::TabGroupsRight() const {
    int right = -1;
    for (int group = 0; group < tabGroups_->Count(); ++group) {
        bool leftVisible = false;
        bool rightVisible = false;
        TRect rect;
        GetTabGroupRect(group, leftVisible, rect, rightVisible);
        if (rect != kNoRect) {
            right = std::max(right, rect.Right);
        }
    }
    return right;
}

// Gives the title's box in pager coordinates. The left edge is settled by overriding: first the
// indent, then the quick access toolbar, then the tab groups, and the last that applies wins. With
// hideState_ the indent is a fixed 5 and the right indent is not taken off.
TRect TAdvToolBarPager::CaptionTextBounds(int QATGap) const {
    TRect tr = GetCaptionRect();
    tr.Left += hideState_ ? 5 : caption_->Indent();
    if (quickAccessToolBar_ != nullptr && quickAccessToolBar_->Visible() && !showQATBelow_ &&
        !hideState_) {
        // This replaces the indent instead of adding to it: a toolbar at 40 that is 100 wide, with
        // a gap of 8, puts the text at 148.
        tr.Left = quickAccessToolBar_->Left() + quickAccessToolBar_->Width() + QATGap;
    }
    if (!hideState_) {
        tr.Right -= caption_->RightIndent();
    }
    const int groupsRight = TabGroupsRight();
    // Zero counts as a real edge; -1 alone means that no group is shown.
    if (groupsRight >= 0) {
        tr.Left = groupsRight;
    }
    return tr;
}

// The glass caption takes its title box from here. Alignment ends as 2 in the case where
// DrawCaption picks taCenter, that is with tab groups shown and hideState_ off, and as 0
// otherwise.
void TAdvToolBarPager::GetCaptionTextRect(TRect& R, int& Alignment) {
    R = GetCaptionRect();
    Alignment = 0;
    if (!caption_->Visible() || currentToolBarStyler_ == nullptr) {
        return;
    }
    const TRect whole = R;
    R = CaptionTextBounds(0);
    if (hideState_) {
        return;
    }
    if (TabGroupsRight() >= 0) {
        Alignment = 2;
        return;
    }
    // The title is centred over the whole caption, not over the space left beside the toolbar, and
    // the maximum keeps it from sliding under that toolbar. A caption 800 wide with a 200 wide
    // title gives 300, but a left bound of 340 stays 340.
    if (!GetWin7ScenicRibbonFlag() || IsGlassRibbon(true)) {
        const int width =
            RibbonTextWidth(*Canvas(), caption_->Caption(), caption_->WideCaption(),
                            *currentToolBarStyler_->PagerCaption()->Font(), antiAlias_);
        R.Left = std::max(R.Left, (whole.Width() - width) / 2);
    }
}

// Composes background and title in an off-screen band and copies it over in one step, so the
// background never shows without its text. With isAeroVista_ set the title is left to
// DrawGlassCaption, which returns in the opposite case.
void TAdvToolBarPager::DrawCaption() {
    if (itones_) {
        DrawOffice2013Caption();
        return;
    }
    const TRect c = GetCaptionRect();
    if (!caption_->Visible() || isAeroVista_ || currentToolBarStyler_ == nullptr ||
        !RectVisible(Canvas()->Handle(), &c)) {
        return;
    }
    TBitmap band(c.Width(), c.Height());
    TCanvas& canvas = *band.Canvas();
    const TVistaTextBackground& pc = *currentToolBarStyler_->PagerCaption();
    // The face is one row taller than the bitmap, so whatever it draws in its last row is cut off.
    DrawGradientButtonText(canvas, TRect(0, 0, c.Width(), c.Height() + 1), pc.Color(), pc.ColorTo(),
                           pc.ColorMirror(), pc.ColorMirrorTo(), pc.BorderColor(), pc.Gradient(),
                           pc.GradientMirror(), String(), *pc.Font(), true, false, antiAlias_,
                           false);

    TRect tr = CaptionTextBounds(0);
    // The bounds are in pager coordinates while the band starts at 0, 0.
    OffsetRect(&tr, -c.Left, -c.Top);
    const bool groupsVisible = TabGroupsRight() >= 0;
    const String title = caption_->Caption();
    TAlignment alignment = taLeftJustify;
    // With groups shown the title is centred in what remains right of them. Without them the left
    // edge is computed instead: a 1000 wide caption and a 300 wide title start at 350, unless the
    // bounds begin further right.
    if (!hideState_ && groupsVisible) {
        alignment = taCenter;
    } else if (!hideState_) {
        const int width =
            RibbonTextWidth(canvas, title, caption_->WideCaption(), *pc.Font(), antiAlias_);
        tr.Left = std::max(tr.Left, (c.Width() - width) / 2);
    }
    if (title.contains(kTitleSeparator)) {
        DrawTwoColorTitle(canvas, tr, title, groupsVisible);
    } else {
        TRect drawn;
        DrawRibbonText(&canvas, alignment, tr, title, caption_->WideCaption(),
                       *ColoredFont(pc.Font(), pc.TextColor()), true, true, antiAlias_, false,
                       clNone, false, drawn);
    }
    Canvas()->Draw(c.Left, c.Top, &band);
}

// Draws the title in two runs that share one line. It relies on DrawCaption having checked the
// styler for null and having found the separator, since a split of -1 would make no sense below.
void TAdvToolBarPager::DrawTwoColorTitle(TCanvas& Canvas, TRect R, const String& Title,
                                         bool GroupsVisible) {
    const TVistaTextBackground& pc = *currentToolBarStyler_->PagerCaption();
    TRect measured;
    DrawCaptionText(&Canvas, taLeftJustify, kTitleFormat, TRect(1, 1, 1000, 100), Title, *pc.Font(),
                    true, false, antiAlias_, false, false, measured);
    // Without groups DrawCaption has already moved R.Left to the centred position, so centring
    // again here would shift the title twice. A title wider than the box keeps the left edge, so
    // its start stays readable.
    if (measured.Width() < R.Width() && GroupsVisible) {
        R.Left += (R.Width() - measured.Width()) / 2;
    }
    // For "Doc - App" the split is 3, the document "Doc" and the rest "- App"; the space between
    // them belongs to neither and is made up for in nameWidth.
    const int split = int(Title.indexOf(kTitleSeparator));
    const String document = Title.left(split);
    const String rest = Title.mid(split + 1);
    const auto width = [&](const String& Text) {
        TRect measured;
        DrawCaptionText(&Canvas, taLeftJustify, kTitleFormat, TRect(1, 1, 1000, 100), Text,
                        *pc.Font(), true, false, antiAlias_, false, false, measured);
        return measured.Width();
    };

    // The document name leaves room for an ellipsis after it.
    const int right = R.Right;
    R.Right -= width(QStringLiteral("W..."));
    // The rest starts where it stands in the whole title, the space before it kept: the
    // width of the name with that space is the one before the "-" less the "-" (a width of
    // the name alone loses its trailing space). A name cut to fit ends within its box, and
    // the rest follows it there.
    const int nameWidth =
        std::min(width(document + QStringLiteral(" -")) - width(QStringLiteral("-")),
                 std::max(R.Width(), 0));
    TRect drawn;
    DrawCaptionText(&Canvas, taLeftJustify, kTitleFormat, R, document,
                    *ColoredFont(pc.Font(), pc.TextColorExtended()), true, true, antiAlias_, true,
                    false, drawn);
    // The rest may use the room that was held back for the ellipsis. With a 400 wide name in a 250
    // wide box, nameWidth is 250 and the rest begins there.
    R.Right = right;
    R.Left += nameWidth;
    DrawCaptionText(&Canvas, taLeftJustify, kTitleFormat, R, rest,
                    *ColoredFont(pc.Font(), pc.TextColor()), true, true, antiAlias_, true, false,
                    drawn);
}

// Fills the whole client area, not just the caption, so it has to run before the tabs and groups
// are painted.
void TAdvToolBarPager::DrawOffice2013Caption() {
    TCaptionAppearance* const captionLook = CaptionAppearance();
    TTabAppearance* const tabLook = TabAppearance();
    if (captionLook == nullptr || tabLook == nullptr || currentToolBarStyler_ == nullptr) {
        return;
    }
    TCanvas& canvas = *Canvas();
    const TColor color = captionLook->CaptionColor();
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(color);
    canvas.FillRect(ClientRect());
    // The top edge is a three-row strip in the tab background colour, except for office2013_
    // without the scenic flag, which gets a single line.
    if (!(office2013_ && !GetWin7ScenicRibbonFlag())) {
        canvas.Brush()->SetColor(tabLook->BackGround()->Color());
        canvas.FillRect(TRect(0, 0, Width(), 3));
    } else {
        canvas.Pen()->SetColor(tabLook->TextColorSelected());
        canvas.MoveTo(0, 0);
        canvas.LineTo(Width(), 0);
    }
    const String title = caption_->Caption();
    // Checked after the fills, so a caption without a title still gets its background.
    if (title.isEmpty() || !caption_->Visible()) {
        return;
    }
    const TRect c = GetCaptionRect();
    // The band is three rows shorter than the caption and is copied three rows down, which leaves
    // the top edge drawn above intact.
    TBitmap band(c.Width(), c.Height() - 3);
    band.Canvas()->Brush()->SetColor(color);
    band.Canvas()->FillRect(TRect(0, 0, band.Width(), band.Height()));
    TRect tr = CaptionTextBounds(8);
    OffsetRect(&tr, -c.Left, -c.Top);
    // The offset box still has the full caption height; cutting it to the band keeps the text
    // centred on the rows that are really copied.
    tr.Bottom = band.Height();
    TRect drawn;
    DrawRibbonText(
        band.Canvas(), taLeftJustify, tr, title, caption_->WideCaption(),
        *ColoredFont(currentToolBarStyler_->PagerCaption()->Font(), tabLook->TextColor()), true,
        true, antiAlias_, false, clNone, false, drawn);
    canvas.Draw(c.Left, c.Top + 3, &band);
}

}  // namespace AdvToolBar
