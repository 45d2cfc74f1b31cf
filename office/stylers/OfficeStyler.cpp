/*
 * Turns a style value into a full set of colours on the styler and its registered pagers. SetStyle
 * runs the shared steps first, then either the metro writer or the two classic writers, which work
 * from the scheme given by ClassicSchemeOf. The shared steps must come first, as the writers build
 * on them. A hidden notifier window, made in the constructor, calls ThemeChanged when the theme
 * changes.
 */
#include "office/stylers/OfficeStyler.h"

#include "office/glow/GlowAppearance.h"
#include "office/stylers/GroupAppearances.h"
#include "office/stylers/NotifierWindow.h"
#include "office/stylers/StylerPresets.h"
#include "office/stylers/TabAppearances.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/VistaBackgrounds.h"
#include "platform/graphics/Font.h"

namespace AdvToolBar {

namespace {

void RenameFont(TFont& Font, bool SystemFont, const String& Name) {
    if (SystemFont) {
        Font.SetName(Name);
    }
}

// The owner chain's first window control, or none.
TWinControl* FirstWindowedOwner(TComponent* Owner) {
    // The search starts with Owner itself, so a windowed direct owner is the one returned.
    for (; Owner != nullptr; Owner = Owner->Owner()) {
        if (auto* const windowed = dynamic_cast<TWinControl*>(Owner)) {
            return windowed;
        }
    }
    return nullptr;
}

}  // namespace

// The listed styles are converted by subtraction, so the result depends on the order of both
// enums: the style just after bsOfficeXP lands on the scheme numbered one below bsOfficeXP.
// Inserting an enumerator shifts the rest.
TClassicScheme ClassicSchemeOf(TToolBarStyle Style) {
    switch (Style) {
        case bsOfficeXP:
            return csWindowsXP;
        case bsOffice2007Silver:
        case bsWindowsVista:
        case bsWindows7:
        case bsTerminal:
        case bsOffice2010Blue:
        case bsOffice2010Silver:
        case bsOffice2010Black:
            // These follow bsCustom and bsOfficeXP, which have no row of their own.
            return TClassicScheme(Style - (Style > bsOfficeXP ? 2 : 1));
        default:
            return TClassicScheme(Style);
    }
}

TAdvToolBarOfficeStyler::TAdvToolBarOfficeStyler(TComponent* AOwner)
    : TCustomAdvToolBarStyler(AOwner), notifierWnd_(new TNotifierWindow(this)) {
    notifierWnd_->SetParent(FirstWindowedOwner(AOwner));
    notifierWnd_->OnThemeChange = [this](TObject*) { ThemeChanged(); };
}

void TAdvToolBarOfficeStyler::SetStyle(TToolBarStyle Value) {
    if (Value == toolBarStyle_) {
        return;
    }
    toolBarStyle_ = Value;
    ApplyStyleToPagers(LibraryStyleOf(Value));
    SetAdvStyle(NewZUVStyle());
    // The pagers have been told of the change by now, but no preset writer runs for bsCustom.
    if (Value == bsCustom) {
        return;
    }
    ApplyCommonSteps(Value);
    // Metro styles leave here, without the classic writers or the general broadcast below.
    if (IsMetroStyle(Value)) {
        WriteMetroPreset(*this, Value);
        return;
    }
    SetAdvStyle(LibraryStyleOf(Value));
    const TClassicScheme scheme = ClassicSchemeOf(Value);
    WriteClassicToolBarSide(*this, scheme);
    WriteClassicRibbonSide(*this, scheme);
    BroadcastChange(kStylerGeneralChange);
}

void TAdvToolBarOfficeStyler::UpdateAppColors() {
    // Passing through bsCustom gets the style past the equality check in SetStyle. If bsCustom was
    // in force the values are equal and SetStyle returns at once.
    const TToolBarStyle inForce = toolBarStyle_;
    toolBarStyle_ = bsCustom;
    SetStyle(inForce);
}

void TAdvToolBarOfficeStyler::ApplyCommonSteps(TToolBarStyle Value) {
    SetSysButtonColor(0x000000);
    PagerCaption()->SetTextColor(0x808080);
    PagerCaption()->SetTextColorExtended(0xFF0000);
    PagerCaption()->Font()->SetSize(10);
    SetQatSharpCurve(false);
    RenameSystemFonts();
    // Both stored without notification.
    GlowButtonAppearance()->SetTranspHover(IsOffice2010Style(Value) || IsOffice2013Style(Value));
    GlowButtonAppearance()->SetNoBorderDefault(IsOffice2013Style(Value));
    // Drops tones left by an earlier metro style. WriteMetroPreset hands over new ones afterwards,
    // so the clearing cannot move behind it.
    if (IPagerStylerClient* const pager = FindPager()) {
        pager->ClearOfficeTones();
    }
}

// Changes only the names, and only of fonts whose system font flag is set, so a font chosen by
// hand survives a style change. The styler's single flag covers both its font and its caption
// font.
void TAdvToolBarOfficeStyler::RenameSystemFonts() {
    String name;
    DefaultUIFontName(name);
    RenameFont(*TabAppearance()->Font(), TabAppearance()->SystemFont(), name);
    RenameFont(*PagerCaption()->Font(), PagerCaption()->SystemFont(), name);
    RenameFont(*GroupAppearance()->Font(), GroupAppearance()->SystemFont(), name);
    RenameFont(*ButtonAppearance()->CaptionFont(), ButtonAppearance()->SystemFont(), name);
    RenameFont(*Font(), SystemFont(), name);
    RenameFont(*CaptionFont(), SystemFont(), name);
}

}  // namespace AdvToolBar
