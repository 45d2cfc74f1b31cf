// The one blink timer of the process. Clients enter with a code: 2..6 blink (the phase is bit
// Code of the shared tick counter, so all clients of a rate blink together), 32 once per
// second of local time, any other value a repeat every Code ms with drift correction. Each
// client is told by WM_FLASHTIMER (WParam: the tick counter, LParam: the phase, 0, or the
// lateness correction in ms) on the GUI thread.
#pragma once

#include "instruments/_AbFlash.h"
#include "instruments/_GClassSettings.h"
#include "platform/ui/Messages.h"

#include <cstdint>

class TControl;

inline constexpr UINT WM_FLASHTIMER = WM_USER + 100;  // 1124

inline constexpr std::int64_t FlashCodeOncePerSecond = 32;

class TAbFlashTimer : public TAbFlash {
public:
    // The first one ticks; any further one says so in a message box and stays inert.
    explicit TAbFlashTimer(TComponent* AOwner);
    ~TAbFlashTimer() override;

    TAbInfo* AbInfo() const { return abInfo_; }
    // Ticks only while the list has clients, so an idle program is not woken 60 times a
    // second; waking again counts the seconds afresh rather than catching up the idle time.
    void ClientsChanged(bool Any);
    // Whether the timer thread is asked to tick.
    bool Ticking() const { return !Idle() && Enabled() && bool(OnTimer()); }

protected:
    // Frees the shared timer with the application object.
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TAbInfo* abInfo_ = nullptr;
    TComponent* application_ = nullptr;  // the application object the timer goes with
};

// Enters Control (or updates its code and restarts its interval); creates the timer on demand.
void AddFlashClient(TControl* Control, std::int64_t Code);
// Removes Control's entry.
void RemoveFlashClient(TControl* Control);

// The shared timer, or nullptr before the first client came.
TAbFlashTimer* FlashTimer();
// The shared tick counter.
std::uint32_t FlashTickCounter();
// The number of client entries.
int FlashClientCount();
// One tick: what the shared timer runs on the GUI thread every 16 ms.
void FlashTick();
