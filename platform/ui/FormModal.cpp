// TCustomForm: closing, releasing and modal showing.
#include "platform/core/Exception.h"
#include "platform/ui/Application.h"
#include "platform/ui/ControlHost.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/ModalFocusScope.h"
#include "platform/ui/OpenMenus.h"

#include <QtCore/QEventLoop>

namespace {

TModalDriver& ModalDriver() {
    static TModalDriver driver;
    return driver;
}

bool ApplicationTerminated() {
    return Application != nullptr && Application->Terminated();
}

}  // namespace

TModalDriver TCustomForm::SetModalDriver(TModalDriver Driver) {
    TModalDriver previous = std::move(ModalDriver());
    ModalDriver() = std::move(Driver);
    return previous;
}

void TCustomForm::SetModalResult(TModalResult Value) {
    modalResult_ = Value;
}

bool TCustomForm::CloseQuery() {
    bool canClose = true;
    if (OnCloseQuery) {
        OnCloseQuery(this, canClose);
    }
    return canClose;
}

void TCustomForm::Close() {
    if (modal_) {
        SetModalResult(mrCancel);
        return;
    }
    if (!CloseQuery()) {
        return;
    }
    // A closed MDI child's document window goes; other forms hide.
    TCloseAction action = formStyle_ == fsMDIChild ? caFree : caHide;
    DoClose(action);
    if (action == caNone) {
        return;
    }
    // As when its window goes, the menus opened from the form end first; a release that
    // waits for them still comes.
    OpenMenus::CloseHeldBy(this);
    if (Application != nullptr && Application->MainForm() == this) {
        Application->Terminate();
    } else if (action == caHide) {
        Hide();
    } else if (action == caMinimize) {
        SetWindowState(wsMinimized);
    } else {
        Release();
    }
}

void TCustomForm::Release() {
    PostMessage(this, CM_RELEASE);
}

void TCustomForm::CloseModal() {
    TCloseAction action = caNone;
    if (CloseQuery()) {
        action = caHide;
        DoClose(action);
    }
    if (action == caNone) {
        modalResult_ = mrNone;  // the close was refused: the form stays up
    } else if (action == caFree) {
        Release();
    }
}

TModalResult TCustomForm::ShowModal() {
    if (Visible() || !Enabled() || modal_) {
        throw EInvalidOperation(QStringLiteral("Cannot make a visible window modal"));
    }
    modal_ = true;
    modalResult_ = mrNone;
    HandleNeeded();
    Widget()->setWindowModality(Qt::ApplicationModal);
    TModalFocusScope blocked(Widget());
    try {
        Show();
        if (ModalDriver()) {
            // The driver answers; one that leaves no answer closes the form like its close
            // box, and a refused close asks an answering driver again.
            for (;;) {
                ModalDriver()(*this);
                const bool answered = modalResult_ != mrNone;
                if (!answered) {
                    modalResult_ = mrCancel;
                }
                CloseModal();
                if (modalResult_ != mrNone || !answered) {
                    break;
                }
            }
        } else {
            RunModalLoop();
        }
    } catch (...) {
        modal_ = false;
        blocked.Release();
        Hide();
        throw;
    }
    modal_ = false;
    blocked.Release();
    Hide();
    if (HandleAllocated()) {
        Widget()->setWindowModality(Qt::NonModal);
    }
    return modalResult_;
}

void TCustomForm::RunModalLoop() {
    QEventLoop loop;
    while (modalResult_ == mrNone) {
        if (ApplicationTerminated()) {
            modalResult_ = mrCancel;
            break;
        }
        // Every event may set the result; the calls of worker threads are served too.
        loop.processEvents(QEventLoop::WaitForMoreEvents);
        MessageQueue::Serve();
        if (modalResult_ != mrNone) {
            CloseModal();
        }
    }
}
