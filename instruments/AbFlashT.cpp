#include "instruments/AbFlashT.h"

#include "platform/core/Clock.h"
#include "platform/ui/Application.h"
#include "platform/ui/Control.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr TDateTime kOneSecond = 1.0 / 86400.0;
constexpr std::int64_t kMaxCorrection = 1000;

struct FlashEntry {
    TControl* Control;  // nullptr: removed during a tick, dropped when the tick ends
    std::int64_t Code;
    std::uint64_t Due;
    bool LastState;
};

struct FlashState {
    std::vector<FlashEntry> clients;
    TAbFlashTimer* timer = nullptr;  // owned
    unsigned timerCount = 0;         // existing TAbFlashTimer objects
    std::uint32_t tickCounter = 0;
    TDateTime nextSecond = 0;
    bool walking = false;  // a tick walks the list
};

FlashState& State() {
    static FlashState state;
    return state;
}

bool ApplicationDestroying() {
    return Application != nullptr && Application->HasState(csDestroying);
}

void FreeFlashTimer() {
    FlashState& state = State();
    delete std::exchange(state.timer, nullptr);
}

void TellTimerOfClients(const FlashState& state) {
    if (state.timer != nullptr) {
        state.timer->ClientsChanged(!state.clients.empty());
    }
}

void EndWalk(FlashState& state) {
    state.walking = false;
    std::erase_if(state.clients, [](const FlashEntry& e) { return e.Control == nullptr; });
    TellTimerOfClients(state);
}

bool IsBlinkCode(std::int64_t code) {
    return code >= 2 && code <= 6;
}

// What an entry says at this tick: whether to send, and the LParam.
bool ServeEntry(FlashEntry& entry, std::uint32_t tick, std::uint64_t now, bool secondDue,
                LPARAM& param) {
    if (IsBlinkCode(entry.Code)) {
        const bool on = ((tick >> entry.Code) & 1u) != 0;
        if (on == entry.LastState) {
            return false;
        }
        entry.LastState = on;
        param = on ? 1 : 0;
        return true;
    }
    if (entry.Code == FlashCodeOncePerSecond) {
        param = 0;
        return secondDue;
    }
    if (now < entry.Due) {
        return false;
    }
    const auto lateness = std::int64_t(now - entry.Due);
    const std::int64_t correction = std::abs(lateness) <= kMaxCorrection ? std::abs(lateness) : 0;
    entry.Due = now + std::uint64_t(entry.Code) - std::uint64_t(correction);
    param = LPARAM(correction);
    return true;
}

}  // namespace

TAbFlashTimer::TAbFlashTimer(TComponent* AOwner) : TAbFlash(AOwner) {
    FlashState& state = State();
    ++state.timerCount;
    if (state.timerCount == 1) {
        SetOnTimer([](TObject*) { FlashTick(); });
        abInfo_ = SharedAbInfo();
        application_ = Application;
        if (application_ != nullptr) {
            application_->FreeNotification(this);
        }
    } else {
        MessageBox(QStringLiteral("Only one TAbFlashTimer per Application!\rRemove it..."),
                   QStringLiteral("Error Message"), MB_OK);
    }
}

TAbFlashTimer::~TAbFlashTimer() {
    --State().timerCount;
}

void TAbFlashTimer::ClientsChanged(bool Any) {
    if (Any && Idle()) {
        State().nextSecond = Now() + kOneSecond;
    }
    SetIdle(!Any);
}

void TAbFlashTimer::Notification(TComponent* AComponent, TOperation Operation) {
    TAbFlash::Notification(AComponent, Operation);
    // The application object clears the global before it tells its watchers.
    if (Operation == TOperation::opRemove && AComponent != nullptr && AComponent == application_ &&
        State().timer == this) {
        FreeFlashTimer();  // frees this object: nothing may follow
    }
}

void AddFlashClient(TControl* Control, std::int64_t Code) {
    if (Control == nullptr) {
        return;
    }
    FlashState& state = State();
    const std::uint64_t due = GetTickCount() + std::uint64_t(Code);
    bool found = false;
    for (FlashEntry& entry : state.clients) {
        if (entry.Control == Control) {
            entry.Code = Code;
            entry.Due = due;
            found = true;
        }
    }
    if (!found) {
        // A new blink client starts in the present phase, so its first message comes at the
        // next phase change, together with every other client of its rate.
        const bool phase = IsBlinkCode(Code) && ((state.tickCounter >> Code) & 1u) != 0;
        state.clients.push_back(FlashEntry{Control, Code, due, phase});
    }
    if (!state.clients.empty() && state.timer == nullptr) {
        state.nextSecond = Now() + kOneSecond;
        state.timer = new TAbFlashTimer(nullptr);
        // Without an application object to go with, the timer goes at exit, before the
        // clock's observer list it is registered in.
        static const bool exitHookInstalled = [] { return std::atexit(FreeFlashTimer) == 0; }();
        (void)exitHookInstalled;
    }
    TellTimerOfClients(state);
}

void RemoveFlashClient(TControl* Control) {
    FlashState& state = State();
    const auto found =
        std::find_if(state.clients.begin(), state.clients.end(),
                     [Control](const FlashEntry& e) { return e.Control == Control; });
    if (found != state.clients.end()) {
        // During a tick the entry stays in place, so the walk sees every other entry once.
        if (state.walking) {
            found->Control = nullptr;
        } else {
            state.clients.erase(found);
            TellTimerOfClients(state);
        }
    }
    if (ApplicationDestroying() && state.clients.empty() && !state.walking) {
        FreeFlashTimer();
    }
}

TAbFlashTimer* FlashTimer() {
    return State().timer;
}

std::uint32_t FlashTickCounter() {
    return State().tickCounter;
}

int FlashClientCount() {
    const auto& clients = State().clients;
    return int(std::count_if(clients.begin(), clients.end(),
                             [](const FlashEntry& e) { return e.Control != nullptr; }));
}

void FlashTick() {
    FlashState& state = State();
    const std::uint32_t tick = ++state.tickCounter;
    const std::uint64_t now = GetTickCount();
    const bool secondDue = Now() >= state.nextSecond;
    if (secondDue) {
        // From its own previous value, so a late timer catches up one second per tick.
        state.nextSecond += kOneSecond;
    }
    // Handlers may remove entries (their own among them) or add new ones; the entries that
    // were there when the tick began are served once, the new ones from the next tick.
    const std::size_t count = state.clients.size();
    state.walking = true;
    try {
        for (std::size_t index = 0; index < count && !ApplicationDestroying(); ++index) {
            FlashEntry& entry = state.clients[index];
            LPARAM param = 0;
            if (entry.Control != nullptr && ServeEntry(entry, tick, now, secondDue, param)) {
                TControl* const control = entry.Control;
                control->Perform(WM_FLASHTIMER, WPARAM(tick), param);
            }
        }
    } catch (...) {
        EndWalk(state);
        throw;
    }
    EndWalk(state);
}
