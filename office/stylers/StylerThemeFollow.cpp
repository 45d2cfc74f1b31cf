#include "office/stylers/NotifierWindow.h"
#include "office/stylers/OfficeStyler.h"

#include <array>

namespace AdvToolBar {

namespace {

// The preset of each Office theme, in TOfficeTheme's order.
constexpr std::array<TToolBarStyle, otUnknown> kOfficeThemePresets{
    bsOffice2003Blue,   bsOffice2003Silver, bsOffice2003Olive,    bsOffice2003Classic,
    bsOffice2007Luna,   bsOffice2007Silver, bsOffice2007Obsidian, bsOffice2010Blue,
    bsOffice2010Silver, bsOffice2010Black,  bsOffice2013White,    bsOffice2013LightGray,
    bsOffice2013Gray,
};

// The styles after tsOffice2007Silver sit one slot lower than their presets, which make room
// for bsOfficeXP.
TToolBarStyle ToolBarStyleOf(TAdvStyle Style) {
    return Style <= tsOffice2007Silver ? TToolBarStyle(Style) : TToolBarStyle(Style + 1);
}

}  // namespace

void TAdvToolBarOfficeStyler::ThemeChanged() {
    if (!AutoThemeAdapt() || HasState(csDesigning | csLoading)) {
        return;
    }
    const TOfficeTheme theme = DetectOfficeTheme();
    if (theme == oldOfficeTheme_ || theme == otUnknown) {
        return;
    }
    // Through bsCustom, so the preset runs in full even when it is the one in force.
    toolBarStyle_ = bsCustom;
    SetStyle(kOfficeThemePresets[theme]);
    oldOfficeTheme_ = theme;
}

void TAdvToolBarOfficeStyler::SetAutoThemeAdapt(bool Value) {
    if (Value == AutoThemeAdapt()) {
        return;
    }
    TCustomAdvToolBarStyler::SetAutoThemeAdapt(Value);
    if (Value) {
        ThemeChanged();
    }
    if (HasState(csDesigning | csLoading) || !notifierWnd_->HandleAllocated()) {
        return;
    }
    if (Value) {
        notifierWnd_->Register();
    } else {
        notifierWnd_->Unregister();
    }
}

void TAdvToolBarOfficeStyler::Loaded() {
    TCustomAdvToolBarStyler::Loaded();
    if (!HasState(csDesigning)) {
        ThemeChanged();
        if (AutoThemeAdapt()) {
            notifierWnd_->Register();
        }
    }
    if (IsMetroStyle(toolBarStyle_)) {
        // Read while loading, these presets could not reach everything: run them once more.
        UpdateAppColors();
    }
}

void TAdvToolBarOfficeStyler::SetComponentStyle(TAdvStyle AStyle) {
    if (AStyle != tsCustom) {
        SetStyle(ToolBarStyleOf(AStyle));
    }
}

}  // namespace AdvToolBar
