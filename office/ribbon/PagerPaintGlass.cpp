// The caption on glass: the tab groups' frames and captions and the window title, with a glow
// around the text, drawn through the visual-styles library into a 32-bit bitmap that is
// copied onto the pager. Without the library or theme data nothing is drawn.
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/PageCaption.h"
#include "office/ribbon/TabGroups.h"
#include "office/ribbon/TabScroller.h"
#include "office/stylers/GroupAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/DuzUZUDIV.h"
#include "office/toolbar/GlassHandles.h"
#include "office/toolbar/ToolBarColors.h"
#include "office/toolbar/ToolBarGradients.h"
#include "office/toolbar/ToolBarShapes.h"
#include "office/toolbar/ToolBarText.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/StyleServices.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace AdvToolBar {

namespace {

// Text colour, glow size and composited drawing.
constexpr winapi::DWORD kGlowingTextOptions = 0x2801;
// Shared by the window title and the group captions, so both glow alike.
constexpr int kGlassGlowSize = 12;
// End ellipsis, expanded tabs, centred on the line.
constexpr unsigned kGlassTextFlags = DT_END_ELLIPSIS | DT_EXPANDTABS | DT_VCENTER;

// Left justified needs no bit, as DT_LEFT is 0.
unsigned AlignmentFlag(TAlignment Alignment) {
    switch (Alignment) {
        case taRightJustify:
            return DT_RIGHT;
        case taCenter:
            return DT_CENTER;
        default:
            return 0;
    }
}

}  // namespace

// Writes text in the theme's active-caption part and state. Flags takes DT_ values, while the
// colour, glow and compositing choices travel in the options structure.
void TAdvToolBarPager::DrawGlowingThemeText(HDC DC, const String& Caption,
                                            const String& WideCaption, TColor Color, int GlowSize,
                                            unsigned Flags, void* Theme, const TRect& R) {
    DuzUZUDIV::DTTOPTS options{};
    options.dwFlags = kGlowingTextOptions;
    options.iGlowSize = GlowSize;
    // Turns system colours such as clWindowText into a real RGB value, which a COLORREF has to
    // hold.
    options.crText = COLORREF(ColorToRGB(Color));
    const TThemedElementDetails caption = StyleServices()->GetElementDetails(twCaptionActive);
    // The wide caption steps in only when the plain one is empty. The local string also keeps the
    // buffer behind utf16() alive during the call.
    const String text = Caption.isEmpty() && !WideCaption.isEmpty() ? WideCaption : Caption;
    TRect rect = R;
    DuzUZUDIV::DynDrawThemeTextEx(Theme, DC, caption.Part, caption.State,
                                  reinterpret_cast<const char16_t*>(text.utf16()), int(text.size()),
                                  Flags, rect, options);
}

// Runs through a chain of resources: the theme library, the theme handle, a memory DC and a
// bitmap. Each missing one ends the method before anything reaches the pager. Groups are drawn
// first, then the title over them, and one copy at the end puts the result on the pager.
void TAdvToolBarPager::DrawGlassCaption() {
    // Without a caption layer the pager's own canvas takes the title.
    if (!isAeroVista_ || HasState(csDesigning) || useCaptionLayer_ || !caption_->Visible() ||
        currentToolBarStyler_ == nullptr) {
        return;
    }
    const DuzUZUDIV::TOpenThemeData openTheme = DuzUZUDIV::OpenThemeData();
    if (openTheme == nullptr) {
        return;
    }
    // The handle is closed by ThemeCloser on each way out, including the early returns below.
    const std::unique_ptr<void, ThemeCloser> theme(
        openTheme(Handle(), u"CompositedWindow::Window"));
    if (theme == nullptr) {
        return;
    }
    const HDC windowDc = Canvas()->Handle();
    const TRect r = GetCaptionRect();
    const MemoryDc memDc(CreateCompatibleDC(windowDc));
    // The bitmap needs its alpha channel because composited text and its glow are written with
    // per-pixel opacity.
    const ObjectHandle dib = CreateTopDownDib(windowDc, r.Width(), r.Height());
    if (memDc == nullptr || dib == nullptr) {
        return;
    }
    const ObjectHandle font = CaptionFontOf(theme.get());
    {
        // The inner block ends the selections before the font, bitmap and DC are released, as GDI
        // does not delete an object that is still selected into a DC. Moving these lines out of
        // the block would break that order.
        const Selection bitmap(memDc.get(), dib.get());
        // Optional because the theme may supply no caption font; the DC then keeps the font it
        // has.
        std::optional<Selection> fontSelection;
        if (font != nullptr) {
            fontSelection.emplace(memDc.get(), font.get());
        }
        const int offset = 0;
        if (!hideState_) {
            DrawGlassTabGroups(memDc.get(), theme.get(), offset, r);
        }
        TRect tr;
        int alignment = 0;
        // The early return in this call that yields the whole caption cannot occur here, since
        // visibility and styler were checked at the top.
        GetCaptionTextRect(tr, alignment);
        tr.Left += 8 - offset;
        // Keeps 105 pixels free at the right. With a caption ending at 900 and a right indent of
        // 20, the bounds end at 880, this line gives 775, and the indent added back below gives
        // 795, which is 900 less 105.
        tr.Right -= offset + 105;
        tr.Top += isWin8_ ? 4 : 6;
        if (IsGlassMaximized()) {
            tr.Top += 5;
        }
        // CaptionTextBounds takes the right indent off only without hideState_, so it is given
        // back under the same condition.
        if (!hideState_) {
            tr.Right += caption_->RightIndent();
        }
        DrawGlowingThemeText(memDc.get(), caption_->Caption(), caption_->WideCaption(),
                             clWindowText, kGlassGlowSize, kGlassTextFlags, theme.get(), tr);
        // Must stay inside the block, because the copy reads the bitmap while it is selected into
        // the memory DC.
        BitBlt(windowDc, r.Left, r.Top, r.Width(), r.Height(), memDc.get(), 0, 0, SRCCOPY);
    }
}

