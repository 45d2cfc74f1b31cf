// TAdvCustomGlowButton / TAdvGlowButton: a windowed push, check and drop-down button whose
// face is painted in per-state colours of a TGlowButtonAppearance. Hovering fades the face from
// the normal to the hot colours and pressing between the down and hot colours, driven by a
// glow timer that exists only while an animation runs. The button has an optional drop-down
// part with a popup menu, exclusive groups, a check style, auto-repeat and the size states
// ribbon toolbars use.
#pragma once

#include "gdiplus/AdvGDIPTypes.h"
#include "gdiplus/AdvStyleIF.h"
#include "office/glow/GlowAppearance.h"
#include "office/glow/GlowFaceColors.h"
#include "office/glow/GlowFacePaint.h"
#include "office/glow/GlowTypes.h"
#include "platform/gdip/StringFormat.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Forms.h"

#include <cstdint>
#include <memory>

class TAdvHintInfo;
class TChangeLink;
class TCustomImageList;
class TFont;
class TGDIPPicture;
class TIcon;
class TPopupMenu;
class TShortCutHintWindow;
class TStringList;
class TStrings;
class TTimer;

class TAdvCustomGlowButton : public TCustomControl, public IAdvStyle, public IAdvTones {
public:
    explicit TAdvCustomGlowButton(TComponent* AOwner);
    ~TAdvCustomGlowButton() override;

    void WndProc(TMessage& Message) override;
    // From another glow button: the common control settings and the button's own, but not
    // Appearance, Down, GroupIndex, Style, Layout or the drop-down settings.
    void Assign(TPersistent* Source) override;

    // The parent form takes ModalResult, then OnInternalClick, then OnClick (or the action).
    void Click() override;
    // Opens DropDownMenu below or beside the button with the face pressed.
    void DoDropDown();
    // The press that toolbars, key tips and dialog keys use.
    void KeyboardClick();
    // Switches the size state; with AutoSize a small state lays out glyph-left with the
    // drop-down part at the right, and bsLarge restores the remembered layout.
    void SetButtonSizeState(TButtonSizeState State);
    void SetComponentStyle(TAdvStyle AStyle) override;
    // A flat scheme from the tones; it also sets GlowInterval to 0 for every glow button.
    void SetColorTones(const TColorTones& ATones) override;
    // Shows the key-tip badge with ShortCutHint, placed around the button by ShortCutHintPos
    // (which OnGetShortCutHintPos may change); made on first use.
    void ShowShortCutHint();
    void HideShortCutHint();
    // The badge, once shown (owned by the button).
    TShortCutHintWindow* ShortCutHintWindow() const { return shortCutHintWindow_; }
    // The size the button needs in State, for toolbar layout; the button keeps its size.
    void CalcGlowButtonSize(TButtonSizeState State, TPoint& Size);
    // The same query as ActsAsDropDown under the name the toolbars use.
    bool IsMenuDropDown() const { return ActsAsDropDown(); }
    // A button that is not a drop-down button but opens a menu when activated.
    virtual bool ActsAsDropDown() const { return false; }
    virtual bool IsDropDown() const { return false; }

