// Stand-ins for the toolbar's partners: a dock panel that records what the toolbar asks of it,
// and small ribbon page, pager, minimized-ribbon window and quick access toolbar controls.
#pragma once

#include "gdiplus/GDIPicture.h"
#include "office/glow/GlowAppearance.h"
#include "office/stylers/GroupAppearances.h"
#include "office/stylers/RibbonAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/DockPanelBase.h"
#include "office/toolbar/RibbonHosts.h"
#include "office/toolbar/ToolBarControl.h"
#include "platform/graphics/Bitmap.h"
#include "platform/ui/Messages.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace AdvToolBar::ToolBarDoubles {

// Implements the host interfaces a toolbar calls, with plain state instead of real layout. A test
// writes public fields beforehand to choose the answers, and afterwards reads the counters and
// call lists the toolbar's requests have filled. The dock panel learns of its toolbars through
// AddToolBar, whereas the ribbon page and the quick access toolbar notice their items through
// CM_CONTROLCHANGE when a control is placed on them. The toolbar lists hold plain pointers and own
// nothing.
class TRecordingDockPanel : public TAdvDockPanelBase {
public:
    explicit TRecordingDockPanel(TComponent* AOwner) : TAdvDockPanelBase(AOwner) {
        // Created with the panel as owner, so it is freed along with the panel.
        internal_ = new TCustomAdvToolBarStyler(this);
        SetBounds(0, 0, 400, 60);
    }

    // The call is logged before the refusal is decided, so a refused attempt still counts.
    // Refusing returns -1 and leaves the toolbar untouched; otherwise the result is its index, 0
    // for the first one.
    int AddToolBar(TAdvCustomToolBar* ToolBar) override {
        calls.push_back("AddToolBar");
        if (refuse) {
            return -1;
        }
        // Listed before its dock and position are set, so whatever these setters call back on the
        // panel already finds the toolbar here.
        toolBars.push_back(ToolBar);
        ToolBar->SetCurrentDock(this);
        // The position is taken from dockAlign at this moment, so a test that wants another edge
        // has to set the field before docking.
        ToolBar->SetPosition(dockAlign);
        return int(toolBars.size()) - 1;
    }
    // Removing a toolbar that isn't listed changes nothing but is still logged. The toolbar's own
    // dock pointer is not touched here.
    void RemoveToolBar(TAdvCustomToolBar* ToolBar) override {
        calls.push_back("RemoveToolBar");
        std::erase(toolBars, ToolBar);
    }
    // Leaves the four references as they came, so the toolbar keeps the bounds it asked for. The
    // requests go into their own counter, not into calls.
    void AdjustToolBarBounds(TAdvCustomToolBar*, int&, int&, int&, int&) override {
        ++boundsRequests;
    }
    void ToolBarVisibilityChanged(TAdvCustomToolBar*, bool) override {}
    void ToolBarFullSizeChanged(TAdvCustomToolBar*) override { calls.push_back("FullSize"); }
    // Row 0 is the one row that RowCount reports.
    int FindAllowedRow(TAdvCustomToolBar*) override { return 0; }
    void ArrangeChangedRows() override { calls.push_back("ArrangeChangedRows"); }
    int RowCount() const override { return 1; }
    void ArrangeRow(int) override { calls.push_back("ArrangeRow"); }
    void UpdateRowRects() override { calls.push_back("UpdateRowRects"); }
    // Prefers the assigned styler and falls back on the internal one, so the result isn't null
    // even after the assigned styler was freed.
    TCustomAdvToolBarStyler* CurrentToolBarStyler() const override {
        return styler_ != nullptr ? styler_ : internal_;
    }
    // Null until a test sets dockImage; the panel keeps the ownership.
    TBitmap* GetDockImage() override { return dockImage.get(); }
    TPersistence* Persistence() const override { return nullptr; }
    void StylerChanged(int) override {}
    TCustomAdvToolBarStyler* ToolBarStyler() const override { return styler_; }
    void SetToolBarStyler(TCustomAdvToolBarStyler* Value) override {
        styler_ = Value;
        if (Value != nullptr) {
            // Asks to be told when the styler is destroyed, without which styler_ would be left
            // dangling. A replaced styler stays registered, so Notification compares with styler_
            // before it clears anything.
            FreeNotification(Value);
        }
    }
    // Matches the logged text exactly, which isn't always the method's name:
    // ToolBarFullSizeChanged is logged as "FullSize".
    int Count(const std::string& Call) const { return int(std::ranges::count(calls, Call)); }

