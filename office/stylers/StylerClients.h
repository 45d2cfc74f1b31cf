// What a toolbar styler asks of the controls registered with it. A dock panel, a toolbar and
// a ribbon pager each implement their role; the styler finds the role of a registered control
// with dynamic_cast, in the order of the declarations below, and passes over other controls.
#pragma once

#include "office/toolbar/ToolBarTypes.h"

namespace AdvToolBar {

class TCustomAdvToolBarStyler;
struct TOfficeTones;

// The setting codes: which part of the scheme changed.
inline constexpr int kStylerBackGroundChanged = 1;  // background picture, its display, font
inline constexpr int kStylerGeneralChange = 2;
inline constexpr int kStylerContainerChanged = 4;
inline constexpr int kStylerDragGripChanged = 5;
inline constexpr int kStylerMenuStylerChanged = 6;
inline constexpr int kStylerGlowButtonChanged = 7;
inline constexpr int kStylerRibbonAppearanceChanged = 10;  // tab, page or group appearance
inline constexpr int kStylerPagerCaptionChanged = 11;      // also the system-button colour
inline constexpr int kStylerQATChanged = 12;

class IDockPanelStylerClient {
public:
    virtual void StylerChanged(int Code) = 0;
    virtual TCustomAdvToolBarStyler* ToolBarStyler() const = 0;
    // None falls back to the control's internal styler.
    virtual void SetToolBarStyler(TCustomAdvToolBarStyler* Value) = 0;

protected:
    ~IDockPanelStylerClient() = default;
};

class IToolBarStylerClient {
public:
    virtual void StylerChanged(int Code) = 0;
    // The clone toolbar shown in the compact window while the toolbar is compact, else none.
    virtual IToolBarStylerClient* CompactClone() const = 0;

protected:
    ~IToolBarStylerClient() = default;
};

class IPagerStylerClient {
public:
    virtual void StylerChanged(int Code) = 0;
    virtual TCustomAdvToolBarStyler* ToolBarStyler() const = 0;
    // None falls back to the control's internal styler.
    virtual void SetToolBarStyler(TCustomAdvToolBarStyler* Value) = 0;
    // Leaves the Office 2013 / Windows 8 colouring.
    virtual void ClearOfficeTones() = 0;
    virtual void SetOfficeTones(const TOfficeTones& ATones, TGroupStyle GroupStyle) = 0;
    // The glass-tabs flag of the pager's tab settings.
    virtual bool TabSettingsGlass() const = 0;
    virtual void SetTabSettingsGlass(bool Value) = 0;
    virtual void SetWin7ScenicRibbon(bool Value) = 0;
    // The desktop composes on glass.
    virtual bool IsAeroVista() const = 0;
    virtual bool TabBackGroundShaded() const = 0;
    virtual void SetTabBackGroundShaded(bool Value) = 0;
    // Reload the help button's glyph at the next update.
    virtual bool UpdateHelpButtonRes() const = 0;
    virtual void SetUpdateHelpButtonRes(bool Value) = 0;
    virtual void UpdateHelpButton() = 0;

protected:
    ~IPagerStylerClient() = default;
};

}  // namespace AdvToolBar
