// TCustomForm and TForm: a top-level window with a caption and frame, its life events
// (OnCreate, OnShow, OnClose, OnDestroy ...), modal showing, closing, and the bookkeeping of
// which of its controls is active and has the focus.
#pragma once

#include "platform/graphics/IconHandles.h"
#include "platform/ui/FormMenuBar.h"
#include "platform/ui/FormScroller.h"
#include "platform/ui/GlassFrame.h"
#include "platform/ui/WinControl.h"

#include <QtCore/qnamespace.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class TIcon;
class TMDIClient;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter,
};
enum TBorderIcon : std::uint32_t {
    biSystemMenu = 1u << 0,
    biMinimize = 1u << 1,
    biMaximize = 1u << 2,
    biHelp = 1u << 3,
};
using TBorderIcons = std::uint32_t;
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
// fsStayOnTop keeps the form above the program's other windows (a popup: see
// KeptAboveOtherPrograms). An fsMDIForm frame holds a client window its fsMDIChild forms live
// in (see Mdi.h).
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
// How Tile arranges an MDI frame's children: in rows, or in columns.
enum TTileMode { tbHorizontal, tbVertical };

using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
                       mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10, mrClose = 11;

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
// Answers a modal form in place of the user (tests): it may click, type or set ModalResult.
using TModalDriver = std::function<void(class TCustomForm& Form)>;

class TCustomForm : public TWinControl {
public:
    explicit TCustomForm(TComponent* AOwner);
    // CreateNew: the form without a designed layout. A derived form that builds its layout
    // in its AOwner constructor leaves it out in this one.
    TCustomForm(TComponent* AOwner, int Dummy);
    // OnDestroy, then the owned components (while the form is whole), then the controls.
    ~TCustomForm() override;

    // Fires OnCreate once. Forms built with the loading protocol get it from Loaded; a form
    // built without it calls this at the end of its constructor (or gets it on first show).
    void AfterConstruction();
    // Fires OnDestroy once; a derived destructor may call it while its members still exist.
    void BeforeDestruction();

    void WndProc(TMessage& Message) override;
    void SetVisible(bool Value) override;