    TDockAlign dockAlign = daTop;
    bool refuse = false;
    int boundsRequests = 0;
    std::vector<std::string> calls;
    std::vector<TAdvCustomToolBar*> toolBars;
    // The panel's background picture, when a test gives it one.
    std::unique_ptr<TBitmap> dockImage;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TAdvDockPanelBase::Notification(AComponent, Operation);
        if (Operation == TOperation::opRemove && AComponent == styler_) {
            // From here CurrentToolBarStyler answers with the internal styler again.
            styler_ = nullptr;
        }
    }

private:
    TCustomAdvToolBarStyler* internal_ = nullptr;
    TCustomAdvToolBarStyler* styler_ = nullptr;
};

class TRibbonPagerDouble : public TCustomControl, public IRibbonPager {
public:
    explicit TRibbonPagerDouble(TComponent* AOwner) : TCustomControl(AOwner) {
        internal = new TCustomAdvToolBarStyler(this);
        SetBounds(0, 0, 600, 140);
    }
    TCustomAdvToolBarStyler* CurrentToolBarStyler() const override {
        // Unlike the dock panel, the pager doesn't watch for the styler being freed, so a test
        // that frees current has to reset the field itself.
        return current != nullptr ? current : internal;
    }
    bool CurrentToolBarStylerDestroying() const override { return currentDestroying; }
    TCustomAdvToolBarStyler* InternalToolBarStyler() const override { return internal; }
    bool InternalToolBarStylerDestroying() const override { return internalDestroying; }
    bool UsesColorTones() const override { return colorTones; }
    // Only the active page has a group; another page gets -1. With no active page a null Page
    // matches too and gets tabGroup, which is -1 unless a test changed it.
    int TabGroupOfPage(const IRibbonPage* Page) const override {
        return Page == activePage ? tabGroup : -1;
    }
    IRibbonPage* ActiveRibbonPage() const override { return activePage; }
    bool Office2013Look() const override { return office2013; }
    bool TabGroupDefaultAppearance(int) const override { return groupDefaultAppearance; }
    // The group index is ignored, so every tab group shares this one appearance.
    TGroupAppearance* TabGroupAppearance(int) const override { return groupAppearance.get(); }
    TToolBarAppearance* ToolBarAppearance() const override { return toolBarAppearance.get(); }
    TColor ToolBarCaptionTextColor() const override { return toolBarCaptionTextColor; }
    TGlowButtonAppearance* GlowButtonAppearance() const override {
        return glowButtonAppearance.get();
    }
    TGDIPPicture* OptionPicture() const override { return optionPicture.get(); }
    TGDIPPicture* OptionDisabledPicture() const override { return optionDisabledPicture.get(); }
    bool IsGlassRibbon() const override { return glass; }
    // Compact popups: the last closed compact button and the presses under the cursor.
    void SetLastDroppedCompactBtn(TAdvCustomGlowButton* Button) override {
        lastDroppedCompactBtn = Button;
    }
    void ClickGlowButtonUnderCursor() override { ++clicksUnderCursor; }
    TAdvCustomGlowButton* lastDroppedCompactBtn = nullptr;
    int clicksUnderCursor = 0;
    bool ShowDisabledControlsHint() const override { return showDisabledControlsHint; }
    void RestoreFocusControl() override { ++focusRestores; }
    void FocusByKeyPress() override {
        // Set before the focus is tried, so it records the request even when the pager can't take
        // the focus, and it already reads true while the focus changes. Nothing here resets it.
        changeByKeyPress = true;
        if (CanFocus()) {
            SetFocus();
        }
    }
    void ShowTabShortCutHints() override { ++tabShortCutHintsShown; }
    void HideFloatingRibbon() override {
        // Counts each request, even when no floating ribbon was showing, so a repeated hide can be
        // told from a single one.
        ++floatingRibbonHides;
        floatingRibbonShowing = false;
    }
    bool IsFloatingRibbonShowing() const override { return floatingRibbonShowing; }

