// The life of a cable chain as the window shows it. While a chain runs, the buttons that would
// start another chain or load a file are disabled and the status bar says what runs; a read
// keeps its pages aside and changes the window only when the last page has come, so a chain
// that ends early changes nothing there. Every end (the last page, an error, the no-answer
// watch, the port closed or lost) stops the watch, hides the bar, enables the buttons again
// and says in the status bar how the chain ended.
#pragma once

#include "comms/LinkState.h"
#include "platform/core/String.h"

#include <functional>

class TQV61umM;

// The pages of a whole chain.
inline constexpr int kChainPageCount = 65;

inline const String kReadRunningText =
    QStringLiteral("Reading from Quorvan: other transfers wait until it ends");
inline const String kWriteRunningText =
    QStringLiteral("Writing to Quorvan: other transfers wait until it ends");

// "Read complete: 65 pages" or "Write complete: 65 pages".
String ChainCompleteText(PageChainKind Kind, int Pages);
// What a chain that stopped early left behind: nothing changed by a read, the first pages
// held by the controller after a write.
String ChainStoppedText(PageChainKind Kind, int Pages);

// True, with the running chain's text in the status bar, while a chain runs.
bool ChainRefused(TQV61umM& Form);
void BeginPageChain(TQV61umM& Form, PageChainKind Kind);
// The chain ended by its last page: a read's pages go into the window.
void CompletePageChain(TQV61umM& Form);
// The running chain ended early by Cause; nothing happens when none runs.
void StopPageChain(TQV61umM& Form, const String& Cause);
// Runs one answer's Step of the running chain: an exception ends the chain with its message,
// then goes on to the application's handler; a failure of the port is its loss, as the port's
// own report of it would be.
void RunChainStep(TQV61umM& Form, const std::function<void()>& Step);
