// The text of an INI file as lines, with the lookups and edits of the Windows profile
// functions: sections and keys match without regard to case (the first of a name counts),
// blanks around names and values are ignored, a value in matching quotes loses them, lines
// starting with ";" are comments, and lines the edits do not touch stay as they were.
// Lookups go through an index built once after each edit, so reading every key of a large
// file costs as much as reading the file.
#pragma once

#include "platform/core/String.h"

#include <QtCore/QHash>

#include <optional>
#include <vector>

class IniDocument {
public:
    // Accepts CR LF, LF and CR line ends.
    static IniDocument Parse(const String& text);
    // Every line ends with CR LF.
    String Text() const;

    std::optional<String> Value(const String& section, const String& key) const;
    std::vector<String> Keys(const String& section) const;
    std::vector<String> Sections() const;
    bool HasSection(const String& section) const;

    // Replaces the key's line, adds it after the section's last entry, or adds the section at
    // the end of the file.
    void SetValue(const String& section, const String& key, const String& value);
    void DeleteKey(const String& section, const String& key);
    // Removes the section's header and every line up to the next section.
    void EraseSection(const String& section);

private:
    struct Entry {
        String key;
        String value;
    };
    using LineRange = std::pair<std::size_t, std::size_t>;
    // Where the first section of each name lies and the first entry of each name in it.
    struct Index {
        QHash<String, LineRange> bodies;
        QHash<String, std::size_t> keyLines;
    };
    static std::optional<String> SectionName(const String& line);
    static std::optional<Entry> EntryOf(const String& line);
    static String IndexKey(const String& section, const String& key);
    const Index& Indexed() const;
    void Edited() { index_.reset(); }
    // Line range [first, end) of a section's body; nullopt when absent.
    std::optional<LineRange> Body(const String& section) const;
    std::optional<std::size_t> KeyLine(const String& section, const String& key) const;

    std::vector<String> lines_;
    mutable std::optional<Index> index_;
};
