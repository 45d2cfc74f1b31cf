#include "platform/ui/ActnList.h"

#include "platform/ui/Control.h"

#include <algorithm>

TBasicAction::TBasicAction(TComponent* AOwner) : TComponent(AOwner) {}

TBasicAction::~TBasicAction() {
    for (TBasicActionLink* link : links_)
        link->action_ = nullptr;
}

bool TBasicAction::Execute() {
    if (!OnExecute)
        return false;
    OnExecute(this);
    return true;
}

void TBasicAction::Change() {
    // A client may unlink itself in its handler: walk a copy.
    const std::vector<TBasicActionLink*> links = links_;
    for (TBasicActionLink* link : links) {
        if (std::find(links_.begin(), links_.end(), link) != links_.end())
            link->Change();
    }
}

TBasicActionLink::~TBasicActionLink() {
    SetAction(nullptr);
}

void TBasicActionLink::SetAction(TBasicAction* Value) {
    if (action_ == Value)
        return;
    if (action_ != nullptr)
        std::erase(action_->links_, this);
    action_ = Value;
    if (action_ != nullptr)
        action_->links_.push_back(this);
}

bool TBasicActionLink::Execute() {
    return action_ != nullptr && action_->Execute();
}

void TControlActionLink::Change() {
    client_->ActionChange(Action(), false);
}