    bool showDisabledControlsHint = false;
    int focusRestores = 0;
    bool changeByKeyPress = false;
    int tabShortCutHintsShown = 0;
    bool floatingRibbonShowing = false;
    int floatingRibbonHides = 0;
    // The active page belongs to tab group tabGroup (-1: none).
    IRibbonPage* activePage = nullptr;
    int tabGroup = -1;
    bool office2013 = false;
    bool groupDefaultAppearance = true;
    // Built with the pager, so the getters return an object without any set-up; they lend the
    // pointer and the pager keeps the ownership.
    std::unique_ptr<TGroupAppearance> groupAppearance = std::make_unique<TGroupAppearance>();
    std::unique_ptr<TToolBarAppearance> toolBarAppearance = std::make_unique<TToolBarAppearance>();
    TColor toolBarCaptionTextColor = clBlack;
    std::unique_ptr<TGlowButtonAppearance> glowButtonAppearance =
        std::make_unique<TGlowButtonAppearance>();
    std::unique_ptr<TGDIPPicture> optionPicture = std::make_unique<TGDIPPicture>();
    std::unique_ptr<TGDIPPicture> optionDisabledPicture = std::make_unique<TGDIPPicture>();
    bool glass = false;
    TCustomAdvToolBarStyler* internal = nullptr;
    bool colorTones = false;
    TCustomAdvToolBarStyler* current = nullptr;
    // These flags are set by hand, so a test can report a styler as being destroyed while it still
    // exists.
    bool currentDestroying = false;
    bool internalDestroying = false;
};

