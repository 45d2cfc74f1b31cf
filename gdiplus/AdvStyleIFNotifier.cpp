/*
 * Turns a change of a registry key into a message delivered on the main thread. The notifier's
 * constructor creates a hidden window, hands it and the key to a worker thread and starts that
 * thread last. The thread then repeats arm, wait, notify and reset, sending to the hidden window
 * first and to the registered windows after it. The window list is shared under a mutex, while the
 * event handle and the armed flag are atomic. Shutdown sets the terminate flag, wakes the wait and
 * joins the thread before the things it uses are freed.
 */
#include "gdiplus/AdvStyleIFNotifier.h"

#include "gdiplus/AdvStyleIF.h"
#include "platform/comm/Events.h"
#include "platform/comm/KernelObjects.h"
#include "platform/system/RegistryWatch.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MessageQueue.h"

namespace {

// The unit's shared notifier; nil until SharedThemeNotifier creates it.
TThemeNotifier* sharedNotifier = nullptr;

// Indexed by InstalledOfficeVersion() - 1, so the order must follow its results: 1 is 12.0, 2 is
// 14.0 and 3 is 15.0.
const char* const kOfficeCommonKeys[] = {
    "Software\\Microsoft\\Office\\12.0\\Common",
    "Software\\Microsoft\\Office\\14.0\\Common",
    "Software\\Microsoft\\Office\\15.0\\Common",
};

}  // namespace

// ---- TRegMonitorThread ----

TRegMonitorThread::TRegMonitorThread() : TThread(true), reg_(std::make_unique<TRegistry>()) {}

// The order matters: Stop wakes the wait so that WaitFor can return, and only then may the
// registry object and the event go, since Execute uses both until it ends.
TRegMonitorThread::~TRegMonitorThread() {
    Stop();
    WaitFor();
    reg_.reset();
    const comm::HANDLE event = event_.exchange(0);
    if (event != 0) {
        comm::CloseHandle(event);
    }
}

void TRegMonitorThread::SetFilter(std::uint32_t Value) {
    if (Value != filter_) {
        filter_ = Value;
    }
}

// Keeping each handle once means a change is sent to it once and a single RemoveWindow is enough
// to take it out.
void TRegMonitorThread::AddWindow(NativeInt Handle) {
    const std::lock_guard lock(winListMutex_);
    if (!winList_.HasValue(Handle)) {
        winList_.Add(Handle);
    }
}

void TRegMonitorThread::RemoveWindow(NativeInt Handle) {
    const std::lock_guard lock(winListMutex_);
    winList_.DeleteValue(Handle);
}

void TRegMonitorThread::Stop() {
    // The flag is set before the event, so the woken thread finds Terminated true and leaves.
    // While there is no event yet the flag alone is enough, because Execute tests it before its
    // first wait.
    Terminate();
    const comm::HANDLE event = event_.load();
    if (event != 0) {
        comm::SetEvent(event);
    }
}

void TRegMonitorThread::Arm() {
    // The subtree is always watched, whatever WatchSub holds, as the watch has always done.
    watching_.store(RegNotifyChangeKeyValue(*reg_, true, Filter(), event_.load(), true) ==
                    ERROR_SUCCESS);
}

// Reads the root key and the path without a lock, so both must be set before Start. If the key
// cannot be opened the exception ends the thread, and the notifier then ignores registrations.
void TRegMonitorThread::Execute() {
    reg_->SetRootKey(rootKey_);
    if (!reg_->OpenKeyReadOnly(key_)) {
        throw Exception("Unable to open registry key " + key_);
    }
    // Manual reset and initially unsignalled: the event stays set after a wait until ResetEvent
    // clears it.
    event_.store(comm::CreateEventW(nullptr, true, false, u"RegMonitorChange"));
    Arm();
    while (!Terminated()) {
        if (comm::WaitForSingleObject(event_.load(), comm::INFINITE) != comm::WAIT_OBJECT_0) {
            continue;
        }
        watching_.store(false);
        // Stop signals the same event as a registry change, so a wake-up has to be told apart here
        // before windows are notified.
        if (Terminated()) {
            break;
        }
        NotifyWindows();
        // Reset comes before Arm. The other way round, a change arriving just after arming would
        // have its signal wiped out and go unnoticed.
        comm::ResetEvent(event_.load());
        Arm();
    }
}

void TRegMonitorThread::NotifyWindows() {
    if (wnd_ != nullptr) {
        SendChange(WindowHandleOf(wnd_));
    }
    // A copy, so the main thread may register and unregister while the messages go out.
    std::vector<NativeInt> windows;
    {
        // The lock covers the copying only. SendChange waits for the main thread, which may itself
        // be waiting for this mutex in AddWindow or RemoveWindow; holding it while sending would
        // deadlock both.
        const std::lock_guard lock(winListMutex_);
        for (int index = 0; index < winList_.Count(); ++index) {
            windows.push_back(winList_.GetInteger(index));
        }
    }
    for (const NativeInt window : windows) {
        SendChange(window);
    }
}

