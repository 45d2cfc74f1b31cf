/*
 * Builds the text, delimited and name=value views of a string list from the few storage operations
 * a subclass supplies. Loaded bytes are decoded, split into lines by SetText and stored through
 * Add; saving joins the lines with Text and encodes them. Delimited text and comma text share one
 * joiner and one splitter and differ only in the settings passed. Bulk changes are bracketed by
 * BeginUpdate and EndUpdate, which nest through a shared counter. Searches by string or name go
 * through CompareStrings, so overriding it changes both.
 */
#include "platform/core/Strings.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/CodePages.h"
#include "platform/core/Stream.h"
#include "platform/core/StringUtils.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

// NUL is excluded, so splitting treats it as ordinary text, although JoinDelimited quotes an item
// that contains one when not strict.
bool IsBlankOrControl(Char c) {
    return c.unicode() >= 1 && c.unicode() <= 32;
}

}  // namespace

void TStrings::Put(int Index, const String& S) {
    // The object must be fetched before Delete, because afterwards Index refers to the next
    // string, if there is one.
    TObject* const object = GetObject(Index);
    Delete(Index);
    InsertObject(Index, S, object);
}

// By default no objects are stored: PutObject discards what it is given and this returns nullptr.
// A list that keeps objects has to override both.
TObject* TStrings::GetObject(int) const {
    return nullptr;
}

void TStrings::PutObject(int, TObject*) {}

int TStrings::Add(const String& S) {
    const int index = Count();
    Insert(index, S);
    return index;
}

int TStrings::AddObject(const String& S, TObject* AObject) {
    // The object goes to the index Add returns, so an Add override that places the string
    // elsewhere must return that place.
    const int index = Add(S);
    PutObject(index, AObject);
    return index;
}

void TStrings::InsertObject(int Index, const String& S, TObject* AObject) {
    Insert(Index, S);
    PutObject(Index, AObject);
}

void TStrings::AddStrings(const TStrings& Strings) {
    BeginUpdate();
    for (int i = 0; i < Strings.Count(); ++i) {
        AddObject(Strings.Get(i), Strings.GetObject(i));
    }
    EndUpdate();
}

void TStrings::Exchange(int Index1, int Index2) {
    BeginUpdate();
    const String s1 = Get(Index1);
    TObject* const o1 = GetObject(Index1);
    Put(Index1, Get(Index2));
    // Put keeps the object already at Index1, so the objects have to be swapped separately from
    // the strings.
    PutObject(Index1, GetObject(Index2));
    Put(Index2, s1);
    PutObject(Index2, o1);
    EndUpdate();
}

void TStrings::Move(int CurIndex, int NewIndex) {
    if (CurIndex == NewIndex) {
        return;
    }
    BeginUpdate();
    const String s = Get(CurIndex);
    TObject* const object = GetObject(CurIndex);
    Delete(CurIndex);
    // NewIndex counts positions after the removal: moving 0 to 2 in a, b, c leaves b, c and then
    // inserts at 2, giving b, c, a.
    InsertObject(NewIndex, s, object);
    EndUpdate();
}

int TStrings::IndexOf(const String& S) const {
    for (int i = 0; i < Count(); ++i) {
        if (CompareStrings(Get(i), S) == 0) {
            return i;
        }
    }
    return -1;
}

int TStrings::IndexOfName(const String& Name) const {
    for (int i = 0; i < Count(); ++i) {
        const String s = Get(i);
        const qsizetype p = s.indexOf(NameValueSeparator);
        // Only the part before the first separator is compared. Entries without a separator are
        // skipped, while "=x" has an empty name and can match one.
        if (p >= 0 && CompareStrings(s.left(p), Name) == 0) {
            return i;
        }
    }
    return -1;
}

int TStrings::IndexOfObject(const TObject* AObject) const {
    for (int i = 0; i < Count(); ++i) {
        if (GetObject(i) == AObject) {
            return i;
        }
    }
    return -1;
}

String TStrings::Text() const {
    String text;
    for (int i = 0; i < Count(); ++i) {
        text += Get(i);
        text += "\r\n";
    }
    return text;
}

