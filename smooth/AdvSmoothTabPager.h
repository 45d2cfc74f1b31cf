// TAdvSmoothTabPager: a windowed container showing one of its pages (TAdvSmoothTabPage) at a
// time, with a strip of tabs along one of its sides: the page list, the change of the active
// page with its events, appending, removing and moving pages, keys, mouse, tab dragging,
// hints, the geometry of tabs and pages, their painting (AdvSmoothTabPaint.cpp) and their
// styles and tones (AdvSmoothTabStyles.cpp).
#pragma once

#include "gdiplus/AdvStyleIF.h"
#include "gdiplus/GDIPFill.h"
#include "platform/core/DbgList.h"
#include "platform/ui/CustomControl.h"
#include "smooth/AdvSmoothTabSettings.h"

#include <functional>
#include <memory>

class TAdvSmoothTabPager;
class TBitmap;
class TCanvas;

enum TAdvSmoothTabPosition : std::uint8_t {
    tpTopRight,
    tpTopCenter,
    tpTopLeft,
    tpLeftTop,
    tpLeftBottom,
    tpLeftCenter,
    tpRightTop,
    tpRightBottom,
    tpRightCenter,
    tpBottomLeft,
    tpBottomRight,
    tpBottomCenter,
};
enum TAdvSmoothTabTextOrientation : std::uint8_t { toAuto, toHorizontal, toVertical };
enum class TTabSide : std::uint8_t { Top, Left, Right, Bottom };
TTabSide TabSideOf(TAdvSmoothTabPosition Position);

using TTabChangingEvent =
    std::function<void(TObject* Sender, int FromPage, int ToPage, bool& AllowChange)>;
using TTabMovedEvent = std::function<void(TObject* Sender, int FromPos, int ToPos)>;
using TStatusClickEvent = std::function<void(TObject* Sender, int TabIndex)>;
using TDrawTabEvent = std::function<void(TObject* Sender, int TabIndex, TRect& TabRect)>;

// What a tab's face is drawn with: the arguments of TGDIPButton::Draw that the tab decides.
struct TTabFace {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    int VerticalSpacing = 0;
    int HorizontalSpacing = 0;
    TColor Color = clNone;
    TColor ColorDown = clNone;
    TColor BevelColor = clNone;
    TColor TextColor = clNone;
    bool Shadow = false;
    bool Down = false;
    bool Bevel = false;
    bool VerticalText = false;
    bool RightToLeft = false;  // left tabs: the caption reads upward
    TFillRoundingType Rounding = rtNone;
    int TextW = 0;
    int TextH = 0;
    int ImageIndex = -1;
    String PictureName;
};

// A turned caption as the pager writes it: the text box tw x th (its height across the tab,
// its length along it) and where TextOut starts.
struct TTabCaption {
    int Escapement = 0;  // 900 upward, -900 downward
    int TextW = 0;
    int TextH = 0;
    TPoint Origin;
};

class TAdvSmoothTabPage : public TCustomControl, public IAdvStyle {
public:
    explicit TAdvSmoothTabPage(TComponent* AOwner);
    // Leaves its pager first.
    ~TAdvSmoothTabPage() override;

    // Copies the tab and page appearance of another page.
    void Assign(TPersistent* Source) override;
    void WndProc(TMessage& Message) override;
    // A pager or one of its pages as the parent of a page that belongs to a pager moves the
    // page there (see the pager); any other parent is set as given.
    void SetParent(TWinControl* AParent) override;

    TAdvSmoothTabPager* AdvSmoothTabPager() const { return pager_; }
    // Leaves the old pager, takes the new one as parent and is appended there.
    void SetAdvSmoothTabPager(TAdvSmoothTabPager* Value);
    // -1 when detached; writing a valid index moves the page there.
    int PageIndex() const;
    void SetPageIndex(int Value);

    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool Value);
    bool TabEnabled() const { return tabEnabled_; }
    void SetTabEnabled(bool Value);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int Value);
    const String& TabHint() const { return tabHint_; }
    void SetTabHint(const String& Value) { tabHint_ = Value; }
    TAdvSmoothTabAppearance* TabAppearance() const { return tabAppearance_.get(); }
    void SetTabAppearance(TAdvSmoothTabAppearance* Value);
    TGDIPFill* PageAppearance() const { return pageAppearance_.get(); }
    void SetPageAppearance(TGDIPFill* Value);
    // Set when colour tones were applied (the tab is then drawn without rounding).
    bool MetroStyle() const { return metroStyle_; }

    // The point (pager client coordinates) lies on the tab's visible badge.
    bool XYToIndicator(int X, int Y) const;
    String GetThemeID() const { return QStringLiteral("TAdvSmoothTabPage"); }
    void SaveToTheme(const String&) {}
    void LoadFromTheme(const String&) {}
    // The tab's colours, face and page fill of a library style (tsCustom keeps the colours).
    void SetComponentStyle(TAdvStyle AStyle) override;
    // The flat look of the tones: page, tab and caption colours, the interface font.
    void SetColorTones(const TColorTones& ATones);

    TNotifyEvent OnShow;
    TNotifyEvent OnHide;

