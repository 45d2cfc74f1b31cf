/*
 * Stores each message twice, as text and as UTF-8, so what() hands out a pointer without
 * converting.
 */
#include "platform/core/Exception.h"

#include <utility>

// message_ is declared before utf8_, so it is already filled when converted.
Exception::Exception(String message)
    : message_(std::move(message)), utf8_(message_.toStdString()) {}

Exception::~Exception() = default;

void Exception::SetMessage(const String& message) {
    message_ = message;
    utf8_ = message_.toStdString();
}

EInOutError::EInOutError(String message, int errorCode)
    : Exception(std::move(message)), ErrorCode(errorCode) {}

EOSError::EOSError(String message, int errorCode)
    : Exception(std::move(message)), ErrorCode(errorCode) {}
