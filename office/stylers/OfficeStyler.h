// The office toolbar styler: the toolbar styler with 21 ready-made colour schemes. Writing
// Style fills the scheme's colours and tells the registered controls and pagers.
#pragma once

#include "office/stylers/ToolBarStyler.h"
#include "office/stylers/ToolBarStyles.h"

namespace AdvToolBar {

class TNotifierWindow;

class TAdvToolBarOfficeStyler : public TCustomAdvToolBarStyler, public IAdvStyle {
public:
    // A styler made in code starts at bsCustom with the base's colours until a style is
    // written. Its hidden notifier window takes the first windowed owner as parent.
    explicit TAdvToolBarOfficeStyler(TComponent* AOwner);

    TToolBarStyle Style() const { return toolBarStyle_; }
    // Applies the preset; writing the style in force does nothing, even after colours were
    // changed by hand. bsCustom keeps every colour.
    virtual void SetStyle(TToolBarStyle Value);
    // Applies the preset in force again; nothing with bsCustom.
    void UpdateAppColors();

    // The theme text file (StylerThemeFile.h). Saving raises "Cannot Create <name>. <reason>"
    // or the I/O error and then leaves an existing file as it was; loading raises "Cannot open file
    // <name>" or "Corrupt file (line <n>)", the first line that does not convert; either way
    // nothing has changed, since the whole file is checked before any line is applied.
    void SaveToFile(const String& FileName) const;
    void LoadFromFile(const String& FileName);

    // The Office theme last acted on.
    TOfficeTheme OldOfficeTheme() const { return oldOfficeTheme_; }
    bool DesignTime() const { return designTime_; }

    // ---- following the theme (StylerThemeFollow.cpp) ----
    // True applies the current Office theme's preset at once and, when the notifier window
    // has a handle (and the styler is neither designed nor loading), puts it on the shared
    // notifier's list; false keeps the colours in force and takes it off.
    void SetAutoThemeAdapt(bool Value) override;
    // The library style's preset (tsWhidbey bsWhidbeyStyle, tsCustom nothing); the style in
    // force is not applied again.
    void SetComponentStyle(TAdvStyle AStyle) override;
    // The window that hears of theme changes; owned by the styler.
    TNotifierWindow* NotifierWindow() const { return notifierWnd_; }

protected:
    // Follows the theme and registers the notifier window when AutoThemeAdapt was read true;
    // the Windows 8 and Office 2013 presets run once more outside loading.
    void Loaded() override;

private:
    // The notifier window's handler: the current Office theme's preset, in full, unless the
    // theme is the one last acted on.
    void ThemeChanged();

    // What every preset but bsCustom writes before its own colours.
    void ApplyCommonSteps(TToolBarStyle Value);
    void RenameSystemFonts();

    TOfficeTheme oldOfficeTheme_ = otUnknown;
    bool designTime_ = false;
    TToolBarStyle toolBarStyle_ = bsCustom;
    TNotifierWindow* notifierWnd_ = nullptr;  // owned as a component

    friend struct TOfficeStylerPresets;
};

}  // namespace AdvToolBar
