// TAdvSmoothToggleButton: a GDI+ painted two-state button. It stays down until pressed again,
// releases the other down buttons of its group, can repeat its click while held, can open a
// drop-down menu or a drop-down window holding a control, and carries a status badge.
#pragma once

#include "gdiplus/AdvStyleIF.h"
#include "gdiplus/GDIPButton.h"
#include "platform/core/SettingChange.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/Forms.h"
#include "platform/ui/HintWindow.h"
#include "smooth/SmoothBadge.h"
#include "smooth/SmoothButtonControl.h"

#include <memory>

class TAdvSmoothToggleButton;
class TPopupMenu;
class TTimer;

// In the unit's namespace: the platform's speed buttons also name a bsUp and a bsDown.
namespace AdvSmoothToggleButton {
enum TAdvSmoothToggleButtonState : std::uint8_t { bsDown, bsUp };
}  // namespace AdvSmoothToggleButton

class TAdvSmoothToggleButtonStatus : public TSmoothBadge {
public:
    // Every change repaints the owner.
    explicit TAdvSmoothToggleButtonStatus(TAdvSmoothToggleButton* AOwner);
};

// The popup that holds the drop-down control: top-most, hidden again when another window
// takes the activation, resizable from its bottom-right corner.
class TAdvSmoothToggleButtonDropDownWindow : public THintWindow {
public:
    explicit TAdvSmoothToggleButtonDropDownWindow(TComponent* AOwner);

    TWinControl* Control() const { return control_; }
    void SetControl(TWinControl* v) { control_ = v; }
    bool HideOnDeActivate() const { return hideOnDeActivate_; }
    void SetHideOnDeActivate(bool v) { hideOnDeActivate_ = v; }

    void WndProc(TMessage& Message) override;

protected:
    ControlHost* CreateWindowHandle(const TCreateParams& Params) override;
    void Paint() override;
    // A one-pixel frame around the control, as a hint window has: the window is the
    // control's size plus 2, and stays so on every drop-down.
    void AdjustClientRect(TRect& Rect) override;

private:
    TWinControl* control_ = nullptr;
    bool hideOnDeActivate_ = true;
};

class TAdvSmoothToggleButtonActionLink : public TControlActionLink {
public:
    explicit TAdvSmoothToggleButtonActionLink(TAdvSmoothToggleButton* AClient);
    // The action's group index equals the button's.
    bool IsGroupIndexLinked() const;
    // A linked link passes a new group index on.
    void SetGroupIndex(int Value);

private:
    TAdvSmoothToggleButton* client_;
};

class TAdvSmoothToggleButton : public TSmoothButtonControl, public IAdvStyle, public IAdvTones {
public:
    explicit TAdvSmoothToggleButton(TComponent* AOwner);
    ~TAdvSmoothToggleButton() override;

    // From another toggle button: colours, bevel, drop-down arrow, Down, AutoToggle, the
    // pictures, the face, GroupIndex, the inner border and the badge; then a repaint.
    void Assign(TPersistent* Source) override;
    // Flips Down and raises the click once (after the flip); a down button of an exclusive
    // group does not flip and raises the platform's click.
    void Click() override;
    // Copies the action's GroupIndex when not checking defaults or the button has none yet.
    void ActionChange(TObject* Sender, bool CheckDefaults) override;

    // The parent form takes ModalResult when it is not 0; then OnClick (or the linked
    // action) for an enabled button.
    virtual void DoClick();

    // IAdvStyle, IAdvTones; the theme file is not used by this button.
    void SetComponentStyle(TAdvStyle AStyle) override;
    void SetColorTones(const TColorTones& ATones) override;
    String GetThemeId() const { return QStringLiteral("TAdvSmoothToggleButton"); }
    void LoadFromTheme(const String&) {}
    void SaveToTheme(const String&) {}

