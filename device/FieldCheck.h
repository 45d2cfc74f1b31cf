// The check a write or a save runs before it reads the window: a number field whose text is
// not a number would otherwise go out with the value it held before, and a scheduler date or
// time with other characters than digits would go out packed into nibbles no controller reads,
// and nobody would know.
#pragma once

#include "platform/core/String.h"

class TControl;
class TQV61umM;
struct PageEntry;

// Checks the number fields of every page in page and field order. The first whose text does
// not parse is shown (the tabs on its way brought up) and focused, and EConvertError is raised
// naming it: "<tabs> - <caption>: '<text>' is not a valid number", for an address octet the
// octet's own conversion message after the same lead, for a date or time of its full length
// (6 or 4 characters) "'<text>' may hold only the digits 0-9"; one of another length is left to
// the encoder's reset. A field holding a typed number that it
// has not taken yet takes it first, as leaving the field would.
void CheckNumberFields(TQV61umM& Form);
// The same check over one page's fields, for what sends that page alone (a page SMS).
void CheckPageNumberFields(TQV61umM& Form, const PageEntry& Page);

// Where a control is, for a message: the captions of the tabs on its way, outermost first,
// joined by " / ", then " - " and the caption of the label before it on its row; in a table,
// where other fields stand between, that label's and the column's ("High Alarm, Alarm Limit");
// without a label, its name. E.g. "Digital Outputs / Out 1 - Output 1 Pulse time [1/2Seconds]".
String FieldPlace(const TControl& Control);
