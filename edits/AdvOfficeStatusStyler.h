// The status bar's colours: its panel appearance (TVistaBackground, a class of its own, not
// the toolbar's) and the styler that holds two of them and the bars that use it.
#pragma once

#include "edits/AdvOfficeStatusTypes.h"
#include "platform/core/Classes.h"
#include "platform/core/DbgList.h"
#include "platform/core/SettingChange.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Font.h"

#include <memory>

namespace AdvOfficeStatusBar {

class TAdvOfficeStatusBar;

// A panel appearance: two-part gradients for the normal, hot and pressed states. Changes
// fire OnChange, except the hot colours, which only store.
class TVistaBackground : public TPersistent {
public:
    // Copies the hot colours too, but not the OnChange handler, so the target keeps reporting to
    // its own listener.
    void Assign(TPersistent* Source) override;

    int Steps() const { return steps_; }
    void SetSteps(int Value) { Change(steps_, Value); }
    TColor Color() const { return color_; }
    void SetColor(TColor Value) { Change(color_, Value); }
    TColor ColorTo() const { return colorTo_; }
    void SetColorTo(TColor Value) { Change(colorTo_, Value); }
    TColor ColorMirror() const { return colorMirror_; }
    void SetColorMirror(TColor Value) { Change(colorMirror_, Value); }
    TColor ColorMirrorTo() const { return colorMirrorTo_; }
    void SetColorMirrorTo(TColor Value) { Change(colorMirrorTo_, Value); }
    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor Value) { Change(borderColor_, Value); }
    TColor TextColor() const { return textColor_; }
    void SetTextColor(TColor Value) { Change(textColor_, Value); }
    TFontStyles TextStyle() const { return textStyle_; }
    // Always fires OnChange.
    void SetTextStyle(TFontStyles Value);
    TColor ColorDown() const { return colorDown_; }
    void SetColorDown(TColor Value) { Change(colorDown_, Value); }
    TColor ColorDownTo() const { return colorDownTo_; }
    void SetColorDownTo(TColor Value) { Change(colorDownTo_, Value); }
    TColor ColorMirrorDown() const { return colorMirrorDown_; }
    void SetColorMirrorDown(TColor Value) { Change(colorMirrorDown_, Value); }
    TColor ColorMirrorDownTo() const { return colorMirrorDownTo_; }
    void SetColorMirrorDownTo(TColor Value) { Change(colorMirrorDownTo_, Value); }
    TColor TextColorDown() const { return textColorDown_; }
    void SetTextColorDown(TColor Value) { Change(textColorDown_, Value); }
    TColor BorderColorDown() const { return borderColorDown_; }
    void SetBorderColorDown(TColor Value) { Change(borderColorDown_, Value); }
    TColor ColorHot() const { return colorHot_; }
    // No notice goes out for this or the other hot setters; a caller who wants the bars told at
    // once has to call the styler's NotifyBars.
    void SetColorHot(TColor Value) { colorHot_ = Value; }
    TColor ColorHotTo() const { return colorHotTo_; }
    void SetColorHotTo(TColor Value) { colorHotTo_ = Value; }
    TColor ColorMirrorHot() const { return colorMirrorHot_; }
    void SetColorMirrorHot(TColor Value) { colorMirrorHot_ = Value; }
    TColor ColorMirrorHotTo() const { return colorMirrorHotTo_; }
    void SetColorMirrorHotTo(TColor Value) { colorMirrorHotTo_ = Value; }
    TColor TextColorHot() const { return textColorHot_; }
    void SetTextColorHot(TColor Value) { textColorHot_ = Value; }
    TColor BorderColorHot() const { return borderColorHot_; }
    void SetBorderColorHot(TColor Value) { borderColorHot_ = Value; }

    // Holds a single handler. On a styler's appearances it is the link to the bars, so assigning
    // another one there stops their change notices.
    TNotifyEvent OnChange;

private:
    // Fires only when StoreChanged returns true, unlike SetTextStyle. Field and value must have
    // exactly the same type, as T is deduced from both.
    template <typename T>
    void Change(T& Field, T Value) {
        if (StoreChanged(Field, Value)) {
            Changed();
        }
    }
    void Changed();

    int steps_ = 64;
    TColor color_ = clWhite;
    TColor colorTo_ = clWhite;
    TColor colorMirror_ = clSilver;
    TColor colorMirrorTo_ = clWhite;
    TColor borderColor_ = clNone;
    TColor textColor_ = clBlack;
    TFontStyles textStyle_;
    TColor colorMirrorDownTo_ = clWhite;
    TColor colorHot_ = clWhite;
    TColor colorMirrorDown_ = clSilver;
    TColor colorDownTo_ = clWhite;
    TColor textColorDown_ = clBlack;
    TColor colorDown_ = clWhite;
    TColor colorHotTo_ = clWhite;
    TColor borderColorDown_ = clGray;
    TColor colorMirrorHot_ = clSilver;
    TColor borderColorHot_ = clGray;
    TColor colorMirrorHotTo_ = clWhite;
    TColor textColorHot_ = clBlack;
};

// Can serve several bars at once. It owns its two appearances but not the bars, which it only
// lists.
class TCustomAdvOfficeStatusBarStyler : public TComponent {
public:
    explicit TCustomAdvOfficeStatusBarStyler(TComponent* AOwner);
    ~TCustomAdvOfficeStatusBarStyler() override;

    // From another styler: the theme flag, both appearances and the border colour.
    void Assign(TPersistent* Source) override;

    // Sends the bar no notice and takes no ownership. The entry has to be gone before the bar is,
    // through UnregisterBar or the removal notice, because NotifyBars looks into every listed
    // object.
    void RegisterBar(TAdvOfficeStatusBar* Bar);
    // Removes the bar's first entry, if any.
    void UnregisterBar(TAdvOfficeStatusBar* Bar);
    int BarCount() const { return controlList_.Count(); }
    // Every registered bar repaints.
    void NotifyBars(int Code);

    // The styler keeps ownership. Writing a setting through the returned pointer is enough to
    // notify the bars, hot colours excepted.
    TVistaBackground* PanelAppearanceLight() const { return light_.get(); }
    TVistaBackground* PanelAppearanceDark() const { return dark_.get(); }
    TColor BorderColor() const { return borderColor_; }
    // Notifies the bars only when the colour differs from the current one.
    void SetBorderColor(TColor Value);
    bool AutoThemeAdapt() const { return autoThemeAdapt_; }
    // Only stores the flag; bars are not notified.
    void SetAutoThemeAdapt(bool Value) { autoThemeAdapt_ = Value; }

protected:
    // Takes a component that is going away off the bar list; one that was never listed is simply
    // not found.
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    // Untyped entries, put in as TComponent pointers. They must be cast back to TComponent first
    // and only then to the bar type, or the address could be wrong.
    TDbgList controlList_;
    bool autoThemeAdapt_ = false;
    std::unique_ptr<TVistaBackground> light_;
    std::unique_ptr<TVistaBackground> dark_;
    // Since the default is not clNone, a styler with untouched settings already overrides the
    // pager's caption colour for ribbon form corners. Setting clNone lets the caption colour
    // through again.
    TColor borderColor_ = TColor(0x825A3B);
};

}  // namespace AdvOfficeStatusBar
