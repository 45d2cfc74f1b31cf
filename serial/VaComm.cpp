/*
 * Sets up and tears down the port component, keeps its client list and stores its settings. Line
 * settings can change at any time: the setter stores the value and calls ApplyDCB, which does
 * nothing while the port is closed. Settings that must stay fixed during a connection, such as
 * port number, device name and monitored events, first pass RefuseWhileOpen, which raises
 * EVaCommError on an open port.
 */
#include "serial/VaComm.h"

#include "platform/comm/CommApi.h"
#include "platform/comm/DeviceNames.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "serial/VaCommMessages.h"
#include "serial/VaCommThreads.h"
#include "serial/VaDisplay.h"

#include <algorithm>

TVaCustomComm::TVaCustomComm(TComponent* AOwner) : TVaComponent(AOwner) {
    buffers_.OnChanging = [this] { RefuseWhileOpen(); };
    // Both calls are needed: the buffer sizes go out through SetupComm, while the XON and XOFF
    // limits of the same object travel in the DCB.
    buffers_.OnChange = [this](TObject*) {
        ApplyBuffers();
        ApplyDCB();
    };
    eventChars_.OnChange = [this](TObject*) { ApplyDCB(); };
    flowControl_.OnChange = [this](TObject*) { ApplyDCB(); };
}

TVaCustomComm::~TVaCustomComm() {
    Destroying();
    Close();
    // A close requested inside a dispatch waits in deferredCloses_, so whatever is left there is
    // completed before the members are destroyed.
    FinishDeferredCloses();
    // Detached last to first, each dispatcher forgetting its port.
    while (!clients_.empty()) {
        RemoveClient(clients_.back());
    }
}

String TVaCustomComm::DevicePath() const {
    return comm::ResolveDeviceName(Format(deviceName_, {portNum_}));
}

void TVaCustomComm::GetComPortNames(TStrings* List) {
    List->Clear();
    for (const String& name : comm::ListSerialPorts()) {
        List->Add(name);
    }
}

void TVaCustomComm::RefuseWhileOpen() const {
    if (Active()) {
        throw EVaCommError(QString::fromLatin1(VaCommMessages::PortOpen));
    }
}

void TVaCustomComm::RaiseOnFailure(bool Succeeded, const char* Message) const {
    if (!Succeeded) {
        // Read before the message is built, since the formatting calls could replace the last
        // error.
        const comm::DWORD code = comm::GetLastError();
        throw EVaCommError(
            Format(QString::fromLatin1(Message), {int(code), comm::SysErrorMessage(code)}));
    }
}

void TVaCustomComm::Loaded() {
    TVaComponent::Loaded();
    // By now the streamed properties are in place, so the port opens with its final settings. In
    // the designer it stays closed.
    if (autoOpen_ && !HasState(csDesigning)) {
        Open();
    }
}

void TVaCustomComm::Notification(TComponent* AComponent, TOperation Operation) {
    TVaComponent::Notification(AComponent, Operation);
    // SetDisplay asked for this notice; without it display_ would go on pointing to a destroyed
    // component.
    if (Operation == TOperation::opRemove && AComponent == display_) {
        display_ = nullptr;
    }
}

// A dispatcher is listed at most once and belongs to one port at a time: it leaves its old port
// before joining this one.
void TVaCustomComm::InsertClient(TVaDispatcher* Dispatcher) {
    if (std::find(clients_.begin(), clients_.end(), Dispatcher) != clients_.end()) {
        return;
    }
    if (Dispatcher->comm_ && Dispatcher->comm_ != this) {
        Dispatcher->comm_->RemoveClient(Dispatcher);
    }
    Dispatcher->comm_ = this;
    clients_.push_back(Dispatcher);
}

void TVaCustomComm::RemoveClient(TVaDispatcher* Dispatcher) {
    const auto found = std::find(clients_.begin(), clients_.end(), Dispatcher);
    // A dispatcher that is not in this list keeps its comm_, which may name another port.
    if (found != clients_.end()) {
        clients_.erase(found);
        Dispatcher->comm_ = nullptr;
    }
}

// --- settings -------------------------------------------------------------------------------

void TVaCustomComm::SetBaudrate(TVaBaudrate Value) {
    if (Value == baudrate_) {
        return;
    }
    baudrate_ = Value;
    // Clearing the custom rate lets it be chosen again: after 250000 and then a named rate,
    // SetUserBaudrate(250000) still counts as a change and returns to brUser.
    if (Value != brUser) {
        userBaudrate_ = 0;
    }
    ApplyDCB();
}

template <class T>
void TVaCustomComm::SetLineSetting(T& Field, T Value) {
    if (!(Value == Field)) {
        // Stored before it is applied, so the field keeps the new value even if ApplyDCB raises.
        Field = Value;
        ApplyDCB();
    }
}

void TVaCustomComm::SetParity(TVaParity Value) {
    SetLineSetting(parity_, Value);
}

void TVaCustomComm::SetDatabits(TVaDatabits Value) {
    SetLineSetting(databits_, Value);
}

void TVaCustomComm::SetStopbits(TVaStopbits Value) {
    SetLineSetting(stopbits_, Value);
}

void TVaCustomComm::SetOptions(TVaCommOptions Value) {
    SetLineSetting(options_, Value);
}

void TVaCustomComm::SetUserBaudrate(int Value) {
    if (Value != userBaudrate_) {
        userBaudrate_ = Value;
        // ApplyDCB uses the custom rate only under brUser; for other values it looks the rate up
        // in its table.
        baudrate_ = brUser;
        ApplyDCB();
    }
}

void TVaCustomComm::SetPortNum(TVaPortInt Value) {
    RefuseWhileOpen();
    portNum_ = std::max(Value, 0);
}

void TVaCustomComm::SetDeviceName(const String& Value) {
    RefuseWhileOpen();
    deviceName_ = Value;
}

void TVaCustomComm::SetMonitorEvents(TVaCommEvents Value) {
    RefuseWhileOpen();
    monitorEvents_ = Value;
}

void TVaCustomComm::SetDirectWrite(bool Value) {
    RefuseWhileOpen();
    directWrite_ = Value;
}

void TVaCustomComm::SetUpdateDCB(bool Value) {
    RefuseWhileOpen();
    updateDCB_ = Value;
}

void TVaCustomComm::SetBuffers(TVaBuffers* Value) {
    RefuseWhileOpen();
    buffers_.Assign(Value);
}

void TVaCustomComm::SetEventPriority(TThreadPriority Value) {
    eventPriority_ = Value;
    // Without a running event thread the value is only stored.
    if (eventThread_) {
        eventThread_->SetPriority(Value);
    }
}

void TVaCustomComm::SetWritePriority(TThreadPriority Value) {
    writePriority_ = Value;
    if (writeThread_) {
        writeThread_->SetPriority(Value);
    }
}

void TVaCustomComm::SetDisplay(TVaDisplay* Value) {
    // The old display's registration is withdrawn first, so setting the same display again leaves
    // it registered once.
    if (display_) {
        display_->RemoveFreeNotification(this);
    }
    display_ = Value;
    if (display_) {
        display_->FreeNotification(this);
    }
}
