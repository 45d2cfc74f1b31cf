// How components that consume a port's bytes attach to it: each owns a dispatcher in the
// port's client list and is fed, on the port's dispatch, before the port's own events fire.
#pragma once

#include "serial/VaClasses.h"
#include "serial/VaTypes.h"

class TVaCustomComm;
class TVaComm;

class IVaCommUser {
public:
    virtual void CommEvent(int Mask) = 0;
    virtual void CommData(const char* Data, int Count) = 0;

protected:
    ~IVaCommUser() = default;
};

class TVaDispatcher : public TObject {
public:
    explicit TVaDispatcher(IVaCommUser* User) : user_(User) {}
    // Leaves the client list of its port.
    ~TVaDispatcher() override;
    TVaDispatcher(const TVaDispatcher&) = delete;
    TVaDispatcher& operator=(const TVaDispatcher&) = delete;

    // While False the port feeds this client nothing.
    bool Active = true;
    TVaCustomComm* Comm() const { return comm_; }
    IVaCommUser* User() const { return user_; }

    // Forwarded to the port; nothing (0 or False) without one.
    void SetDTRState(bool Value);
    void PurgeRead();
    void PurgeWrite();
    void PurgeReadWrite();
    int WriteBuf(const void* Buf, int Count);
    bool WriteText(const AnsiString& S);
    bool WriteChar(char Ch);

private:
    friend class TVaCustomComm;  // InsertClient and RemoveClient set the port
    TVaCustomComm* comm_ = nullptr;
    IVaCommUser* const user_;
};

class TVaCommComponent : public TVaComponent, public IVaCommUser {
public:
    explicit TVaCommComponent(TComponent* AOwner);
    ~TVaCommComponent() override;

    TVaComm* Comm() const { return comm_; }
    // Leaves the old port's client list and joins the new one's.
    void SetComm(TVaComm* Value);

    // Fed by the port; empty here.
    void CommData(const char* Data, int Count) override;
    void CommEvent(int Mask) override;

protected:
    TVaDispatcher& Dispatcher() { return dispatcher_; }
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TVaComm* comm_ = nullptr;
    TVaDispatcher dispatcher_{this};
};
