#include "platform/comm/CommTypes.h"
#include "tests/serial/CommFixture.h"

#include <string>
#include <vector>

namespace {

using Order = std::vector<std::string>;

class ExposedComm : public TVaComm {
public:
    using TVaComm::TVaComm;
    using TVaCustomComm::HandleCommEvents;
};

class OrderClient : public TVaCommComponent {
public:
    OrderClient(Order& order) : TVaCommComponent(nullptr), order_(order) {}
    void CommEvent(int /*Mask*/) override { order_.push_back("client"); }

private:
    Order& order_;
};

class VaCommEventOrder : public CommFixture {};

// One event mask with every bit: the error check (with OnError) comes first, then the
// clients, then each event in its fixed order, whatever order the bits have.
TEST_F(VaCommEventOrder, ErrorsFirstThenClientsThenEachEventInItsOrder) {
    const struct {
        const char* name;
        TNotifyEvent TVaCustomComm::*event;
    } kEvents[] = {
        {"RxFlag", &TVaCustomComm::OnRxFlag},     {"Cts", &TVaCustomComm::OnCts},
        {"Dsr", &TVaCustomComm::OnDsr},           {"Ring", &TVaCustomComm::OnRing},
        {"Rlsd", &TVaCustomComm::OnRlsd},         {"TxEmpty", &TVaCustomComm::OnTxEmpty},
        {"Break", &TVaCustomComm::OnBreak},       {"PErr", &TVaCustomComm::OnPErr},
        {"Rx80Full", &TVaCustomComm::OnRx80Full}, {"Event1", &TVaCustomComm::OnEvent1},
        {"Event2", &TVaCustomComm::OnEvent2},
    };
    Order order;
    ExposedComm comm(nullptr);
    comm.SetDeviceName(QString::fromStdString(peer_.DevicePath()));
    OrderClient client(order);
    client.SetComm(&comm);
    comm.OnError = [&order](TObject*, int) { order.push_back("Error"); };
    Order expected{"Error", "client"};
    for (const auto& entry : kEvents) {
        comm.*entry.event = [&order, name = entry.name](TObject*) { order.push_back(name); };
        expected.push_back(entry.name);
    }

    comm.Open();
    peer_.HangUp();  // a hung-up line keeps its error word until the port closes
    ASSERT_TRUE(PumpMessagesUntil([&] { return !order.empty(); }));
    EXPECT_EQ(order, (Order{"Error", "client"}));  // the event thread's own error dispatch

    order.clear();
    comm.HandleCommEvents(comm::EV_EVENT2 | comm::EV_EVENT1 | comm::EV_RX80FULL | comm::EV_PERR |
                          comm::EV_RING | comm::EV_ERR | comm::EV_BREAK | comm::EV_RLSD |
                          comm::EV_DSR | comm::EV_CTS | comm::EV_TXEMPTY | comm::EV_RXFLAG);
    EXPECT_EQ(order, expected);

    // Only the events whose bit is set fire; without EV_ERR there is no error check.
    order.clear();
    comm.HandleCommEvents(comm::EV_BREAK | comm::EV_CTS);
    EXPECT_EQ(order, (Order{"client", "Cts", "Break"}));
    comm.Close();
}

}  // namespace
