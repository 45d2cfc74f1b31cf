// The settings objects of the smooth tab pager: the tab strip's measures
// (TAdvSmoothTabSettings), the look of one tab (TAdvSmoothTabAppearance) and its status badge
// (TAdvSmoothTabStatus).
#pragma once

#include "gdiplus/GDIPButton.h"
#include "platform/core/SettingChange.h"
#include "smooth/SmoothBadge.h"

#include <memory>

// Declared ahead because the badge's constructor takes a pointer to it, while the class itself
// holds the badge.
class TAdvSmoothTabAppearance;

// The measures are plain integers and are stored as given, without a range check. A setter
// notifies only when the value really changes.
class TAdvSmoothTabSettings : public TPersistent {
public:
    TAdvSmoothTabSettings() = default;

    // Copies the margins, Height and Width of other settings through the setters; Spacing is
    // left as it is.
    void Assign(TPersistent* Source) override;

    int LeftMargin() const { return leftMargin_; }
    void SetLeftMargin(int v) { Set(leftMargin_, v); }
    int RightMargin() const { return rightMargin_; }
    void SetRightMargin(int v) { Set(rightMargin_, v); }
    int Height() const { return height_; }
    void SetHeight(int v) { Set(height_, v); }
    int StartMargin() const { return startMargin_; }
    void SetStartMargin(int v) { Set(startMargin_, v); }
    int EndMargin() const { return endMargin_; }
    void SetEndMargin(int v) { Set(endMargin_, v); }
    int Spacing() const { return spacing_; }
    void SetSpacing(int v) { Set(spacing_, v); }
    // 0 measures each caption.
    int Width() const { return width_; }
    void SetWidth(int v) { Set(width_, v); }

    // May be left empty; Set tests it before calling.
    TNotifyEvent OnChange;

private:
    // The value is stored before the call, so a handler reading the settings already sees the new
    // one.
    template <typename T>
    void Set(T& field, const T& value) {
        if (StoreChanged(field, value) && OnChange)
            OnChange(this);
    }

    int leftMargin_ = 4;
    int rightMargin_ = 4;
    int height_ = 26;
    int startMargin_ = 4;
    int endMargin_ = 0;
    int spacing_ = 4;
    // Starts at 0, so tabs are as wide as their captions need until a width is set.
    int width_ = 0;
};

// The badge of a tab; a change tells the tab appearance.
class TAdvSmoothTabStatus : public TSmoothBadge {
public:
    // The change callback keeps AOwner, which must therefore outlive the badge; the appearance
    // does, as it owns the badge.
    explicit TAdvSmoothTabStatus(TAdvSmoothTabAppearance* AOwner);
};

// Owns the button, the picture and the badge for its whole life. Changing one of them through its
// getter reaches OnChange just as the setters here do, because all of them end in Changed.
class TAdvSmoothTabAppearance : public TPersistent {
public:
    TAdvSmoothTabAppearance();
    ~TAdvSmoothTabAppearance() override;

    // Copies the face, badge, picture and the face and bevel colours of another tab
    // appearance (not the three caption colours), then OnChange.
    void Assign(TPersistent* Source) override;