void TStrings::SetText(const String& Value) {
    BeginUpdate();
    Clear();
    // Each pass adds one line and consumes its line end, so a final line end adds no extra empty
    // string: "a\r\n\r\nb\r\n" gives "a", "" and "b".
    for (qsizetype i = 0; i < Value.size();) {
        qsizetype end = i;
        while (end < Value.size() && Value[end] != u'\r' && Value[end] != u'\n') {
            ++end;
        }
        Add(Value.mid(i, end - i));
        i = end;
        // CR and then LF are each optional here, which takes CR LF as one line end but CR CR as
        // two.
        if (i < Value.size() && Value[i] == u'\r') {
            ++i;
        }
        if (i < Value.size() && Value[i] == u'\n') {
            ++i;
        }
    }
    EndUpdate();
}

String TStrings::JoinDelimited(const Delimiting& d) const {
    // A single empty string is written as a pair of quotes, since empty text would read back as a
    // list with no items.
    if (Count() == 1 && Get(0).isEmpty()) {
        return String(2, d.quote);
    }
    String text;
    for (int i = 0; i < Count(); ++i) {
        const String s = Get(i);
        // In comma text, the items a b, c"d and e become "a b","c""d",e.
        const bool quote = std::any_of(s.begin(), s.end(), [&d](Char c) {
            return c == d.quote || c == d.delimiter || (!d.strict && c.unicode() <= 32);
        });
        if (i > 0) {
            text += d.delimiter;
        }
        text += quote ? AnsiQuotedStr(s, d.quote) : s;
    }
    return text;
}

// When not strict, blanks separate items just as the delimiter does, and blanks around a delimiter
// are absorbed: a b , c gives three items. Two delimiters in a row enclose an empty item.
void TStrings::SplitDelimited(const String& Value, const Delimiting& d) {
    BeginUpdate();
    Clear();
    const qsizetype n = Value.size();
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (!d.strict && i < n && IsBlankOrControl(Value[i])) {
            ++i;
        }
    };
    skipBlanks();
    while (i < n) {
        String item;
        if (Value[i] == d.quote) {
            // A quoted item; a doubled quote stands for one.
            for (++i; i < n; ++i) {
                if (Value[i] == d.quote) {
                    ++i;
                    // After a quote, i is on the next character. If that is another quote, it
                    // falls through and is added once, so "a""b" yields a"b; otherwise the item is
                    // closed. Without a closing quote the item runs to the end of Value.
                    if (i >= n || Value[i] != d.quote) {
                        break;
                    }
                }
                item += Value[i];
            }
        } else {
            const qsizetype start = i;
            while (i < n && Value[i] != d.delimiter && (d.strict || !IsBlankOrControl(Value[i]))) {
                ++i;
            }
            item = Value.mid(start, i - start);
        }
        Add(item);
        skipBlanks();
        if (i < n && Value[i] == d.delimiter) {
            if (i + 1 == n) {
                Add(String());  // a trailing delimiter ends with an empty item
            }
            ++i;
            skipBlanks();
        }
    }
    EndUpdate();
}

String TStrings::DelimitedText() const {
    return JoinDelimited({Delimiter, QuoteChar, StrictDelimiter});
}

void TStrings::SetDelimitedText(const String& Value) {
    SplitDelimited(Value, {Delimiter, QuoteChar, StrictDelimiter});
}

String TStrings::CommaText() const {
    return JoinDelimited(kCommaText);
}

void TStrings::SetCommaText(const String& Value) {
    SplitDelimited(Value, kCommaText);
}

String TStrings::Names(int Index) const {
    const String s = Get(Index);
    const qsizetype p = s.indexOf(NameValueSeparator);
    return p < 0 ? String() : s.left(p);
}

// An absent name and an entry with nothing after its separator both give an empty string.
String TStrings::Values(const String& Name) const {
    const int i = IndexOfName(Name);
    return i < 0 ? String() : ValueFromIndex(i);
}