    // ---- published ----
    TAntiAlias AntiAlias() const { return antiAlias_; }
    void SetAntiAlias(TAntiAlias Value);
    TGlowButtonAppearance* Appearance() const { return appearance_.get(); }
    void SetAppearance(TGlowButtonAppearance* Value);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool Value);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle Value);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool Value) { cancel_ = Value; }
    bool Default() const { return default_; }
    void SetDefault(bool Value) { default_ = Value; }
    TCustomImageList* Images() const { return images_; }
    void SetImages(TCustomImageList* Value);
    TCustomImageList* DisabledImages() const { return disabledImages_; }
    void SetDisabledImages(TCustomImageList* Value);
    TCustomImageList* HotImages() const { return hotImages_; }
    void SetHotImages(TCustomImageList* Value);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int Value);
    TImageListType ImageListType() const { return imageListType_; }
    void SetImageListType(TImageListType Value);
    TGDIPPicture* Picture() const { return picture_.get(); }
    void SetPicture(TGDIPPicture* Value);
    TGDIPPicture* DisabledPicture() const { return disabledPicture_.get(); }
    void SetDisabledPicture(TGDIPPicture* Value);
    TGDIPPicture* HotPicture() const { return hotPicture_.get(); }
    void SetHotPicture(TGDIPPicture* Value);
    TFocusType FocusType() const { return focusType_; }
    void SetFocusType(TFocusType Value) { focusType_ = Value; }
    int MarginVert() const { return marginVert_; }
    void SetMarginVert(int Value);
    int MarginHorz() const { return marginHorz_; }
    void SetMarginHorz(int Value);
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult Value) { modalResult_ = Value; }
    TStrings* Notes() const;
    void SetNotes(TStrings* Value);
    TFont* NotesFont() const { return notesFont_.get(); }
    void SetNotesFont(TFont* Value);
    TAdvHintInfo* OfficeHint() const { return officeHint_.get(); }
    void SetOfficeHint(TAdvHintInfo* Value);
    TButtonPosition Position() const { return position_; }
    void SetPosition(TButtonPosition Value);
    int InitRepeatPause() const { return initRepeatPause_; }
    void SetInitRepeatPause(int Value) { initRepeatPause_ = Value; }
    int RepeatPause() const { return repeatPause_; }
    void SetRepeatPause(int Value) { repeatPause_ = Value; }
    bool RepeatClick() const { return repeatClick_; }
    void SetRepeatClick(bool Value) { repeatClick_ = Value; }
    bool Rounded() const { return rounded_; }
    void SetRounded(bool Value);
    const String& ShortCutHint() const { return shortCutHint_; }
    void SetShortCutHint(const String& Value) { shortCutHint_ = Value; }
    TShortCutHintPos ShortCutHintPos() const { return shortCutHintPos_; }
    void SetShortCutHintPos(TShortCutHintPos Value) { shortCutHintPos_ = Value; }
    bool ShowCaption() const { return showCaption_; }
    void SetShowCaption(bool Value);
    bool ShowDisabled() const { return showDisabled_; }
    void SetShowDisabled(bool Value);
    int Spacing() const { return spacing_; }
    void SetSpacing(int Value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool Value);
    StringTrimming Trimming() const { return trimming_; }
    void SetTrimming(StringTrimming Value);
    // The four bytes of GetVersionNr in decimal, high byte first; writes change nothing.
    String Version() const;
    void SetVersion(const String&) {}
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool Value);
    const String& WideCaption() const { return wideCaption_; }
    void SetWideCaption(const String& Value);
    // A static button paints no face background unless its menu is open or it is Down.
    bool StaticButton() const { return staticButton_; }
    void SetStaticButton(bool Value) { staticButton_ = Value; }

    TGlowButtonDrawEvent OnDrawButton;
    TSetButtonSizeEvent OnSetButtonSize;
    TOnGetShortCutHintPos OnGetShortCutHintPos;

    // ---- what hosting toolbars and the ribbon read and write ----
    TButtonSizeState ButtonSizeState() const { return buttonSizeState_; }
    bool DroppedDown() const { return droppedDown_; }
    bool CustomizerCreated() const { return customizerCreated_; }
    void SetCustomizerCreated(bool Value) { customizerCreated_ = Value; }
    int CommandID() const { return commandID_; }
    void SetCommandID(int Value) { commandID_ = Value; }
    bool InternalIsOnGlassQAT() const { return internalIsOnGlassQAT_; }
    void SetInternalIsOnGlassQAT(bool Value) { internalIsOnGlassQAT_ = Value; }
    bool KeepDown() const { return keepDown_; }
    void SetKeepDown(bool Value) { keepDown_ = Value; }
    // Owned by the button.
    TIcon* Icon() const { return icon_.get(); }
    void SetIcon(std::unique_ptr<TIcon> Value);
    bool OverlappedText() const { return overlappedText_; }
    void SetOverlappedText(bool Value) { overlappedText_ = Value; }
    bool DefaultPicDrawing() const { return defaultPicDrawing_; }
    void SetDefaultPicDrawing(bool Value) { defaultPicDrawing_ = Value; }
    bool DefaultCaptionDrawing() const { return defaultCaptionDrawing_; }
    void SetDefaultCaptionDrawing(bool Value) { defaultCaptionDrawing_ = Value; }
    // The list used when the button has none of its own (not owned).
    TCustomImageList* InternalImages() const { return internalImages_; }
    void SetInternalImages(TCustomImageList* Value) { internalImages_ = Value; }
    TNotifyEvent OnInternalClick;
    TNotifyEvent OnInternalDropDown;
    TKeyEvent OnInternalKeyDown;

    // ---- state the face shows (read by tests and hosting code) ----
    TAdvButtonState State() const { return state_; }
    // The glow timer runs (an animation is in progress).
    bool GlowTimerRunning() const { return glowTimer_ != nullptr; }
    int StepHover() const { return stepHover_; }
    int StepPush() const { return stepPush_; }
    TAdvStyle ComponentStyle() const { return compStyle_; }
    // Everything the face's colours depend on, as the next paint sees it.
    TGlowFaceInput FaceInput() const;