    bool Down() const { return down_; }
    void SetDown(bool v);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int v) { Set(groupIndex_, v); }
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool v);
    bool AutoToggle() const { return autoToggle_; }
    void SetAutoToggle(bool v) { Set(autoToggle_, v); }
    bool AllowTimer() const { return allowTimer_; }
    void SetAllowTimer(bool v);
    int InitPause() const { return initPause_; }
    void SetInitPause(int v) { Set(initPause_, v); }
    int RepeatInterval() const { return repeatInterval_; }
    void SetRepeatInterval(int v) { Set(repeatInterval_, v); }

    TColor Color() const { return color_; }
    void SetColor(TColor v) { Set(color_, v); }
    TColor ColorDown() const { return colorDown_; }
    void SetColorDown(TColor v) { Set(colorDown_, v); }
    TColor ColorDisabled() const { return colorDisabled_; }
    void SetColorDisabled(TColor v) { Set(colorDisabled_, v); }
    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor v) { Set(borderColor_, v); }
    TColor BorderInnerColor() const { return borderInnerColor_; }
    void SetBorderInnerColor(TColor v) { Set(borderInnerColor_, v); }
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int v) { Set(bevelWidth_, v); }
    TColor BevelColor() const { return bevelColor_; }
    void SetBevelColor(TColor v) { Set(bevelColor_, v); }
    TColor BevelColorDown() const { return bevelColorDown_; }
    void SetBevelColorDown(TColor v) { Set(bevelColorDown_, v); }
    TColor BevelColorDisabled() const { return bevelColorDisabled_; }
    void SetBevelColorDisabled(TColor v) { Set(bevelColorDisabled_, v); }
    bool DropDownButton() const { return dropDownButton_; }
    void SetDropDownButton(bool v) { Set(dropDownButton_, v); }
    TColor DropDownArrowColor() const { return dropDownArrowColor_; }
    void SetDropDownArrowColor(TColor v) { Set(dropDownArrowColor_, v); }
    TPopupMenu* DropDownMenu() const { return dropDownMenu_; }
    void SetDropDownMenu(TPopupMenu* v) { Set(dropDownMenu_, v); }
    TWinControl* DropDownControl() const { return dropDownControl_; }
    // Stores the control and hides it until the drop-down shows it.
    void SetDropDownControl(TWinControl* v);
    int DropDownRounding() const { return dropDownRounding_; }
    void SetDropDownRounding(int v) { dropDownRounding_ = v; }
    bool DroppedDown() const { return droppedDown_; }
    void SetDroppedDown(bool v);
    int VerticalSpacing() const { return verticalSpacing_; }
    void SetVerticalSpacing(int v) { Set(verticalSpacing_, v); }
    int HorizontalSpacing() const { return horizontalSpacing_; }
    void SetHorizontalSpacing(int v) { Set(horizontalSpacing_, v); }
    bool ShowFocus() const { return showFocus_; }
    void SetShowFocus(bool v) { Set(showFocus_, v); }
    // Applies only in a form designer, which this system has not: stored.
    bool AutoSizeToPicture() const { return autoSizeToPicture_; }
    void SetAutoSizeToPicture(bool v) { autoSizeToPicture_ = v; }
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult v) { modalResult_ = v; }
    TAdvGDIPPicture* Picture() const { return picture_.get(); }
    void SetPicture(TAdvGDIPPicture* v) { AssignPicture(*picture_, v); }
    TAdvGDIPPicture* PictureDown() const { return pictureDown_.get(); }
    void SetPictureDown(TAdvGDIPPicture* v) { AssignPicture(*pictureDown_, v); }
    TAdvGDIPPicture* PictureDisabled() const { return pictureDisabled_.get(); }
    void SetPictureDisabled(TAdvGDIPPicture* v) { AssignPicture(*pictureDisabled_, v); }
    TGDIPButton* Appearance() const { return appearance_.get(); }
    void SetAppearance(TGDIPButton* v);
    TAdvSmoothToggleButtonStatus* Status() const { return status_.get(); }
    void SetStatus(TAdvSmoothToggleButtonStatus* v);
    String Version() const { return QStringLiteral("1.4.3.6"); }
    void SetVersion(const String&) {}

    // State, for the owner and tests.
    AdvSmoothToggleButton::TAdvSmoothToggleButtonState State() const { return state_; }
    bool MouseInside() const { return mouseInside_; }
    TTimer* ClickTimer() const { return clickTimer_; }
    TAdvSmoothToggleButtonDropDownWindow* DropDownForm() const { return dropDownForm_; }

    // Opens the drop-down menu or window of an enabled button.
    void DoDropDown();
    void CloseDropDown();

    TNotifyEvent OnDropDown;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Paint() override;
    void KeyDown(std::uint16_t& Key, TShiftState Shift) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void DoEnter() override;
    void DoExit() override;
    std::unique_ptr<TControlActionLink> CreateActionLink() override;

