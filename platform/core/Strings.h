// TStrings: the platform's abstract list of strings (each with an optional object), with
// text, comma text and name=value access built on a few storage operations that each kind of
// list (string list, memo lines, combo items) provides.
#pragma once

#include "platform/core/Classes.h"
#include "platform/core/String.h"

class TStream;

class TStrings : public TPersistent {
public:
    // Storage, provided by each kind of list.
    virtual int Count() const = 0;
    virtual String Get(int Index) const = 0;
    virtual void Insert(int Index, const String& S) = 0;
    virtual void Delete(int Index) = 0;
    virtual void Clear() = 0;
    // Replaces a string, keeping its object (by default as Delete and Insert).
    virtual void Put(int Index, const String& S);
    virtual TObject* GetObject(int Index) const;
    virtual void PutObject(int Index, TObject* AObject);

    String Strings(int Index) const { return Get(Index); }
    String operator[](int Index) const { return Get(Index); }
    TObject* Objects(int Index) const { return GetObject(Index); }

    virtual int Add(const String& S);
    int AddObject(const String& S, TObject* AObject);
    void InsertObject(int Index, const String& S, TObject* AObject);
    void Append(const String& S) { Add(S); }
    void AddStrings(const TStrings& Strings);
    virtual void Exchange(int Index1, int Index2);
    void Move(int CurIndex, int NewIndex);

    // First match, compared as CompareStrings does; -1 when absent.
    virtual int IndexOf(const String& S) const;
    int IndexOfName(const String& Name) const;
    int IndexOfObject(const TObject* AObject) const;

    // Every string followed by CR LF. Setting splits at CR LF, LF or CR.
    String Text() const;
    void SetText(const String& Value);
    // Items split by Delimiter (and, unless StrictDelimiter, by blanks and control
    // characters); an item holding those, or QuoteChar, is quoted with QuoteChar doubled.
    String DelimitedText() const;
    void SetDelimitedText(const String& Value);
    // DelimitedText with "," and '"', not strict.
    String CommaText() const;
    void SetCommaText(const String& Value);
    Char Delimiter = u',';
    Char QuoteChar = u'"';
    bool StrictDelimiter = false;

    // name=value entries.
    Char NameValueSeparator = u'=';
    String Names(int Index) const;  // empty when the entry has no separator
    String Values(const String& Name) const;
    // An empty Value removes the entry.
    void SetValue(const String& Name, const String& Value);
    String ValueFromIndex(int Index) const;

    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return updateCount_; }

    // Files are read as Windows-1252 (or UTF-8 after its byte-order mark) and written as
    // Windows-1252 with CR LF; a failed save leaves the old file as it was.
    void LoadFromFile(const String& FileName);
    void SaveToFile(const String& FileName) const;
    void LoadFromStream(TStream& Stream);
    void SaveToStream(TStream& Stream) const;

    void Assign(TPersistent* Source) override;
    bool Equals(const TStrings& Strings) const;

protected:
    // Told when the first BeginUpdate starts and the last EndUpdate ends.
    virtual void SetUpdateState(bool Updating);
    // Case-insensitive by default.
    virtual int CompareStrings(const String& S1, const String& S2) const;

private:
    struct Delimiting {
        Char delimiter;
        Char quote;
        bool strict;
    };
    static constexpr Delimiting kCommaText{u',', u'"', false};

    String JoinDelimited(const Delimiting& d) const;
    void SplitDelimited(const String& Value, const Delimiting& d);
    void SetTextFromBytes(const AnsiString& Bytes);

    int updateCount_ = 0;
};
