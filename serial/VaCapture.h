// The line-capture client of a port: cuts the received bytes into messages between a start
// and a finish delimiter and hands each finished one to OnMessage, on the port's dispatch.
#pragma once

#include "serial/CaptureMachine.h"
#include "serial/VaCommClient.h"

#include <functional>

using TVaCaptureMsgEvent = std::function<void(TObject* Sender, const AnsiString& Data)>;

class TVaCapture : public TVaCommComponent {
public:
    explicit TVaCapture(TComponent* AOwner);

    // Back to seeking the start delimiter, with nothing collected.
    void Reset() { machine_.Reset(); }

    // Delimiters as written, in caret notation ("^M^J" for CR LF). A new value keeps the
    // bytes collected so far.
    const AnsiString& DataStart() const { return dataStart_; }
    void SetDataStart(const AnsiString& Value);
    const AnsiString& DataFinish() const { return dataFinish_; }
    void SetDataFinish(const AnsiString& Value);
    // Most bytes a message keeps (its last ones); stored as given, a value below 1 keeps none.
    int MaxMsgLen() const { return maxMsgLen_; }
    void SetMaxMsgLen(int Value);
    // While False the port feeds this component nothing.
    bool Active() { return Dispatcher().Active; }
    void SetActive(bool Value) { Dispatcher().Active = Value; }

    // Runs inside the port's dispatch; a handler's exception goes to the application's
    // handler and the capture goes on with the next byte.
    TVaCaptureMsgEvent OnMessage;

    void CommData(const char* Data, int Count) override;

private:
    void DoMessage(const AnsiString& Data);

    AnsiString dataStart_;
    AnsiString dataFinish_;
    int maxMsgLen_ = 999;
    CaptureMachine machine_;
};
