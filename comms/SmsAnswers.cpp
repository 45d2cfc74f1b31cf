/*
 * Turns a two-line SMS delivery into memo lines or a decoded configuration page. The header
 * handler leaves the sender's number and a flag in the link state; the flag sends the next line to
 * the body handler, which chooses by the first four characters.
 */
#include "comms/SmsAnswers.h"

#include "comms/AnswerFields.h"
#include "comms/LinkControls.h"
#include "comms/LinkIndicators.h"
#include "comms/LinkState.h"
#include "comms/SmsPageTexts.h"
#include "device/PageTable.h"
#include "device/TaggedField.h"
#include "platform/core/CodePages.h"
#include "platform/ui/Memo.h"

#include <string_view>

namespace {

// The body's page address follows its 4-character kind.
constexpr std::size_t kBodyAddressAt = 4;

void LogAnswer(TQV61umM& Form, const String& Text) {
    if (Text.isEmpty()) {
        return;
    }
    DatacallMemo(Form)->Lines()->Add(Text);
    ShowLinkStatus(Form, Text);
}

// The page of the body's first "MEM:" field, which must hold 128 digits before its ";".
ConfigPage MemoryField(const String& Body) {
    return PageFromHexText(ExtractTaggedField(QStringLiteral("MEM:"), Body, u';'));
}

}  // namespace

void SmsHeaderAnswer(TQV61umM& Form, const AnsiString& Line) {
    LinkState& link = Link(Form);
    link.SMSSenderNumber =
        ExtractTaggedField(QStringLiteral("+CMT: \""), DecodeWindows1252(Line), u'"');
    link.SMSBodyFollows = true;
}

void SmsBodyAnswer(TQV61umM& Form, const AnsiString& Line) {
    // On a line shorter than four characters substr gives what there is, so the body counts as
    // free text.
    const std::string_view kind = std::string_view(Line).substr(0, kBodyAddressAt);
    const String body = DecodeWindows1252(Line);
    if (kind != "PRG:" && kind != "REQ:") {
        TStrings* const memo = DatacallMemo(Form)->Lines();
        memo->Add(QStringLiteral("From:") + Link(Form).SMSSenderNumber);
        memo->Add(QStringLiteral("SMS Message:") + body);
        return;
    }
    // Both fields are parsed ahead of the branches, so a "PRG:" body needs a valid page too,
    // although only "REQ:" uses it.
    const int address = AnswerPageAddress(Line, kBodyAddressAt);
    const ConfigPage page = MemoryField(body);
    const std::optional<SmsPageTexts> texts = SmsPageTextsOf(address);
    if (kind == "PRG:") {
        if (texts) {
            LogAnswer(Form, texts->programmed);
        }
        return;
    }
    // An address without a table entry is neither decoded nor logged. Decoding comes first, so a
    // decode that throws logs no receipt.
    if (const PageEntry* const entry = FindPageByAddress(address)) {
        entry->Decode(Form, page);
        if (texts) {
            LogAnswer(Form, texts->received);
        }
    }
}
