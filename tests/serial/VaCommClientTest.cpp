/*
 * Checks the links between ports, clients and dispatchers as they are attached, moved and
 * destroyed in different orders. SetComm on a client also puts its dispatcher on that port, and
 * when either side goes, the other must drop the link.
 */
#include "serial/VaComm.h"
#include "tests/serial/RecordingClient.h"

#include <gtest/gtest.h>

namespace {

TEST(VaCommClient, AttachingMovesTheDispatcherBetweenPorts) {
    TVaComm first(nullptr), second(nullptr);
    RecordingClient client(nullptr);
    client.SetComm(&first);
    EXPECT_EQ(client.Dispatcher().Comm(), &first);
    client.SetComm(&second);
    EXPECT_EQ(client.Dispatcher().Comm(), &second);
    client.SetComm(nullptr);
    EXPECT_EQ(client.Dispatcher().Comm(), nullptr);
}

TEST(VaCommClient, AFreedPortIsForgottenByItsClients) {
    RecordingClient client(nullptr);
    {
        TVaComm port(nullptr);
        client.SetComm(&port);
    }
    EXPECT_EQ(client.Comm(), nullptr);
    EXPECT_EQ(client.Dispatcher().Comm(), nullptr);
    // Without a port the dispatcher's forwards do nothing.
    EXPECT_EQ(client.Dispatcher().WriteBuf("x", 1), 0);
    EXPECT_FALSE(client.Dispatcher().WriteText("x"));
    client.Dispatcher().PurgeReadWrite();
}

TEST(VaCommClient, AFreedClientLeavesThePortsList) {
    TVaComm port(nullptr);
    auto client = std::make_unique<RecordingClient>(nullptr);
    client->SetComm(&port);
    // A second entry in the port's list shows that the client's departure removed its own entry
    // and no other.
    TVaDispatcher other(nullptr);
    port.InsertClient(&other);
    client.reset();
    EXPECT_EQ(other.Comm(), &port);
    port.RemoveClient(&other);
    EXPECT_EQ(other.Comm(), nullptr);
}

TEST(VaCommClient, AnOwnerFreesPortAndClientInEitherOrder) {
    TComponent form(nullptr);
    auto* const port = new TVaComm(&form);
    auto* const client = new RecordingClient(&form);
    client->SetComm(port);
    // The form still owns the client and frees it when the test ends, after the port has gone.
    delete port;
    EXPECT_EQ(client->Comm(), nullptr);
}

}  // namespace
