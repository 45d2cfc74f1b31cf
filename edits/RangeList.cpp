/*
 * Stores 32-bit integers directly in the slots of a pointer list and converts between that list
 * and texts such as "1-3,5". Reading splits the text at its separators and gathers the values in a
 * temporary collector; the list is replaced only after the whole text has been walked, so a text
 * over the limit changes nothing. Writing sorts the list in place and then joins neighbouring
 * values into runs.
 */
#include "edits/RangeList.h"

#include "edits/AdvEditNumbers.h"
#include "platform/core/NumberFormat.h"

#include <QtCore/QDebug>

#include <unordered_set>
#include <vector>

namespace {

// The number itself becomes the pointer, so nothing is allocated and the result must not be
// dereferenced. Widening through intptr_t keeps the sign, and FromItem narrows it back: -1 comes
// out as -1.
Pointer ToItem(std::int32_t Value) {
    return reinterpret_cast<Pointer>(std::intptr_t(Value));
}

std::int32_t FromItem(Pointer Item) {
    return std::int32_t(reinterpret_cast<std::intptr_t>(Item));
}

// The values a range text names, in order and each once, counted as named against the limit.
class TRangeValues {
public:
    // Adds Low..High (nothing when High < Low); false once the text names too many values.
    bool AddRun(std::int64_t Low, std::int64_t High) {
        // A reversed range such as "5-3" names nothing and still counts as read.
        if (High < Low) {
            return true;
        }
        // The whole run is counted before it is expanded, so "1-2000000000" is refused without
        // entering the loop. Repeats count too: "1-3,2-4" names 6 values although only 4 are kept.
        named_ += High - Low + 1;
        if (named_ > TRangeList::kMaxValues) {
            return false;
        }
        // The 64-bit counter can step past 2147483647, so a run ending there still terminates.
        for (std::int64_t v = Low; v <= High; ++v) {
            // insert reports true only for a value not seen before, which keeps values_ in order
            // of first appearance.
            if (seen_.insert(std::int32_t(v)).second) {
                values_.push_back(std::int32_t(v));
            }
        }
        return true;
    }
    const std::vector<std::int32_t>& Values() const { return values_; }

private:
    std::int64_t named_ = 0;
    std::vector<std::int32_t> values_;
    std::unordered_set<std::int32_t> seen_;
};

enum class TPartRead : std::uint8_t { Read, Unreadable, TooMany };

// A "low-high" part: read when both bounds read completely (also when high < low, which adds
// nothing).
TPartRead ReadRange(const String& Part, TRangeValues& Values) {
    const qsizetype dash = Part.indexOf(u'-');
    bool lowComplete = false;
    bool highComplete = false;
    const std::int32_t low = ValInt(Part.left(dash), &lowComplete);
    const std::int32_t high = ValInt(Part.mid(dash + 1), &highComplete);
    if (!lowComplete || !highComplete) {
        return TPartRead::Unreadable;
    }
    return Values.AddRun(low, high) ? TPartRead::Read : TPartRead::TooMany;
}

// A single number: read when it reads completely.
TPartRead ReadNumber(const String& Part, TRangeValues& Values) {
    bool complete = false;
    const std::int32_t value = ValInt(Part, &complete);
    if (!complete) {
        return TPartRead::Unreadable;
    }
    // One number is a run of length one, so it passes the same limit and duplicate check as a
    // range.
    return Values.AddRun(value, value) ? TPartRead::Read : TPartRead::TooMany;
}

}  // namespace

int FirstListSeparator(const String& S) {
    for (int i = 0; i < S.size(); ++i) {
        if (S[i] == u',' || S[i] == u';') {
            return i + 1;
        }
    }
    return 0;
}

void TRangeList::Add(std::int32_t Value) {
    if (!InList(Value)) {
        TList::Add(ToItem(Value));
    }
}

void TRangeList::AddMultiple(std::int32_t Value, int Count) {
    // The end is worked out in 64 bits so that Value + Count cannot overflow; a zero or negative
    // Count adds nothing.
    for (std::int64_t v = Value; v < std::int64_t(Value) + Count; ++v) {
        Add(std::int32_t(v));
    }
}

bool TRangeList::InList(std::int32_t Value) const {
    return IndexOf(ToItem(Value)) >= 0;
}

std::int32_t TRangeList::Items(int Index) const {
    return FromItem(TList::Items(Index));
}

void TRangeList::Show() const {
    for (int i = 0; i < Count(); ++i) {
        qDebug().noquote() << IntToStr(Items(i));
    }
}

bool TRangeList::StrToList(const String& S) {
    TRangeValues values;
    bool result = true;
    String rest = S;
    while (!rest.isEmpty()) {
        const int separator = FirstListSeparator(rest);
        // For "12,5" the separator is 3: left(2) gives "12" and mid(3) gives "5". A result of 0
        // means the rest is the last part.
        const String part = separator == 0 ? rest : rest.left(separator - 1);
        const TPartRead read =
            part.contains(u'-') ? ReadRange(part, values) : ReadNumber(part, values);
        if (read == TPartRead::TooMany) {
            return false;  // nothing allocated for it, and the list keeps what it held
        }
        // One unreadable part makes the result false for good, but the loop goes on and later
        // parts are still kept.
        result = result && read == TPartRead::Read;
        rest = separator == 0 ? String() : rest.mid(separator);
    }
    // An empty text also gets here: it clears the list and returns true.
    Clear();
    SetCapacity(int(values.Values().size()));
    for (const std::int32_t value : values.Values()) {
        TList::Add(ToItem(value));  // each once already
    }
    return result;
}

String TRangeList::ListToRangeStr() {
    // This reorders the list itself. Compared as unsigned, negative values come after all positive
    // ones: -1 sorts as 4294967295.
    Sort([](Pointer A, Pointer B) {
        const auto a = std::uint32_t(FromItem(A));
        const auto b = std::uint32_t(FromItem(B));
        return a < b ? -1 : (a > b ? 1 : 0);
    });
    String text;
    int i = 0;
    while (i < Count()) {
        int last = i;
        // For 1,2,3,5,7,8 the first pass moves last from index 0 to 2 and writes "1-3"; the next
        // starts at index 3 and writes "5", the third "7-8".
        while (last + 1 < Count() &&
               std::uint32_t(Items(last + 1)) == std::uint32_t(Items(last)) + 1) {
            ++last;
        }
        if (!text.isEmpty()) {
            text += u',';
        }
        text += IntToStr(Items(i));
        if (last > i) {
            text += u'-' + IntToStr(Items(last));
        }
        i = last + 1;
    }
    return text;
}