void TStrings::SetValue(const String& Name, const String& Value) {
    const int i = IndexOfName(Name);
    if (Value.isEmpty()) {
        if (i >= 0) {
            Delete(i);
        }
    } else if (i >= 0) {
        // The entry is rebuilt with Name as passed in, so its spelling replaces the stored one
        // even if only case differed. Put keeps the entry's object.
        Put(i, Name + NameValueSeparator + Value);
    } else {
        Add(Name + NameValueSeparator + Value);
    }
}

String TStrings::ValueFromIndex(int Index) const {
    const String s = Get(Index);
    const qsizetype p = s.indexOf(NameValueSeparator);
    // Only the first separator splits, so "a=b=c" has the value "b=c".
    return p < 0 ? String() : s.mid(p + 1);
}

// Calls nest: Assign takes the count to 1 and its AddStrings to 2, yet SetUpdateState is called
// only on leaving 0 and on returning to it.
void TStrings::BeginUpdate() {
    if (updateCount_ == 0) {
        SetUpdateState(true);  // told while changes still notify, so "changing" is heard
    }
    ++updateCount_;
}

void TStrings::EndUpdate() {
    // An EndUpdate without a matching BeginUpdate is ignored, so the count never goes below zero.
    if (updateCount_ > 0 && --updateCount_ == 0) {
        SetUpdateState(false);
    }
}

void TStrings::SetUpdateState(bool) {}

int TStrings::CompareStrings(const String& S1, const String& S2) const {
    return AnsiCompareText(S1, S2);
}

void TStrings::SetTextFromBytes(const AnsiString& Bytes) {
    const std::string_view bom(kUtf8Bom);
    // substr shortens itself for input of fewer than three bytes, so short or empty input simply
    // fails to match and is decoded as Windows-1252.
    if (std::string_view(Bytes).substr(0, bom.size()) == bom) {
        SetText(String::fromUtf8(Bytes.data() + bom.size(), qsizetype(Bytes.size() - bom.size())));
    } else {
        SetText(DecodeWindows1252(Bytes));
    }
}

void TStrings::LoadFromFile(const String& FileName) {
    // The file is read before the list is cleared, so an exception while reading leaves the old
    // strings in place.
    SetTextFromBytes(ReadWholeFile(FileName));
}

void TStrings::SaveToFile(const String& FileName) const {
    WriteFileAtomically(FileName, EncodeWindows1252(Text()));
}

void TStrings::LoadFromStream(TStream& Stream) {
    const std::int64_t left = std::max<std::int64_t>(0, Stream.Size() - Stream.Position());
    AnsiString bytes(std::size_t(left), '\0');
    // Read may deliver fewer bytes than asked for; trimming to its result keeps the zero filler
    // out of the text.
    bytes.resize(std::size_t(Stream.Read(bytes.data(), std::int64_t(bytes.size()))));
    SetTextFromBytes(bytes);
}

void TStrings::SaveToStream(TStream& Stream) const {
    const AnsiString bytes = EncodeWindows1252(Text());
    Stream.WriteBuffer(bytes.data(), std::int64_t(bytes.size()));
}

void TStrings::Assign(TPersistent* Source) {
    if (auto* strings = dynamic_cast<TStrings*>(Source)) {
        BeginUpdate();
        Clear();
        // The separators and quoting rules are copied along with the strings. Objects are passed
        // on as pointers, so both lists then refer to the same ones.
        NameValueSeparator = strings->NameValueSeparator;
        Delimiter = strings->Delimiter;
        QuoteChar = strings->QuoteChar;
        StrictDelimiter = strings->StrictDelimiter;
        AddStrings(*strings);
        EndUpdate();
        return;
    }
    TPersistent::Assign(Source);
}

// Strings are compared exactly, including case, without CompareStrings; objects and separator
// settings play no part.
bool TStrings::Equals(const TStrings& Strings) const {
    if (Count() != Strings.Count()) {
        return false;
    }
    for (int i = 0; i < Count(); ++i) {
        if (Get(i) != Strings.Get(i)) {
            return false;
        }
    }
    return true;
}
