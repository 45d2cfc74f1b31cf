// Following the user's Office theme while the program runs: a thread watches the Office
// settings key of the installed generation and, on each change, sends the theme-change message
// to the notifier's hidden window (which raises OnOfficeThemeChange on the main thread) and to
// every registered window, one change at a time.
#pragma once

#include "gdiplus/AdvStyleIFHandleList.h"
#include "platform/comm/CommTypes.h"
#include "platform/system/Registry.h"
#include "platform/ui/Thread.h"
#include "platform/ui/WinControl.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

// Sent with WParam = the watched root key and LParam = the address of the watched key path
// (NUL-terminated UTF-16, valid only during the call).
inline constexpr UINT WM_OFFICETHEMECHANGE = 2993;

// The window handle a notifier registers: the control that receives the message.
inline NativeInt WindowHandleOf(TMessageTarget* Window) {
    return reinterpret_cast<NativeInt>(Window);
}

class TRegMonitorThread : public TThread {
public:
    // Created suspended, with its own registry object and an empty window list.
    TRegMonitorThread();
    // Stops the thread and waits for it, then frees the list, the registry object and the event.
    ~TRegMonitorThread() override;

    const String& Key() const { return key_; }
    void SetKey(const String& Value) { key_ = Value; }
    HKEY RootKey() const { return rootKey_; }
    void SetRootKey(HKEY Value) { rootKey_ = Value; }
    bool WatchSub() const { return watchSub_; }
    void SetWatchSub(bool Value) { watchSub_ = Value; }
    // 15 (every kind of change) while never set.
    std::uint32_t Filter() const { return filter_ == 0 ? 15u : filter_; }
    void SetFilter(std::uint32_t Value);
    TMessageTarget* Wnd() const { return wnd_; }
    void SetWnd(TMessageTarget* Value) { wnd_ = Value; }

    // The registered windows. Changed on the main thread only (through the two calls below,
    // which lock it against the thread's walk), so the main thread reads it without a lock.
    const THandleList& WinList() const { return winList_; }
    // Adds the handle unless it is there already.
    void AddWindow(NativeInt Handle);
    void RemoveWindow(NativeInt Handle);

    // True while a watch is armed and has not fired yet: a change made now will be told.
    bool Watching() const { return watching_.load(); }

    // Asks the thread to end and wakes its wait. A notification it is sending meanwhile
    // returns without being delivered.
    void Stop();

protected:
    void Execute() override;

private:
    void Arm();
    void NotifyWindows();
    void SendChange(NativeInt Handle);

    std::unique_ptr<TRegistry> reg_;
    std::atomic<comm::HANDLE> event_{0};
    std::atomic<bool> watching_{false};
    String key_;
    HKEY rootKey_ = HKEY_CURRENT_USER;
    bool watchSub_ = false;
    std::uint32_t filter_ = 0;
    TMessageTarget* wnd_ = nullptr;
    THandleList winList_;
    mutable std::mutex winListMutex_;
};

class TThemeNotifierWindow : public TWinControl {
public:
    explicit TThemeNotifierWindow(TComponent* AOwner) : TWinControl(AOwner) {}

    void WndProc(TMessage& Message) override;

    TNotifyEvent FOnOfficeThemeChange;
};

class TThemeNotifier : public TComponent {
public:
    // Watches only when not designing and Office 12, 14 or 15 is installed; then AOwner must
    // be nil or a window control (the hidden window's parent), else EInvalidCast.
    explicit TThemeNotifier(TComponent* AOwner);
    // Stops the watch thread and waits for it, clears the shared notifier, frees the window.
    ~TThemeNotifier() override;

    // Nothing happens when the notifier watches nothing or its thread has ended.
    void RegisterWindow(TMessageTarget* Hwnd);
    void UnRegisterWindow(TMessageTarget* Hwnd);

    // Raised on the main thread, Sender the notifier, after each change of the watched key.
    TNotifyEvent OnOfficeThemeChange;

    TRegMonitorThread* RegMonitorThread() const { return regMonitorThread_.get(); }
    TThemeNotifierWindow* NotifierWindow() const { return notifier_; }

private:
    // The thread while it can still deliver; nullptr without one or once it has ended.
    TRegMonitorThread* LiveThread() const;

    std::unique_ptr<TRegMonitorThread> regMonitorThread_;
    TThemeNotifierWindow* notifier_ = nullptr;  // owned as a component
};

// The process's one notifier, created on the first call. Its owner is the application's main
// form when that form's window exists, else AOwner; the owner frees it.
TThemeNotifier* SharedThemeNotifier(TComponent* AOwner);
