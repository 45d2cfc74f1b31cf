// What the toolbar family asks of a dock panel: the panel takes and drops toolbars, adjusts the
// bounds a docked toolbar asks for, arranges its rows and lends its styler. The dock panel
// derives from it; toolbars talk to this base only.
#pragma once

#include "office/stylers/StylerClients.h"
#include "platform/ui/CustomControl.h"

class TBitmap;

namespace AdvToolBar {

class TAdvCustomToolBar;
class TCustomAdvToolBarStyler;
class TPersistence;

class TAdvDockPanelBase : public TCustomControl, public IDockPanelStylerClient {
public:
    explicit TAdvDockPanelBase(TComponent* AOwner) : TCustomControl(AOwner) {}

    // Takes the toolbar into a row and sets its dock edge and dock link; -1 when refused.
    virtual int AddToolBar(TAdvCustomToolBar* ToolBar) = 0;
    virtual void RemoveToolBar(TAdvCustomToolBar* ToolBar) = 0;
    // Fits the bounds a docked toolbar asks for into its row.
    virtual void AdjustToolBarBounds(TAdvCustomToolBar* ToolBar, int& ALeft, int& ATop, int& AWidth,
                                     int& AHeight) = 0;
    virtual void ToolBarVisibilityChanged(TAdvCustomToolBar* ToolBar, bool Visible) = 0;
    // Moves a toolbar that became full size into a row of its own.
    virtual void ToolBarFullSizeChanged(TAdvCustomToolBar* ToolBar) = 0;
    // The row a toolbar may enter, or -1.
    virtual int FindAllowedRow(TAdvCustomToolBar* ToolBar) = 0;
    virtual void ArrangeChangedRows() = 0;
    virtual int RowCount() const = 0;
    virtual void ArrangeRow(int Row) = 0;
    // Lays the rows out again.
    virtual void UpdateRowRects() = 0;
    // The styler in force: the assigned one, else the panel's private one.
    virtual TCustomAdvToolBarStyler* CurrentToolBarStyler() const = 0;
    virtual TBitmap* GetDockImage() = 0;
    virtual TPersistence* Persistence() const = 0;
    // A docked toolbar is about to be freed, still whole.
    virtual void ToolBarDestroying(TAdvCustomToolBar* ToolBar) {}

    // Rows do not grow the panel while set.
    bool LockHeight() const { return lockHeight_; }
    void SetLockHeight(bool Value) { lockHeight_ = Value; }
    // Set once the panel has loaded.
    bool FPropertiesLoaded = false;

private:
    bool lockHeight_ = false;
};

}  // namespace AdvToolBar
