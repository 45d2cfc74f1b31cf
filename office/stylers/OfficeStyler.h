// The office toolbar styler: the toolbar styler with 21 ready-made colour schemes. Writing
// Style fills the scheme's colours and tells the registered controls and pagers.
#pragma once

#include "office/stylers/ToolBarStyler.h"
#include "office/stylers/ToolBarStyles.h"

namespace AdvToolBar {

class TAdvToolBarOfficeStyler : public TCustomAdvToolBarStyler {
public:
    // A styler made in code starts at bsCustom with the base's colours until a style is
    // written.
    explicit TAdvToolBarOfficeStyler(TComponent* AOwner);

    TToolBarStyle Style() const { return toolBarStyle_; }
    // Applies the preset; writing the style in force does nothing, even after colours were
    // changed by hand. bsCustom keeps every colour.
    virtual void SetStyle(TToolBarStyle Value);
    // Applies the preset in force again; nothing with bsCustom.
    void UpdateAppColors();

    // The theme text file (StylerThemeFile.h). Saving raises "Cannot Create <name>" or the
    // I/O error and then leaves an existing file as it was; loading raises "Cannot open file
    // <name>" (nothing changed) or "Corrupt file" (the lines before the bad one stay applied).
    void SaveToFile(const String& FileName) const;
    void LoadFromFile(const String& FileName);

    // The Office theme last acted on.
    TOfficeTheme OldOfficeTheme() const { return oldOfficeTheme_; }
    bool DesignTime() const { return designTime_; }

private:
    // What every preset but bsCustom writes before its own colours.
    void ApplyCommonSteps(TToolBarStyle Value);
    void RenameSystemFonts();

    TOfficeTheme oldOfficeTheme_ = otUnknown;
    bool designTime_ = false;
    TToolBarStyle toolBarStyle_ = bsCustom;

    friend struct TOfficeStylerPresets;
};

}  // namespace AdvToolBar