    // The pointer stays the appearance's property; callers may change the button through it but
    // must not delete it.
    TGDIPButton* Appearance() const { return appearance_.get(); }
    // Copies v into the owned button; v itself remains the caller's. SetStatus and SetPicture work
    // the same way.
    void SetAppearance(TGDIPButton* v);
    TAdvSmoothTabStatus* Status() const { return status_.get(); }
    void SetStatus(TAdvSmoothTabStatus* v);
    TAdvGDIPPicture* Picture() const { return picture_.get(); }
    void SetPicture(TAdvGDIPPicture* v);
    // Also matters to the page, which shortens the line that opens it towards the tab by a pixel
    // at each end when this is set.
    bool Bevel() const { return bevel_; }
    void SetBevel(bool v) { Set(bevel_, v); }
    bool Shadow() const { return shadow_; }
    void SetShadow(bool v) { Set(shadow_, v); }
    // The two spacings take effect only while the badge is visible; TabFace uses 0 otherwise.
    int VerticalSpacing() const { return verticalSpacing_; }
    void SetVerticalSpacing(int v) { Set(verticalSpacing_, v); }
    int HorizontalSpacing() const { return horizontalSpacing_; }
    void SetHorizontalSpacing(int v) { Set(horizontalSpacing_, v); }
    TColor Color() const { return color_; }
    void SetColor(TColor v) { Set(color_, v); }
    TColor ColorSelected() const { return colorSelected_; }
    void SetColorSelected(TColor v) { Set(colorSelected_, v); }
    // The face colour while the mouse button is held on the tab; TabFace passes it on whatever
    // state the tab is in.
    TColor ColorDown() const { return colorDown_; }
    void SetColorDown(TColor v) { Set(colorDown_, v); }
    TColor ColorDisabled() const { return colorDisabled_; }
    void SetColorDisabled(TColor v) { Set(colorDisabled_, v); }
    TColor ColorHot() const { return colorHot_; }
    void SetColorHot(TColor v) { Set(colorHot_, v); }
    TColor BevelColor() const { return bevelColor_; }
    void SetBevelColor(TColor v) { Set(bevelColor_, v); }
    TColor BevelColorDisabled() const { return bevelColorDisabled_; }
    void SetBevelColorDisabled(TColor v) { Set(bevelColorDisabled_, v); }
    TColor BevelColorSelected() const { return bevelColorSelected_; }
    void SetBevelColorSelected(TColor v) { Set(bevelColorSelected_, v); }
    TColor BevelColorDown() const { return bevelColorDown_; }
    void SetBevelColorDown(TColor v) { Set(bevelColorDown_, v); }
    TColor BevelColorHot() const { return bevelColorHot_; }
    void SetBevelColorHot(TColor v) { Set(bevelColorHot_, v); }
    TColor ColorTextHot() const { return colorTextHot_; }
    // Stored without notification, as it always was.
    void SetColorTextHot(TColor v) { colorTextHot_ = v; }
    // The caption colours cover the hot, disabled and selected states; a plain tab takes its
    // colour from the button's font.
    TColor ColorTextDisabled() const { return colorTextDisabled_; }
    void SetColorTextDisabled(TColor v) { Set(colorTextDisabled_, v); }
    TColor ColorTextSelected() const { return colorTextSelected_; }
    void SetColorTextSelected(TColor v) { Set(colorTextSelected_, v); }

    TNotifyEvent OnChange;

private:
    // Lets the badge's change callback reach the private Changed.
    friend class TAdvSmoothTabStatus;
    // Goes through Changed rather than OnChange directly, so that notifications are held back
    // during Assign.
    template <typename T>
    void Set(T& field, const T& value) {
        if (StoreChanged(field, value))
            Changed();
    }
    void Changed();

    // Made in the constructor and never replaced afterwards, so the getters do not return null.
    std::unique_ptr<TAdvGDIPPicture> picture_;
    bool bevel_ = true;
    int verticalSpacing_ = 0;
    TColor color_ = clSilver;
    std::unique_ptr<TGDIPButton> appearance_;
    TColor bevelColor_ = clGray;
    bool shadow_ = false;
    std::unique_ptr<TAdvSmoothTabStatus> status_;
    int horizontalSpacing_ = 0;
    // In the default look the hot, selected, pressed and disabled bevels equal their face colours;
    // only the plain tab has a contrasting bevel, clGray on clSilver.
    TColor colorSelected_ = RGB(255, 217, 170);
    TColor colorDown_ = clGray;
    TColor colorDisabled_ = RGB(84, 84, 84);
    TColor colorHot_ = clWhite;
    TColor bevelColorDisabled_ = RGB(84, 84, 84);
    TColor bevelColorSelected_ = RGB(255, 217, 170);
    TColor bevelColorDown_ = clGray;
    TColor bevelColorHot_ = clWhite;
    TColor colorTextHot_ = clBlack;
    TColor colorTextDisabled_ = clGray;
    TColor colorTextSelected_ = clBlack;
    // True only while Assign copies, when Changed must stay silent.
    bool assigning_ = false;
};