    // Shows the form and waits until ModalResult is set (or, with a modal driver installed,
    // lets the driver answer), then closes it and returns the result.
    TModalResult ShowModal();
    // The same close a click on the window's close box makes.
    void Close();
    bool CloseQuery();
    // Frees the form once the current message has been handled.
    void Release();
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult Value);
    bool Modal() const { return modal_; }
    // Installs the modal driver (an empty one restores waiting); returns the previous one.
    static TModalDriver SetModalDriver(TModalDriver Driver);

    TPosition Position() const { return position_; }
    void SetPosition(TPosition Value) { position_ = Value; }
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons Value);
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle Value);
    TWindowState WindowState() const { return windowState_; }
    // A maximize asks WM_GETMINMAXINFO first: its maximum size is the window's largest.
    void SetWindowState(TWindowState Value);
    // Whether the form scales itself for the screen's resolution; the layout code that
    // depends on the resolution asks this.
    bool Scaled() const { return scaled_; }
    void SetScaled(bool Value) { scaled_ = Value; }
    // The resolution the form was laid out for: the screen's unless set (a value below 1
    // goes back to the screen's).
    int PixelsPerInch() const;
    void SetPixelsPerInch(int Value);
    TFormStyle FormStyle() const { return formStyle_; }
    // fsMDIChild puts the form into the client window of its owner when that is an MDI frame,
    // else of the application's main form when that is one; EInvalidOperation when neither
    // is. A child stays one.
    void SetFormStyle(TFormStyle Value);

    // ---- MDI frames ----
    // The frame's client window (nullptr for other forms); ClientHandle makes its window.
    TMDIClient* MDIClient() const { return clientWindow_; }
    HWND ClientHandle();
    int MDIChildCount() const;
    // The active child first, then the others in stacking order.
    TCustomForm* MDIChildren(int Index) const;
    TCustomForm* ActiveMDIChild() const;
    // The item of the frame's menu the list of children is added to (not owned).
    TMenuItem* WindowMenu() const { return windowMenu_; }
    void SetWindowMenu(TMenuItem* Value);
    TTileMode TileMode() const { return tileMode_; }
    void SetTileMode(TTileMode Value) { tileMode_ = Value; }
    // Arranges the children overlapping, or side by side (TileMode), or activates the one
    // under the active child, by the MDI messages sent to the client window.
    void Cascade();
    void Tile();
    void Next();
    // The text the window's title shows: the caption, and a maximised MDI child's after it in
    // brackets ("Frame - [Child]").
    String WindowTitle() const;
    // The form sees every key of its controls first.
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool Value) { keyPreview_ = Value; }

    // ---- focus ----
    // The control that has (or gets, when the form is activated) the focus.
    TWinControl* ActiveControl() const { return activeControl_; }
    // Raises EInvalidOperation for a control that cannot take the focus.
    void SetActiveControl(TWinControl* Control);
    // The control the focus is in now (the form itself when no control has it).
    TWinControl* FocusedControl() const { return focusedControl_; }
    bool Active() const { return active_; }
    void FocusControl(TWinControl* Control);
    // Moves the focus, sending CM_EXIT up from the old control and CM_ENTER down to the new
    // one, then CM_FOCUSCHANGED; false when a handler moved the focus elsewhere meanwhile.
    bool SetFocusedControl(TWinControl* Control);
    // The control (about to be hidden, disabled or freed) gives up the focus.
    void DefocusControl(TWinControl* Control, bool Removing);
    void SetFocus() override;
    // Focuses the first control in tab order.
    void SelectFirst();
    // Makes this the active form and gives the focus to its active control. The form that
    // loses the activation gets WM_NCACTIVATE FALSE and WM_ACTIVATE WA_INACTIVE, this one
    // WM_NCACTIVATE TRUE and WM_ACTIVATE How (WA_ACTIVE or WA_CLICKACTIVE).
    void Activate(WPARAM How = WA_ACTIVE);
    // Shows the form without taking the activation from the active form (SW_SHOWNOACTIVATE).
    void ShowNoActivate();
    // A window that never takes the activation nor the keyboard focus (WS_EX_NOACTIVATE): a
    // click on it leaves the active form active, and the window manager neither focuses it nor
    // lists it in Alt+Tab.
    bool NoActivate() const { return noActivate_; }
    void SetNoActivate(bool Value);
    // A popup (a drop-down, a menu-like panel) belongs to the form it was opened from, found
    // up its parents and owners: it hides when that form hides, and when it hides while it
    // has the activation, it gives the activation back to that form (no window manager may
    // be there to do it).
    virtual bool HidesWithOpener() const { return false; }
    // The nearest form up the parents (a control's) and owners; nullptr for none, and for a form
    // of its own window that is no popup.
    TCustomForm* OpenerForm() const;
    // Whether Form is one this form was opened from, however far up the chain; the chain ends at
    // the first form of its own window that is no popup.
    bool OpenedFrom(const TCustomForm& Form) const;
    // The window system activated the form's window: the form becomes the active one, unless
    // it was shown without activation and nothing activated it since (then the activation
    // goes back to the active form), or it is a popup that opened the active popup, which the
    // program asked for last (that one stays active: the report is old, or the program asks for
    // that one once more).
    void WindowActivated();
    // Another program took the activation: the active form is deactivated (WA_INACTIVE) and
    // every form hears WM_ACTIVATEAPP FALSE. Gained back: WM_ACTIVATEAPP TRUE.
    static void ApplicationActivationChanged(bool Active);
    // The window manager minimised, maximised or restored the window: WindowState follows, the
    // popups opened from a minimised form hide, and a restore of one form restores the
    // program (every minimised form).
    void WindowStateChanged();

    // ---- what the window manager is told ----
    // The form this window belongs to (the window manager keeps it above that form and
    // minimises it with it): the one given by SetWindowOwner, else the form a popup was opened
    // from, else for a dialog or tool window or a modal form its owner form, or else the active
    // (or main) form as it is shown. nullptr for a window of its own.
    TCustomForm* WindowOwner() const;
    void SetWindowOwner(TCustomForm* Value);
    // Whether the window manager is asked to keep the window above other programs' windows: a
    // stay-on-top form's is, a popup's (one that hides with its opener) only where the form it
    // belongs to is too. The window manager keeps a popup above its form anyway; and fluxbox
    // moves a window and the windows that belong to it between its layers together, so a popup
    // that asked on its own would lift its form above every other program until the form closes.
    bool KeptAboveOtherPrograms() const;
    // A fixed frame (bsDialog, bsSingle, bsToolWindow) of the window manager: the user cannot
    // resize the window.
    bool FixedSize() const;

    TRect ClientRect() const override;
    TRect ClientInset() const override;

    // The menu bar: the main menu (not owned; forgotten when freed) shows in the non-client
    // area above the client area, which gets smaller by its height; the outer size stays.
    TMainMenu* Menu() const { return menuBar_->Menu(); }
    void SetMenu(TMainMenu* Value);
    TFormMenuBar& MenuBar() const { return *menuBar_; }
    // Clicks the item of the form's menu with the short cut; true when there was one.
    bool IsShortCut(std::uint16_t Key, TShiftState Shift);
    // The top-left of the window on the screen, and the inner top-left of its frame in window
    // coordinates (where a menu bar starts).
    TPoint WindowOrigin() const { return TPoint(Left(), Top()); }
    TPoint FrameOrigin() const;
    // The bar's height changed: the client area and its windows move.
    void MenuBarHeightChanged();
    // Repaints the non-client parts the form draws itself (the menu bar).
    void InvalidateNonClient();

    // The window's icon; empty: the application's. SetIcon copies the picture. WM_GETICON
    // answers it for every kind (small, large, the small one the system would make).
    TIcon* Icon() const { return icon_.get(); }
    void SetIcon(TIcon* Value);
    // Stored; nothing here draws glass.
    TGlassFrame* GlassFrame() { return &glassFrame_; }

    // ---- scrolling ----
    // With AutoScroll, scroll bars appear when the client area is smaller than the extent of
    // the controls (measured when the form loads, resizes, or gains or loses a control).
    bool AutoScroll() const { return autoScroll_; }
    void SetAutoScroll(bool Value);
    TFormScroller& Scroller() { return *scroller_; }

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    virtual void DoCreate();
    virtual void DoDestroy();
    virtual void DoShow();
    virtual void DoHide();
    virtual void DoClose(TCloseAction& Action);

    void Loaded() override;
    // A form whose Parent is set is a popup window owned by the parent's form (WS_POPUP),
    // placed in screen coordinates. Without WS_CAPTION the form has no frame.
    void CreateParams(TCreateParams& Params) override;
    ControlHost* CreateWindowHandle(const TCreateParams& Params) override;
    void CreateWnd() override;
    void AdjustClientRect(TRect& Rect) override;
    // An MDI child is a window inside its frame's client window.
    bool IsTopLevelWindow() const override { return formStyle_ != fsMDIChild; }
    TPoint ClientOffset() const override;

