// The reply-line dispatcher: every line the capture cuts from the port runs through the
// eleven tests of the kinds below, in this order. Each test runs on every line; each kind that
// matches runs its action and claims the line; an exception ends the line's handling there.
// A line no kind claims goes to DatacallMemo as it stands.
#pragma once

#include "platform/core/String.h"

#include <array>
#include <functional>

class TQV61umM;
struct LinkState;

enum TReplyLineKind {
    rlSmsBody,
    rlCmt,
    rlSdRec,
    rlSdEnd,
    rlSdFre,
    rlCpct,
    rlCpss,
    rlStatus,
    rlCper,
    rlCpew,
    rlOther
};

// The action of a kind. A kind without an action neither acts nor claims: its protocol is
// not built yet.
using ReplyAction = std::function<void(TQV61umM& Form, const AnsiString& Line)>;
// By kind, rlSmsBody to rlCpew; rlOther is the dispatcher's own.
using ReplyActions = std::array<ReplyAction, rlOther>;

// The test of a kind before rlOther: does Line match it in the link's State? Page answers
// match only while a chain of their kind runs, so that a late one or one of another chain
// is an unclaimed line.
bool ReplyKindMatches(TReplyLineKind Kind, const AnsiString& Line, const LinkState& State);

// Runs the tests on Line with Actions. After a matching SMS body's action, SMSBodyFollows
// is cleared; a failing action leaves it set.
void DispatchReplyLine(TQV61umM& Form, const AnsiString& Line, const ReplyActions& Actions);

// The actions of the link, one for each kind.
const ReplyActions& LinkReplyActions();

// The capture's OnMessage handler.
void MessageCaptureModuleMessage(TQV61umM& Form, const AnsiString& Line);
