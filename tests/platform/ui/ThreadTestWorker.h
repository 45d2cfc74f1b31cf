// A TThread whose work is a lambda, for tests that need a worker doing one small thing.
#pragma once

#include "platform/ui/Thread.h"

#include <functional>
#include <utility>

class LambdaThread : public TThread {
public:
    using Body = std::function<void(LambdaThread& self)>;

    explicit LambdaThread(Body body, bool createSuspended = true)
        : TThread(createSuspended), body_(std::move(body)) {}
    ~LambdaThread() override {
        // Execute uses body_: the thread ends before the member goes.
        if (!FreeOnTerminate()) {
            Terminate();
            WaitFor();
        }
    }

    using TThread::SetReturnValue;

protected:
    void Execute() override { body_(*this); }

private:
    Body body_;
};
