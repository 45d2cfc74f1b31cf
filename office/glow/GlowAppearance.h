// TGlowButtonAppearance: the colour set of a glow button. For each of five states an upper and
// a lower (mirror) part, each a two-colour gradient with its kind, and a border colour; plus
// the focus border colour, three text colours and the system-font switch.
#pragma once

#include "office/glow/GlowTypes.h"
#include "platform/core/Classes.h"
#include "platform/core/SettingChange.h"
#include "platform/graphics/Colors.h"

#include <array>

// The states the appearance holds a colour set for.
enum class GlowSet : std::uint8_t { Normal, Hot, Down, Checked, Disabled };
inline constexpr int kGlowSetCount = 5;

// One state's colours: upper part Color..ColorTo, lower part ColorMirror..ColorMirrorTo.
struct TGlowColorSet {
    TColor Color = clNone;
    TColor ColorTo = clNone;
    TColor ColorMirror = clNone;
    TColor ColorMirrorTo = clNone;
    TColor BorderColor = clNone;
    TGDIPGradient Gradient = ggVertical;
    TGDIPGradient GradientMirror = ggVertical;

    bool operator==(const TGlowColorSet&) const = default;
};

// The colour with each RGB channel c moved by its percent p: a 0 channel becomes p when
// p >= 0 (else stays 0); any other becomes round(c * min(100 + p, 100) / 100), ties to even,
// kept in 8 bits. System colours are resolved first.
TColor ShadeColorRGB(TColor Color, int RedPercent, int GreenPercent, int BluePercent);
// ShadeColorRGB with one percent for the three channels.
TColor ShadeColor(TColor Color, int Percent);

// One property per field; each set-of-state property reads and writes its place in a set.
#define QV_GLOW_SET_PROPERTY(Type, Name, Which, Field)   \
    Type Name() const {                                  \
        return sets_[int(GlowSet::Which)].Field;         \
    }                                                    \
    void Set##Name(Type Value) {                         \
        Change(sets_[int(GlowSet::Which)].Field, Value); \
    }
#define QV_GLOW_SET_PROPERTIES(Suffix, Which)                                   \
    QV_GLOW_SET_PROPERTY(TColor, Color##Suffix, Which, Color)                   \
    QV_GLOW_SET_PROPERTY(TColor, Color##Suffix##To, Which, ColorTo)             \
    QV_GLOW_SET_PROPERTY(TColor, ColorMirror##Suffix, Which, ColorMirror)       \
    QV_GLOW_SET_PROPERTY(TColor, ColorMirror##Suffix##To, Which, ColorMirrorTo) \
    QV_GLOW_SET_PROPERTY(TColor, BorderColor##Suffix, Which, BorderColor)       \
    QV_GLOW_SET_PROPERTY(TGDIPGradient, Gradient##Suffix, Which, Gradient)      \
    QV_GLOW_SET_PROPERTY(TGDIPGradient, GradientMirror##Suffix, Which, GradientMirror)

class TGlowButtonAppearance : public TPersistent {
public:
    TGlowButtonAppearance();

    // ---- published: 35 set properties, then five more ----
    QV_GLOW_SET_PROPERTIES(, Normal)
    QV_GLOW_SET_PROPERTIES(Hot, Hot)
    QV_GLOW_SET_PROPERTIES(Down, Down)
    QV_GLOW_SET_PROPERTIES(Checked, Checked)
    QV_GLOW_SET_PROPERTIES(Disabled, Disabled)

    TColor BorderColorFocused() const { return borderColorFocused_; }
    void SetBorderColorFocused(TColor Value) { Change(borderColorFocused_, Value); }
    TColor TextColorHot() const { return textColorHot_; }
    void SetTextColorHot(TColor Value) { Change(textColorHot_, Value); }
    TColor TextColorDown() const { return textColorDown_; }
    void SetTextColorDown(TColor Value) { Change(textColorDown_, Value); }
    TColor TextColorChecked() const { return textColorChecked_; }
    void SetTextColorChecked(TColor Value) { Change(textColorChecked_, Value); }
    bool SystemFont() const { return systemFont_; }
    void SetSystemFont(bool Value) { Change(systemFont_, Value); }

    // ---- public ----
    // How a transparent button shows its hot state.
    bool TranspHover() const { return transpHover_; }
    void SetTranspHover(bool Value) { transpHover_ = Value; }
    // No border while the pointer is outside and the menu is closed.
    bool NoBorderDefault() const { return noBorderDefault_; }
    void SetNoBorderDefault(bool Value) { noBorderDefault_ = Value; }

    // A whole state's colours, as the painter reads them.
    const TGlowColorSet& Set(GlowSet Which) const { return sets_[int(Which)]; }
    // Writes a state's colours through the property setters (one OnChange per change).
    void SetSet(GlowSet Which, const TGlowColorSet& Value);

    // From another appearance: every published property through its setter, then the two
    // flags; anything else goes to the inherited Assign.
    void Assign(TPersistent* Source) override;

    TNotifyEvent OnChange;

protected:
    virtual void Changed();

private:
    template <typename T>
    void Change(T& Field, T Value) {
        if (StoreChanged(Field, Value)) {
            Changed();
        }
    }

    std::array<TGlowColorSet, kGlowSetCount> sets_;
    TColor borderColorFocused_ = TColor(0xE4AD89);
    TColor textColorHot_ = clBlack;
    TColor textColorDown_ = clBlack;
    TColor textColorChecked_ = clBlack;
    bool systemFont_ = true;
    bool transpHover_ = false;
    bool noBorderDefault_ = false;
};

#undef QV_GLOW_SET_PROPERTIES
#undef QV_GLOW_SET_PROPERTY