// A page keeps its toolbars in the order they were placed on it.
class TRibbonPageDouble : public TCustomControl, public IRibbonPage {
public:
    explicit TRibbonPageDouble(TComponent* AOwner) : TCustomControl(AOwner) {
        SetBounds(0, 0, 600, 100);
    }
    IRibbonPage* ClonedPage() const override { return nullptr; }
    int ToolBarIndex(const TAdvCustomToolBar* ToolBar) const override {
        const auto at = std::ranges::find(toolBars, ToolBar);
        return at == toolBars.end() ? -1 : int(at - toolBars.begin());
    }
    int ToolBarCount() const override { return int(toolBars.size()); }
    // ToIndex counts in the list after the removal. With A, B, C, moving 0 to 2 first leaves B, C
    // and then gives B, C, A. FromIndex must be the index of a listed toolbar.
    void MoveToolBar(int FromIndex, int ToIndex) override {
        TAdvCustomToolBar* const moved = toolBars[size_t(FromIndex)];
        toolBars.erase(toolBars.begin() + FromIndex);
        toolBars.insert(toolBars.begin() + ToIndex, moved);
    }
    void ArrangePageToolBars() override {
        ++arrangements;
        calls.push_back("ArrangePageToolBars");
    }
    // It only counts its arrangements: its toolbars keep the heights they make themselves.
    int ToolBarHeight() const override { return 0; }
    // The page is painted in one colour; the points asked are recorded.
    TColor PaintedPixel(TPoint Pos) override {
        sampledPixels.push_back(Pos);
        return pageColor;
    }
    bool ShowsTabShortCutHint() const override { return showsTabShortCutHint; }
    // Toolbar key-tip mode as the ribbon page runs it, over the shown toolbars in list order.
    bool ToolBarShortCutShowing() const override { return toolBarShortCutShowing; }
    String ShortCutChars() const override { return shortCutChars; }
    void SetShortCutChars(const String& Value) override { shortCutChars = Value; }
    void ShowToolBarShortCutHints() override {
        for (TAdvCustomToolBar* const toolBar : ShownToolBars()) {
            ShowShortCutHints(toolBar);
        }
        toolBarShortCutShowing = true;
        // Key-tip mode starts with no typed characters, so leftovers of an earlier round can't
        // join the next key.
        shortCutChars.clear();
    }
    // Visits the toolbars visible at this moment, so one that was hidden since the hints were
    // shown is passed over.
    void HideToolBarShortCutHints() override {
        for (TAdvCustomToolBar* const toolBar : ShownToolBars()) {
            HideShortCutHints(toolBar);
        }
        toolBarShortCutShowing = false;
        shortCutChars.clear();
        ++toolBarShortCutHides;
    }
    // The first toolbar that handles the key ends the search. Otherwise the toolbars have added
    // their partial matches to the shared count: above 0 the mode stays on for a further
    // character, at 0 it ends with a beep. That ending changes the flag alone and leaves
    // shortCutChars and toolBarShortCutHides as they were.
    bool HandleToolBarShortCutKey(const String& Chars) override {
        partialCount = 0;
        for (TAdvCustomToolBar* const toolBar : ShownToolBars()) {
            if (HandleShortCutHintKey(toolBar, Chars, partialCount)) {
                return true;
            }
        }
        if (partialCount == 0) {
            toolBarShortCutShowing = false;
            ++beeps;
        }
        return false;
    }
    void CollectToolBarsByLeft(std::vector<TAdvCustomToolBar*>* List) override {
        *List = ShownToolBars();
        // The sort is stable, so toolbars with the same left keep the order in which they were
        // placed on the page. Hidden ones are not in the list.
        std::ranges::stable_sort(*List, {}, [](const TAdvCustomToolBar* T) { return T->Left(); });
    }
    // A toolbar that appears needs room, so the others are compacted; one that disappears frees
    // room, so they may expand. The arrangement comes first, so calls reads "ArrangePageToolBars"
    // and then the fitting pass.
    void ToolBarVisibilityChanged(bool Visible) override {
        ArrangePageToolBars();
        if (Visible) {
            CompactToolBarsToFit();
        } else {
            ExpandToolBarsToFit();
        }
    }

    // Fitting passes, recorded in order ("compact", "expand", "update") and among the calls.
    void CompactToolBarsToFit() override { RecordFit("compact", "CompactToolBarsToFit"); }
    void ExpandToolBarsToFit() override { RecordFit("expand", "ExpandToolBarsToFit"); }
    void UpdateAllToolBars() override { RecordFit("update", "UpdateAllToolBars"); }
    // Writes to both lists: fits shows the passes alone, while calls shows where they fall among
    // the arrangements.
    void RecordFit(const char* Fit, const char* Call) {
        fits.push_back(Fit);
        calls.push_back(Call);
    }
    std::vector<std::string> fits;
    // The passes its own resizes ran, in order.
    std::vector<std::string> sizeFits;

