// The exception hierarchy of the platform layer. The application's exception handler shows
// Message() in a message box and the event loop goes on.
#pragma once

#include "platform/core/String.h"

#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(String message);
    ~Exception() override;

    const String& Message() const { return message_; }
    void SetMessage(const String& message);
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    String message_;
    std::string utf8_;
};

// Declares a platform exception class that adds nothing but its type.
#define QV_DECLARE_EXCEPTION(Name, Base) \
    class Name : public Base {           \
    public:                              \
        using Base::Base;                \
    };

QV_DECLARE_EXCEPTION(EAbort, Exception)
QV_DECLARE_EXCEPTION(EConvertError, Exception)
QV_DECLARE_EXCEPTION(EListError, Exception)
QV_DECLARE_EXCEPTION(EStringListError, EListError)
QV_DECLARE_EXCEPTION(EInvalidOperation, Exception)
QV_DECLARE_EXCEPTION(EInvalidPointer, Exception)
QV_DECLARE_EXCEPTION(EInvalidCast, Exception)
QV_DECLARE_EXCEPTION(EArgumentException, Exception)
QV_DECLARE_EXCEPTION(EArgumentOutOfRangeException, EArgumentException)
QV_DECLARE_EXCEPTION(EOutOfResources, Exception)
QV_DECLARE_EXCEPTION(EOutOfMemory, Exception)
QV_DECLARE_EXCEPTION(EComponentError, Exception)
QV_DECLARE_EXCEPTION(EResNotFound, Exception)
QV_DECLARE_EXCEPTION(EStreamError, Exception)
QV_DECLARE_EXCEPTION(EFCreateError, EStreamError)
QV_DECLARE_EXCEPTION(EFOpenError, EStreamError)
QV_DECLARE_EXCEPTION(EReadError, EStreamError)
QV_DECLARE_EXCEPTION(EWriteError, EStreamError)
QV_DECLARE_EXCEPTION(EIntError, Exception)
QV_DECLARE_EXCEPTION(EDivByZero, EIntError)
QV_DECLARE_EXCEPTION(ERangeError, EIntError)
QV_DECLARE_EXCEPTION(EIntOverflow, EIntError)
QV_DECLARE_EXCEPTION(EMathError, Exception)
QV_DECLARE_EXCEPTION(EZeroDivide, EMathError)
QV_DECLARE_EXCEPTION(EInvalidOp, EMathError)
QV_DECLARE_EXCEPTION(EOverflow, EMathError)
QV_DECLARE_EXCEPTION(EIniFileException, Exception)

// A failed file operation; ErrorCode is the errno (or the platform's I/O result code).
class EInOutError : public Exception {
public:
    EInOutError(String message, int errorCode);
    int ErrorCode;
};

// A failed operating-system call; ErrorCode is the errno.
class EOSError : public Exception {
public:
    EOSError(String message, int errorCode);
    int ErrorCode;
};
