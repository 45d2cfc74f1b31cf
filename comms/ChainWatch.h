// A chain that gets no answer for 5 s ends for good and says so in the status bar; an answer
// that comes later finds no chain and is not acted on. Every chain request restarts the count
// and every end of the chain stops it. An SD-card download has a watch of its own with the
// same wait: every day request and every record restarts it, and every end stops it.
#pragma once

#include "platform/core/String.h"

#include <cstdint>

class TQV61umM;

inline constexpr std::uint32_t kChainAnswerWaitMs = 5000;
inline const String kNoAnswerText = QStringLiteral("No answer");

void RestartChainWatch(TQV61umM& Form);
void StopChainWatch(TQV61umM& Form);
void RestartDownloadWatch(TQV61umM& Form);
void StopDownloadWatch(TQV61umM& Form);
