// The cable page chains: the whole configuration read into the window, or written from it,
// one page per answer. Each answer names its page, and the successor of that page is requested
// (read) or sent (write); the running chain (ChainRun) counts the pages and holds a read's pages
// until the last one has come. Answers arrive here only while a chain of their kind runs.
#pragma once

#include "platform/core/String.h"

class TQV61umM;

inline constexpr int kFirstChainPage = 0x0000;
inline constexpr int kLastRegularPage = 0x0FC0;
inline constexpr int kLastChainPage = 0x10C0;
// The address at which the progress bar reaches 100 %.
inline constexpr int kFullProgressAddress = 0x0E00;

// The page requested after Address: the next page, but 0x10C0 after 0x0FC0.
int ChainSuccessor(int Address);
// The progress bar's value for the answer of Address (not held to 100).
double ChainProgressOf(int Address);

// Read_Button: asks for page 0x0000; refused while a chain runs.
void Read_ButtonClick(TQV61umM& Form);
// Program_Button: encodes every chain page first, so that a bad setting stops the write
// before anything is sent, then sends page 0x0000; refused while a chain runs.
void Program_ButtonClick(TQV61umM& Form);

// The actions of "*CPER" and "*CPEW" answers.
void PageReadAnswer(TQV61umM& Form, const AnsiString& Line);
void PageWrittenAnswer(TQV61umM& Form, const AnsiString& Line);
