/*
 * Sends one message to the program's forms, and on request to the windowed controls below them, in
 * two phases. SendToWindows first collects the targets, parents before their children, and only
 * then sends, so windows made by a handler are not told. The list is itself a component, which
 * lets it hear of targets freed in between.
 */
#include "platform/ui/WindowBroadcast.h"

#include "platform/ui/Forms.h"
#include "platform/ui/Screen.h"

#include <vector>

namespace {

// The windows to tell, each forgotten when it is freed before its turn.
class BroadcastTargets final : public TComponent {
public:
    BroadcastTargets() : TComponent(nullptr) {}

    void AddWithDescendants(TWinControl* Window, bool Descendants) {
        targets_.push_back(Window);
        // Asks for the Notification call that clears the entry; without it Send could reach a
        // freed window.
        Window->FreeNotification(this);
        if (!Descendants) {
            return;
        }
        for (int i = 0; i < Window->ControlCount(); ++i) {
            if (auto* const child = dynamic_cast<TWinControl*>(Window->Controls(i))) {
                AddWithDescendants(child, true);
            }
        }
    }

    void Send(UINT Msg, WPARAM WParam) {
        for (std::size_t i = 0; i < targets_.size(); ++i) {
            if (TWinControl* const target = targets_[i];
                target != nullptr && !target->HasState(csDestroying)) {
                target->Perform(Msg, WParam);
            }
        }
    }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (Operation == TOperation::opRemove) {
            for (TWinControl*& target : targets_) {
                if (static_cast<TComponent*>(target) == AComponent) {
                    // Cleared rather than erased, because Send may be walking the list by index at
                    // this moment.
                    target = nullptr;
                }
            }
        }
    }

private:
    std::vector<TWinControl*> targets_;
};

}  // namespace

void SendToWindows(UINT Msg, WPARAM WParam, bool Descendants) {
    BroadcastTargets targets;
    for (int i = 0; i < Screen->FormCount(); ++i) {
        targets.AddWithDescendants(Screen->Forms(i), Descendants);
    }
    targets.Send(Msg, WParam);
}