    std::vector<TAdvCustomToolBar*> toolBars;
    int arrangements = 0;
    std::vector<std::string> calls;
    int sizeMessages = 0;
    bool showsTabShortCutHint = false;
    bool toolBarShortCutShowing = false;
    String shortCutChars;
    int toolBarShortCutHides = 0;
    // The partial matches the last key counted, and the keys that matched nothing.
    int partialCount = 0;
    int beeps = 0;
    TColor pageColor = TColor(0x00336699);
    std::vector<TPoint> sampledPixels;

protected:
    void WndProc(TMessage& Message) override {
        TCustomControl::WndProc(Message);
        // Narrowed it fits with shrink steps, widened with grow steps.
        if (Message.Msg == WM_SIZE && Width() != sizedWidth_) {
            // A resize from 600 to 400 records "compact" and one back to 600 records "expand". A
            // change of height alone records nothing here but still counts in sizeMessages.
            sizeFits.push_back(Width() < sizedWidth_ ? "compact" : "expand");
            sizedWidth_ = Width();
        }
        if (Message.Msg == CM_CONTROLCHANGE) {
            auto* const toolBar =
                dynamic_cast<TAdvCustomToolBar*>(reinterpret_cast<TControl*>(Message.WParam));
            // A non-zero LParam means the control was added, zero that it was removed. Children
            // that aren't toolbars failed the cast above and are ignored.
            if (toolBar != nullptr && Message.LParam != 0) {
                toolBars.push_back(toolBar);
            } else if (toolBar != nullptr) {
                std::erase(toolBars, toolBar);
            }
        } else if (Message.Msg == WM_SIZE) {
            ++sizeMessages;
        }
    }

private:
    // Returns a copy, so the loops over it go on undisturbed if a handler adds or removes toolbars
    // meanwhile.
    std::vector<TAdvCustomToolBar*> ShownToolBars() const {
        std::vector<TAdvCustomToolBar*> shown;
        std::ranges::copy_if(toolBars, std::back_inserter(shown),
                             [](const TAdvCustomToolBar* T) { return T->Visible(); });
        return shown;
    }
    // Starts at 0, so the first size message with a real width counts as widening.
    int sizedWidth_ = 0;
};

class TMinimizedRibbonWindowDouble : public TCustomControl, public IMinimizedRibbonWindow {
public:
    using TCustomControl::TCustomControl;
    IRibbonPager* Pager() const override { return pager; }
    bool HideOnDeActivate() const override { return hideOnDeActivate; }
    void SetHideOnDeActivate(bool Value) override {
        hideOnDeActivate = Value;
        // Logs every write, even one that repeats the value, so a test can see the flag switched
        // off and on again as false, true.
        hideWrites.push_back(Value);
    }
    // Both conditions must hold: with closeQuery false the popup stays open whatever
    // hideOnDeActivate says.
    bool RibbonPopupHidesOnDeactivate() override { return closeQuery && hideOnDeActivate; }
    IRibbonPager* pager = nullptr;
    bool hideOnDeActivate = true;
    std::vector<bool> hideWrites;
    bool closeQuery = true;
};

// Gives the items placed on it its link and has them re-measure.
class TQuickAccessToolBarDouble : public TCustomControl, public IQuickAccessToolBar {
public:
    using TCustomControl::TCustomControl;
    TWinControl* QuickAccessControl() override { return this; }
    TCustomImageList* Images() const override { return images; }
    TCustomImageList* DisabledImages() const override { return disabledImages; }
    bool IsAeroVista() const override { return aeroVista; }
    bool FullSize() const override { return fullSize; }
    TRect GetButtonsRect() const override { return buttonsRect; }
    TCustomAdvToolBarStyler* GetPagerStyler() const override { return pagerStyler; }
    void HideOverflowWindow() override { ++overflowHidden; }

    TCustomImageList* images = nullptr;
    TCustomImageList* disabledImages = nullptr;
    bool aeroVista = false;
    bool fullSize = false;
    TRect buttonsRect = TRect(0, 0, 200, 24);
    TCustomAdvToolBarStyler* pagerStyler = nullptr;
    int overflowHidden = 0;
    void CleanHiddenCtrlList() override { ++CleanHiddenCtrlListCalls; }
    int CleanHiddenCtrlListCalls = 0;

protected:
    void WndProc(TMessage& Message) override {
        TCustomControl::WndProc(Message);
        // Only additions are handled; an item taken off keeps the link it was given.
        if (Message.Msg == CM_CONTROLCHANGE && Message.LParam != 0) {
            if (auto* const item = dynamic_cast<TAdvCustomToolBarControl*>(
                    reinterpret_cast<TControl*>(Message.WParam))) {
                // The link is set before the resize, so the item already measures itself as part
                // of this toolbar.
                item->SetAdvQuickAccessToolBar(this);
                item->AdjustSize();
            }
        }
    }
};

}  // namespace AdvToolBar::ToolBarDoubles
