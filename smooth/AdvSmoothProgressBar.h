// TAdvSmoothProgressBar: a GDI+ painted progress bar with floating-point limits and position.
// A new position is approached in an eased animation on a 10 ms timer, a light glow sweeps
// along the filled part, and a marquee style shows activity without a position. The timers run
// only while there is something to animate on a visible bar (a move runs on while hidden).
// Background, filled part and value text are drawn by TGDIPProgress.
#pragma once

#include "gdiplus/AdvStyleIF.h"
#include "gdiplus/GDIPProgress.h"
#include "platform/core/SettingChange.h"
#include "platform/ui/CustomControl.h"

#include <functional>
#include <memory>

class TTimer;

enum TProgressBarStyle : std::uint8_t { pbstNormal, pbstMarquee };
using TAdvSmoothProgressBarPositionChanged = std::function<void(TObject* Sender, double Value)>;

class TAdvSmoothProgressBar : public TCustomControl, public IAdvStyle, public IAdvTones {
public:
    explicit TAdvSmoothProgressBar(TComponent* AOwner);
    ~TAdvSmoothProgressBar() override;

    // Copies the settings and the shown position (not the target) of another bar; the
    // timers keep their state.
    void Assign(TPersistent* Source) override;
    void WndProc(TMessage& Message) override;
    void Loaded() override;

    // Never fails or blocks: clamped to Minimum..Maximum; the bar gets there on its timer.
    double Position() const { return position_; }
    void SetPosition(double Value);
    // The target the animation moves to.
    double NextPosition() const { return positionTo_; }
    // Each steps from the target, so quick calls add up while an animation runs.
    void Next() { SetPosition(positionTo_ + step_); }
    void Next(double AStep) { SetPosition(positionTo_ + AStep); }
    void Previous() { SetPosition(positionTo_ - step_); }
    void Previous(double AStep) { SetPosition(positionTo_ - AStep); }
    void GoToValue(double AValue) { SetPosition(AValue); }
    void GoToStart() { SetPosition(minimum_); }
    void GoToEnd() { SetPosition(maximum_); }
    bool AnimationInProgress() const;

    void SetComponentStyle(TAdvStyle AStyle) override;
    void SetColorTones(const TColorTones& ATones) override;
    void SaveToTheme(const String&) {}
    void LoadFromTheme(const String&) {}
    String GetThemeID() const { return QStringLiteral("TAdvSmoothProgressBar"); }

    double Minimum() const { return minimum_; }
    void SetMinimum(double Value);
    double Maximum() const { return maximum_; }
    void SetMaximum(double Value);
    double Step() const { return step_; }
    void SetStep(double Value) { SetAndRepaint(step_, Value); }
    bool GlowAnimation() const { return glowAnimation_; }
    void SetGlowAnimation(bool Value);
    bool ProgressAnimation() const { return progressAnimation_; }
    void SetProgressAnimation(bool Value);
    TGDIPProgress* Appearance() const { return appearance_.get(); }
    void SetAppearance(TGDIPProgress* Value);
    TProgressBarStyle Style() const { return style_; }
    void SetStyle(TProgressBarStyle Value);
    int MarqueeInterval() const { return marqueeInterval_; }
    void SetMarqueeInterval(int Value);
    TColor MarqueeColor() const { return marqueeColor_; }
    void SetMarqueeColor(TColor Value) { SetAndRepaint(marqueeColor_, Value); }
    int MarqueeSize() const { return marqueeSize_; }
    void SetMarqueeSize(int Value) { SetAndRepaint(marqueeSize_, Value); }
    TGDIPProgressDirection Direction() const { return direction_; }
    void SetDirection(TGDIPProgressDirection Value) { SetAndRepaint(direction_, Value); }
    String Version() const { return QStringLiteral("1.8.0.0"); }
    void SetVersion(const String&) {}

    // The glow (or marquee stripe) state, for tests.
    int GlowCount() const { return glowCount_; }
    double GlowPos() const { return glowPos_; }
    TTimer* AnimationTimer() const { return animationTimer_; }
    TTimer* MarqueeTimer() const { return marqueeTimer_; }
    // Whether the glow is drawn over the bar now.
    bool GlowShown() const;

    TAdvSmoothProgressBarPositionChanged OnPositionChanged;
    // The appearance's value-text event, passed on (the sender is the appearance).
    TGDIPProgressDrawValueEvent OnDrawValue;
    // Kept with the form; the bar never raises it.
    TNotifyEvent OnChange;

protected:
    void Paint() override;
    void Resize() override;

private:
    template <typename T>
    void SetAndRepaint(T& field, const T& value) {
        if (StoreChanged(field, value))
            Invalidate();
    }
    bool AnimationAllowed() const;
    bool GlowAllowed() const;
    // A move toward the target is under way.
    bool MovePending() const;
    // Each timer runs only while its style is on and it has something to show.
    void UpdateTimers();
    // A transparent or translucent background lets the parent show beneath the bar.
    bool ShowsParent() const;
    void AnimationTick();
    void MarqueeTick();
    void ShowPosition(double Value);
    void DoPositionChanged();
    // The filled extent along the bar, as the appearance computes it for the last paint.
    double FilledExtent() const;
    void DrawGlow(TGPGraphics& g, const TRect& r);

    double positionTo_ = 0;
    double positionTemp_ = 0;
    TRect rect_;
    bool animate_ = false;
    int glowCount_ = 3000;
    double glowPos_ = -40;
    TTimer* animationTimer_;  // owned as components
    TTimer* marqueeTimer_;
    double maximum_ = 100;
    std::unique_ptr<TGDIPProgress> appearance_;
    bool glowAnimation_ = true;
    double minimum_ = 0;
    bool progressAnimation_ = true;
    double step_ = 10;
    double position_ = 0;
    int marqueeInterval_ = 10;
    TProgressBarStyle style_ = pbstNormal;
    TColor marqueeColor_ = clLime;
    int marqueeSize_ = 60;
    TGDIPProgressDirection direction_ = pbdHorizontal;
};
