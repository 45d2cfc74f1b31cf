// A client of a port that records what it is fed and on which thread.
#pragma once

#include "serial/VaCommClient.h"

#include <string>
#include <thread>
#include <vector>

class RecordingClient : public TVaCommComponent {
public:
    using TVaCommComponent::Dispatcher;
    using TVaCommComponent::TVaCommComponent;

    void CommData(const char* Data, int Count) override {
        data.append(Data, std::size_t(Count));
        threads.push_back(std::this_thread::get_id());
        if (onData) {
            onData();
        }
    }
    void CommEvent(int Mask) override { masks.push_back(Mask); }

    std::string data;
    std::vector<std::thread::id> threads;
    std::vector<int> masks;
    std::function<void()> onData;
};
