/*
 * Holds the state of a tab's look: colours in an array indexed by TabColor, gradient kinds in
 * another, and an owned font and background. The font and background setters assign into the owned
 * objects rather than replacing them. A change inside the background is passed on through
 * Changed().
 */
#include "office/stylers/TabAppearances.h"

#include "office/stylers/ToolBarAppearances.h"
#include "platform/graphics/Font.h"

namespace AdvToolBar {

namespace {

// Positional, in TabColor's order: a new enumerator needs its value at the same place, as a
// missing one would silently leave the tail zero.
constexpr std::array<TColor, int(TabColor::Count)> kTabColorDefaults{
    clBtnFace, 0xFFFFFF,  0xFFFFFF, 0xFFFFFF, clBtnFace, 0xFF0000,            // normal
    0x00FFFF,  clNone,    clNone,   clNone,   0xFF0000,  0xFF0000,            // hot
    0xFFFFFF,  clBtnFace, 0xFFFFFF, 0xFFFFFF, clBtnFace, clNone,   0xFF0000,  // selected
    clNone,    clNone,    clNone,   clNone,   clNone,    0xFFFFFF,            // disabled
    clNone,                                                                   // down
    0xE8C7AE,  0xFFFABF,  0xFDF4ED, 0x63CCF8, 0xBDFFFF,  0xFFFBD0,            // shadow, highlights
};

}  // namespace

TCustomTabAppearance::TCustomTabAppearance()
    : colors_(kTabColorDefaults),
      font_(std::make_unique<TFont>()),
      backGround_(std::make_unique<TGradientBackground>()) {
    gradients_.fill(ggVertical);
    ApplySmallSystemFont(*font_);
    backGround_->OnChange = [this](TObject*) { Changed(); };
}

TCustomTabAppearance::~TCustomTabAppearance() = default;

void TCustomTabAppearance::SetFont(TFont* Value) {
    font_->Assign(Value);
}

void TCustomTabAppearance::SetSystemFont(bool Value) {
    StoreSystemFont(systemFont_, Value, *font_);
}

void TCustomTabAppearance::SetBackGround(TGradientBackground* Value) {
    backGround_->Assign(Value);
}

// Writes the array directly, text colours included; gradients, font and background stay.
void TCustomTabAppearance::ClearValues() {
    colors_.fill(clNone);
}

void TCustomTabAppearance::Assign(TPersistent* Source) {
    const auto* source = dynamic_cast<TCustomTabAppearance*>(Source);
    if (source == nullptr) {
        return;
    }
    // Held back from the array copy, so that the two text colours change through their setters
    // below.
    const TColor textColor = TextColor();
    const TColor textColorHot = TextColorHot();
    colors_ = source->colors_;
    colors_[int(TabColor::TextColor)] = textColor;
    colors_[int(TabColor::TextColorHot)] = textColorHot;
    gradients_ = source->gradients_;
    SetTextColor(source->TextColor());
    SetTextColorHot(source->TextColorHot());
    font_->Assign(source->font_.get());
    backGround_->Assign(source->backGround_.get());
}

}  // namespace AdvToolBar
