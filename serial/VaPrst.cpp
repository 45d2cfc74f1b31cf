/*
 * Holds the sized setter and the group copies of the port's settings. Each Assign goes through the
 * setters, so copied values are clamped, compared and announced like single changes.
 */
#include "serial/VaPrst.h"

// Clamps before comparing, so -5 against a stored 0 counts as no change. OnChanging runs before
// the store: if it raises, the field keeps its value and Changed is not called.
void TVaBuffers::SetSized(int& field, int value) {
    value = Clamped(value);
    if (field == value) {
        return;
    }
    if (OnChanging) {
        OnChanging();
    }
    field = value;
    Changed();
}

void TVaBuffers::Assign(TPersistent* Source) {
    AssignFrom<TVaBuffers>(Source, [this](const TVaBuffers& source) {
        SetReadSize(source.readSize_);
        SetWriteSize(source.writeSize_);
        SetReadTimeout(source.readTimeout_);
        SetWriteTimeout(source.writeTimeout_);
        SetXonLimit(source.xonLimit_);
        SetXoffLimit(source.xoffLimit_);
    });
}

void TVaEventChars::Assign(TPersistent* Source) {
    AssignFrom<TVaEventChars>(Source, [this](const TVaEventChars& source) {
        SetXonChar(source.xon_);
        SetXoffChar(source.xoff_);
        SetErrorChar(source.error_);
        SetEventChar(source.event_);
        SetEofChar(source.eof_);
    });
}

void TVaFlowControl::Assign(TPersistent* Source) {
    AssignFrom<TVaFlowControl>(Source, [this](const TVaFlowControl& source) {
        SetOutCtsFlow(source.outCts_);
        SetOutDsrFlow(source.outDsr_);
        SetControlDtr(source.dtr_);
        SetControlRts(source.rts_);
        SetXonXoffOut(source.xonXoffOut_);
        SetXonXoffIn(source.xonXoffIn_);
        SetDsrSensitivity(source.dsrSensitivity_);
        SetTxContinueOnXoff(source.txContinueOnXoff_);
    });
}