protected:
    // ---- published by TAdvGlowButton ----
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool Value);
    bool AlwaysShowAccel() const { return alwaysShowAccel_; }
    void SetAlwaysShowAccel(bool Value);
    bool Down() const { return downChecked_; }
    void SetDown(bool Value);
    bool DropDownButton() const { return dropDownButton_; }
    void SetDropDownButton(bool Value);
    TDropDownDirection DropDownDirection() const { return dropDownDirection_; }
    void SetDropDownDirection(TDropDownDirection Value);
    TDropDownPosition DropDownPosition() const { return dropDownPosition_; }
    void SetDropDownPosition(TDropDownPosition Value);
    bool DropDownSplit() const { return dropDownSplit_; }
    void SetDropDownSplit(bool Value) { dropDownSplit_ = Value; }
    TPopupMenu* DropDownMenu() const { return dropDownMenu_; }
    void SetDropDownMenu(TPopupMenu* Value);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int Value);
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout Value);
    TButtonSizeState MaxButtonSizeState() const { return maxButtonSizeState_; }
    void SetMaxButtonSizeState(TButtonSizeState Value);
    TButtonSizeState MinButtonSizeState() const { return minButtonSizeState_; }
    void SetMinButtonSizeState(TButtonSizeState Value);
    TAdvButtonStyle Style() const { return style_; }
    void SetStyle(TAdvButtonStyle Value) { style_ = Value; }
    TNotifyEvent OnDropDown;

    // ---- virtual operations, in slot order ----
    // While the face is pressed and the button holds the capture: Click, every RepeatPause.
    virtual void RepeatTimerTick();
    // Right after the face is drawn.
    virtual void AfterPaint() {}
    // Receives the paint's 1 x 1 glyph bitmap: a hook that gives it a size of at least 2 x 2
    // makes it the glyph.
    virtual void PrepareGlyphBitmap(TBitmap* /*Bitmap*/) {}
    // Receives the picture chosen for the state before it is drawn.
    virtual void SelectPicture(TGDIPPicture* /*Picture*/) {}
    virtual std::uint32_t GetVersionNr() const { return 0x02030500; }
    virtual bool HasBorder() const { return borderStyle_ == bsSingle; }
    virtual bool ShowFocusBorder() const {
        return hasFocus_ && (focusType_ == ftBorder || focusType_ == ftHotBorder);
    }

    void Paint() override;
    void CreateWnd() override;
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void KeyDown(std::uint16_t& Key, TShiftState Shift) override;
    void KeyUp(std::uint16_t& Key, TShiftState Shift) override;
    void KeyPress(Char& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void DoEnter() override;
    void DoExit() override;
    // The action's GroupIndex (when defaults are checked or the button has none), ImageIndex
    // and Checked; then an auto-size pass.
    void ActionChange(TObject* Sender, bool CheckDefaults) override;
    // A TAdvGlowButtonActionLink.
    std::unique_ptr<TControlActionLink> CreateActionLink() override;

private:
    friend class TAdvGlowButtonActionLink;

    // ---- animation ----
    void MouseEntered();
    void MouseLeft();
    // Creates the glow timer unless it runs or Interval is 0 or less.
    void StartGlowTimer(std::int32_t Interval);
    void GlowTimerTick();
    // ---- pointer ----
    void LeftButtonUp(TMessage& Message);
    // Sends the button CM_MOUSEENTER or CM_MOUSELEAVE when the control under the cursor
    // stopped or started being this button.
    void UpdateTracking();
    bool PressHitsDropDownPart(int X, int Y) const;
    // The drop-down part shows hot for a pointer at (X, Y), 12 pixels from the edge where a press
    // takes 14; a change repaints.
    void TrackDropDownStrip(int X, int Y);
    bool PressOpensMenu(bool PartHit) const;
    void DropDownFromPress();
    // ---- drop-down ----
    // Shows the menu modally below or beside the button, shifted by its alignment.
    void PopupDropDownMenu();
    // ---- keyboard ----
    void DialogKey(TMessage& Message);
    void DialogChar(TMessage& Message);
    // ---- groups ----
    void UpdateExclusive();
    void ButtonPressed(int Group, TAdvCustomGlowButton* Sender);
    // ---- paint and size ----
    // GlyphBitmap is the paint's glyph bitmap the hook prepared. Measuring a small size
    // state (PictureIntoGlyph) draws the picture into it and measures that bitmap instead.
    TGlowFaceParams FaceParams(const TGlowFaceColors& Face, TFont& CaptionFont,
                               TButtonSizeState SizeState, TBitmap* GlyphBitmap,
                               bool PictureIntoGlyph = false) const;
    // The picture and image list the glyph comes from, by state.
    struct TGlyphSource {
        TBitmap* bitmap = nullptr;  // used when at least 2 x 2
        TGDIPPicture* picture = nullptr;
        TCustomImageList* list = nullptr;
        int imageIndex = -1;
        bool enabledImage = true;
    };
    TGlyphSource GlyphSource(TButtonSizeState SizeState) const;
    // An action with an image overrides the button's lists with its action list's images
    // (by state and size state) when the button has no list or asks for the action's.
    void ApplyActionImages(TGlyphSource& Source, TButtonSizeState SizeState) const;
    // The glyph's size (16 x 16 when Forced).
    TPoint GlyphSize(const TGlyphSource& Source, bool Forced) const;
    // The content size the painter measures for Params.
    TPoint MeasureContent(TCanvas* Canvas, TGlowFaceParams Params);
    // The button's size for a content size, with the margins, spacing and drop-down part.
    TPoint SizeForContent(TPoint Content, TButtonLayout Layout, bool Calculated) const;
    void AutoSizeTo(TPoint Content);
    // Selects the glyph and picture the button shows in its size state and gives its face.
    TGlowFaceParams PrepareFace(TFont& CaptionFont, TBitmap* GlyphBitmap);
    // A button whose repaint did not paint (not on screen) sizes itself all the same: a
    // popup laid out from its buttons before it shows needs their sizes.
    void AutoSizeUnpainted();
    // ---- setters ----
    void UpdateAutoSize();
    void AppearanceChanged();
    // The badge fades from white to the appearance's Color.
    void UpdateShortCutHintColors();
    void ReplaceImageList(TCustomImageList*& Field, TCustomImageList* Value, TChangeLink& Link);
    void SetFormModalResult();

    // Set to false when the button goes, so callers can tell a handler freed it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    std::unique_ptr<TGlowButtonAppearance> appearance_;
    std::unique_ptr<TGDIPPicture> picture_;
    std::unique_ptr<TGDIPPicture> disabledPicture_;
    std::unique_ptr<TGDIPPicture> hotPicture_;
    std::unique_ptr<TStringList> notes_;
    std::unique_ptr<TFont> notesFont_;
    std::unique_ptr<TAdvHintInfo> officeHint_;
    std::unique_ptr<TChangeLink> imageChangeLink_;
    std::unique_ptr<TChangeLink> disabledImageChangeLink_;
    std::unique_ptr<TChangeLink> hotImageChangeLink_;
    std::unique_ptr<TIcon> icon_;
    TCustomImageList* images_ = nullptr;
    TCustomImageList* disabledImages_ = nullptr;
    TCustomImageList* hotImages_ = nullptr;
    TCustomImageList* internalImages_ = nullptr;
    TPopupMenu* dropDownMenu_ = nullptr;
    TTimer* glowTimer_ = nullptr;    // owned component, exists only while animating
    TTimer* repeatTimer_ = nullptr;  // owned component, made on first use
    TCustomForm* parentForm_ = nullptr;
    TShortCutHintWindow* shortCutHintWindow_ = nullptr;  // owned component, made on first use

    String shortCutHint_;
    String wideCaption_;
    TAntiAlias antiAlias_ = aaClearType;
    TBorderStyle borderStyle_ = bsSingle;
    int imageIndex_ = -1;
    TImageListType imageListType_ = ipActionList;
    TFocusType focusType_ = ftBorder;
    int marginVert_ = 1;
    int marginHorz_ = 1;
    TModalResult modalResult_ = mrNone;
    TButtonPosition position_ = bpStandalone;
    int initRepeatPause_ = 400;
    int repeatPause_ = 100;
    TShortCutHintPos shortCutHintPos_ = shpTop;
    int spacing_ = 2;
    StringTrimming trimming_ = StringTrimmingNone;
    TDropDownDirection dropDownDirection_ = ddDown;
    TDropDownPosition dropDownPosition_ = dpRight;
    int groupIndex_ = 0;
    TButtonLayout layout_ = blGlyphLeft;
    TButtonSizeState maxButtonSizeState_ = bsLarge;
    TButtonSizeState minButtonSizeState_ = bsGlyph;
    TAdvButtonStyle style_ = bsButton;
    bool autoSize_ = false;
    bool cancel_ = false;
    bool default_ = false;
    bool repeatClick_ = false;
    bool rounded_ = true;
    bool showCaption_ = true;
    bool showDisabled_ = true;
    bool transparent_ = false;
    bool wordWrap_ = true;
    bool staticButton_ = false;
    bool allowAllUp_ = false;
    bool alwaysShowAccel_ = false;
    bool dropDownButton_ = false;
    bool dropDownSplit_ = true;

    // ---- instance state ----
    bool active_ = false;
    bool down_ = false;  // the face is drawn pressed (not the Down property)
    bool leftDown_ = false;
    bool mouseDown_ = false;
    int stepHover_ = 0;
    int stepPush_ = 0;
    int timeInc_ = 0;
    TGlowState glowState_ = gsNone;
    TAdvButtonState state_ = absUp;
    bool mouseInControl_ = false;
    bool mouseEnter_ = false;
    bool downChecked_ = false;  // the Down property
    bool initialDown_ = false;
    bool dragging_ = false;
    bool inButton_ = false;
    bool hot_ = false;
    bool hasFocus_ = false;
    bool keepDown_ = false;
    bool droppedDown_ = false;
    bool gotButtonClick_ = false;
    bool doAutoSize_ = false;
    bool firstPaint_ = true;
    bool painting_ = false;
    TButtonSizeState buttonSizeState_ = bsLarge;
    TButtonLayout oldLayout_ = blGlyphLeft;
    TDropDownPosition oldDropDownPosition_ = dpRight;
    bool isVista_ = false;
    bool checkLinked_ = false;
    bool groupIndexLinked_ = false;
    TAdvStyle compStyle_ = tsCustom;
    bool internalIsOnGlassQAT_ = false;
    bool overlappedText_ = false;
    bool defaultPicDrawing_ = true;
    bool defaultCaptionDrawing_ = true;
    bool customizerCreated_ = false;
    int commandID_ = -1;
};

