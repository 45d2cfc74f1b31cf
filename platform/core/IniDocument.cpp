#include "platform/core/IniDocument.h"

#include "platform/core/StringUtils.h"

namespace {

String Unquoted(const String& value) {
    if (value.size() >= 2 && (value[0] == u'"' || value[0] == u'\'') && value.back() == value[0]) {
        return value.mid(1, value.size() - 2);
    }
    return value;
}

}  // namespace

IniDocument IniDocument::Parse(const String& text) {
    IniDocument doc;
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype end = i;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') {
            ++end;
        }
        doc.lines_.push_back(text.mid(i, end - i));
        i = end;
        if (i < text.size() && text[i] == u'\r') {
            ++i;
        }
        if (i < text.size() && text[i] == u'\n') {
            ++i;
        }
    }
    return doc;
}

String IniDocument::Text() const {
    String text;
    for (const String& line : lines_) {
        text += line + "\r\n";
    }
    return text;
}

std::optional<String> IniDocument::SectionName(const String& line) {
    const String t = Trim(line);
    if (!t.startsWith(u'[')) {
        return std::nullopt;
    }
    const qsizetype close = t.indexOf(u']');
    return Trim(close < 0 ? t.mid(1) : t.mid(1, close - 1));
}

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

String IniDocument::IndexKey(const String& section, const String& key) {
    // Neither name can hold a line break.
    return section.toCaseFolded() + u'\n' + key.toCaseFolded();
}

const IniDocument::Index& IniDocument::Indexed() const {
    if (index_) {
        return *index_;
    }
    Index index;
    std::optional<String> folded;  // the section whose body is being read, when it counts
    std::size_t bodyStart = 0;
    const auto closeBody = [&](std::size_t end) {
        if (folded) {
            index.bodies.insert(*folded, LineRange(bodyStart, end));
        }
    };
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (const std::optional<String> name = SectionName(lines_[i])) {
            closeBody(i);
            folded = name->toCaseFolded();
            if (index.bodies.contains(*folded)) {
                folded.reset();  // a later section of a name already seen is never read
            }
            bodyStart = i + 1;
        } else if (folded) {
            if (const std::optional<Entry> entry = EntryOf(lines_[i])) {
                const String key = *folded + u'\n' + entry->key.toCaseFolded();
                if (!index.keyLines.contains(key)) {
                    index.keyLines.insert(key, i);
                }
            }
        }
    }
    closeBody(lines_.size());
    index_ = std::move(index);
    return *index_;
}

std::optional<IniDocument::LineRange> IniDocument::Body(const String& section) const {
    const Index& index = Indexed();
    const auto found = index.bodies.constFind(section.toCaseFolded());
    if (found == index.bodies.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

std::optional<std::size_t> IniDocument::KeyLine(const String& section, const String& key) const {
    const Index& index = Indexed();
    const auto found = index.keyLines.constFind(IndexKey(section, key));
    if (found == index.keyLines.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

std::optional<String> IniDocument::Value(const String& section, const String& key) const {
    const std::optional<std::size_t> line = KeyLine(section, key);
    if (!line) {
        return std::nullopt;
    }
    return Unquoted(EntryOf(lines_[*line])->value);
}

std::vector<String> IniDocument::Keys(const String& section) const {
    std::vector<String> keys;
    if (const auto body = Body(section)) {
        for (std::size_t i = body->first; i < body->second; ++i) {
            if (const std::optional<Entry> entry = EntryOf(lines_[i])) {
                keys.push_back(entry->key);
            }
        }
    }
    return keys;
}

std::vector<String> IniDocument::Sections() const {
    std::vector<String> sections;
    for (const String& line : lines_) {
        if (const std::optional<String> name = SectionName(line)) {
            sections.push_back(*name);
        }
    }
    return sections;
}

bool IniDocument::HasSection(const String& section) const {
    return Body(section).has_value();
}

void IniDocument::SetValue(const String& section, const String& key, const String& value) {
    if (const std::optional<std::size_t> line = KeyLine(section, key)) {
        // The entry keeps its line and its name: the index still holds.
        lines_[*line] = EntryOf(lines_[*line])->key + u'=' + value;
        return;
    }
    if (const auto body = Body(section)) {
        std::size_t at = body->second;
        while (at > body->first && Trim(lines_[at - 1]).isEmpty()) {
            --at;
        }
        lines_.insert(lines_.begin() + std::ptrdiff_t(at), key + u'=' + value);
    } else {
        lines_.push_back(u'[' + section + u']');
        lines_.push_back(key + u'=' + value);
    }
    Edited();
}

void IniDocument::DeleteKey(const String& section, const String& key) {
    if (const std::optional<std::size_t> line = KeyLine(section, key)) {
        lines_.erase(lines_.begin() + std::ptrdiff_t(*line));
        Edited();
    }
}

void IniDocument::EraseSection(const String& section) {
    if (const auto body = Body(section)) {
        lines_.erase(lines_.begin() + std::ptrdiff_t(body->first - 1),
                     lines_.begin() + std::ptrdiff_t(body->second));
        Edited();
    }
}
