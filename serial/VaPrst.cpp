#include "serial/VaPrst.h"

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
    auto* const source = dynamic_cast<TVaBuffers*>(Source);
    if (!source) {
        TVaPersistent::Assign(Source);
        return;
    }
    BeginUpdate();
    try {
        SetReadSize(source->readSize_);
        SetWriteSize(source->writeSize_);
        SetReadTimeout(source->readTimeout_);
        SetWriteTimeout(source->writeTimeout_);
        SetXonLimit(source->xonLimit_);
        SetXoffLimit(source->xoffLimit_);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TVaEventChars::Set(char& field, char value) {
    if (field != value) {
        field = value;
        Changed();
    }
}

void TVaEventChars::Assign(TPersistent* Source) {
    auto* const source = dynamic_cast<TVaEventChars*>(Source);
    if (!source) {
        TVaPersistent::Assign(Source);
        return;
    }
    BeginUpdate();
    SetXonChar(source->xon_);
    SetXoffChar(source->xoff_);
    SetErrorChar(source->error_);
    SetEventChar(source->event_);
    SetEofChar(source->eof_);
    EndUpdate();
}

void TVaFlowControl::Assign(TPersistent* Source) {
    auto* const source = dynamic_cast<TVaFlowControl*>(Source);
    if (!source) {
        TVaPersistent::Assign(Source);
        return;
    }
    BeginUpdate();
    SetOutCtsFlow(source->outCts_);
    SetOutDsrFlow(source->outDsr_);
    SetControlDtr(source->dtr_);
    SetControlRts(source->rts_);
    SetXonXoffOut(source->xonXoffOut_);
    SetXonXoffIn(source->xonXoffIn_);
    SetDsrSensitivity(source->dsrSensitivity_);
    SetTxContinueOnXoff(source->txContinueOnXoff_);
    EndUpdate();
}
