/*
 * Runs the simulator and talks to it through the descriptor of the port's side. Send counts its
 * bytes so that Settle can compare them with the simulator's own count, and the reads share
 * pending_, which keeps bytes that arrived early. StartSimulator must come first, since the other
 * calls go through simulator_.
 */
#include "tests/kit/SimFixture.h"

#include "tools/sim/Controller.h"
#include "tools/sim/DefaultImage.h"

#include <thread>

void SimFixture::StartSimulator(const SimulatorSettings& settings, std::optional<PageImage> image) {
    simulator_ = std::make_unique<Simulator>(image ? std::move(*image) : DefaultImage(), settings);
}

void SimFixture::Send(std::string_view bytes) {
    simwire::WriteAll(PortFd(), bytes);
    bytesSent_ += bytes.size();
}

void SimFixture::SendCommand(std::string_view command) {
    Send(std::string(command) + std::string(Controller::kPasswordField) + "\r\n");
}

void SimFixture::Settle() {
    const auto limit = std::chrono::steady_clock::now() + simwire::kDefaultWait;
    while (simulator_->BytesHandled() < bytesSent_) {
        ASSERT_LT(std::chrono::steady_clock::now(), limit) << "the simulator stopped reading";
        std::this_thread::yield();
    }
}

std::optional<std::string> SimFixture::ReadUntil(std::string_view ending,
                                                 std::chrono::milliseconds wait) {
    return simwire::ReadUntil(PortFd(), pending_, ending, wait);
}

std::optional<std::string> SimFixture::ReadResult(std::chrono::milliseconds wait) {
    // Takes the leading CR LF by itself, as ReadLine would otherwise stop there with an empty
    // line. "\r\nOK\r\n" thus gives "OK". Each of the two reads may use the full wait.
    const auto head = ReadCount(2, wait);
    if (!head || *head != "\r\n") {
        ADD_FAILURE() << "a modem result starts with CR LF";
        return std::nullopt;
    }
    auto text = ReadLine(wait);
    if (text) {
        text->resize(text->size() - 2);
    }
    return text;
}

std::optional<std::string> SimFixture::ReadCount(std::size_t count,
                                                 std::chrono::milliseconds wait) {
    return simwire::ReadCount(PortFd(), pending_, count, wait);
}
