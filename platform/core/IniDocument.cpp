/*
 * Keeps INI text as a list of lines and answers lookups from hash tables whose entries are
 * iterators into that list. Parsing and copying fill the tables through BuildIndex; the edits
 * patch them, relying on list iterators staying valid while other lines come and go. A change to
 * the lines must therefore be matched in bodies_, keys_ and headerCounts_ before the next lookup.
 * Later sections of a repeated name stay in the text unindexed until EraseSection removes the
 * first.
 */
#include "platform/core/IniDocument.h"

#include "platform/core/StringUtils.h"

namespace {

// Takes off one pair only, so a value in doubled quotes keeps the inner pair. The length check
// keeps a lone quote from serving as both the opening and the closing one.
String Unquoted(const String& value) {
    if (value.size() >= 2 && (value[0] == u'"' || value[0] == u'\'') && value.back() == value[0]) {
        return value.mid(1, value.size() - 2);
    }
    return value;
}

bool IsBlank(const String& line) {
    return Trim(line).isEmpty();
}

}  // namespace

// Copied iterators would still point into the other document's lines, so the index is built again
// from the new list.
IniDocument::IniDocument(const IniDocument& other) : lines_(other.lines_) {
    BuildIndex();
}

IniDocument& IniDocument::operator=(const IniDocument& other) {
    if (this != &other) {
        lines_ = other.lines_;
        BuildIndex();
    }
    return *this;
}

IniDocument IniDocument::Parse(const String& text) {
    return Parse(text, {});
}

IniDocument IniDocument::Parse(const String& text, const std::vector<int>& tags) {
    IniDocument doc;
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype end = i;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') {
            ++end;
        }
        const std::size_t number = doc.lines_.size();
        doc.lines_.push_back(
            Line{text.mid(i, end - i), number < tags.size() ? tags[number] : kNoTag});
        // CR and then LF are each skipped at most once: CR LF ends one line, LF LF ends two. Text
        // that ends in a line break gets no empty line after it.
        i = end;
        if (i < text.size() && text[i] == u'\r') {
            ++i;
        }
        if (i < text.size() && text[i] == u'\n') {
            ++i;
        }
    }
    doc.BuildIndex();
    return doc;
}

String IniDocument::Text() const {
    String text;
    for (const Line& line : lines_) {
        text += line.text + QStringLiteral("\r\n");
    }
    return text;
}

void IniDocument::ForEachLine(const std::function<void(const String&, int)>& visit) const {
    for (const Line& line : lines_) {
        visit(line.text, line.tag);
    }
}

// Without a closing bracket the rest of the line is the name, and text after the bracket is
// dropped: "[ Main ] x" and "[Main" both give "Main".
std::optional<String> IniDocument::SectionName(const String& line) {
    const String t = Trim(line);
    if (!t.startsWith(u'[')) {
        return std::nullopt;
    }
    const qsizetype close = t.indexOf(u']');
    return Trim(close < 0 ? t.mid(1) : t.mid(1, close - 1));
}

// Splits at the first "=": " a = b=c" gives the key "a" and the value "b=c". A header such as
// "[a=b]" would pass as an entry, so BuildIndex and EraseSection ask SectionName first.
std::optional<IniDocument::Entry> IniDocument::EntryOf(const String& line) {
    const String t = TrimLeft(line);
    const qsizetype eq = t.indexOf(u'=');
    if (t.startsWith(u';') || eq <= 0) {
        return std::nullopt;
    }
    const String key = TrimRight(t.left(eq));
    if (key.isEmpty()) {
        return std::nullopt;
    }
    return Entry{key, Trim(t.mid(eq + 1))};
}

String IniDocument::IndexKey(const String& foldedSection, const String& key) {
    // Neither name can hold a line break.
    return foldedSection + u'\n' + key.toCaseFolded();
}

// For the lines [A], x=1, X=2, [B], [a], y=3 the key x of A points at x=1 with a count of 2, and y
// is not indexed, since the second A is skipped. Lines before the first header are skipped too.
void IniDocument::BuildIndex() {
    bodies_.clear();
    keys_.clear();
    headerCounts_.clear();
    std::optional<String> folded;  // the section being read, when it is the first of its name
    Body body;
    const auto closeBody = [&] {
        if (folded) {
            bodies_.insert(*folded, body);
        }
    };
    for (LineAt line = lines_.begin(); line != lines_.end(); ++line) {
        if (const std::optional<String> name = SectionName(line->text)) {
            closeBody();
            folded = name->toCaseFolded();
            if (headerCounts_[*folded]++ > 0) {
                folded.reset();  // a later section of a name already seen is never read
            }
            body = Body{line, line};
            continue;
        }
        if (!folded || IsBlank(line->text)) {
            continue;
        }
        body.last = line;
        if (const std::optional<Entry> entry = EntryOf(line->text)) {
            KeyLine& key = keys_[IndexKey(*folded, entry->key)];
            if (key.count++ == 0) {
                key.line = line;
            }
        }
    }
    closeBody();
}

const IniDocument::Body* IniDocument::FindBody(const String& section) const {
    const auto found = bodies_.constFind(section.toCaseFolded());
    return found == bodies_.constEnd() ? nullptr : &*found;
}

const IniDocument::KeyLine* IniDocument::FindKey(const String& section, const String& key) const {
    const auto found = keys_.constFind(IndexKey(section.toCaseFolded(), key));
    return found == keys_.constEnd() ? nullptr : &*found;
}

