// Whether a component has been freed since the watch began: code that runs a loop of messages
// (a menu's) checks it before it touches the component again.
#pragma once

#include "platform/core/Classes.h"

class TFreeWatch final : public TComponent {
public:
    explicit TFreeWatch(TComponent* Watched) : TComponent(nullptr), watched_(Watched) {
        FreeNotification(watched_);
    }
    ~TFreeWatch() override { RemoveFreeNotification(watched_); }

    bool Freed() const { return watched_ == nullptr; }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (Operation == TOperation::opRemove && AComponent == watched_) {
            watched_ = nullptr;
        }
    }

private:
    TComponent* watched_;
};