private:
    friend class TAdvSmoothToggleButtonStatus;

    template <typename T>
    void Set(T& field, const T& value) {
        if (StoreChanged(field, value))
            Invalidate();
    }
    void AssignPicture(TAdvGDIPPicture& Target, TAdvGDIPPicture* Source);
    // Broadcasts CM_BUTTONPRESSED to the parent's controls when in a group.
    void UpdateExclusive();
    void ButtonPressed(int Group, TAdvSmoothToggleButton* Sender);
    // Flips Down and the state together.
    void Toggle();
    void ClickTimerTick();
    bool ButtonMessage(TMessage& Message) override;
    bool DialogChar(Char Key) override;
    void LookChanged() override;
    void MouseLeft() override;
    bool FormLoading() const;
    void PlaceDropDown();
    // Draws all but the arrow; the face's rectangle (inside border and bevel).
    TRect PaintFace();
    void DrawBevel(TGPGraphics* g, int x, int y, int w, int h, TColor Bevel) const;
    void DrawDropDownArrow(int x, int y, int w, int h);

    bool pauseClick_ = false;
    TTimer* clickTimer_ = nullptr;  // owned as a component
    bool mouseDown_ = false;
    bool focused_ = false;
    bool droppedDown_ = false;
    AdvSmoothToggleButton::TAdvSmoothToggleButtonState state_ = AdvSmoothToggleButton::bsUp;
    TColor color_ = clSilver;
    TColor colorDown_ = clNone;
    TColor colorDisabled_ = clGray;
    TColor borderColor_ = clSilver;
    std::unique_ptr<TAdvGDIPPicture> picture_;
    TColor bevelColorDisabled_ = clGray;
    int bevelWidth_ = 6;
    TColor bevelColor_ = clWhite;
    bool down_ = false;
    std::unique_ptr<TAdvGDIPPicture> pictureDown_;
    bool autoToggle_ = true;
    bool dropDownButton_ = false;
    std::unique_ptr<TAdvGDIPPicture> pictureDisabled_;
    std::unique_ptr<TGDIPButton> appearance_;
    TColor bevelColorDown_ = clWhite;
    TColor borderInnerColor_ = clSilver;
    TPopupMenu* dropDownMenu_ = nullptr;
    TColor dropDownArrowColor_ = clBlack;
    int verticalSpacing_ = 5;
    int horizontalSpacing_ = 5;
    std::unique_ptr<TAdvSmoothToggleButtonStatus> status_;
    TWinControl* dropDownControl_ = nullptr;
    TAdvSmoothToggleButtonDropDownWindow* dropDownForm_ = nullptr;  // owned as a component
    int dropDownRounding_ = 0;
    int groupIndex_ = 0;
    bool showFocus_ = true;
    bool autoSizeToPicture_ = false;
    TModalResult modalResult_ = mrNone;
    bool allowTimer_ = false;
    int repeatInterval_ = 100;
    int initPause_ = 500;
    bool allowAllUp_ = true;
};
