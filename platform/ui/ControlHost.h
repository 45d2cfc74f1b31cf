// The QWidget behind a TWinControl. It turns Qt's paint, mouse, key, focus, enter/leave,
// resize, close and context-menu events into the control's messages, each under the
// application's exception handling. ControlHostT<QWidget> is the plain window; a control over
// a native Qt widget hosts it as ControlHostT<QLineEdit> (say), whose native handling runs
// for what the control leaves alone (DefaultHandler).
#pragma once

#include "platform/graphics/DeviceContext.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowHandles.h"

#include <QtGui/QRegion>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

class QEvent;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class TWinControl;
class WindowDrawing;
class WindowPaint;

class ControlHost {
public:
    explicit ControlHost(TWinControl* Control);
    virtual ~ControlHost();
    ControlHost(const ControlHost&) = delete;
    ControlHost& operator=(const ControlHost&) = delete;

    virtual QWidget* Widget() = 0;
    // A host over a native widget lets the widget handle what the control does not consume.
    virtual bool IsNative() const = 0;
    // A native widget whose control runs the widget's key handling inside its own key messages
    // (the edit): the key is then not handed to the widget again afterwards.
    virtual bool HandlesKeysInMessages() const { return false; }
    TWinControl* Control() const { return control_; }
    // The window's handle; refused from the moment the link is cut.
    HWND Handle() const { return handle_; }
    // Cuts the link before the control goes: later events are left to Qt alone.
    void Detach();
    // True while an event of the widget is being dispatched: Qt goes on with it afterwards
    // (a right press is followed by its context-menu event), so the widget must outlive it.
    bool Dispatching() const { return currentEvent_ != nullptr; }

    // Runs the widget's own handling of the Qt event being dispatched now; false when there is
    // none (no event, or a plain window).
    bool CallDefault();
    // The host whose widget this is, or nullptr.
    static ControlHost* FromWidget(QWidget* Widget);

    // The paint of the paint event being dispatched now, begun on first use (BeginPaint);
    // nullptr outside a paint event.
    WindowPaint* BeginWindowPaint();
    // Ends the paint begun (showing what it drew); false when none was begun.
    bool EndWindowPaint();
    // A context on the client area or the whole window: the paint's while the window paints,
    // else one drawing on the window as it is.
    HDC WindowContext(bool WholeWindow);
    // Gives back a context from WindowContext; false when it is not one of this window's.
    bool ReleaseWindowContext(HDC Dc);
    // Marks a part of the window (widget coordinates) for repainting from scratch.
    void Invalidate(const QRegion& Region);
    // Changes whenever a part of the window is marked for repainting, and is never the same for
    // two hosts: a picture of the window's paint taken under one stamp stands while it holds.
    std::uint64_t PaintStamp() const { return paintStamp_; }
    // True while the window's paint event is dispatched.
    bool Painting() const { return paintRegion_.has_value(); }
    // Runs Change once the paint being dispatched has ended (at once outside a paint).
    void AfterPaint(std::function<void()> Change);

    // The window's shape: the region SetWindowRgn gave (none: the whole window; widget
    // coordinates), shown only where the parent's client area lets it (none: wholly inside).
    const std::optional<QRegion>& WindowRegion() const { return windowRegion_; }
    void SetWindowRegion(std::optional<QRegion> Region);
    void SetParentClip(std::optional<QRect> Clip);

protected:
    // Translates the event; true when it was handled and Qt's own handling is to be skipped.
    bool Dispatch(QEvent* Event);
    virtual bool BaseEvent(QEvent* Event) = 0;
    void Setup();

private:
    void DispatchMouse(QMouseEvent* Event);
    void DispatchWheel(QWheelEvent* Event);
    void DispatchKeyPress(QKeyEvent* Event);
    void DispatchKeyRelease(QKeyEvent* Event);
    bool DispatchTopLevel(QEvent* Event);

    void DispatchPaint(const QRegion& Region);
    void ApplyShape();

    TWinControl* control_;
    HWND handle_ = nullptr;
    std::uint64_t paintStamp_;
    QEvent* currentEvent_ = nullptr;
    // The invalid region while a paint event is dispatched, and the paint begun for it.
    std::optional<QRegion> paintRegion_;
    std::unique_ptr<WindowPaint> paint_;
    // What was asked for during the paint, to run after it.
    std::vector<std::function<void()>> afterPaint_;
    // What contexts outside a paint drew, made on first use.
    std::unique_ptr<WindowDrawing> drawing_;
    std::optional<QRegion> windowRegion_;
    std::optional<QRect> parentClip_;
};

template <class Base>
class ControlHostT final : public Base, public ControlHost {
public:
    ControlHostT(TWinControl* Control, QWidget* Parent) : Base(Parent), ControlHost(Control) {
        Setup();
    }
    QWidget* Widget() override { return this; }
    bool IsNative() const override { return !std::is_same_v<Base, QWidget>; }

protected:
    bool event(QEvent* Event) override { return Dispatch(Event) || Base::event(Event); }
    bool BaseEvent(QEvent* Event) override { return Base::event(Event); }
    // Tab moves the focus through the control layer's own tab order.
    bool focusNextPrevChild(bool) override { return false; }
};

using TPlainHost = ControlHostT<QWidget>;
