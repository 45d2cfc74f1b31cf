/*
 * Carries port events from the worker threads to the attached clients and the port's own event
 * handlers. DoEvents and DoWriteEvents both pass through RunDispatch, which notes the source
 * thread and the running thread so that InsideOwnDispatch can tell Close it was called from a
 * handler. Received bytes are either announced by count or read and handed on; the other event
 * bits go to the clients first, then to the matching handlers.
 */
#include "platform/comm/CommApi.h"
#include "platform/ui/Application.h"
#include "serial/VaComm.h"
#include "serial/VaDisplay.h"

#include <algorithm>
#include <thread>
#include <vector>

using comm::DWORD;

template <class Body>
void TVaCustomComm::RunDispatch(TThread* Source, Body&& body) {
    // A port that is closing dispatches nothing more.
    if (Source->Terminated()) {
        return;
    }
    // The previous pair is kept, not cleared, because a dispatch can run inside another one's
    // handler. Resetting to null would make a later Close in the outer handler wait for the very
    // thread that waits for it.
    TThread* const outerSource = dispatchSource_.exchange(Source);
    const std::thread::id outerRunner = dispatchRunner_.exchange(std::this_thread::get_id());
    GuardedCall(body, this);
    dispatchRunner_ = outerRunner;
    dispatchSource_ = outerSource;
}

bool TVaCustomComm::InsideOwnDispatch() const {
    return dispatchSource_.load() != nullptr &&
           dispatchRunner_.load() == std::this_thread::get_id();
}

void TVaCustomComm::DoEvents(TThread* Source, DWORD Mask) {
    RunDispatch(Source, [this, Mask] {
        NotifyDisplay();
        DWORD rest = Mask;
        // Received data is taken out of the mask: EV_RXCHAR | EV_CTS runs HandleRxEvent, then
        // HandleCommEvents with EV_CTS alone.
        if (rest & comm::EV_RXCHAR) {
            HandleRxEvent();
            rest &= ~comm::EV_RXCHAR;
        }
        if (rest != 0) {
            HandleCommEvents(rest);
        }
    });
}

void TVaCustomComm::DoWriteEvents(TThread* Source, DWORD Mask) {
    RunDispatch(Source, [this, Mask] { HandleCommEvents(Mask); });
}

void TVaCustomComm::NotifyDisplay() {
    if (display_) {
        display_->UpdateDisplay(this);
    }
}

void TVaCustomComm::HandleRxEvent() {
    const int count = ReadBufUsed();
    if (count <= 0) {
        return;
    }
    // Without clients the bytes stay in the driver's queue, and the OnRxChar handler has to read
    // them itself.
    if (clients_.empty()) {
        if (OnRxChar) {
            OnRxChar(this, count);
        }
        return;
    }
    std::vector<char> data(std::size_t(count), 0);
    // Only the bytes actually read go on: the read may return fewer than were counted.
    const int read = ReadBuf(data.data(), count);
    if (read > 0) {
        DispatchData(data.data(), read);
    }
}

bool TVaCustomComm::CheckErrors() {
    const StatusRecord status = GetCommStatus();
    if (status.errors != 0 && OnError) {
        GuardedCall([this, &status] { OnError(this, int(status.errors)); }, this);
    }
    return status.errors != 0;
}

void TVaCustomComm::HandleCommEvents(DWORD Mask) {
    if (Mask & comm::EV_ERR) {
        CheckErrors();
    }
    if (!clients_.empty()) {
        DispatchEvents(Mask);
    }
    static constexpr struct {
        DWORD bit;
        TNotifyEvent TVaCustomComm::*event;
    } kEvents[] = {
        {comm::EV_RXFLAG, &TVaCustomComm::OnRxFlag},
        {comm::EV_CTS, &TVaCustomComm::OnCts},
        {comm::EV_DSR, &TVaCustomComm::OnDsr},
        {comm::EV_RING, &TVaCustomComm::OnRing},
        {comm::EV_RLSD, &TVaCustomComm::OnRlsd},
        {comm::EV_TXEMPTY, &TVaCustomComm::OnTxEmpty},
        {comm::EV_BREAK, &TVaCustomComm::OnBreak},
        {comm::EV_PERR, &TVaCustomComm::OnPErr},
        {comm::EV_RX80FULL, &TVaCustomComm::OnRx80Full},
        {comm::EV_EVENT1, &TVaCustomComm::OnEvent1},
        {comm::EV_EVENT2, &TVaCustomComm::OnEvent2},
    };
    for (const auto& entry : kEvents) {
        // Copied: a handler may replace or clear its own event.
        const TNotifyEvent handler = this->*entry.event;
        if ((Mask & entry.bit) && handler) {
            handler(this);
        }
    }
}

// Clients may leave the list from inside their own handlers; each is fed only while it is
// still attached.
template <class Feed>
static void FeedClients(const std::vector<TVaDispatcher*>& clients, Feed&& feed) {
    const std::vector<TVaDispatcher*> snapshot = clients;
    for (TVaDispatcher* const client : snapshot) {
        // The pointer is looked up in the live list before it is followed. If A's handler detaches
        // B from A, B, C, then B is skipped and C is still fed; a client added meanwhile waits for
        // the next event.
        if (std::find(clients.begin(), clients.end(), client) != clients.end() && client->Active) {
            feed(*client->User());
        }
    }
}

void TVaCustomComm::DispatchEvents(DWORD Mask) {
    if (controlsEnabled_) {
        FeedClients(clients_, [Mask](IVaCommUser& user) { user.CommEvent(int(Mask)); });
    }
}

void TVaCustomComm::DispatchData(const char* Data, int Count) {
    if (controlsEnabled_) {
        FeedClients(clients_, [Data, Count](IVaCommUser& user) { user.CommData(Data, Count); });
    }
    // The bytes have already left the driver's queue, so OnRxBuf gets them even with controls
    // disabled. Data points into the caller's buffer and is valid only during the call.
    if (OnRxBuf) {
        OnRxBuf(this, Data, Count);
    }
}
