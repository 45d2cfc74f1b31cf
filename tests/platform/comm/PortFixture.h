// A comm handle opened on the slave side of a PTY pair, with an event for its overlapped
// records; the test talks to it through the peer.
#pragma once

#include "platform/comm/CommApi.h"
#include "tests/kit/PtyPeer.h"

#include <gtest/gtest.h>

#include <string>

class PortFixture : public ::testing::Test {
protected:
    // Safety limit for waits on real I/O; a healthy run never gets near it.
    static constexpr comm::DWORD kIoLimitMs = 5000;

    PortFixture() {
        port_ = comm::CreateFileW(QString::fromStdString(peer_.DevicePath()),
                                  comm::GENERIC_READ | comm::GENERIC_WRITE, 0, nullptr,
                                  comm::OPEN_EXISTING, comm::FILE_FLAG_OVERLAPPED, 0);
        event_ = comm::CreateEventW(nullptr, true, false, nullptr);
        overlapped_.hEvent = event_;
    }
    ~PortFixture() override {
        if (port_ != comm::INVALID_HANDLE_VALUE) {
            comm::CloseHandle(port_);
        }
        comm::CloseHandle(event_);
    }

    // Waits for the next event of the mask already set; 0 when none came in time.
    comm::DWORD NextEvent() {
        comm::DWORD mask = 0;
        if (comm::WaitCommEvent(port_, &mask, &overlapped_)) {
            return mask;
        }
        if (comm::GetLastError() != comm::ERROR_IO_PENDING) {
            return 0;
        }
        if (comm::WaitForSingleObject(event_, kIoLimitMs) != comm::WAIT_OBJECT_0) {
            // The wait refers to `mask` on this stack: it must not outlive the call.
            comm::CancelIoEx(port_, &overlapped_);
            return 0;
        }
        comm::DWORD unused = 0;
        return comm::GetOverlappedResult(port_, &overlapped_, &unused, false) ? mask : 0;
    }

    std::string ReadQueued() {
        char buffer[8192];
        comm::DWORD read = 0;
        comm::OVERLAPPED overlapped{};
        EXPECT_TRUE(comm::ReadFile(port_, buffer, sizeof buffer, &read, &overlapped));
        return std::string(buffer, read);
    }

    // Reads until `count` bytes arrived or the safety limit passed.
    std::string ReadAll(std::size_t count) {
        std::string received = ReadQueued();
        while (received.size() < count && NextEvent() & comm::EV_RXCHAR) {
            received += ReadQueued();
        }
        return received;
    }

    comm::DWORD InputQueued() {
        comm::COMSTAT status{};
        comm::DWORD errors = 0;
        EXPECT_TRUE(comm::ClearCommError(port_, &errors, &status));
        return status.cbInQue;
    }

    PtyPeer peer_;
    comm::HANDLE port_ = comm::INVALID_HANDLE_VALUE;
    comm::HANDLE event_ = 0;
    comm::OVERLAPPED overlapped_{};
};
