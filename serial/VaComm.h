// The serial-port component: one port opened for overlapped I/O, its line settings applied
// as a DCB, direct or queued writes, and the port's events received on an event thread and
// handed to the main thread, where clients are fed and the events fire.
#pragma once

#include "platform/comm/CommTypes.h"
#include "platform/ui/Thread.h"
#include "serial/SettingsStore.h"
#include "serial/VaClasses.h"
#include "serial/VaCommClient.h"
#include "serial/VaObjects.h"
#include "serial/VaPrst.h"
#include "serial/VaTypes.h"

#include <atomic>
#include <memory>
#include <vector>

class TStrings;
class TVaCommEventThread;
class TVaCommWriteThread;
class TVaDisplay;

// 0..2147483647.
using TVaPortInt = int;

class TVaCustomComm : public TVaComponent {
public:
    explicit TVaCustomComm(TComponent* AOwner);
    ~TVaCustomComm() override;

    void Open();
    // Closing from inside the port's own event dispatch (an OnError handler) takes effect at
    // once (the port counts as closed) and completes once that dispatch has returned.
    void Close();
    bool Active() const { return handle_.load() != comm::INVALID_HANDLE_VALUE; }
    comm::HANDLE Handle() const { return handle_.load(); }
    // The device the port opens: DeviceName formatted with PortNum, then resolved
    // ("COM1" -> the port map's device or /dev/ttyS0).
    String DevicePath() const;

    int WriteBuf(const void* Buf, int Count);
    bool WriteText(const AnsiString& S);
    bool WriteChar(char Ch);
    int ReadBuf(void* Buf, int Count);
    void ReadText(AnsiString& S);
    bool ReadChar(char& Ch);
    // Waits up to TimeOut milliseconds for a received byte to be queued.
    bool WaitChar(int TimeOut);
    bool ReadCharWait(char& Ch, int TimeOut);

    int ReadBufUsed();
    int UARTReadBufUsed() { return ReadBufUsed(); }
    int ReadBufFree();
    int UARTWriteBufUsed();
    int WriteBufUsed();
    int WriteBufFree();

    void PurgeRead();
    void PurgeWrite();
    void PurgeReadWrite();

    void SetDTR(bool Value);
    void SetRTS(bool Value);
    void SetBreak(bool Value);
    void SetXon(bool Value);
    void ResetDev();

    void EnableControls() { controlsEnabled_ = true; }
    void DisableControls() { controlsEnabled_ = false; }
    void InsertClient(TVaDispatcher* Dispatcher);
    void RemoveClient(TVaDispatcher* Dispatcher);

    // Loads the line settings from the device's present configuration (Linux keeps no
    // separate default).
    void ResetPortParameters();
    // Clears List and fills it with the ports the user can choose from: "COMn" names and
    // device paths. Virtual so that a port class can offer a list of its own.
    virtual void GetComPortNames(TStrings* List);

    // The main line settings (rate, parity, data bits, stop bits, port number, flow control)
    // in the place SettingsStore describes. LoadSettings is False when none were saved there.
    void SaveSettings();
    bool LoadSettings();

    // Modem lines (False while closed; always False on a pseudo-terminal).
    bool CTS();
    bool DSR();
    bool RING();
    bool RLSD();
    // Hold states of the status query; the Linux driver reports none, so all False.
    bool CTSHold();
    bool DSRHold();
    bool RLSDHold();
    bool XOffHold();
    bool XOffSent();
    const comm::COMMPROP& Properties();

    bool SyncThreads() const { return syncThreads_; }
    void SetSyncThreads(bool Value) { syncThreads_ = Value; }
    TSettingsStore* SettingsStore() { return &settingsStore_; }

    // Published settings.
    bool AutoOpen() const { return autoOpen_; }
    void SetAutoOpen(bool Value) { autoOpen_ = Value; }
    TVaBaudrate Baudrate() const { return baudrate_; }
    void SetBaudrate(TVaBaudrate Value);
    TVaParity Parity() const { return parity_; }
    void SetParity(TVaParity Value);
    TVaDatabits Databits() const { return databits_; }
    void SetDatabits(TVaDatabits Value);
    TVaStopbits Stopbits() const { return stopbits_; }
    void SetStopbits(TVaStopbits Value);
    TVaCommOptions Options() const { return options_; }
    void SetOptions(TVaCommOptions Value);
    int UserBaudrate() const { return userBaudrate_; }
    void SetUserBaudrate(int Value);
    TVaPortInt PortNum() const { return portNum_; }
    void SetPortNum(TVaPortInt Value);
    const String& DeviceName() const { return deviceName_; }
    void SetDeviceName(const String& Value);
    TVaCommEvents MonitorEvents() const { return monitorEvents_; }
    void SetMonitorEvents(TVaCommEvents Value);
    bool DirectWrite() const { return directWrite_; }
    void SetDirectWrite(bool Value);
    bool UpdateDCB() const { return updateDCB_; }
    void SetUpdateDCB(bool Value);
    TThreadPriority EventPriority() const { return eventPriority_; }
    void SetEventPriority(TThreadPriority Value);
    TThreadPriority WritePriority() const { return writePriority_; }
    void SetWritePriority(TThreadPriority Value);
    TVaBuffers* Buffers() { return &buffers_; }
    void SetBuffers(TVaBuffers* Value);
    TVaEventChars* EventChars() { return &eventChars_; }
    void SetEventChars(TVaEventChars* Value) { eventChars_.Assign(Value); }
    TVaFlowControl* FlowControl() { return &flowControl_; }
    void SetFlowControl(TVaFlowControl* Value) { flowControl_.Assign(Value); }
    TVaDisplay* Display() const { return display_; }
    void SetDisplay(TVaDisplay* Value);
    String Version() const { return QStringLiteral("1.8.0.0"); }