protected:
    // The page fill and, on the active page, the edge opened towards its tab.
    void Paint() override;
    void AdjustClientRect(TRect& Rect) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    friend class TAdvSmoothTabPager;
    // The tab in the pager's strip and the page are out of date.
    void TabChanged();

    bool metroStyle_ = false;
    bool tabVisible_ = true;
    TAdvSmoothTabPager* pager_ = nullptr;
    bool tabEnabled_ = true;
    int imageIndex_ = -1;
    bool updatingParent_ = false;
    std::unique_ptr<TAdvSmoothTabAppearance> tabAppearance_;
    std::unique_ptr<TGDIPFill> pageAppearance_;
    String tabHint_;
};

class TAdvSmoothTabPager : public TCustomControl, public IAdvStyle, public IAdvTones {
public:
    explicit TAdvSmoothTabPager(TComponent* AOwner);
    // Clears the pager reference of its pages (their owner frees them).
    ~TAdvSmoothTabPager() override;

    void WndProc(TMessage& Message) override;
    // A pager directly inside a pager is refused ("Invalid Parent").
    void SetParent(TWinControl* AParent) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) override;
    void DragDrop(TObject* Source, int X, int Y) override;

    // ---- pages ----
    int AdvSmoothTabPageCount() const { return pages_.Count(); }
    // Raises "Index out of bounds in list read access" at or past the count.
    TAdvSmoothTabPage* AdvSmoothTabPages(int Index) const;
    TAdvSmoothTabPage* ActivePage() const;
    // A page of another pager, or nil, is ignored.
    void SetActivePage(TAdvSmoothTabPage* Value);
    int ActivePageIndex() const { return activePageIndex_; }
    // Runs the change sequence, then repaints (also when nothing changed).
    void SetActivePageIndex(int Value);
    // Returns the page's index; a page already in the list keeps its place.
    int AddAdvSmoothTabPage(TAdvSmoothTabPage* SmoothTab);
    int AddAdvSmoothTabPage(const String& PageCaption);
    // The page stays alive; the active index keeps naming the page that is shown.
    void RemoveAdvSmoothTabPage(TAdvSmoothTabPage* SmoothTab);
    void MoveAdvSmoothTabPage(int CurIndex, int NewIndex);
    TAdvSmoothTabPage* FindNextPage(TAdvSmoothTabPage* CurPage, bool GoForward,
                                    bool CheckTabVisible) const;
    void SelectNextPage(bool GoForward);
    int IndexOfPage(const TAdvSmoothTabPage* SmoothTab) const;
    // The first visible tab whose rectangle holds the client point, else -1.
    int IndexOfTabAt(int X, int Y) const;
    int GetVersionNr() const { return 0x01030201; }
    String Version() const;
    void SetVersion(const String&) {}
    // Lets OnChanging be raised (a pager got its parent at run time, or was loaded).
    void Init() { propertiesLoaded_ = true; }

    // ---- looks ----
    // The pager's fill of a library style, then the style of every page in list order.
    void SetComponentStyle(TAdvStyle AStyle) override;
    // The fill from the foreground tone, then the tones of every page in list order.
    void SetColorTones(const TColorTones& ATones) override;
    String GetThemeID() const { return QStringLiteral("TAdvSmoothTabPager"); }
    void SaveToTheme(const String&) {}
    void LoadFromTheme(const String&) {}

    // ---- geometry ----
    TTabSide Side() const { return TabSideOf(tabPosition_); }
    // The caption length of tab Index (Width when set; 0 for an invalid index).
    int CaptionLength(int Index) const;
    // Thickness across the strip and length along it.
    int TabThickness(int Index) const;
    int TabLength(int Index) const;
    // The strip's thickness: that of the active tab.
    int StripThickness() const { return TabThickness(activePageIndex_); }
    TRect TabBand() const;
    TRect TabArea() const;
    // (-1, -1, -1, -1) for an invalid index or a hidden tab.
    TRect TabRect(int Index) const;
    // Every tab's rectangle from one walk along the strip.
    std::vector<TRect> TabRects() const;
    TRect PageRect() const;
    // Every page to the page rectangle.
    void LayoutPages();

    // ---- painting ----
    // The face arguments of tab Index in its rectangle R (TextW and TextH still 0).
    TTabFace TabFace(int Index, const TRect& R) const;
    // Selects the turned caption font of tab Index into Canvas and places the caption inside
    // the face for the face's picture layout.
    TTabCaption PlaceVerticalCaption(TCanvas* Canvas, int Index, const TTabFace& Face) const;

    // ---- settings ----
    TGDIPFill* Fill() const { return fill_.get(); }
    void SetFill(TGDIPFill* Value);
    int PageMargin() const { return pageMargin_; }
    void SetPageMargin(int Value);
    bool ShowFocus() const { return showFocus_; }
    void SetShowFocus(bool Value);
    TAdvSmoothTabPosition TabPosition() const { return tabPosition_; }
    void SetTabPosition(TAdvSmoothTabPosition Value);
    TAdvSmoothTabTextOrientation TabTextOrientation() const { return tabTextOrientation_; }
    void SetTabTextOrientation(TAdvSmoothTabTextOrientation Value);
    TAdvSmoothTabSettings* TabSettings() const { return tabSettings_.get(); }
    void SetTabSettings(TAdvSmoothTabSettings* Value) { tabSettings_->Assign(Value); }
    bool TabReorder() const { return tabReorder_; }
    void SetTabReorder(bool Value) { tabReorder_ = Value; }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool Value);

    // State, for the painter and tests.
    int HotPageIndex() const { return hotPageIndex_; }
    int DownPageIndex() const { return downPageIndex_; }
    int StatusPageIndex() const { return statusPageIndex_; }
    bool PropertiesLoaded() const { return propertiesLoaded_; }

    TNotifyEvent OnChange;
    TTabChangingEvent OnChanging;
    TTabMovedEvent OnTabMoved;
    TStatusClickEvent OnStatusClick;
    // Kept with the form; the pager never raises it.
    TDrawTabEvent OnDrawTab;

