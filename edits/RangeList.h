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

    // The most values a range text may name in all (a range counts each of its values, a
    // repeated value each time): far beyond any list a user types, and small enough to hold.
    static constexpr int kMaxValues = 65536;

    // Reads a range text into the list in place of what it held: parts separated by "," or
    // ";", each a number or "low-high". Keeps every part that reads; false when any part does
    // not. A text naming more than kMaxValues values gives false and leaves the list as it was.
    bool StrToList(const String& S);
    // Sorts the list (as unsigned values) and writes its runs: "1-3,5,7-8"; empty for an empty
    // list.
    String ListToRangeStr();
};

// The 1-based position of the first "," or ";" in S, 0 when there is neither.
int FirstListSeparator(const String& S);
