/*
 * Routes a received line to the handlers whose test it passes and sends a line that none of them
 * took to the memo. ReplyKindMatches judges the text together with the link's state,
 * DispatchReplyLine walks the kinds in enum order, and LinkReplyActions supplies the handlers.
 * Handlers change that same state, so what one line does can decide how the next is matched.
 */
#include "comms/ReplyDispatcher.h"

#include "comms/DirectCommands.h"
#include "comms/LinkControls.h"
#include "comms/LinkState.h"
#include "comms/PageChains.h"
#include "comms/SdLogDownload.h"
#include "comms/SmsAnswers.h"
#include "comms/StatusLine.h"
#include "platform/core/CodePages.h"
#include "platform/ui/Memo.h"

#include <string_view>

namespace {

// Characters From.. (1-based) of Line are Text; a line too short for them does not match.
bool HasAt(const AnsiString& Line, std::size_t From, std::string_view Text) {
    // The length test must come first, since compare throws std::out_of_range when its start lies
    // beyond the line's end. "+CMT:" at position 3 needs at least 7 characters.
    return Line.size() >= From - 1 + Text.size() && Line.compare(From - 1, Text.size(), Text) == 0;
}

// The shortest "*SDREC" line that is a log record.
constexpr std::size_t kSdRecordMinLength = 16;

}  // namespace

bool ReplyKindMatches(TReplyLineKind Kind, const AnsiString& Line, const LinkState& State) {
    switch (Kind) {
        case rlSmsBody:
            return State.SMSBodyFollows;
        case rlCmt:
            return HasAt(Line, 3, "+CMT:");
        case rlSdRec:
            // The marker takes 6 of the 16 characters, so a record has at least 10 of its own.
            return HasAt(Line, 1, "*SDREC") && Line.size() >= kSdRecordMinLength;
        case rlSdEnd:
            return HasAt(Line, 1, "*SDEND");
        case rlSdFre:
            return HasAt(Line, 1, "*SDFRE");
        case rlCpct:
            return HasAt(Line, 1, "*CPCT");
        case rlCpss:
            return HasAt(Line, 1, "*CPSS");
        case rlStatus:
            return HasAt(Line, 1, "Quorv");
        case rlCper:
            return HasAt(Line, 1, "*CPER") && State.Chain.kind == PageChainKind::Read;
        case rlCpew:
            return HasAt(Line, 1, "*CPEW") && State.Chain.kind == PageChainKind::Write;
        case rlOther:
            break;
    }
    return false;
}

void DispatchReplyLine(TQV61umM& Form, const AnsiString& Line, const ReplyActions& Actions) {
    LinkState& link = Link(Form);
    bool claimed = false;
    for (int kind = rlSmsBody; kind < rlOther; ++kind) {
        const ReplyAction& action = Actions[std::size_t(kind)];
        // The body test runs before the header test, so a header that sets SMSBodyFollows is not
        // taken as its own body.
        if (!action || !ReplyKindMatches(TReplyLineKind(kind), Line, link)) {
            continue;
        }
        action(Form, Line);
        if (kind == rlSmsBody) {
            // Cleared before the later kinds are tested, so a body line that also matches as a
            // header can set it again.
            link.SMSBodyFollows = false;
        }
        claimed = true;
    }
    if (!claimed) {
        DatacallMemo(Form)->Lines()->Add(DecodeWindows1252(Line));
    }
}

const ReplyActions& LinkReplyActions() {
    static const ReplyActions actions = [] {
        ReplyActions made;
        made[rlSmsBody] = &SmsBodyAnswer;
        made[rlCmt] = &SmsHeaderAnswer;
        made[rlSdRec] = &SdRecordAnswer;
        made[rlSdEnd] = &SdDayEndAnswer;
        made[rlSdFre] = &SdDayEndAnswer;
        made[rlCpct] = &CommandReplyAnswer;
        made[rlCpss] = &SerialNumberAnswer;
        made[rlStatus] = &StatusLineAnswer;
        made[rlCper] = &PageReadAnswer;
        made[rlCpew] = &PageWrittenAnswer;
        return made;
    }();
    return actions;
}

void MessageCaptureModuleMessage(TQV61umM& Form, const AnsiString& Line) {
    DispatchReplyLine(Form, Line, LinkReplyActions());
}