// Paints into the bitmap's DC, one group at a time, in one of three frames: glass, scenic or a
// plain translucent gradient. Once the tabs are scrolled the frames are left out and only the
// image, and in some cases the caption, is drawn.
void TAdvToolBarPager::DrawGlassTabGroups(HDC DC, void* Theme, int Offset, const TRect& R) {
    const bool glass = IsGlassRibbon(false);
    const bool scenic = GetWin7ScenicRibbonFlag();
    if (glass && scenic && tabBackGroundShaded_) {
        FillAlphaGradient(DC, TRect(R.Left, R.Bottom - 25, R.Right - 35, R.Bottom), clWhite, 15, 0);
    }
    const bool scrolled = tabScroller_->Position() >= 1;
    // Frames end where the tab strip starts, so they meet the edges that DrawTabGroup continues
    // down the tabs.
    const int stripTop = GetTabStripRect().Top;
    for (int group = 0; group < tabGroups_->Count(); ++group) {
        bool leftVisible = false;
        bool rightVisible = false;
        TRect rect;
        GetTabGroupRect(group, leftVisible, rect, rightVisible);
        if (rect == kNoRect) {
            continue;
        }
        const TTabGroupItem& item = *tabGroups_->Items(group);
        const TGroupAppearance& ga = item.DefaultAppearance()
                                         ? *currentToolBarStyler_->GroupAppearance()
                                         : *item.GroupAppearance();
        TRect g(rect.Left - Offset, R.Top + 5, rect.Right - Offset, stripTop);
        // Keeps frames clear of the right end of the pager: at a width of 1000 with isWin7_ set, a
        // group reaching 950 is cut at 890.
        g.Right = std::min(g.Right, Width() - (isWin7_ ? 110 : 102));
        if (!scrolled) {
            if (glass) {
                // This shift also carries into the caption. Counted from R.Top, an unscrolled
                // glass group has its text box at 5 - 2 + 3 = 6, the others at 5 + 3 = 8.
                g.Top -= 2;
                FillAlphaGradient(DC, TRect(g.Left, 1, g.Right, 5), ga.ColorMirrorTo(), 255, 255);
                FillAlphaGradient(DC, g, ga.ColorMirrorTo(), 80, 200);
                // Each side gets two lines, a lighter one on the outside and the border colour one
                // pixel further in.
                const TColor blend = BlendColor(ga.ColorMirrorTo(), clWhite, 20);
                const float length = float(g.Height() + 5);
                DrawGPLine(DC, blend, float(g.Left), 1, 0, length);
                DrawGPLine(DC, ga.BorderColor(), float(g.Left + 1), 1, 0, length);
                DrawGPLine(DC, blend, float(g.Right), 1, 0, length);
                DrawGPLine(DC, ga.BorderColor(), float(g.Right - 1), 1, 0, length);
            } else if (scenic) {
                DrawTranslucentBox(DC, TRect(g.Left, g.Top - 3, g.Right, g.Bottom), ga.Color(),
                                   ga.BorderColor());
            } else {
                FillTranslucentGradient(DC, g, ga.ColorMirrorTo());
            }
        }
        g.Top += 3;
        TRect tr(g.Left + 3, g.Top, g.Right, g.Bottom);
        // The disabled images serve only a disabled pager that has such a list; otherwise the
        // normal list is used.
        TCustomImageList* const list =
            Enabled() || disabledImages_ == nullptr ? images_ : disabledImages_;
        if (list != nullptr && item.ImageIndex() >= 0) {
            // The last argument is false only for a disabled pager without disabled images, where
            // the normal image has to be drawn as disabled.
            list->Draw(DC, tr.Left, g.Top + (g.Height() - list->Height()) / 2, item.ImageIndex(),
                       Enabled() || disabledImages_ != nullptr);
            tr.Left += list->Width() + 3;
        }
        SetBkMode(DC, TRANSPARENT);
        SetTextColor(DC, COLORREF(ColorToRGB(ga.TextColor())));
        // Unscrolled glass uses a copy of the group's font one size larger, with the border colour
        // passed along. Without glass the themed glowing text is used, and a scrolled strip on
        // glass gets no caption at all.
        if (glass && !scrolled) {
            TFont font;
            font.Assign(ga.Font());
            font.SetSize(font.Size() + 1);
            font.SetColor(ga.TextColor());
            TRect drawn;
            DrawRibbonCaptionText(DC, taCenter, tr, item.Caption(), item.WideCaption(), font, true,
                                  true, aaAntiAlias, ga.BorderColor(), true, drawn);
        } else if (!glass) {
            OffsetRect(&tr, 3, -2);
            // The caption is written only while the scroller has no range, that is while the tabs
            // need no scrolling.
            if (tabScroller_->Max() < 1) {
                DrawGlowingThemeText(
                    DC, item.Caption(), item.WideCaption(), ga.TextColor(), kGlassGlowSize,
                    kGlassTextFlags | AlignmentFlag(item.CaptionAlignment()), Theme, tr);
            }
        }
    }
}

}  // namespace AdvToolBar
