// A pseudo-terminal pair with both sides in raw mode: no echo, no CR/LF translation, no
// signals from control characters. Bytes written on one side arrive unchanged on the other.
// The slave side is kept open for the pair's whole life, so the master never sees a hang-up
// while a port user closes and reopens the slave path.
#pragma once

#include "platform/core/Exception.h"
#include "tools/sim/UniqueFd.h"

#include <string>

QV_DECLARE_EXCEPTION(EPseudoTerminalError, Exception)

class PseudoTerminal {
public:
    // Opens the pair; raises EPseudoTerminalError with the system's reason on failure.
    PseudoTerminal();

    int MasterFd() const { return master_.Get(); }
    int SlaveFd() const { return slave_.Get(); }
    const std::string& SlavePath() const { return slavePath_; }

    // Closes the master side: every user of the slave sees a hang-up.
    void CloseMaster() { master_.Reset(); }

private:
    UniqueFd master_;
    UniqueFd slave_;
    std::string slavePath_;
};

// Puts the terminal `fd` into raw mode; raises EPseudoTerminalError on failure.
void MakeRaw(int fd);
