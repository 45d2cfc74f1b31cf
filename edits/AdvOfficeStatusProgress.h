// TProgressStyle: the gauge settings of a progress panel. Position, Min and Max repaint the
// panel only when the rounded percentage changes; every other setting repaints it at once.
#pragma once

#include "edits/AdvOfficeStatusTypes.h"
#include "platform/core/Classes.h"
#include "platform/graphics/Colors.h"

namespace AdvOfficeStatusBar {

class TAdvOfficeStatusPanel;

// Lives inside one panel, which holds it by unique_ptr, and reaches the bar only through that
// panel.
class TProgressStyle : public TPersistent {
public:
    // Only stores the pointer and asks the panel for nothing, so a panel can create its progress
    // style while it is itself still being constructed.
    explicit TProgressStyle(TAdvOfficeStatusPanel* AOwner);

    // Copies every setting from another progress style without repainting; any other source
    // raises EInvalidCast.
    void Assign(TPersistent* Source) override;

    int Min() const { return min_; }
    // Not checked against Max. While Min is equal to or above Max the values are still stored, but
    // no percentage is computed and no repaint follows.
    void SetMin(int Value);
    int Max() const { return max_; }
    void SetMax(int Value);
    int Position() const { return position_; }
    // Takes values outside Min..Max as they are: with 0..100, a position of 150 counts as 150
    // percent.
    void SetPosition(int Value);

    TProgressIndication Indication() const { return indication_; }
    // This setter and those below it go through Store, so writing the value already held still
    // repaints the panel.
    void SetIndication(TProgressIndication Value) { Store(indication_, Value); }
    TColor BackGround() const { return background_; }
    void SetBackGround(TColor Value) { Store(background_, Value); }
    TColor Level0Color() const { return level0Color_; }
    void SetLevel0Color(TColor Value) { Store(level0Color_, Value); }
    TColor Level0ColorTo() const { return level0ColorTo_; }
    void SetLevel0ColorTo(TColor Value) { Store(level0ColorTo_, Value); }
    TColor Level1Color() const { return level1Color_; }
    void SetLevel1Color(TColor Value) { Store(level1Color_, Value); }
    TColor Level1ColorTo() const { return level1ColorTo_; }
    void SetLevel1ColorTo(TColor Value) { Store(level1ColorTo_, Value); }
    TColor Level2Color() const { return level2Color_; }
    void SetLevel2Color(TColor Value) { Store(level2Color_, Value); }
    TColor Level2ColorTo() const { return level2ColorTo_; }
    void SetLevel2ColorTo(TColor Value) { Store(level2ColorTo_, Value); }
    TColor Level3Color() const { return level3Color_; }
    void SetLevel3Color(TColor Value) { Store(level3Color_, Value); }
    TColor Level3ColorTo() const { return level3ColorTo_; }
    void SetLevel3ColorTo(TColor Value) { Store(level3ColorTo_, Value); }
    int Level1Perc() const { return level1Perc_; }
    // Accepts any number; neither the 0..100 range nor the order relative to Level2Perc is
    // enforced.
    void SetLevel1Perc(int Value) { Store(level1Perc_, Value); }
    int Level2Perc() const { return level2Perc_; }
    void SetLevel2Perc(int Value) { Store(level2Perc_, Value); }
    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor Value) { Store(borderColor_, Value); }
    bool ShowBorder() const { return showBorder_; }
    void SetShowBorder(bool Value) { Store(showBorder_, Value); }
    bool Stacked() const { return stacked_; }
    void SetStacked(bool Value) { Store(stacked_, Value); }
    bool ShowPercentage() const { return showPercentage_; }
    void SetShowPercentage(bool Value) { Store(showPercentage_, Value); }
    bool CompletionSmooth() const { return completionSmooth_; }
    void SetCompletionSmooth(bool Value) { Store(completionSmooth_, Value); }
    bool ShowGradient() const { return showGradient_; }
    void SetShowGradient(bool Value) { Store(showGradient_, Value); }
    const String& Prefix() const { return prefix_; }
    void SetPrefix(const String& Value) { Store(prefix_, Value); }
    const String& Suffix() const { return suffix_; }
    void SetSuffix(const String& Value) { Store(suffix_, Value); }

private:
    // T is deduced from both arguments, so field and value must have exactly the same type. There
    // is no comparison with the old value, unlike in SetMin, SetMax and SetPosition.
    template <typename T>
    void Store(T& Field, const T& Value) {
        Field = Value;
        InvalidateProgressPanel();
    }
    // Does nothing while the panel has no bar, so settings can be written before the panel belongs
    // to one.
    void InvalidateProgressPanel();
    // Repaints the panel when the rounded percentage moved; a range of zero or less is left
    // alone.
    void ProgressPercentChanged();

    // Not owned and used without a null check on every repaint request, so it must be a real panel
    // that outlives this object.
    TAdvOfficeStatusPanel* owner_;
    int min_ = 0;
    int position_ = 0;
    int max_ = 100;
    // The last computed percentage, not a setting. Its start value 0 agrees with the default
    // position 0 in 0..100, so the first step to 1 already counts as a change. A range of zero or
    // less leaves it untouched.
    int oldPerc_ = 0;
    TProgressIndication indication_ = piPercentage;
    TColor background_ = clNone;
    TColor level0Color_ = clLime;
    TColor level0ColorTo_ = TColor(0xE1FFE1);
    TColor level1Color_ = clYellow;
    TColor level1ColorTo_ = TColor(0xCAFFFF);
    TColor level2Color_ = TColor(0x53A9FF);
    TColor level2ColorTo_ = TColor(0xA8D3FF);
    TColor level3Color_ = clRed;
    TColor level3ColorTo_ = TColor(0xCACAFF);
    int level1Perc_ = 70;
    int level2Perc_ = 90;
    TColor borderColor_ = clBlack;
    bool showBorder_ = false;
    bool stacked_ = false;
    bool showPercentage_ = true;
    bool completionSmooth_ = false;
    bool showGradient_ = true;
    String suffix_;
    String prefix_;
};

}  // namespace AdvOfficeStatusBar
