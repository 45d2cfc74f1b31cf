// The one mend to the page chains' silence: a chain that gets no answer for 5 s ends, hides
// the progress bar and says so in the status bar. Every chain request restarts the count and
// the answer for the last page stops it, so a chain stopped by an error or a foreign address
// ends the same way 5 s after its last request.
#pragma once

#include "platform/core/String.h"

#include <cstdint>

class TQV61umM;

inline constexpr std::uint32_t kChainAnswerWaitMs = 5000;
inline const String kNoAnswerText = QStringLiteral("No answer from the controller");

void RestartChainWatch(TQV61umM& Form);
void StopChainWatch(TQV61umM& Form);
