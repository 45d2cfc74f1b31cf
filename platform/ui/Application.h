// TApplication: the program's application object. It runs the GUI event loop, owns the forms
// it creates, and is the one place where an exception escaping an event handler ends up:
// OnException if set, else a message box with the exception's message, and the loop goes on.
#pragma once

#include "platform/core/Classes.h"
#include "platform/ui/ControlEvents.h"

#include <exception>
#include <functional>
#include <memory>

class TCustomForm;
class TIcon;
class QEventLoop;
class TextCursorRest;

using TExceptionEvent = std::function<void(TObject* Sender, const std::exception& E)>;
// Asked before a hint shows: may change the text and the hint info, or refuse (CanShow).
using TShowHintEvent = std::function<void(String& HintStr, bool& CanShow, THintInfo& HintInfo)>;

// Shows an exception's message to the user (text, caption). Tests install one that records
// the text instead of opening a modal box.
using TMessageBoxProc = std::function<void(const String& Text, const String& Caption)>;

class TApplication : public TComponent {
public:
    // Becomes the global Application (the one most recently created).
    explicit TApplication(TComponent* AOwner = nullptr);
    // Frees the forms it owns; while it does, Synchronize calls of workers return unrun.
    ~TApplication() override;

    void Initialize();

    // Runs the event loop until Terminate (a closing main form calls it). The main form is
    // shown first when the forms library has installed ShowFormProc.
    void Run();
    // Ends Run and begins shutdown: from now on a Synchronize returns without running.
    void Terminate();
    bool Terminated() const { return terminated_; }

    // Shows every minimised form again in its former size, the main form first (whichever of
    // them the window manager brought back already).
    void Restore();
    // Minimises the program's visible forms together.
    void Minimize();
    // Makes the main form (or the active form) the foreground window.
    void BringToFront();

    // Handles the pending GUI events and the calls that threads handed to the GUI thread.
    void ProcessMessages();
    // Handles what is queued (input, posted messages, calls from threads), waiting for
    // something to arrive when nothing is; a loop of its own calls it until its end
    // (Terminated ends it too). Qt hands over the events that wait together, so one call may
    // handle more than one.
    void HandleMessage();

    // Call inside a catch block: passes the exception being handled to OnException, or shows
    // it. EAbort is silent. Never throws.
    void HandleException(TObject* Sender);
    void ShowException(const std::exception& E);
    TExceptionEvent OnException;

    // Runs an event handler; an exception escaping it goes to HandleException.
    template <class Handler>
    void Guard(Handler&& handler, TObject* Sender = nullptr) {
        try {
            handler();
        } catch (...) {
            HandleException(Sender != nullptr ? Sender : this);
        }
    }

    // The long part of the hint of the control under the mouse (or of its nearest parent with
    // a hint); a change raises OnHint.
    const String& Hint() const { return hint_; }
    void SetHint(const String& Value);
    TNotifyEvent OnHint;
    TShowHintEvent OnShowHint;

    // The program's icon: the one a form without an icon of its own shows. SetIcon copies it.
    TIcon* Icon() const { return icon_.get(); }
    void SetIcon(TIcon* Value);

    // The caption of the application's message boxes; the executable's base name by default.
    String Title;
    bool MainFormOnTaskBar = false;
    // The program's full path.
    String ExeName() const;

    TCustomForm* MainForm() const { return mainForm_; }
    // Creates a form of class T owned by the application; the first one created becomes the
    // main form.
    template <class T>
    void CreateForm(T*& Reference) {
        Reference = new T(this);
        if (mainForm_ == nullptr) {
            mainForm_ = Reference;
            mainFormComponent_ = Reference;
        }
    }

    // Installs the message box of ShowException; returns the one installed before. An empty
    // procedure restores the platform's message box.
    static TMessageBoxProc SetMessageBoxProc(TMessageBoxProc Proc);
    // How Run shows the main form; installed by the forms library (this header knows no form).
    static std::function<void(TCustomForm*)> ShowFormProc;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    bool terminated_ = false;
    String hint_;
    TCustomForm* mainForm_ = nullptr;
    TComponent* mainFormComponent_ = nullptr;  // the same object, to recognise its removal
    QEventLoop* runningLoop_ = nullptr;        // the loop of Run while it runs
    std::unique_ptr<TIcon> icon_;
    std::shared_ptr<TextCursorRest> cursorRest_;  // the caret stops blinking in an idle program
};

extern TApplication* Application;

// Runs an event handler under the application's exception handling (also without an
// application object, when the message is written to the error log instead). What a Qt signal
// runs goes through it too: Qt's own frames are built without exception support, and an
// exception passing through them leaves behind what they hold (the sending widget's guards).
void GuardedCall(const std::function<void()>& Handler, TObject* Sender = nullptr);

// Call inside a catch block: hands the current exception to the application's handler.
void HandleCurrentException(TObject* Sender = nullptr);
