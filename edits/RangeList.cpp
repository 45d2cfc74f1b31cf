#include "edits/RangeList.h"

#include "edits/AdvEditNumbers.h"
#include "platform/core/NumberFormat.h"

#include <QtCore/QDebug>

namespace {

Pointer ToItem(std::int32_t Value) {
    return reinterpret_cast<Pointer>(std::intptr_t(Value));
}

std::int32_t FromItem(Pointer Item) {
    return std::int32_t(reinterpret_cast<std::intptr_t>(Item));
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

bool TRangeList::ParseNumber(const String& Part) {
    bool complete = false;
    const std::int32_t value = ValInt(Part, &complete);
    if (complete) {
        Add(value);
    }
    return complete;
}

bool TRangeList::ParseRange(const String& Part) {
    const qsizetype dash = Part.indexOf(u'-');
    bool lowComplete = false;
    bool highComplete = false;
    const std::int32_t low = ValInt(Part.left(dash), &lowComplete);
    const std::int32_t high = ValInt(Part.mid(dash + 1), &highComplete);
    if (!lowComplete || !highComplete) {
        return false;
    }
    for (std::int64_t v = low; v <= high; ++v) {
        Add(std::int32_t(v));
    }
    return true;
}

bool TRangeList::StrToList(const String& S) {
    Clear();
    bool result = true;
    String rest = S;
    while (!rest.isEmpty()) {
        const int separator = FirstListSeparator(rest);
        const String part = separator == 0 ? rest : rest.left(separator - 1);
        const bool read = part.contains(u'-') ? ParseRange(part) : ParseNumber(part);
        result = result && read;
        rest = separator == 0 ? String() : rest.mid(separator);
    }
    return result;
}

String TRangeList::ListToRangeStr() {
    Sort([](Pointer A, Pointer B) {
        const auto a = std::uint32_t(FromItem(A));
        const auto b = std::uint32_t(FromItem(B));
        return a < b ? -1 : (a > b ? 1 : 0);
    });
    String text;
    int i = 0;
    while (i < Count()) {
        int last = i;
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
