// The port's failure messages. Those with "(%d), %s" take the system error code and text.
#pragma once

namespace VaCommMessages {

inline constexpr const char* DeviceNotFound = "Specified device not found (%s).";
// CreateHandle joins this with CantOpenError, whose leading space separates the two; the path
// fills %s here, the error code and text go into the second part.
inline constexpr const char* CantOpen = "Can't open specified device %s";
inline constexpr const char* CantOpenError = " (Error %d, %s)";
inline constexpr const char* PortOpen = "Can't perform this operation while port is open";
// Thrown by Properties; calls such as ReadBufUsed return 0 on a closed port instead.
inline constexpr const char* PortClosed = "Can't perform this operation while port is closed";
inline constexpr const char* WriteDcb = "Error writing dcb (%d), %s";
inline constexpr const char* EventMask = " Error setting EventMask (%d), %s";
inline constexpr const char* ClearBuffers = "Error clearing buffers (%d), %s";
inline constexpr const char* Timeouts = "Error setting timeouts (%d), %s";
inline constexpr const char* InitBuffers = "Error initializing buffers (%d), %s";
inline constexpr const char* CommFunction = "Error calling comm function (%d), %s";
inline constexpr const char* PortProperties = "Error reading port properties (%d), %s";
// Raised from GetCommStatus, so the driver queue counts and the hold queries can fail with it too.
inline constexpr const char* Statistics = "Error retrieving statistics (%d), %s";
inline constexpr const char* ModemState = "Error reading modem state (%d), %s";
inline constexpr const char* WriteError = "Write error (%d), %s";
inline constexpr const char* ReadError = "Read error (%d), %s";
// Takes no system code because it does not report a failed system call: WriteBuf throws it when
// the write queue had no room in time.
inline constexpr const char* OutputFull = "Output buffer is full. Please check comm status.";
inline constexpr const char* DtrHandshake =
    "DTR line updates not allowed when flowcontrol is set to Handshake.";
inline constexpr const char* RtsHandshake =
    "RTS line updates not allowed when flowcontrol is set to Handshake or Toggle.";
inline constexpr const char* DefaultParameters = "Error reading default port parameters.";

}  // namespace VaCommMessages
