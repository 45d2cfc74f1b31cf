// TScreen (the global Screen): the open forms, the active form and control, the screen's size
// and work area, the installed fonts and the application-wide cursor. TMouse (the global Mouse):
// the cursor position and the drag threshold.
#pragma once

#include "platform/core/Classes.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/ScreenDpi.h"
#include "platform/ui/ControlTypes.h"
#include "platform/ui/Monitors.h"

#include <memory>
#include <vector>

class TCustomForm;
class TFont;
class TStrings;
class TWinControl;

class TScreen : public TComponent {
public:
    TScreen();
    ~TScreen() override;

    int FormCount() const { return int(forms_.size()); }
    // Forms in the order they were created.
    TCustomForm* Forms(int Index) const;
    // The form shown or activated last, while it is visible.
    TCustomForm* ActiveForm() const { return activeForm_; }
    // Of the visible forms but Except, the one activated last (nullptr: none): the form the user
    // is at while no form is active, as when a modal form has just closed and the activation is
    // on its way back to the form it blocked.
    TCustomForm* LastActiveVisibleForm(const TCustomForm* Except) const;
    // The focused control of the active form.
    TWinControl* ActiveControl() const;

    // Overrides every control's cursor while not crDefault.
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor Value);

    int Width() const;
    int Height() const;
    // The primary monitor's work area.
    TRect WorkAreaRect() const;
    // The logical resolution controls lay themselves out for, as the GDI reports it: 96
    // unless a test's ScopedScreenDpi sets another.
    int PixelsPerInch() const { return ScreenPixelsPerInch(); }
    int WorkAreaLeft() const { return WorkAreaRect().Left; }
    int WorkAreaTop() const { return WorkAreaRect().Top; }
    int WorkAreaWidth() const { return WorkAreaRect().Width(); }
    int WorkAreaHeight() const { return WorkAreaRect().Height(); }

    // The installed font names, sorted without regard to case.
    TStrings* Fonts() const;
    // The font hint windows take (the Windows 7 status font: Segoe UI, 9 points).
    TFont* HintFont() const;
    // A system font change: every control on every form gets CM_SYSFONTCHANGED.
    void SetHintFont(TFont* Value);

    // The font menus take (the Windows 7 menu font: Segoe UI, 9 points).
    TFont* MenuFont() const;

    // ---- monitors (the list follows the desktop; an old TMonitor goes when it changes) ----
    int MonitorCount() const;
    // Monitor 0 is the primary one.
    TMonitor* Monitors(int Index) const;
    TMonitor* PrimaryMonitor() const { return Monitors(0); }
    TMonitor* MonitorFromPoint(TPoint Point, TMonitorDefaultTo Default = mdNearest) const;
    TMonitor* MonitorFromWindow(HWND Window, TMonitorDefaultTo Default = mdNearest) const;

    // Kept by the forms themselves.
    void AddForm(TCustomForm* Form);
    void RemoveForm(TCustomForm* Form);
    void SetActiveForm(TCustomForm* Form);

private:
    std::vector<TCustomForm*> forms_;
    TCustomForm* activeForm_ = nullptr;
    // The forms that were ever active, the one activated last at the end.
    std::vector<TCustomForm*> activationOrder_;
    TCursor cursor_ = crDefault;
    // Made on first use: the screen object outlives no font library, but exists before it.
    mutable std::unique_ptr<TFont> hintFont_;
    mutable std::unique_ptr<TFont> menuFont_;
    // The monitors as last read, and their layout.
    mutable std::vector<std::unique_ptr<TMonitor>> monitors_;
    mutable std::vector<TMonitorLayout> monitorsLayout_;
    const std::vector<std::unique_ptr<TMonitor>>& CurrentMonitors() const;
    TMonitor* MonitorOfHandle(HMONITOR Handle) const;
};

class TMouse {
public:
    TPoint CursorPos() const;
    void SetCursorPos(TPoint Value);
    // Pixels the cursor moves with the button held before a pending drag starts.
    int DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(int Value) { dragThreshold_ = Value; }
    bool DragImmediate() const { return dragImmediate_; }
    void SetDragImmediate(bool Value) { dragImmediate_ = Value; }
    bool MousePresent() const { return true; }

private:
    int dragThreshold_ = 5;
    bool dragImmediate_ = true;
};

extern TScreen* const Screen;
extern TMouse* const Mouse;
