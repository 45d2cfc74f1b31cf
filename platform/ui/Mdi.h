// MDI: a frame form (fsMDIForm) holds a client window that fills its client area beside the
// aligned controls; child forms (fsMDIChild) live inside it with a caption and frame drawn
// here. The client keeps the children (in stacking order), the active one, their activation
// and arrangement, and the frame's Window menu list; it answers the MDI messages sent to it
// through its window procedure chain, so a procedure subclassing it sees them all.
#pragma once

#include "platform/ui/Forms.h"
#include "platform/ui/WinControl.h"

#include <vector>

class TMenuItem;

inline constexpr UINT WM_MDIDESTROY = 0x0221;
inline constexpr UINT WM_MDIRESTORE = 0x0223;
inline constexpr UINT WM_MDINEXT = 0x0224;
inline constexpr UINT WM_MDIMAXIMIZE = 0x0225;
inline constexpr UINT WM_MDITILE = 0x0226;
inline constexpr UINT WM_MDICASCADE = 0x0227;
inline constexpr UINT WM_MDIGETACTIVE = 0x0229;
// WM_MDITILE's WParam.
inline constexpr WPARAM MDITILE_VERTICAL = 0x0;
inline constexpr WPARAM MDITILE_HORIZONTAL = 0x1;

class TMDIClient final : public TWinControl {
public:
    explicit TMDIClient(TCustomForm& Frame);
    // Frees the children it holds, whoever owns them, then takes its Window menu items back
    // out of the frame's Window menu.
    ~TMDIClient() override;

    void WndProc(TMessage& Message) override;
    TWindowFrame WindowFrame() const override { return TWindowFrame::Sunken; }

    TCustomForm& Frame() const { return frame_; }
    int ChildCount() const { return int(children_.size()); }
    // The active child first, then the others in stacking order (topmost first).
    TCustomForm* Child(int Index) const;
    TCustomForm* ActiveChild() const { return active_; }
    // The active child when it is maximised, else nullptr.
    TCustomForm* MaximizedChild() const;

    // ---- told by the child forms ----
    // The form became a child here: it counts from now on.
    void AddChild(TCustomForm& Child);
    // The child is going: the next one is activated.
    void RemoveChild(TCustomForm& Child);
    // Makes the (showing) child the active one: WM_MDIACTIVATE to both, its menu merged.
    void ActivateChild(TCustomForm& Child);
    // The child was hidden: when it was the active one, the next showing child is activated.
    void ChildHidden(TCustomForm& Child);
    // The child's WindowState changed from Before: it is placed for its new state.
    void ChildStateChanged(TCustomForm& Child, TWindowState Before);
    void ChildCaptionChanged(TCustomForm& Child);
    // The child's menu, or the frame's, changed: the active child's is merged again.
    void MenusChanged();

    // Sends WM_MDIREFRESHMENU through the client's procedure chain.
    void RefreshMenu();

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void Cascade();
    void Tile(bool Horizontal);
    void Next();
    void FillWindowMenu();
    void ClearWindowList();
    void SetActive(TCustomForm* Child, TCustomForm* Previous);
    // The frame's bar (icon room, buttons, merged items) and title follow the active child.
    void UpdateFrame();
    void FitMaximized(TCustomForm& Child) const;
    std::vector<TCustomForm*> ArrangedChildren() const;

    TCustomForm& frame_;
    std::vector<TCustomForm*> children_;  // stacking order, topmost first
    std::vector<TCustomForm*> joined_;    // the order the children came in
    TCustomForm* active_ = nullptr;
    std::vector<TMenuItem*> windowList_;  // the items this client put in the Window menu
};
