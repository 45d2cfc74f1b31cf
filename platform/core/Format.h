// The platform's Format: "%" [index ":"] ["-"] [width] ["." precision] type, with the types
// d (integer; precision = minimum digits), u (unsigned), x (upper-case hexadecimal), s (text;
// precision = maximum length), f (fixed, default 2 decimals), n (as f, grouped), e (scientific,
// default 15 digits), g (general, default 15 digits) and "%%". Width and precision may be "*"
// (taken from the arguments). A type that does not fit its argument raises EConvertError
// "Format '<format>' invalid or incompatible with argument"; a missing argument raises
// EConvertError "No argument for format '<format>'".
#pragma once

#include "platform/core/FormatSettings.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/String.h"

#include <cstdint>
#include <initializer_list>
#include <variant>

class FormatArg {
public:
    struct Integer {
        std::int64_t value;
        int bits;  // 32 or 64: the width a negative value wraps to for %u and %x
    };

    template <IntegerValue T>
    FormatArg(T value) : value_(Integer{std::int64_t(value), sizeof(T) <= 4 ? 32 : 64}) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(bool) = delete;  // would otherwise print as a number
    FormatArg(const String& value) : value_(value) {}
    FormatArg(const char* value) : value_(String(value)) {}
    FormatArg(Char value) : value_(String(value)) {}

    const std::variant<Integer, double, String>& Value() const { return value_; }

private:
    std::variant<Integer, double, String> value_;
};

String Format(const String& Fmt, std::initializer_list<FormatArg> Args,
              const TFormatSettings& Settings);
String Format(const String& Fmt, std::initializer_list<FormatArg> Args);
