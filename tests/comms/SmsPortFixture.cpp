/*
 * Sets up the form on a bare peer with its port open, and reads what the port writes within
 * real-time limits.
 */
#include "tests/comms/SmsPortFixture.h"

#include "edits/AdvEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/MenuItem.h"
#include "tests/kit/TestLimits.h"

void SmsPortFixture::SetUp() {
    LinkFormFixture::SetUp();
    UsePeer();
    OpenPort();
    Named<TAdvEdit>("RemoteCellphoneNumber")->SetText(QString::fromStdString(kNumber));
}

std::string SmsPortFixture::Expect(const std::string& Expected) {
    return peer_->Receive(Expected.size(), ConditionLimit());
}

bool SmsPortFixture::Silent() {
    // One byte is enough to break the silence; a quiet port costs the full 100 ms.
    return peer_->Receive(1, std::chrono::milliseconds(100)).empty();
}

void SmsPortFixture::ClickItem(const char* Name) {
    TMenuItem* const item = Named<TMenuItem>(Name);
    Application->Guard([item] { item->Click(); }, item);
}
