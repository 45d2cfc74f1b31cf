// The text of an INI file as lines, with the lookups and edits of the Windows profile
// functions: sections and keys match without regard to case (the first of a name counts),
// blanks around names and values are ignored, a value in matching quotes loses them, lines
// starting with ";" are comments, and lines the edits do not touch stay as they were.
//
// An edit costs the key, not the file, so that a burst of edits over a large file costs the
// burst plus the file: the lines are a list that takes a line anywhere at once, and the index of
// sections and keys points into it and is kept across edits.
#pragma once

#include "platform/core/String.h"

#include <QtCore/QHash>

#include <functional>
#include <list>
#include <optional>
#include <vector>

class IniDocument {
public:
    IniDocument() = default;
    // A copy has an index of its own, into its own lines.
    IniDocument(const IniDocument& other);
    IniDocument& operator=(const IniDocument& other);
    IniDocument(IniDocument&&) noexcept = default;
    IniDocument& operator=(IniDocument&&) noexcept = default;

    // Accepts CR LF, LF and CR line ends.
    static IniDocument Parse(const String& text);
    // The same, giving the Nth line the Nth tag: a number of the caller's (where it keeps the
    // line's bytes, say) that stays with the line while no edit rewrites it. Lines past the
    // tags, and lines edits add or rewrite, have kNoTag.
    static constexpr int kNoTag = -1;
    static IniDocument Parse(const String& text, const std::vector<int>& tags);
    // Every line ends with CR LF.
    String Text() const;
    // Each line's text (without its end) and tag, in order.
    void ForEachLine(const std::function<void(const String&, int)>& visit) const;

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
    bool SetValue(const String& section, const String& key, const String& value);
    bool DeleteKey(const String& section, const String& key);
    // Removes the section's header and every line up to the next section.
    bool EraseSection(const String& section);
    // (Each edit tells whether it changed the text.)

private:
    struct Line {
        String text;
        int tag = kNoTag;
    };
    using Lines = std::list<Line>;
    using LineAt = Lines::iterator;
    struct Entry {
        String key;
        String value;
    };
    // The first section of a name: its header line and the line a new entry goes after (its
    // last line that is not blank, or the header).
    struct Body {
        LineAt header;
        LineAt last;
    };
    // The first entry of a name in such a section, and how many entries bear the name there.
    struct KeyLine {
        LineAt line;
        int count = 0;
    };
    static std::optional<String> SectionName(const String& line);
    static std::optional<Entry> EntryOf(const String& line);
    static String IndexKey(const String& foldedSection, const String& key);
    void BuildIndex();
    const Body* FindBody(const String& section) const;
    const KeyLine* FindKey(const String& section, const String& key) const;
    // The lines of a section after its header, up to the next section.
    template <class Visit>
    void ForEachBodyLine(const Body& body, Visit&& visit) const;

    Lines lines_;
    QHash<String, Body> bodies_;       // by case-folded name
    QHash<String, KeyLine> keys_;      // by IndexKey
    QHash<String, int> headerCounts_;  // sections of each case-folded name
};