template <class Visit>
void IniDocument::ForEachBodyLine(const Body& body, Visit&& visit) const {
    for (auto line = std::next(Lines::const_iterator(body.header));
         line != lines_.end() && !SectionName(line->text); ++line) {
        visit(line->text);
    }
}

std::optional<String> IniDocument::Value(const String& section, const String& key) const {
    const KeyLine* const found = FindKey(section, key);
    if (found == nullptr) {
        return std::nullopt;
    }
    return Unquoted(EntryOf(found->line->text)->value);
}

std::vector<std::pair<String, String>> IniDocument::Entries(const String& section) const {
    std::vector<std::pair<String, String>> entries;
    if (const Body* const body = FindBody(section)) {
        ForEachBodyLine(*body, [&](const String& line) {
            if (const std::optional<Entry> entry = EntryOf(line)) {
                entries.emplace_back(entry->key, Unquoted(entry->value));
            }
        });
    }
    return entries;
}

std::vector<String> IniDocument::Keys(const String& section) const {
    std::vector<String> keys;
    for (auto& [key, value] : Entries(section)) {
        keys.push_back(std::move(key));
    }
    return keys;
}

// Reads the lines and not the index, which holds folded names in no order: a repeated section is
// listed each time, spelled as in the text.
std::vector<String> IniDocument::Sections() const {
    std::vector<String> sections;
    for (const Line& line : lines_) {
        if (const std::optional<String> name = SectionName(line.text)) {
            sections.push_back(*name);
        }
    }
    return sections;
}

bool IniDocument::HasSection(const String& section) const {
    return FindBody(section) != nullptr;
}

// The header keeps its tag, the other lines get none. An absent section gives an empty document.
// The trimming loop stops at the header at the latest, which is not blank.
IniDocument IniDocument::SectionDocument(const String& section) const {
    IniDocument doc;
    if (const Body* const body = FindBody(section)) {
        doc.lines_.push_back(*body->header);
        ForEachBodyLine(*body, [&](const String& line) { doc.lines_.push_back(Line{line}); });
        // Blank lines after the last entry belong to the gap before the next section.
        while (IsBlank(doc.lines_.back().text)) {
            doc.lines_.pop_back();
        }
    }
    doc.BuildIndex();
    return doc;
}

bool IniDocument::SetValue(const String& section, const String& key, const String& value) {
    if (const KeyLine* const found = FindKey(section, key)) {
        // The entry keeps its line and its name: the index still holds. A line rewritten is no
        // longer the one its tag stood for.
        const String text = EntryOf(found->line->text)->key + u'=' + value;
        // "Path = x", set to "x" under the name "path", becomes "Path=x" and counts as a change;
        // set once more, it does not.
        const bool changed = text != found->line->text;
        if (changed) {
            *found->line = Line{text};
        }
        return changed;
    }
    const String folded = section.toCaseFolded();
    const String text = key + u'=' + value;
    const auto body = bodies_.find(folded);
    if (body != bodies_.end()) {
        // The entry lands right after last, ahead of the blank lines before the next section. Then
        // last moves on to it, so that the next new entry follows it.
        body->last = lines_.insert(std::next(body->last), Line{text});
        keys_.insert(IndexKey(folded, key), KeyLine{body->last, 1});
        return true;
    }
    const LineAt header = lines_.insert(lines_.end(), Line{u'[' + section + u']'});
    const LineAt entry = lines_.insert(lines_.end(), Line{text});
    bodies_.insert(folded, Body{header, entry});
    headerCounts_[folded] = 1;
    keys_.insert(IndexKey(folded, key), KeyLine{entry, 1});
    return true;
}

bool IniDocument::DeleteKey(const String& section, const String& key) {
    const String folded = section.toCaseFolded();
    const auto found = keys_.find(IndexKey(folded, key));
    if (found == keys_.end()) {
        return false;
    }
    const LineAt at = found->line;
    Body& body = bodies_[folded];
    if (--found->count == 0) {
        keys_.erase(found);
    } else {
        // The next entry of the name counts now.
        const String foldedKey = key.toCaseFolded();
        // Needs no check for the end: a count still above 0 means another entry of the name lies
        // further down in this section.
        LineAt next = std::next(at);
        while (!EntryOf(next->text) || EntryOf(next->text)->key.toCaseFolded() != foldedKey) {
            ++next;
        }
        found->line = next;
    }
    // Must come before the erase, which invalidates the iterator this steps back from. With x=1, a
    // blank line and y=2, deleting y moves last to x=1; with only blanks above, it stops at the
    // header.
    if (body.last == at) {
        do {
            --body.last;
        } while (body.last != body.header && IsBlank(body.last->text));
    }
    lines_.erase(at);
    return true;
}

bool IniDocument::EraseSection(const String& section) {
    const String folded = section.toCaseFolded();
    const auto found = bodies_.constFind(folded);
    if (found == bodies_.constEnd()) {
        return false;
    }
    LineAt end = std::next(found->header);
    for (; end != lines_.end() && !SectionName(end->text); ++end) {
        if (const std::optional<Entry> entry = EntryOf(end->text)) {
            keys_.remove(IndexKey(folded, entry->key));
        }
    }
    lines_.erase(found->header, end);
    bodies_.remove(folded);
    // With [A] x=1 and a later [a] x=2, the count falls from 2 to 1 and the rebuilt index gives 2
    // for x. Only this case costs a pass over the whole document.
    if (--headerCounts_[folded] > 0) {
        BuildIndex();  // a later section of the name is read from now on
    }
    return true;
}
