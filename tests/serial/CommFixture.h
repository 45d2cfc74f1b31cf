// A port component wired like the main window's (9600 baud, direct writes with a 500 ms
// time-out, DTR off, RTS on) on the slave side of a PTY pair, with the fake clock installed
// and the application's exception messages recorded instead of shown.
#pragma once

#include "platform/ui/Application.h"
#include "serial/VaComm.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/MessagePump.h"
#include "tests/kit/PtyPeer.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <memory>
#include <thread>

class CommFixture : public ::testing::Test {
protected:
    CommFixture() {
        previousBox_ = TApplication::SetMessageBoxProc(
            [this](const String& text, const String&) { shown_ << text; });
        UsePort(std::make_unique<TVaComm>(nullptr));
    }
    ~CommFixture() override {
        comm_.reset();
        TApplication::SetMessageBoxProc(previousBox_);
    }

    // Makes `port` the fixture's port, set up as described above.
    void UsePort(std::unique_ptr<TVaComm> port) {
        comm_ = std::move(port);
        comm_->SetDeviceName(QString::fromStdString(peer_.DevicePath()));
        comm_->SetBaudrate(br9600);
        comm_->SetDirectWrite(true);
        comm_->Buffers()->SetWriteTimeout(500);
        comm_->FlowControl()->SetControlRts(rtsEnabled);
        comm_->SetMonitorEvents({ceError, ceRxChar, ceTxEmpty, ceRxFlag, ceRx80Full});
    }

    FakeClock clock_;
    TApplication application_;
    QStringList shown_;  // messages of the application's exception handler
    PtyPeer peer_;
    std::unique_ptr<TVaComm> comm_;
    const std::thread::id mainThread_ = std::this_thread::get_id();

private:
    TMessageBoxProc previousBox_;
};
