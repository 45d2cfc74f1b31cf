// The dock panel: the strip along one edge of a form into which toolbars dock. It keeps its
// toolbars in rows, sizes itself to them, paints the dock background from its toolbar styler
// and passes its persistence settings on to its toolbars.
#pragma once

#include "office/toolbar/DockPanelBase.h"
#include "platform/core/DbgList.h"

#include <memory>
#include <vector>

class TBitmap;
class TPopupMenu;

namespace AdvToolBar {

class TRowCollection;

class TAdvDockPanel : public TAdvDockPanelBase {
public:
    explicit TAdvDockPanel(TComponent* AOwner);
    ~TAdvDockPanel() override;

    // Raises "Invalid Parent" on a dock panel or a toolbar and keeps the old parent.
    void SetParent(TWinControl* AParent) override;

    // ---- what the toolbars ask ----
    int AddToolBar(TAdvCustomToolBar* ToolBar) override;
    void RemoveToolBar(TAdvCustomToolBar* ToolBar) override;
    void AdjustToolBarBounds(TAdvCustomToolBar* ToolBar, int& ALeft, int& ATop, int& AWidth,
                             int& AHeight) override;
    void ToolBarVisibilityChanged(TAdvCustomToolBar* ToolBar, bool Visible) override;
    void ToolBarFullSizeChanged(TAdvCustomToolBar* ToolBar) override;
    int FindAllowedRow(TAdvCustomToolBar* ToolBar) override;
    void ArrangeChangedRows() override;
    int RowCount() const override;
    void ArrangeRow(int Row) override;
    void UpdateRowRects() override;
    TCustomAdvToolBarStyler* CurrentToolBarStyler() const override { return currentStyler_; }
    TBitmap* GetDockImage() override { return myImage_.get(); }
    TPersistence* Persistence() const override { return persistence_.get(); }
    void ToolBarDestroying(TAdvCustomToolBar* ToolBar) override;

    // ---- styler link ----
    void StylerChanged(int Code) override;
    TCustomAdvToolBarStyler* ToolBarStyler() const override { return toolBarStyler_; }
    void SetToolBarStyler(TCustomAdvToolBarStyler* Value) override;
    TCustomAdvToolBarStyler* InternalToolBarStyler() const { return internalStyler_; }
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* Value);

    // ---- properties ----
    TDockAlign Align() const { return dockAlign_; }
    void SetAlign(TDockAlign Value);
    bool Horizontal() const { return dockAlign_ == daTop || dockAlign_ == daBottom; }
    int MinimumSize() const { return minimumSize_; }
    void SetMinimumSize(int Value);
    bool UseRunTimeHeight() const { return useRunTimeHeight_; }
    void SetUseRunTimeHeight(bool Value);
    void SetPersistence(TPersistence* Value);
    static constexpr int GetVersionNr() { return 0x06010300; }
    String Version() const;
    void SetVersion(const String&) {}
    // The inset of the rows from the dock's ends, and the room after the last row.
    int OffSetX() const { return offSetX_; }
    int OffSetY() const { return offSetY_; }

    TRowCollection* Rows() const { return rows_.get(); }
    int AdvToolBarCount() const { return toolBars_->Count(); }
    // Raises the list's index error for a bad index.
    TAdvCustomToolBar* GetAdvToolBars(int Index) const;
    const TDbgList& HiddenToolBars() const { return *hiddenToolBars_; }
    void ArrangeToolBars();
    // The position store: the rows, the places and the hidden toolbars, in the panel's section.
    void SaveToolBarsPosition();
    void LoadToolBarsPosition();
    // Rows are frozen: LockHeight of a loaded panel.
    bool RowsLocked() const;

protected:
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void WndProc(TMessage& Message) override;
    void Paint() override;

private:
    void PersistenceChanged();
    void TakeToolBar(TAdvCustomToolBar* ToolBar);
    void PassPersistenceTo(TAdvCustomToolBar* ToolBar) const;
    void ForgetToolBar(TAdvCustomToolBar* ToolBar);
    void DropFreedToolBar(TComponent* AComponent);
    void BuildRowsFromDesign();
    std::vector<TAdvCustomToolBar*> RowToolBars() const;
    void SaveAtDestruction();
    TAdvCustomToolBar* FetchToolBar(const String& Name, std::vector<TAdvCustomToolBar*>& NameList);
    void PaintBackGround(TCanvas& Canvas, const TRect& Client) const;

    TCustomAdvToolBarStyler* internalStyler_ = nullptr;  // owned as a component
    TCustomAdvToolBarStyler* toolBarStyler_ = nullptr;
    TCustomAdvToolBarStyler* currentStyler_ = nullptr;
    TPopupMenu* popupMenu_ = nullptr;
    TDockAlign dockAlign_ = daTop;
    std::unique_ptr<TRowCollection> rows_;
    int offSetX_ = 1;
    int offSetY_ = 0;
    std::unique_ptr<TDbgList> toolBars_;
    std::unique_ptr<TDbgList> hiddenToolBars_;
    std::unique_ptr<TBitmap> myImage_;
    std::unique_ptr<TPersistence> persistence_;
    int minimumSize_ = 3;
    bool useRunTimeHeight_ = false;
    bool savedAtDestruction_ = false;
};

}  // namespace AdvToolBar
