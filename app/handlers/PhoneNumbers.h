// The phone-number fields' leading-zero rule: a national number typed, pasted or decoded with a
// leading "0" gets the country code (CountryCode) in its place. RemoteCellphoneNumber and
// GPRS_Cellnumber_Edit hold the controller's own number and always show the same text.
#pragma once

class TCustomEdit;
class TQV61umM;

namespace handlers {

// The change handler of a phone-number field. The rule runs once per change from outside the
// handlers: the texts it writes itself (and the mirror's echo) are not rewritten again, so a
// country code that itself begins with "0" cannot make it loop, and a number that begins with
// such a code already is kept. A result longer than the
// field's MaxLength is refused and the number stays as entered. With Mirror set, the field's
// text is then copied into Mirror.
void PhoneNumberChanged(TQV61umM& form, TCustomEdit& field, TCustomEdit* mirror);

}  // namespace handlers
