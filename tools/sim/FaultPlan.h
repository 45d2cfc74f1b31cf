// The fault switches of the simulator, given as a comma-separated list, e.g.
// "drop=3,split,noise,long=2,nul=4,hangup=10,sdfre". Lines are the frames the simulator sends,
// counted from 1 (noise and over-long lines are extra and not counted):
//   drop=N    the N-th line is not sent
//   split     every line goes out in random chunks of 1 to 8 bytes, each a write of its own
//   noise     a line of random printable text goes out before every answer
//   long[=N]  an over-long line (1,200 characters and CR LF) goes out before the N-th line (1)
//   nul[=N]   the N-th line (1) carries a NUL byte just before its line end
//   hangup=N  the simulator hangs up (closes its side of the port) after the N-th line
//   sdfre     every SD-card day ends with "*SDFRE" instead of "*SDEND"
//   garble=N  the last hexadecimal digit of the N-th line becomes "G"
//   dup=N     the N-th line goes out twice
//   short=N   the N-th line keeps the first half of its text (its line end stays)
//   mute=N    nothing goes out after the N-th line; the port stays open
#pragma once

#include <string_view>

struct FaultPlan {
    int dropLine = 0;  // 0: none
    bool split = false;
    bool noise = false;
    int longLineBefore = 0;
    int nulLine = 0;
    int hangUpAfter = 0;
    bool sdDayEndsFree = false;
    int garbleLine = 0;
    int duplicateLine = 0;
    int shortLine = 0;
    int muteAfter = 0;

    // Adds the switches of `switches` to this plan; raises ESimError naming a bad switch.
    void Add(std::string_view switches);
};
