// The port's setting groups. Each setter stores a changed value and announces it to the
// port (OnChange); Assign copies a whole group inside one update bracket.
#pragma once

#include "serial/VaClasses.h"
#include "serial/VaTypes.h"

#include <functional>

// 0..2147483647.
using TVaIntW = int;

// Two kinds of settings share this group. Sizes and limits go through SetSized, which asks
// OnChanging, stores and then announces; timeouts are stored directly.
class TVaBuffers : public TVaPersistent {
public:
    int ReadSize() const { return readSize_; }
    void SetReadSize(TVaIntW Value) { SetSized(readSize_, Value); }
    int WriteSize() const { return writeSize_; }
    void SetWriteSize(TVaIntW Value) { SetSized(writeSize_, Value); }
    int XonLimit() const { return xonLimit_; }
    void SetXonLimit(TVaIntW Value) { SetSized(xonLimit_, Value); }
    int XoffLimit() const { return xoffLimit_; }
    void SetXoffLimit(TVaIntW Value) { SetSized(xoffLimit_, Value); }
    // Plain values: no announcement.
    int ReadTimeout() const { return readTimeout_; }
    // Does not ask OnChanging, so a timeout can be changed where a size would be refused.
    void SetReadTimeout(TVaIntW Value) { readTimeout_ = Clamped(Value); }
    int WriteTimeout() const { return writeTimeout_; }
    void SetWriteTimeout(TVaIntW Value) { writeTimeout_ = Clamped(Value); }

    void Assign(TPersistent* Source) override;

    // Asked before a sized value changes; may raise to refuse it (the port does while open),
    // so a refused value never replaces the earlier one.
    std::function<void()> OnChanging;

private:
    // TVaIntW is a plain int and does not enforce its range, so the lower bound is kept here: -1
    // becomes 0, and 4096 stays 4096.
    static int Clamped(int value) { return value < 0 ? 0 : value; }
    // The reference must name one of this object's own sized fields, as it is overwritten in
    // place.
    void SetSized(int& field, int value);

    // Starting values are set without a setter, so neither OnChanging nor the change announcement
    // runs for them.
    int readSize_ = 4096;
    int writeSize_ = 2048;
    int readTimeout_ = 1000;
    int writeTimeout_ = 1000;
    int xonLimit_ = 1024;
    int xoffLimit_ = 1024;
};

// The setters do not compare the characters with each other, so two roles may hold the same
// character.
class TVaEventChars : public TVaPersistent {
public:
    char XonChar() const { return xon_; }
    void SetXonChar(char Value) { SetValue(xon_, Value); }
    char XoffChar() const { return xoff_; }
    void SetXoffChar(char Value) { SetValue(xoff_, Value); }
    char ErrorChar() const { return error_; }
    void SetErrorChar(char Value) { SetValue(error_, Value); }
    char EventChar() const { return event_; }
    void SetEventChar(char Value) { SetValue(event_, Value); }
    char EofChar() const { return eof_; }
    void SetEofChar(char Value) { SetValue(eof_, Value); }

    void Assign(TPersistent* Source) override;

private:
    // 17 and 19 are the ASCII control characters DC1 and DC3, the customary Xon and Xoff.
    char xon_ = 17;
    char xoff_ = 19;
    char error_ = 0;
    char event_ = 0;
    char eof_ = 0;
};

// Hardware and Xon/Xoff flow control are independent fields, and setting one does not clear the
// other. A caller that wants just one method must switch the other off itself, as the
// configuration dialog does by writing both.
class TVaFlowControl : public TVaPersistent {
public:
    bool OutCtsFlow() const { return outCts_; }
    void SetOutCtsFlow(bool Value) { SetValue(outCts_, Value); }
    bool OutDsrFlow() const { return outDsr_; }
    void SetOutDsrFlow(bool Value) { SetValue(outDsr_, Value); }
    TVaControlDtr ControlDtr() const { return dtr_; }
    void SetControlDtr(TVaControlDtr Value) { SetValue(dtr_, Value); }
    TVaControlRts ControlRts() const { return rts_; }
    void SetControlRts(TVaControlRts Value) { SetValue(rts_, Value); }
    bool XonXoffOut() const { return xonXoffOut_; }
    void SetXonXoffOut(bool Value) { SetValue(xonXoffOut_, Value); }
    bool XonXoffIn() const { return xonXoffIn_; }
    void SetXonXoffIn(bool Value) { SetValue(xonXoffIn_, Value); }
    bool DsrSensitivity() const { return dsrSensitivity_; }
    void SetDsrSensitivity(bool Value) { SetValue(dsrSensitivity_, Value); }
    bool TxContinueOnXoff() const { return txContinueOnXoff_; }
    void SetTxContinueOnXoff(bool Value) { SetValue(txContinueOnXoff_, Value); }

    void Assign(TPersistent* Source) override;

private:
    // A new group starts with no flow control: both lines are disabled and all the switches are
    // off.
    bool outCts_ = false;
    bool outDsr_ = false;
    TVaControlDtr dtr_ = dtrDisabled;
    TVaControlRts rts_ = rtsDisabled;
    bool xonXoffOut_ = false;
    bool xonXoffIn_ = false;
    bool dsrSensitivity_ = false;
    bool txContinueOnXoff_ = false;
};
