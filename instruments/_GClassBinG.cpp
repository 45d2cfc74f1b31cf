#include "instruments/_GClassBinG.h"

#include "instruments/AbFlashT.h"

#include <bit>

namespace {

// One process-wide guard: while any group propagates, no group write started from a handler
// propagates again.
bool propagating = false;

// Holds the guard for one walk and releases it on every exit, also when a handler raises, so
// later group writes keep propagating.
class PropagationGuard {
public:
    PropagationGuard() { propagating = true; }
    ~PropagationGuard() { propagating = false; }
    PropagationGuard(const PropagationGuard&) = delete;
    PropagationGuard& operator=(const PropagationGuard&) = delete;
};

std::uint32_t BitMask(int bit) {
    return 1u << bit;
}

}  // namespace

bool GroupPropagating() {
    return propagating;
}

TAbBinGControl::TAbBinGControl(TComponent* AOwner)
    : TGraphicControl(AOwner),
      abInfo_(SharedAbInfo()),
      stamp_(TAbGroupIndex::Instance().NextStamp()),
      knownOwner_(AOwner) {}

TAbBinGControl::~TAbBinGControl() {
    RemoveFlashClient(this);
    if (indexedOwner_ != nullptr) {
        TAbGroupIndex::Instance().Leave(indexedOwner_, indexedGroup_, {stamp_, this});
        indexedOwner_ = nullptr;
    }
}

// The owner is looked at here rather than told of each insertion: a control that moved to
// another owner is the last of that owner's components, so it gets a new stamp.
void TAbBinGControl::SyncGroupIndex() {
    TComponent* const owner = groupIndex_ != 0 ? Owner() : nullptr;
    const int group = owner != nullptr ? groupIndex_ : 0;
    if (owner == indexedOwner_ && group == indexedGroup_) {
        return;
    }
    TAbGroupIndex& index = TAbGroupIndex::Instance();
    if (indexedOwner_ != nullptr) {
        index.Leave(indexedOwner_, indexedGroup_, {stamp_, this});
    }
    if (owner != nullptr && owner != knownOwner_) {
        stamp_ = index.NextStamp();
    }
    knownOwner_ = Owner();
    indexedOwner_ = owner;
    indexedGroup_ = group;
    if (owner != nullptr) {
        index.Join(owner, group, {stamp_, this});
    }
}

void TAbBinGControl::SetStatusInt(std::int32_t Value) {
    if (Value == statusInt_) {
        return;
    }
    statusInt_ = Value;
    SetChecked((std::uint32_t(Value) & BitMask(statusBit_)) != 0);
    firstCheckedBit_ = statusInt_ == 0 ? 32 : std::countr_zero(std::uint32_t(statusInt_));
    StatusIntChanged();
    if (OnStatusIntChanged) {
        OnStatusIntChanged(this);
    }
    if (groupIndex_ != 0 && !propagating) {
        PropagateToGroup();
    }
}

// Every member of the group, this control included, in creation order, gets this control's
// word as it stands at its turn. Members that join or leave while handlers run are seen as a
// walk over the owner's live component list would see them.
void TAbBinGControl::PropagateToGroup() {
    SyncGroupIndex();
    if (indexedOwner_ == nullptr) {
        return;
    }
    TComponent* const owner = indexedOwner_;
    const int group = indexedGroup_;
    const TAbGroupIndex& index = TAbGroupIndex::Instance();
    const PropagationGuard guard;
    std::uint64_t after = 0;
    while (const TAbGroupIndex::Member* member = index.Next(owner, group, after)) {
        after = member->Stamp;
        // A member that has moved to another owner since it joined is no longer of this group.
        if (member->Control->Owner() == owner) {
            member->Control->SetStatusInt(statusInt_);
        }
    }
}

void TAbBinGControl::SetChecked(bool Value) {
    if (Value == checked_) {
        return;
    }
    checked_ = Value;
    UpdateFlashClient();
    const std::uint32_t word = std::uint32_t(statusInt_);
    const std::uint32_t mask = BitMask(statusBit_);
    if (Value) {
        SetStatusInt(std::int32_t(mode_ == mRadioButton ? mask : word | mask));
    } else if (mode_ != mRadioButton) {
        SetStatusInt(std::int32_t(word & ~mask));
    }
    DoStatusChanged();
}

void TAbBinGControl::DoStatusChanged() {
    StatusChanged();
    if (OnStatusChanged) {
        OnStatusChanged(this);
    }
}

void TAbBinGControl::UpdateFlashClient() {
    if (checked_ && flashing_) {
        AddFlashClient(this, FlashCode(frequency_));
    } else {
        RemoveFlashClient(this);
    }
}

void TAbBinGControl::SetStatusBit(int Value) {
    if (Value == statusBit_ || Value < 0 || Value > 31) {
        return;
    }
    statusBit_ = Value;
    SetChecked((std::uint32_t(statusInt_) & BitMask(Value)) != 0);
}

void TAbBinGControl::SetGroupIndex(int Value) {
    if (Value == groupIndex_ || Value < 0) {
        return;
    }
    groupIndex_ = Value;
    SyncGroupIndex();
    if (Value != 0 && indexedOwner_ != nullptr) {
        TAbBinGControl* const first = TAbGroupIndex::Instance().First(indexedOwner_, Value);
        if (first != nullptr && first != this) {
            SetStatusInt(first->StatusInt());
        }
    }
    GroupIndexChanged();
}

void TAbBinGControl::SetMode(TMode Value) {
    mode_ = Value;
    if (Value == mButton) {
        SetStatusInt(0);
    } else if (Value == mRadioButton) {
        SetStatusInt(1);
    }
}

void TAbBinGControl::SetFlashing(bool Value) {
    if (Value == flashing_) {
        return;
    }
    flashing_ = Value;
    UpdateFlashClient();
    DoStatusChanged();
}

void TAbBinGControl::SetFrequency(TFlashFreq Value) {
    frequency_ = Value;
    if (checked_ && flashing_) {
        AddFlashClient(this, FlashCode(Value));
    }
}

void TAbBinGControl::WndProc(TMessage& Message) {
    if (Message.Msg == CM_TEXTCHANGED) {
        ParamChange(this);
    } else if (Message.Msg == WM_FLASHTIMER) {
        Flash(Message.LParam != 0);
        return;
    }
    TGraphicControl::WndProc(Message);
}

void TAbBinGControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft || mode_ == mIndicator) {
        return;
    }
    MouseIsDown = true;
    switch (mode_) {
        case mButton:
            SetChecked(true);
            break;
        case mSwitch:
            SetChecked(!checked_);
            break;
        case mRadioButton:
            SetStatusInt(std::int32_t(BitMask(statusBit_)));
            break;
        case mIndicator:
            break;
    }
}

void TAbBinGControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseUp(Button, Shift, X, Y);
    if (Button != mbLeft || mode_ == mIndicator) {
        return;
    }
    MouseIsDown = false;
    if (mode_ == mButton) {
        SetChecked(false);
    }
    StatusChanged();
}
