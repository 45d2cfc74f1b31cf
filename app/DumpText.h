// How the canonical dump of the main form writes its values: texts quoted with \" \\ and
// \xNN for control characters (blanks kept as they are), numbers in the C locale with the
// shortest digits that read back to the same value.
#pragma once

#include "platform/core/String.h"

#include <functional>
#include <initializer_list>

String QuotedText(const String& text);
String NumberText(double value);
String NumberText(long long value);
String BoolText(bool value);
// An enumeration value by its name in `names` (in value order); the number when out of range.
String EnumText(int value, std::initializer_list<const char*> names);
// The names of a set's members in value order, "[a,b]": names[i] when contains(i).
String SetText(const std::function<bool(int)>& contains, std::initializer_list<const char*> names);
