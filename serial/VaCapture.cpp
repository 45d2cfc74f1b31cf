/*
 * Feeds a port's received bytes to a capture machine and passes each message it completes to
 * OnMessage through GuardedCall. The delimiters are held twice: as written, for the getters, and
 * converted from caret notation, inside the machine.
 */
#include "serial/VaCapture.h"

#include "platform/ui/Application.h"
#include "serial/CaretNotation.h"

TVaCapture::TVaCapture(TComponent* AOwner) : TVaCommComponent(AOwner) {
    // Gives the machine the field's initial 999, so both agree before SetMaxMsgLen is first
    // called.
    machine_.SetMaxMsgLen(maxMsgLen_);
}

void TVaCapture::SetDataStart(const AnsiString& Value) {
    if (Value != dataStart_) {
        dataStart_ = Value;
        machine_.SetStart(ConvertCaretNotation(Value));
    }
}

void TVaCapture::SetDataFinish(const AnsiString& Value) {
    if (Value != dataFinish_) {
        dataFinish_ = Value;
        machine_.SetFinish(ConvertCaretNotation(Value));
    }
}

void TVaCapture::SetMaxMsgLen(int Value) {
    maxMsgLen_ = Value;
    machine_.SetMaxMsgLen(Value);
}

void TVaCapture::CommData(const char* Data, int Count) {
    if (Count > 0) {
        machine_.Feed(Data, std::size_t(Count),
                      [this](const AnsiString& message) { DoMessage(message); });
    }
}

void TVaCapture::DoMessage(const AnsiString& Data) {
    // Copied: the handler may replace or clear its own event.
    const TVaCaptureMsgEvent handler = OnMessage;
    if (handler) {
        GuardedCall([&] { handler(this, Data); }, this);
    }
}
