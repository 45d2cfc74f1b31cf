/*
 * Runs the GUI event loop, drives shutdown and gathers exceptions that escape handlers. Run shows
 * the main form, serves queued calls and enters a Qt loop, which Terminate quits through
 * runningLoop_. Guard and GuardedCall lead a caught exception to HandleException, which rethrows
 * it to sort it by type and passes it to OnException or ShowException. The message queue's
 * shutdown flag is set by Terminate and at the start of destruction, and cleared once the forms
 * are gone.
 */
#include "platform/ui/Application.h"

#include "platform/core/Exception.h"
#include "platform/graphics/ImageGraphic.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/ModalQtDialog.h"
#include "platform/ui/OpenMenus.h"
#include "platform/ui/TextCursorRest.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QFileInfo>
#include <QtCore/QtGlobal>
#include <QtWidgets/QMessageBox>

TApplication* Application = nullptr;
std::function<void(TCustomForm*)> TApplication::ShowFormProc;

namespace {

// Built at the first call, so installing a procedure does not depend on the order in which files
// initialise their statics.
TMessageBoxProc& MessageBoxProc() {
    static TMessageBoxProc proc;
    return proc;
}

void PlatformMessageBox(const String& Text, const String& Caption) {
    TModalQtDialog<QMessageBox> box(QMessageBox::Critical, Caption, Text, QMessageBox::Ok);
    box.Run();
}

// The text shown for an exception of any kind.
String ExceptionText(const std::exception& E) {
    if (const auto* platform = dynamic_cast<const Exception*>(&E)) {
        return platform->Message();
    }
    return QString::fromUtf8(E.what());
}

}  // namespace

TApplication::TApplication(TComponent* AOwner)
    : TComponent(AOwner), icon_(std::make_unique<TIcon>()), cursorRest_(TextCursorRest::Share()) {
    // Without a QCoreApplication the path is empty and so is Title. Only the last suffix is cut:
    // "/opt/tool.v2.exe" gives "tool.v2".
    Title = QFileInfo(ExeName()).completeBaseName();
    MessageQueue::SetShuttingDown(false);
    Application = this;
}

void TApplication::SetIcon(TIcon* Value) {
    icon_->Assign(Value);
}

TApplication::~TApplication() {
    // Set before the forms go: a form that waits for its worker while being freed would hang if
    // that worker were waiting for this thread.
    MessageQueue::SetShuttingDown(true);
    Destroying();
    // The forms go while the application object still answers for their handlers.
    DestroyComponents();
    // A newer application object may have taken the global over; it must then stay.
    if (Application == this) {
        Application = nullptr;
    }
    // Shutdown is over: threads of a later application object (tests make several) are served.
    MessageQueue::SetShuttingDown(false);
}

void TApplication::Initialize() {}

void TApplication::SetHint(const String& Value) {
    if (hint_ == Value) {
        return;
    }
    // Stored before OnHint runs, so the handler reads the new text, and setting the same text
    // again from there ends at the comparison above.
    hint_ = Value;
    if (OnHint) {
        Guard([this] { OnHint(this); });
    }
}

String TApplication::ExeName() const {
    return QCoreApplication::instance() != nullptr ? QCoreApplication::applicationFilePath()
                                                   : String();
}

void TApplication::Run() {
    if (mainForm_ != nullptr && ShowFormProc) {
        Guard([this] { ShowFormProc(mainForm_); });
    }
    // Showing the form can already call Terminate. No loop is registered then, so the flag is the
    // only trace of it.
    if (terminated_) {
        return;
    }
    QEventLoop loop;
    runningLoop_ = &loop;
    // Calls queued before the loop started are served by its first turn.
    MessageQueue::Serve();
    // A served call may have terminated the program. Its quit() reached a loop that was not
    // running yet, which exec() would forget, so the flag is tested again.
    if (!terminated_) {
        loop.exec();
    }
    runningLoop_ = nullptr;
}

void TApplication::Terminate() {
    terminated_ = true;
    // A menu's loop would hold the program's end back until the user closed the menu.
    OpenMenus::EndAll();
    MessageQueue::SetShuttingDown(true);
    if (runningLoop_ != nullptr) {
        runningLoop_->quit();
    }
}

// Does not wait for events. The second Serve takes the calls queued while the events were being
// handled.
void TApplication::ProcessMessages() {
    MessageQueue::Serve();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents();
    MessageQueue::Serve();
}

void TApplication::HandleMessage() {
    // When calls were served, return at once: the caller can test its own end condition before a
    // wait that might block.
    if (MessageQueue::Serve()) {
        return;
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    MessageQueue::Serve();
}

void TApplication::HandleException(TObject* Sender) {
    const std::exception_ptr current = std::current_exception();
    if (!current) {
        return;
    }
    // The inner try sorts the exception by type. What one of its catch blocks throws is not caught
    // by the blocks beside it, so a failing OnException or message box lands in the outer ones.
    try {
        try {
            std::rethrow_exception(current);
        } catch (const EAbort&) {
            // Abort is the silent exception: it only unwinds.
        } catch (const std::exception& e) {
            if (OnException) {
                OnException(Sender, e);
            } else {
                ShowException(e);
            }
        } catch (...) {
            const Exception unknown(QStringLiteral("Unknown exception"));
            if (OnException) {
                OnException(Sender, unknown);
            } else {
                ShowException(unknown);
            }
        }
    } catch (const std::exception& e) {
        // The exception handler itself failed: nothing is left to show it but the log.
        qWarning("Exception in the exception handler: %s", e.what());
    } catch (...) {
        qWarning("Unknown exception in the exception handler");
    }
}

void TApplication::ShowException(const std::exception& E) {
    // The conditional yields a copy of the procedure, so one that calls SetMessageBoxProc while it
    // runs does not destroy itself.
    const TMessageBoxProc& proc = MessageBoxProc();
    (proc ? proc : PlatformMessageBox)(ExceptionText(E), Title);
}

TMessageBoxProc TApplication::SetMessageBoxProc(TMessageBoxProc Proc) {
    TMessageBoxProc previous = std::move(MessageBoxProc());
    MessageBoxProc() = std::move(Proc);
    return previous;
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    // The form type is incomplete here, so the removed object is compared as a TComponent. With
    // mainForm_ null again, the next CreateForm supplies a new main form.
    if (Operation == TOperation::opRemove && AComponent == mainFormComponent_) {
        mainForm_ = nullptr;
        mainFormComponent_ = nullptr;
    }
}

void HandleCurrentException(TObject* Sender) {
    if (Application != nullptr) {
        Application->HandleException(Sender);
        return;
    }
    try {
        // Rethrows the exception being handled. Outside a catch block there is none, and a bare
        // throw then ends the process.
        throw;
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        qWarning("%s", qUtf8Printable(ExceptionText(e)));
    } catch (...) {
        qWarning("Unknown exception");
    }
}

void GuardedCall(const std::function<void()>& Handler, TObject* Sender) {
    try {
        // An empty Handler throws std::bad_function_call, which is reported like an exception from
        // the handler itself.
        Handler();
    } catch (...) {
        HandleCurrentException(Sender);
    }
}
