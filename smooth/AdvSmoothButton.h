// TAdvSmoothButton: a GDI+ painted push button that draws over its parent's background, keeps
// its face in an ARGB cache, shows a short pressed flash after each click, can repeat its click
// while held, and carries a status badge and an Office-style hint.
#pragma once

#include "gdiplus/AdvHintInfo.h"
#include "gdiplus/AdvStyleIF.h"
#include "gdiplus/GDIPButton.h"
#include "platform/core/SettingChange.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/Forms.h"
#include "smooth/SmoothBadge.h"
#include "smooth/SmoothButtonControl.h"

#include <memory>

class TAdvSmoothButton;
class TGPBitmap;
class TTimer;

class TAdvSmoothButtonStatus : public TSmoothBadge {
public:
    // Every change repaints the owner's face.
    explicit TAdvSmoothButtonStatus(TAdvSmoothButton* AOwner);
};

class TAdvSmoothButtonActionLink : public TControlActionLink {
public:
    explicit TAdvSmoothButtonActionLink(TAdvSmoothButton* AClient);
};

class TAdvSmoothButton : public TSmoothButtonControl, public IAdvStyle, public IAdvTones {
public:
    explicit TAdvSmoothButton(TComponent* AOwner);
    ~TAdvSmoothButton() override;

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void ActionChange(TObject* Sender, bool CheckDefaults) override;

    // Sets the parent form's ModalResult (also to 0), then the platform's click.
    virtual void DoClick();
    // The point lies on the shown badge.
    bool XYToIndicator(int X, int Y) const;

    // IAdvStyle, IAdvTones and the theme file (INI section named by GetThemeId, key "Color").
    void SetComponentStyle(TAdvStyle AStyle) override;
    void SetColorTones(const TColorTones& ATones) override;
    String GetThemeId() const { return QStringLiteral("TAdvSmoothButton"); }
    void LoadFromTheme(const String& FileName);
    void SaveToTheme(const String& FileName);

    TGDIPButton* Appearance() const { return appearance_.get(); }
    void SetAppearance(TGDIPButton* v);
    TAdvSmoothButtonStatus* Status() const { return status_.get(); }
    void SetStatus(TAdvSmoothButtonStatus* v);
    TColor Color() const { return color_; }
    void SetColor(TColor v) { SetFace(color_, v); }
    TColor BevelColor() const { return bevelColor_; }
    void SetBevelColor(TColor v) { SetFace(bevelColor_, v); }
    TColor DisabledColor() const { return disabledColor_; }
    void SetDisabledColor(TColor v) { SetFace(disabledColor_, v); }
    TColor DisabledFontColor() const { return disabledFontColor_; }
    void SetDisabledFontColor(TColor v) { SetFace(disabledFontColor_, v); }
    // Set only by the styles.
    TColor ColorDown() const { return colorDown_; }
    bool Bevel() const { return bevel_; }
    void SetBevel(bool v) { SetFace(bevel_, v); }
    bool Shadow() const { return shadow_; }
    void SetShadow(bool v) { SetFace(shadow_, v); }
    int HorizontalSpacing() const { return horizontalSpacing_; }
    void SetHorizontalSpacing(int v) { SetFace(horizontalSpacing_, v); }
    int VerticalSpacing() const { return verticalSpacing_; }
    void SetVerticalSpacing(int v) { SetFace(verticalSpacing_, v); }
    bool ShowFocus() const { return showFocus_; }
    void SetShowFocus(bool v) { SetFace(showFocus_, v); }
    TAdvGDIPPicture* Picture() const { return picture_.get(); }
    void SetPicture(TAdvGDIPPicture* v);
    // Applies only in a form designer, which this system has not: stored.
    bool AutoSizeToPicture() const { return autoSizeToPicture_; }
    void SetAutoSizeToPicture(bool v) { SetFace(autoSizeToPicture_, v); }
    TAdvHintInfo* OfficeHint() const { return officeHint_.get(); }
    void SetOfficeHint(TAdvHintInfo* v) { officeHint_->Assign(v); }
    // The repeat timer exists only while AllowTimer is set.
    bool AllowTimer() const { return allowTimer_; }
    void SetAllowTimer(bool v);
    int InitPause() const { return initPause_; }
    void SetInitPause(int v) { SetFace(initPause_, v); }
    int RepeatInterval() const { return repeatInterval_; }
    void SetRepeatInterval(int v) { SetFace(repeatInterval_, v); }
    bool ClickDelay() const { return clickDelay_; }
    void SetClickDelay(bool v) { clickDelay_ = v; }
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult v) { modalResult_ = v; }
    String Version() const { return QStringLiteral("2.0.2.4"); }
    void SetVersion(const String&) {}

    // State, for the owner and tests.
    bool Down() const { return down_; }
    bool MouseInside() const { return mouseInside_; }
    TTimer* ClickTimer() const { return clickTimer_; }
    bool Flashing() const { return flashing_; }

    TNotifyEvent OnStatusClick;

protected:
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Paint() override;
    void KeyPress(Char& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void DoEnter() override;
    void DoExit() override;
    void Resize() override;
    std::unique_ptr<TControlActionLink> CreateActionLink() override;

private:
    friend class TAdvSmoothButtonStatus;

    template <typename T>
    void SetFace(T& field, const T& value) {
        if (StoreChanged(field, value))
            Changed();
    }
    // The face is out of date: the cache is marked invalid and the button invalidated.
    void Changed();
    // Changed, then painted at once.
    void ChangedNow();
    void RecreateCache();
    void DropCache();
    void DrawCache();
    void ClickTimerTick();
    // The pressed flash after a click; false when the button went during it.
    bool Flash();
    bool DialogChar(Char Key) override;
    void LookChanged() override;
    void MouseLeft() override;

    bool pauseClick_ = false;
    TTimer* clickTimer_ = nullptr;  // owned as a component
    TColor colorDown_ = clNone;
    bool disableCache_ = false;
    std::unique_ptr<TGPBitmap> cache_;
    bool validCache_ = false;
    bool focused_ = false;
    std::unique_ptr<TGDIPButton> appearance_;
    TColor color_ = clGray;
    bool down_ = false;
    std::unique_ptr<TAdvGDIPPicture> picture_;
    bool bevel_ = true;
    bool shadow_ = false;
    TColor disabledColor_ = clGray;
    TColor bevelColor_ = clWhite;
    std::unique_ptr<TAdvSmoothButtonStatus> status_;
    int verticalSpacing_ = 5;
    int horizontalSpacing_ = 5;
    TModalResult modalResult_ = mrNone;
    bool showFocus_ = true;
    bool autoSizeToPicture_ = false;
    std::unique_ptr<TAdvHintInfo> officeHint_;
    TColor disabledFontColor_ = clSilver;
    TCursor defCursor_ = crDefault;
    bool clickDelay_ = true;
    bool allowTimer_ = false;
    int repeatInterval_ = 100;
    int initPause_ = 500;
    bool flashing_ = false;
};
