// The text of an INI file as lines, with the lookups and edits of the Windows profile
// functions: sections and keys match without regard to case (the first of a name counts),
// blanks around names and values are ignored, a value in matching quotes loses them, lines
// starting with ";" are comments, and lines the edits do not touch stay as they were.
//
// An edit costs the key, not the file, so that a file can be written key by key: the index of
// sections and keys is kept across edits, and every line keeps its place in the file's image
// (its bytes, line end included). A removed line leaves its bytes as blanks, and a line that
// grows takes the blanks after it, so most edits change a few bytes in place; only a line
// that finds no room moves the rest of the image, and then leaves room behind it for the
// lines that follow. Blanks are invisible to every reader; Compact drops them.
#pragma once

#include "platform/core/String.h"

#include <QtCore/QHash>

#include <cstdint>
#include <optional>
#include <vector>

class IniDocument {
public:
    // Accepts CR LF, LF and CR line ends.
    static IniDocument Parse(const String& text);
    // Every line ends with CR LF; the blanks edits left are not part of it.
    String Text() const;

    std::optional<String> Value(const String& section, const String& key) const;
    std::vector<String> Keys(const String& section) const;
    // Name and value of every entry of a section, in file order, repeated names included.
    std::vector<std::pair<String, String>> Entries(const String& section) const;
    std::vector<String> Sections() const;
    bool HasSection(const String& section) const;
    // The section as a document of its own: its header and its entries.
    IniDocument SectionDocument(const String& section) const;

    // Replaces the key's line, adds it after the section's last entry, or adds the section at
    // the end of the file.
    void SetValue(const String& section, const String& key, const String& value);
    void DeleteKey(const String& section, const String& key);
    // Removes the section's header and every line up to the next section.
    void EraseSection(const String& section);

    // The bytes of the image that the edits since the last call changed: the text to put at
    // Offset (one byte per character), running to the end of the image when ToEnd (the image's
    // size then is Offset plus the text's length). None when nothing changed.
    struct Change {
        std::int64_t offset = 0;
        String text;
        bool toEnd = false;
    };
    std::optional<Change> TakeChange();
    // The image: the text with the blanks edits left, so that Change offsets fall into it.
    String Image() const;
    // Whether the image is the text parsed (every line ended with CR LF), so that a Change can
    // be applied to the bytes it was parsed from.
    bool ImageIsSource() const { return imageIsSource_; }
    // Whether the image holds blanks that the text does not.
    bool HasBlanks() const { return hasBlanks_; }
    // Drops the blanks: the image becomes the text.
    void Compact();

private:
    // A line and the bytes it takes in the image: its text, blanks, CR LF. A removed line is
    // gone from the text and leaves blanks only; it may have given all its bytes to the line
    // before it.
    struct Line {
        String text;
        std::int64_t bytes = 0;
        bool removed = false;
    };
    struct Entry {
        String key;
        String value;
    };
    // The first section of a name: its header line and where a new entry goes (after its last
    // line that is neither blank nor removed).
    struct Body {
        std::size_t header = 0;
        std::size_t insertAt = 0;
    };
    // The first entry of a name in such a section, and how many entries bear the name there.
    struct KeyLine {
        std::size_t line = 0;
        int count = 0;
    };
    static std::optional<String> SectionName(const String& line);
    static std::optional<Entry> EntryOf(const String& line);
    static String IndexKey(const String& foldedSection, const String& key);
    static String Render(const Line& line);
    void BuildIndex();
    const Body* FindBody(const String& section) const;
    const KeyLine* FindKey(const String& section, const String& key) const;
    // Gives line At the text: exactly its bytes when the rest of the image after it is short
    // enough to move; else in its own bytes and those of the removed lines after it, or, when
    // they are too few, moving the rest once and leaving room after it.
    void Put(std::size_t at, const String& text);
    // Inserts removed lines of no bytes before At and renumbers the index; how many.
    std::size_t OpenLines(std::size_t at);
    void Remove(std::size_t at);
    // The image of lines [First, End) changed; Moved: the rest of the image moved with it.
    void Edited(std::size_t first, std::size_t end, bool moved);
    // The image of lines [First, End) changed, their bytes together staying the same.
    void Touched(std::size_t first, std::size_t end);
    // The image changed from line First on, and its size with it.
    void Resized(std::size_t first);
    // The bytes of the image after the line.
    std::int64_t RestAfter(std::size_t line) const;
    std::int64_t OffsetOf(std::size_t line) const;

    std::vector<Line> lines_;
    // Where each line starts in the image, valid up to (not including) offsetsValidTo_.
    mutable std::vector<std::int64_t> offsets_;
    mutable std::size_t offsetsValidTo_ = 0;
    QHash<String, Body> bodies_;       // by case-folded name
    QHash<String, KeyLine> keys_;      // by IndexKey
    QHash<String, int> headerCounts_;  // sections of each case-folded name
    // Lines whose image changed since TakeChange: [changedFrom_, changedTo_), or every line
    // from changedFrom_ when the size changed.
    std::optional<std::size_t> changedFrom_;
    std::size_t changedTo_ = 0;
    bool resized_ = false;
    bool imageIsSource_ = true;
    bool hasBlanks_ = false;
};