class TAdvGlowButton : public TAdvCustomGlowButton {
public:
    using TAdvCustomGlowButton::TAdvCustomGlowButton;

    using TAdvCustomGlowButton::AllowAllUp;
    using TAdvCustomGlowButton::AlwaysShowAccel;
    using TAdvCustomGlowButton::Down;
    using TAdvCustomGlowButton::DropDownButton;
    using TAdvCustomGlowButton::DropDownDirection;
    using TAdvCustomGlowButton::DropDownMenu;
    using TAdvCustomGlowButton::DropDownPosition;
    using TAdvCustomGlowButton::DropDownSplit;
    using TAdvCustomGlowButton::GroupIndex;
    using TAdvCustomGlowButton::Layout;
    using TAdvCustomGlowButton::MaxButtonSizeState;
    using TAdvCustomGlowButton::MinButtonSizeState;
    using TAdvCustomGlowButton::OnDropDown;
    using TAdvCustomGlowButton::SetAllowAllUp;
    using TAdvCustomGlowButton::SetAlwaysShowAccel;
    using TAdvCustomGlowButton::SetDown;
    using TAdvCustomGlowButton::SetDropDownButton;
    using TAdvCustomGlowButton::SetDropDownDirection;
    using TAdvCustomGlowButton::SetDropDownMenu;
    using TAdvCustomGlowButton::SetDropDownPosition;
    using TAdvCustomGlowButton::SetDropDownSplit;
    using TAdvCustomGlowButton::SetGroupIndex;
    using TAdvCustomGlowButton::SetLayout;
    using TAdvCustomGlowButton::SetMaxButtonSizeState;
    using TAdvCustomGlowButton::SetMinButtonSizeState;
    using TAdvCustomGlowButton::SetStyle;
    using TAdvCustomGlowButton::Style;
};

// The size Button needs in State, as width and height; the button keeps its size.
void CalcGlowButtonSize(TAdvGlowButton* Button, TButtonSizeState State, int& Width, int& Height);
