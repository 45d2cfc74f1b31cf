/*
 * Ties a component to a port through a dispatcher that sits in the port's client list and forwards
 * calls to the port while attached. The link is held twice: SetComm changes the component's
 * pointer, while the port sets the dispatcher's in InsertClient and RemoveClient. When the port is
 * destroyed, its free notification clears the component's pointer.
 */
#include "serial/VaCommClient.h"

#include "serial/VaComm.h"

TVaDispatcher::~TVaDispatcher() {
    if (comm_) {
        comm_->RemoveClient(this);
    }
}

void TVaDispatcher::SetDTRState(bool Value) {
    if (comm_) {
        comm_->SetDTR(Value);
    }
}

void TVaDispatcher::PurgeRead() {
    if (comm_) {
        comm_->PurgeRead();
    }
}

void TVaDispatcher::PurgeWrite() {
    if (comm_) {
        comm_->PurgeWrite();
    }
}

void TVaDispatcher::PurgeReadWrite() {
    if (comm_) {
        comm_->PurgeReadWrite();
    }
}

int TVaDispatcher::WriteBuf(const void* Buf, int Count) {
    return comm_ ? comm_->WriteBuf(Buf, Count) : 0;
}

bool TVaDispatcher::WriteText(const AnsiString& S) {
    return comm_ ? comm_->WriteText(S) : false;
}

bool TVaDispatcher::WriteChar(char Ch) {
    return comm_ ? comm_->WriteChar(Ch) : false;
}

TVaCommComponent::TVaCommComponent(TComponent* AOwner) : TVaComponent(AOwner) {}

TVaCommComponent::~TVaCommComponent() {
    // Detaches while dispatcher_ still exists and withdraws the free notification, so the port
    // keeps no pointer to this component.
    SetComm(nullptr);
}

void TVaCommComponent::SetComm(TVaComm* Value) {
    if (Value == comm_) {
        return;
    }
    if (comm_) {
        comm_->RemoveClient(&dispatcher_);
        comm_->RemoveFreeNotification(this);
    }
    comm_ = Value;
    if (comm_) {
        comm_->InsertClient(&dispatcher_);
        comm_->FreeNotification(this);
    }
}

void TVaCommComponent::CommData(const char* /*Data*/, int /*Count*/) {}

void TVaCommComponent::CommEvent(int /*Mask*/) {}

void TVaCommComponent::Notification(TComponent* AComponent, TOperation Operation) {
    TVaComponent::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == comm_) {
        // The port detached the dispatcher itself as it went.
        comm_ = nullptr;
    }
}
