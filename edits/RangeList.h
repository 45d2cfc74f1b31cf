// TRangeList: a list of 32-bit integers (kept in the platform's pointer list) with the range
// texts of an etRange field: "1-3,5,7-8" and back.
#pragma once

#include "platform/core/List.h"
#include "platform/core/String.h"

#include <cstdint>

class TRangeList : public TList {
public:
    // Adds Value unless the list holds it already.
    void Add(std::int32_t Value);
    // Adds Count values from Value upwards (each only once).
    void AddMultiple(std::int32_t Value, int Count);
    using TList::Delete;
    bool InList(std::int32_t Value) const;
    std::int32_t Items(int Index) const;
    // Writes each value in decimal to the debug log.
    void Show() const;

    // Clears the list and reads a range text: parts separated by "," or ";", each a number or
    // "low-high". Keeps every part that reads; false when any part does not.
    bool StrToList(const String& S);
    // Sorts the list (as unsigned values) and writes its runs: "1-3,5,7-8"; empty for an empty
    // list.
    String ListToRangeStr();

private:
    // Adds low..high for a "low-high" part; true when both bounds read completely.
    bool ParseRange(const String& Part);
    // Adds a single number; true when it reads completely.
    bool ParseNumber(const String& Part);
};

// The 1-based position of the first "," or ";" in S, 0 when there is neither.
int FirstListSeparator(const String& S);