protected:
    // The fill (unless transparent) and every tab in list order.
    void Paint() override;
    void Loaded() override;
    void AlignControls(TControl* AControl, TRect& Rect) override;
    void Resize() override;
    void KeyDown(std::uint16_t& Key, TShiftState Shift) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void DoEnter() override;
    void DoExit() override;

private:
    friend class TAdvSmoothTabPage;
    // The change sequence of the active page; false when the active page stays.
    bool ChangeActivePage(int Index);
    // Something the strip's measures depend on changed.
    void TabsChanged();
    void InvalidateBand();
    // Repaints what tab Index can paint (nothing for an invalid index).
    void InvalidateTab(int Index);
    // Sets a state mark (hot, pressed) and repaints the tab losing it and the one gaining it.
    void MoveTabMark(int& Mark, int Index);
    void RepaintActivePage();
    // The page at Index (valid), as the list holds it.
    TAdvSmoothTabPage* Page(int Index) const;
    bool ValidIndex(int Index) const { return Index >= 0 && Index < pages_.Count(); }
    bool Exceptional() const;
    // The rectangles of a layout starting at the area's start.
    std::vector<TRect> PlainTabRects(const TRect& Area) const;
    void DrawTab(int Index, const TRect& R);
    // Tab Index in its rectangle R shows at all (visible, with a thickness).
    bool TabDrawn(int Index, const TRect& R) const {
        return ValidIndex(Index) && TabThickness(Index) != 0 && (R.Left >= 0 || R.Right >= 0);
    }
    // The active tab carries the dotted focus frame.
    bool FocusFrameShows() const { return TabStop() && focused_ && showFocus_; }
    // Every pixel DrawTab(Index, R) can touch lies inside (empty when it draws nothing).
    TRect TabExtent(int Index, const TRect& R) const;
    bool DialogChar(Char Key);
    void MouseLeft();
    void HintShow(THintInfo& Info);

    bool focused_ = false;
    int pageMargin_ = 1;
    TDbgList pages_;
    bool propertiesLoaded_ = false;
    std::unique_ptr<TAdvSmoothTabSettings> tabSettings_;
    int activePageIndex_ = -1;
    int hotPageIndex_ = -1;
    int downPageIndex_ = -1;
    int statusPageIndex_ = 0;
    TAdvSmoothTabPosition tabPosition_ = tpTopCenter;
    int tabOffset_ = 4;
    bool tabReorder_ = false;
    bool showFocus_ = true;
    bool transparent_ = false;
    std::unique_ptr<TGDIPFill> fill_;
    TAdvSmoothTabTextOrientation tabTextOrientation_ = toAuto;
    // Caption lengths, kept until something they depend on changes.
    mutable std::vector<int> captionLengths_;
    mutable bool lengthsValid_ = false;
    std::unique_ptr<TBitmap> measure_;
};