void TRegMonitorThread::SendChange(NativeInt Handle) {
    // Runs on the main thread while this thread waits. Once Stop was called (the notifier
    // is closing and may be joining this thread) the message is dropped.
    MessageQueue::Send(
        [this, Handle] {
            if (Terminated()) {
                return;
            }
            try {
                // The key text is passed by address without a copy, which holds because key_ stays
                // alive while this thread waits for the call to return.
                SendMessage(reinterpret_cast<TMessageTarget*>(Handle), WM_OFFICETHEMECHANGE,
                            WPARAM(rootKey_), reinterpret_cast<LPARAM>(key_.utf16()));
            } catch (...) {
                // A handler's exception is reported through the application object; without one it
                // is passed on to the caller.
                if (Application == nullptr) {
                    throw;
                }
                Application->HandleException(Application);
            }
        },
        this);
}

// ---- TThemeNotifierWindow ----

void TThemeNotifierWindow::WndProc(TMessage& Message) {
    // The event is raised before the inherited handling, and the message still goes on to the base
    // class.
    if (Message.Msg == WM_OFFICETHEMECHANGE && FOnOfficeThemeChange) {
        FOnOfficeThemeChange(this);
    }
    TWinControl::WndProc(Message);
}

// ---- TThemeNotifier ----

TThemeNotifier::TThemeNotifier(TComponent* AOwner) : TComponent(AOwner) {
    if (HasState(csDesigning)) {
        return;
    }
    const std::uint8_t version = InstalledOfficeVersion();
    if (version < 1 || version > 3) {
        return;
    }
    TWinControl* const parent = As<TWinControl>(AOwner);
    notifier_ = new TThemeNotifierWindow(this);
    notifier_->SetVisible(false);
    notifier_->SetParent(parent);
    notifier_->FOnOfficeThemeChange = [this](TObject*) {
        if (OnOfficeThemeChange) {
            OnOfficeThemeChange(this);
        }
    };
    // The window is created here, on the constructing thread, so it is complete before the worker
    // thread can send to it.
    notifier_->HandleNeeded();

    regMonitorThread_ = std::make_unique<TRegMonitorThread>();
    regMonitorThread_->SetWnd(notifier_);
    // Reacts to values being written or deleted, not to subkeys being added or removed.
    regMonitorThread_->SetFilter(REG_NOTIFY_CHANGE_LAST_SET);
    regMonitorThread_->SetKey(QString::fromLatin1(kOfficeCommonKeys[version - 1]));
    regMonitorThread_->SetRootKey(HKEY_CURRENT_USER);
    regMonitorThread_->SetWatchSub(true);
    // Started last, since the thread reads the settings above without locking.
    regMonitorThread_->Start();
}

TThemeNotifier::~TThemeNotifier() {
    // Must come first: the thread still holds a pointer to the hidden window, which is freed later
    // with the owned components.
    regMonitorThread_.reset();  // stops and joins it
    // A notifier that was created directly leaves the shared one in place.
    if (sharedNotifier == this) {
        sharedNotifier = nullptr;
    }
}

TRegMonitorThread* TThemeNotifier::LiveThread() const {
    return regMonitorThread_ != nullptr && !regMonitorThread_->Finished() ? regMonitorThread_.get()
                                                                          : nullptr;
}

void TThemeNotifier::RegisterWindow(TMessageTarget* Hwnd) {
    if (TRegMonitorThread* const thread = LiveThread()) {
        thread->AddWindow(WindowHandleOf(Hwnd));
    }
}

void TThemeNotifier::UnRegisterWindow(TMessageTarget* Hwnd) {
    if (TRegMonitorThread* const thread = LiveThread()) {
        thread->RemoveWindow(WindowHandleOf(Hwnd));
    }
}

// AOwner matters only on the call that creates the notifier; later calls return the existing one
// whatever they pass. Once its owner has freed it the pointer is nil again, and the next call
// creates a new one.
TThemeNotifier* SharedThemeNotifier(TComponent* AOwner) {
    if (sharedNotifier == nullptr) {
        TCustomForm* const mainForm = Application != nullptr ? Application->MainForm() : nullptr;
        TComponent* const owner =
            mainForm != nullptr && mainForm->HandleAllocated() ? mainForm : AOwner;
        sharedNotifier = new TThemeNotifier(owner);  // freed by its owner
    }
    return sharedNotifier;
}