private:
    friend class TMDIClient;

    struct Frame {
        int side;
        int top;
    };
    Frame FrameSize() const;
    void HandleDialogKey(TMessage& Message);
    void HandleShowingChanged();
    // Hides the visible popups opened from this form, at any depth.
    void HidePopupsOpenedHere();
    // The nearest showing form up the openers takes the activation.
    void GiveActivationToOpener();
    void ApplyPosition();
    // The window's flags, type and owner as the border style, the border icons, the form style
    // and the owner say; changed in place on a shown window.
    Qt::WindowFlags WindowFlags() const;
    void ApplyWindowFlags();
    void ApplyTopLevelHints(QWidget* Window);
    // Fixed frames get their size as both the smallest and the largest the window may take.
    void ApplySizeHints(QWidget* Window);
    void WindowBoundsChanged() override;
    // WindowState changed: told as a change of the window's place that carries it; the
    // popups opened from a minimised form hide.
    void StateChanged();
    // Hears from the window system when the program gains or loses the activation.
    static void WatchProgramActivation();
    void SetWindowFocus();
    // Next: the form that takes the activation from it, which WM_ACTIVATE names as the platform
    // does (nullptr: none of the program's, or not known).
    void Deactivate(TCustomForm* Next = nullptr);
    void CloseModal();
    void RunModalLoop();
    void UpdateScrollBars();
    void ApplyIcon();
    // Its own icon's handle, else the application's; nullptr when neither has one.
    HICON WindowIcon() const;
    void Maximize();
    // Reads whether CreateParams leaves WS_CAPTION out; true when that changed.
    bool UpdateCaptionless();
    void ActivateForm(WPARAM How, bool RequestWindow);
    // SC_KEYMENU goes to the form's control for keyboard menus (csMenuEvents).
    void PassKeyMenu(TMessage& Message);

    // Mouse messages in the menu bar go to it; true when one did.
    bool RouteToMenuBar(TMessage& Message);

    // MDI: the frame a new child goes into; raises when there is none.
    TCustomForm& MdiFrameForChild() const;
    void BecomeMdiChild();
    void BecomeMdiFrame(bool Value);
    void UpdateWindowTitle();
    // The child's caption, frame and buttons: painting, the hit test and button clicks.
    void PaintMdiChildFrame();
    LRESULT MdiChildHitTest(TPoint Screen) const;
    // Presses and releases on the child's caption buttons; true when one was taken.
    bool RouteToCaptionButtons(TMessage& Message);

    std::unique_ptr<TFormScroller> scroller_ = std::make_unique<TFormScroller>(*this);
    std::unique_ptr<TFormMenuBar> menuBar_ = std::make_unique<TFormMenuBar>(*this);
    std::unique_ptr<TIcon> icon_;
    TGlassFrame glassFrame_;
    bool autoScroll_ = false;
    bool created_ = false;
    bool destroyed_ = false;
    bool visibleAfterLoading_ = false;
    bool modal_ = false;
    bool active_ = false;
    bool keyPreview_ = false;
    bool scaled_ = true;
    std::optional<int> pixelsPerInch_;
    bool showingNoActivate_ = false;
    // Shown without activation: the window system's activation is handed back to the active
    // form until the program or the user activates this one.
    bool refusesActivation_ = false;
    bool noActivate_ = false;
    // CreateParams left WS_CAPTION out: no frame.
    bool captionless_ = false;
    int focusGeneration_ = 0;
    TModalResult modalResult_ = mrNone;
    TPosition position_ = poDesigned;
    TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    TFormBorderStyle borderStyle_ = bsSizeable;
    TWindowState windowState_ = wsNormal;
    TFormStyle formStyle_ = fsNormal;
    TWinControl* activeControl_ = nullptr;
    TWinControl* focusedControl_ = nullptr;
    // An MDI frame's client window (a child control, freed with the controls).
    TMDIClient* clientWindow_ = nullptr;
    TMenuItem* windowMenu_ = nullptr;
    TTileMode tileMode_ = tbHorizontal;
    // An MDI child's: the client it lives in, its bounds while normal, its pressed caption
    // button (-1: none).
    TMDIClient* mdiClient_ = nullptr;
    TRect mdiNormalBounds_;
    // Given by SetWindowOwner (forgotten when it goes).
    TCustomForm* windowOwner_ = nullptr;
    int pressedCaptionButton_ = -1;
};

class TForm : public TCustomForm {
public:
    using TCustomForm::TCustomForm;
};

// The form whose window Window is; nullptr for another window or a handle whose window is gone.
TCustomForm* FormOfWindow(HWND Window);