    TNotifyEvent OnOpen, OnClose, OnCts, OnDsr, OnRlsd, OnRing, OnBreak, OnTxEmpty, OnRxFlag,
        OnPErr, OnRx80Full, OnEvent1, OnEvent2;
    TVaCommErrorEvent OnError;
    TVaCommRxCharEvent OnRxChar;
    TVaCommRxBufEvent OnRxBuf;

protected:
    virtual void CreateHandle();
    virtual void StartThreads();
    virtual void HandleRxEvent();
    virtual void HandleCommEvents(comm::DWORD Mask);
    virtual void DispatchEvents(comm::DWORD Mask);
    virtual void DispatchData(const char* Data, int Count);
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    friend class TVaCommEventThread;
    friend class TVaCommWriteThread;

    struct StatusRecord {
        comm::DWORD errors = 0;
        comm::COMSTAT stat;
    };
    // What a close takes from the port: the handle and the threads still to be stopped.
    struct Closing {
        comm::HANDLE handle = comm::INVALID_HANDLE_VALUE;
        std::unique_ptr<TVaCommEventThread> eventThread;
        std::unique_ptr<TVaCommWriteThread> writeThread;
    };

    // Stores a changed line setting and applies it to an open port.
    template <class T>
    void SetLineSetting(T& Field, T Value);
    void ApplyDCB();
    void ApplyBuffers();
    void ApplyEventMask();
    void ApplyTimeouts();
    void ReadDCB(const comm::DCB& Dcb);
    StatusRecord GetCommStatus();
    bool CheckErrors();
    void Purge(comm::DWORD Flags);
    void EscapeComm(comm::DWORD Function);
    comm::DWORD ModemStatus();
    void RefuseWhileOpen() const;
    void RaiseOnFailure(bool Succeeded, const char* Format) const;
    int OverlappedIo(bool Write, void* Buf, int Count, int Timeout);

    // Event dispatch, called by the threads: the event thread's events (display, received
    // bytes, then the rest) and the write thread's (empty queue, write error).
    void DoEvents(TThread* Source, comm::DWORD Mask);
    void DoWriteEvents(TThread* Source, comm::DWORD Mask);
    template <class Body>
    void RunDispatch(TThread* Source, Body&& body);
    void NotifyDisplay();
    bool InsideOwnDispatch() const;

    std::shared_ptr<Closing> TakeForClose();
    void FinishClose(Closing& closing);
    void FinishDeferredCloses();
    static void StopThreads(Closing& closing);

    std::atomic<comm::HANDLE> handle_{comm::INVALID_HANDLE_VALUE};
    TVaCriticalSection writeSection_;
    TVaCriticalSection globalSection_;
    comm::COMMPROP properties_;
    TVaWaitEvent event_;      // the direct write's overlapped record
    TVaWaitEvent readEvent_;  // the read's, apart so a read and a write never share one
    std::unique_ptr<TVaCommEventThread> eventThread_;
    std::unique_ptr<TVaCommWriteThread> writeThread_;
    comm::DWORD eventMask_ = 0;
    bool autoOpen_ = false;
    TVaPortInt portNum_ = 0;
    String deviceName_ = QStringLiteral("COM%d");
    TVaCommEvents monitorEvents_{ceError, ceRxChar, ceTxEmpty};
    TVaBuffers buffers_;
    TThreadPriority eventPriority_ = tpNormal;
    TThreadPriority writePriority_ = tpHighest;
    bool directWrite_ = false;
    bool controlsEnabled_ = true;
    std::vector<TVaDispatcher*> clients_;
    TVaBaudrate baudrate_ = br1200;
    TVaParity parity_ = paNone;
    TVaDatabits databits_ = db8;
    TVaStopbits stopbits_ = sb1;
    TVaCommOptions options_;
    TVaFlowControl flowControl_;
    TVaEventChars eventChars_;
    bool updateDCB_ = true;
    int userBaudrate_ = 0;
    TVaDisplay* display_ = nullptr;
    bool syncThreads_ = true;
    TSettingsStore settingsStore_;

    // The thread whose dispatch is running, and on which system thread it runs.
    std::atomic<TThread*> dispatchSource_{nullptr};
    std::atomic<std::thread::id> dispatchRunner_{};
    // Closes requested inside a dispatch, to be completed once it has returned.
    std::vector<std::shared_ptr<Closing>> deferredCloses_;
};

class TVaComm : public TVaCustomComm {
public:
    using TVaCustomComm::TVaCustomComm;
};
