// The serial library's types: the exception of every port failure, the line-setting
// enumerations and the event signatures of the port component.
#pragma once

#include "platform/core/Classes.h"
#include "platform/core/Exception.h"

#include <cstdint>
#include <functional>

// Derives from Exception, so a handler for Exception also catches port failures.
QV_DECLARE_EXCEPTION(EVaCommError, Exception)

enum TVaBaudrate {
    // Must stay first, with value 0: the configuration dialog uses these values as list positions,
    // and its list starts with "user".
    brUser,
    br110,
    br300,
    br600,
    br1200,
    br2400,
    br4800,
    br9600,
    br14400,
    br19200,
    br38400,
    br56000,
    br57600,
    br115200,
    br128000,
    br256000
};
// The order matches the dialog's parity captions, whose positions are cast to this type.
enum TVaParity { paNone, paOdd, paEven, paMark, paSpace };
enum TVaDatabits { db4, db5, db6, db7, db8 };
// sb15 is one and a half stop bits, shown in the dialog as "1,5".
enum TVaStopbits { sb1, sb15, sb2 };
enum TVaControlDtr { dtrDisabled, dtrEnabled, dtrHandshake };
enum TVaControlRts { rtsDisabled, rtsEnabled, rtsHandshake, rtsToggle };

enum TVaCommOption { coErrorChar, coNullStrip, coParityCheck };
enum TVaCommEvent {
    ceBreak,
    ceCts,
    ceDsr,
    ceError,
    ceRing,
    ceRlsd,
    ceRxChar,
    ceTxEmpty,
    ceRxFlag,
    cePErr,
    ceRx80Full,
    ceEvent1,
    ceEvent2
};

// A set of enumeration values, one bit per value.
template <class E>
class TVaSet {
public:
    constexpr TVaSet() = default;
    // Repeated values do no harm, since setting a bit twice leaves it set.
    constexpr TVaSet(std::initializer_list<E> values) {
        for (const E value : values) {
            bits_ |= Bit(value);
        }
    }
    constexpr bool Contains(E value) const { return bits_ & Bit(value); }
    constexpr void Include(E value) { bits_ |= Bit(value); }
    constexpr void Exclude(E value) { bits_ &= ~Bit(value); }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr bool operator==(const TVaSet&) const = default;

private:
    // Enumerators must lie in 0..31 to fit the 32-bit mask. The highest event, ceEvent2, is 12 and
    // gives 4096.
    static constexpr std::uint32_t Bit(E value) { return 1u << unsigned(value); }
    std::uint32_t bits_ = 0;
};

using TVaCommOptions = TVaSet<TVaCommOption>;
using TVaCommEvents = TVaSet<TVaCommEvent>;

// Pointer to received bytes handed to OnRxBuf.
using PVaData = const char*;

using TVaCommErrorEvent = std::function<void(TObject* Sender, int Errors)>;
using TVaCommRxCharEvent = std::function<void(TObject* Sender, int Count)>;
using TVaCommRxBufEvent = std::function<void(TObject* Sender, PVaData Data, int Count)>;
