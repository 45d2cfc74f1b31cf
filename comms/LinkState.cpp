/*
 * Gives access to the state attached to the form, the rule for starting a chain, and timers made
 * on demand.
 */
#include "comms/LinkState.h"

#include "app/QV61umM.h"

LinkState& Link(TQV61umM& Form) {
    return Form.Attachment<LinkState>();
}

bool ChainMayStart(const LinkState& State) {
    return State.Chain.kind == PageChainKind::None;
}

// Interval and Tick count only when the timer is made; later calls return it unchanged, including
// an interval set since.
TTimer& LinkTimer(std::unique_ptr<TTimer>& Slot, std::uint32_t Interval,
                  const std::function<void()>& Tick) {
    if (!Slot) {
        Slot = std::make_unique<TTimer>(nullptr);
        Slot->SetEnabled(false);
        Slot->SetInterval(Interval);
        Slot->OnTimer = [Tick](TObject*) { Tick(); };
    }
    return *Slot;
}
