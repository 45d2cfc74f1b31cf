// The types of unit AdvEdit: edit types, alignments, precision display and the event types.
#pragma once

#include "platform/core/String.h"

#include <functional>

class TObject;
class TStrings;

// Form resources store the value by its name; the order is the declaration order.
enum TAdvEditType {
    etString,
    etNumeric,
    etFloat,
    etUppercase,
    etMixedCase,
    etLowerCase,
    etPassword,
    etMoney,
    etRange,
    etHex,
    etAlphaNumeric,
    etValidChars,
    etInvalidChars,
};

enum TEditAlign { eaLeft, eaRight, eaDefault, eaCenter };
enum TPrecisionDisplay { pdNormal, pdShortest };

using TValueValidateEvent =
    std::function<void(TObject* Sender, const String& Value, bool& IsValid)>;
using TClipboardEvent = std::function<void(TObject* Sender, const String& Value, bool& allow)>;
using TClipboardAllowEvent = std::function<void(TObject* Sender, String& Value, bool& allow)>;
using TLookupSelectEvent = std::function<void(TObject* Sender, String& Value)>;
using TLookupIndexSelectEvent = std::function<void(TObject* Sender, int Index, String& Value)>;
using TLookupNeedDataEvent =
    std::function<void(TObject* Sender, const String& Value, TStrings* List, int& ItemIndex)>;
using TURLClickEvent = std::function<void(TObject* Sender, const String& URL, bool& Show)>;
