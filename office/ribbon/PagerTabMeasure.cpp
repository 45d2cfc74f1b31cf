// How wide each tab of the ribbon is: its caption in the tab look in force, its image and its
// margins; and the extra margins a tab group's tabs get when its caption is wider than they are.
#include "gdiplus/AdvGDIPFonts.h"
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/AdvGDIPStringFormat.h"
#include "office/ribbon/AdvPage.h"
#include "office/ribbon/AdvToolBarPager.h"
#include "office/ribbon/TabGroups.h"
#include "office/ribbon/TabSettings.h"
#include "office/stylers/GroupAppearances.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/ToolBarText.h"
#include "office/toolbar/ToolBarTextSupport.h"
#include "platform/core/Rounding.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/ImageList.h"

#include <memory>

namespace AdvToolBar {

namespace {

// Wide enough for any tab caption on one line.
constexpr REAL kTabMeasureWidth = 1000;
// Room a group caption keeps beside its text.
constexpr int kGroupCaptionRoom = 26;
constexpr int kGlassTabExtra = 6;

// Measures with whatever font the canvas holds at the moment, so the caller must select the tab's
// font first.
int GdipTextWidth(TCanvas& Canvas, const String& Text, TAntiAlias AntiAlias) {
    TGPGraphics graphics(Canvas.Handle());
    const std::unique_ptr<TGPFont> font = ToolBarFont(*Canvas.Font(), kFontEveryStyle);
    graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    SetTextHint(graphics, AntiAlias);
    TGPStringFormat format(0);
    // An ampersand marks the hotkey letter and takes no room of its own, as in DrawText without
    // DT_NOPREFIX, so both ways of measuring treat captions alike.
    format.SetHotkeyPrefix(HotkeyPrefixShow);
    TGPRectF box{};
    graphics.MeasureString(Text, -1, font.get(), MakeGPRectF(0, 0, kTabMeasureWidth, 0), &format,
                           box);
    // The measured width is multiplied by the factor for the device's horizontal resolution before
    // it is rounded, so no fraction is lost earlier.
    const REAL scale = GlassTextScale(GetDeviceCaps(Canvas.Handle(), LOGPIXELSX));
    return int(Round(box.Width * scale));
}

int DrawTextWidth(TCanvas& Canvas, const String& Text) {
    TRect box(0, 0, 1000, 100);
    // DT_CALCRECT draws nothing; it only resizes the box to the text, which is why the width can
    // be read from the box afterwards.
    DrawText(Canvas.Handle(), Text, -1, &box, DT_CALCRECT | DT_SINGLELINE);
    return box.Right - box.Left;
}

// Extra room that grows with the font: size 8 gives 2, size 11 gives 5, and sizes below 8 stay at
// 2.
int FontAllowance(int Size) {
    return Size >= 8 ? Size - 6 : 2;
}

// The canvas font for the span of a measurement.
class BorrowedFont {
public:
    BorrowedFont(TCanvas& Canvas, TFont* Font) : canvas_(Canvas) {
        // The old font must be saved before the new one is assigned, because the destructor puts
        // back what saved_ holds.
        saved_.Assign(Canvas.Font());
        Canvas.Font()->Assign(Font);
    }
    ~BorrowedFont() { canvas_.Font()->Assign(&saved_); }
    BorrowedFont(const BorrowedFont&) = delete;
    BorrowedFont& operator=(const BorrowedFont&) = delete;

private:
    TCanvas& canvas_;
    TFont saved_;
};

}  // namespace

// Returns the full tab width and hands back ClientWidth, the part without margins. A result of 0
// means the tab could not be measured, and ClientWidth is then untouched.
int TAdvToolBarPager::MeasureTab(int Index, int& ClientWidth) {
    // No styler: the pager is being freed.
    if (Index < 0 || Index >= AdvPageCount() || currentToolBarStyler_ == nullptr) {
        return 0;
    }
    const TAdvPage& page = *AdvPages(Index);
    const int group = TabGroupOfPage(Index);
    TCustomTabAppearance* appearance = currentToolBarStyler_->TabAppearance();
    // A tab in a group is measured in the group's tab look, whose font may differ from the
    // styler's plain tab font.
    if (group >= 0) {
        const TTabGroupItem& item = *tabGroups_->Items(group);
        appearance = item.DefaultAppearance()
                         ? currentToolBarStyler_->GroupAppearance()->TabAppearance()
                         : item.GroupAppearance()->TabAppearance();
    }
    TCanvas& canvas = *Canvas();
    // Has to stand before the measurements and live until the function returns, since both text
    // functions read the font from the canvas.
    const BorrowedFont borrowed(canvas, appearance->Font());

    int textWidth = 0;
    // WideCaption counts only when Caption is empty, and it is measured with DrawText whatever the
    // antialiasing.
    if (!page.Caption().isEmpty()) {
        textWidth = antiAlias_ == aaNone ? DrawTextWidth(canvas, page.Caption())
                                         : GdipTextWidth(canvas, page.Caption(), antiAlias_);
    } else if (!page.WideCaption().isEmpty()) {
        textWidth = DrawTextWidth(canvas, page.WideCaption());
    }
    ClientWidth = textWidth + FontAllowance(appearance->Font()->Size());
    if ((images_ != nullptr || disabledImages_ != nullptr) && page.ImageIndex() >= 0) {
        // A disabled tab takes the disabled images if there are any, otherwise the normal ones.
        // The list can still be null: an enabled tab with only disabledImages_ set has no image to
        // make room for.
        TCustomImageList* const list =
            !page.TabEnabled() && disabledImages_ != nullptr ? disabledImages_ : images_;
        if (list != nullptr) {
            ClientWidth += list->Width() + 2;
        }
    }
    // A text of 50 in size 8 with a 16-pixel image gives 50 + 2 + 18 = 70. Margins of 8 on each
    // side make it 86, and the glass extra makes it 92 without changing ClientWidth.
    int width = ClientWidth + tabSettings_->LeftMargin() + tabSettings_->RightMargin();
    if (IsGlassRibbon(true)) {
        width += kGlassTabExtra;
    }
    return width;
}

void TAdvToolBarPager::MeasureTabClientWidth(int Index) {
    int clientWidth = 0;
    // The total serves only as a success test here; when it is 0 the page keeps its former widths.
    if (MeasureTab(Index, clientWidth) > 0) {
        TAdvPage* const page = AdvPages(Index);
        page->SetTabClientWidth(clientWidth);
        page->SetTabRealClientWidth(clientWidth);
    }
}

void TAdvToolBarPager::UpdateTabs() {
    // Spacing and margins return to their settings before anything is measured, so values left by
    // an earlier layout do not carry over. The scroller is reset last, because placing the tabs
    // needs the widths found here.
    currentTabSpacing_ = tabSettings_->Spacing();
    currentTabLeftMargin_ = tabSettings_->LeftMargin();
    currentTabRightMargin_ = tabSettings_->RightMargin();
    currentGroupTabLeftMargin_ = tabSettings_->LeftMargin();
    currentGroupTabRightMargin_ = tabSettings_->RightMargin();
    for (int i = 0; i < AdvPageCount(); ++i) {
        MeasureTabClientWidth(i);
    }
    UpdateTabGroupMargins();
    ResetTabScroller();
}

void TAdvToolBarPager::UpdateTabGroupMargins() {
    for (int group = 0; group < tabGroups_->Count(); ++group) {
        TTabGroupItem& item = *tabGroups_->Items(group);
        // Cleared before any test can skip the group, so a margin that is no longer needed does
        // not survive.
        item.SetTabExtraXMargin(0);
        item.SetTabCurrentExtraXMargin(0);
        if (HasState(csDesigning) || currentToolBarStyler_ == nullptr) {
            continue;
        }
        bool leftVisible = true;
        bool rightVisible = true;
        TRect rect;
        GetTabGroupRect(group, leftVisible, rect, rightVisible);
        // A group that is cut off or has no rectangle gets no extra margin, as its visible width
        // says nothing about its real one.
        if (rect == kNoRect || !leftVisible || !rightVisible) {
            continue;
        }
        const TGroupAppearance& look = item.DefaultAppearance()
                                           ? *currentToolBarStyler_->GroupAppearance()
                                           : *item.GroupAppearance();
        const int captionWidth = RibbonCaptionTextWidth(
            Canvas(), item.Caption(), item.WideCaption(), *look.Font(), antiAlias_);
        // Negative when the caption is wider than the tabs: a group 100 wide with a caption of 105
        // gives 100 - 105 - 26 = -31.
        const int deficit = (rect.Right - rect.Left) - captionWidth - kGroupCaptionRoom;
        const int tabs = GetTabGroupTabCount(group);
        // The test for tabs also keeps the division below from dividing by zero.
        if (deficit >= 0 || tabs <= 0) {
            continue;
        }
        // The shortage is rounded up to an even number and spread over both sides of each tab: -31
        // becomes 32, and four tabs get 32 / 4 / 2 = 4 pixels on each side.
        const int even = (-deficit + 1) / 2 * 2;
        const int margin = even / tabs / 2;
        item.SetTabExtraXMargin(margin);
        item.SetTabCurrentExtraXMargin(margin);
    }
}

}  // namespace AdvToolBar
