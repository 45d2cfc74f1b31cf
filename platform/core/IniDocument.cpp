#include "platform/core/IniDocument.h"

#include "platform/core/StringUtils.h"

#include <algorithm>

namespace {

String Unquoted(const String& value) {
    if (value.size() >= 2 && (value[0] == u'"' || value[0] == u'\'') && value.back() == value[0]) {
        return value.mid(1, value.size() - 2);
    }
    return value;
}

constexpr std::int64_t kLineEnd = 2;  // CR LF
// An edit moves the rest of the image when it is no longer than this, so that a small file
// stays exactly its text; a longer rest stays where it is, and the edit works in blanks.
constexpr std::int64_t kMovedRest = 8 * 1024;
// Lines opened where a line finds none: enough for a burst of writes at one place to pay for
// renumbering the index once.
constexpr std::size_t kLeastOpenedLines = 16;

}  // namespace

IniDocument IniDocument::Parse(const String& text) {
    IniDocument doc;
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype end = i;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') {
            ++end;
        }
        const String line = text.mid(i, end - i);
        doc.lines_.push_back(Line{line, line.size() + kLineEnd});
        i = end;
        const bool cr = i < text.size() && text[i] == u'\r';
        if (cr) {
            ++i;
        }
        const bool lf = i < text.size() && text[i] == u'\n';
        if (lf) {
            ++i;
        }
        if (!(cr && lf)) {
            doc.imageIsSource_ = false;
        }
    }
    doc.BuildIndex();
    return doc;
}

String IniDocument::Text() const {
    String text;
    for (const Line& line : lines_) {
        if (!line.removed) {
            text += line.text + QStringLiteral("\r\n");
        }
    }
    return text;
}

String IniDocument::Render(const Line& line) {
    if (line.bytes == 0) {
        return String();
    }
    const String text = line.removed ? String() : line.text;
    return text + String(qsizetype(line.bytes - kLineEnd) - text.size(), u' ') +
           QStringLiteral("\r\n");
}

String IniDocument::Image() const {
    String image;
    for (const Line& line : lines_) {
        image += Render(line);
    }
    return image;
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

String IniDocument::IndexKey(const String& foldedSection, const String& key) {
    // Neither name can hold a line break.
    return foldedSection + u'\n' + key.toCaseFolded();
}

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
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.removed) {
            continue;
        }
        if (const std::optional<String> name = SectionName(line.text)) {
            closeBody();
            folded = name->toCaseFolded();
            if (headerCounts_[*folded]++ > 0) {
                folded.reset();  // a later section of a name already seen is never read
            }
            body = Body{i, i + 1};
            continue;
        }
        if (!folded || Trim(line.text).isEmpty()) {
            continue;
        }
        body.insertAt = i + 1;
        if (const std::optional<Entry> entry = EntryOf(line.text)) {
            KeyLine& key = keys_[IndexKey(*folded, entry->key)];
            if (key.count++ == 0) {
                key.line = i;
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

std::optional<String> IniDocument::Value(const String& section, const String& key) const {
    const KeyLine* const found = FindKey(section, key);
    if (found == nullptr) {
        return std::nullopt;
    }
    return Unquoted(EntryOf(lines_[found->line].text)->value);
}

std::vector<std::pair<String, String>> IniDocument::Entries(const String& section) const {
    std::vector<std::pair<String, String>> entries;
    const Body* const body = FindBody(section);
    if (body == nullptr) {
        return entries;
    }
    for (std::size_t i = body->header + 1; i < body->insertAt; ++i) {
        if (lines_[i].removed) {
            continue;
        }
        if (const std::optional<Entry> entry = EntryOf(lines_[i].text)) {
            entries.emplace_back(entry->key, Unquoted(entry->value));
        }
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

std::vector<String> IniDocument::Sections() const {
    std::vector<String> sections;
    for (const Line& line : lines_) {
        if (!line.removed) {
            if (const std::optional<String> name = SectionName(line.text)) {
                sections.push_back(*name);
            }
        }
    }
    return sections;
}

bool IniDocument::HasSection(const String& section) const {
    return FindBody(section) != nullptr;
}

IniDocument IniDocument::SectionDocument(const String& section) const {
    IniDocument doc;
    if (const Body* const body = FindBody(section)) {
        for (std::size_t i = body->header; i < body->insertAt; ++i) {
            if (!lines_[i].removed) {
                doc.lines_.push_back(Line{lines_[i].text, lines_[i].text.size() + kLineEnd});
            }
        }
    }
    doc.BuildIndex();
    return doc;
}

void IniDocument::SetValue(const String& section, const String& key, const String& value) {
    if (const KeyLine* const found = FindKey(section, key)) {
        const std::size_t at = found->line;
        // The entry keeps its line and its name: the index still holds.
        const String text = EntryOf(lines_[at].text)->key + u'=' + value;
        if (text != lines_[at].text) {
            Put(at, text);
        }
        return;
    }
    const String folded = section.toCaseFolded();
    const String text = key + u'=' + value;
    if (bodies_.contains(folded)) {
        const std::size_t at = bodies_.value(folded).insertAt;
        if (at == lines_.size() || !lines_[at].removed) {
            OpenLines(at);
        }
        Put(at, text);
        bodies_[folded].insertAt = at + 1;
        keys_.insert(IndexKey(folded, key), KeyLine{at, 1});
        return;
    }
    const std::size_t header = lines_.size();
    for (const String& line : {u'[' + section + u']', text}) {
        lines_.push_back(Line{line, line.size() + kLineEnd});
    }
    bodies_.insert(folded, Body{header, header + 2});
    headerCounts_[folded] = 1;
    keys_.insert(IndexKey(folded, key), KeyLine{header + 1, 1});
    Resized(header);
}

void IniDocument::DeleteKey(const String& section, const String& key) {
    const String folded = section.toCaseFolded();
    const String indexKey = IndexKey(folded, key);
    const auto found = keys_.find(indexKey);
    if (found == keys_.end()) {
        return;
    }
    const std::size_t at = found->line;
    Body& body = bodies_[folded];
    if (--found->count == 0) {
        keys_.erase(found);
    } else {
        // The next entry of the name counts now.
        std::size_t next = at + 1;
        while (lines_[next].removed || !EntryOf(lines_[next].text) ||
               EntryOf(lines_[next].text)->key.toCaseFolded() != key.toCaseFolded()) {
            ++next;
        }
        found->line = next;
    }
    Remove(at);
    if (body.insertAt == at + 1) {
        std::size_t last = at;
        while (last > body.header && (lines_[last].removed || Trim(lines_[last].text).isEmpty())) {
            --last;
        }
        body.insertAt = last + 1;
    }
}

void IniDocument::EraseSection(const String& section) {
    const String folded = section.toCaseFolded();
    const auto found = bodies_.constFind(folded);
    if (found == bodies_.constEnd()) {
        return;
    }
    const std::size_t header = found->header;
    std::size_t end = header + 1;
    for (; end < lines_.size(); ++end) {
        const Line& line = lines_[end];
        if (line.removed) {
            continue;
        }
        if (SectionName(line.text)) {
            break;
        }
        if (const std::optional<Entry> entry = EntryOf(line.text)) {
            keys_.remove(IndexKey(folded, entry->key));
        }
    }
    const bool move = RestAfter(end - 1) <= kMovedRest;
    for (std::size_t i = header; i < end; ++i) {
        lines_[i].removed = true;
        lines_[i].text.clear();
        lines_[i].bytes = move ? 0 : lines_[i].bytes;
    }
    hasBlanks_ = hasBlanks_ || !move;
    Edited(header, end, move);
    bodies_.remove(folded);
    if (--headerCounts_[folded] > 0) {
        BuildIndex();  // a later section of the name is read from now on
    }
}

void IniDocument::Remove(std::size_t at) {
    Line& line = lines_[at];
    const bool move = RestAfter(at) <= kMovedRest;
    line.removed = true;
    line.text.clear();
    line.bytes = move ? 0 : line.bytes;
    hasBlanks_ = hasBlanks_ || !move;
    Edited(at, at + 1, move);
}

void IniDocument::Put(std::size_t at, const String& text) {
    const std::int64_t need = text.size() + kLineEnd;
    std::int64_t room = lines_[at].bytes;
    std::size_t last = at;
    while (room < need && last + 1 < lines_.size() && lines_[last + 1].removed) {
        room += lines_[++last].bytes;
    }
    // A line of the same length stays where it is; otherwise a short rest moves.
    const bool move = !(last == at && room == need) && RestAfter(last) <= kMovedRest;
    if (!move && room < need && last == at) {
        last = at + OpenLines(at + 1);
    }
    Line& line = lines_[at];
    line.text = text;
    line.removed = false;
    for (std::size_t i = at + 1; i <= last; ++i) {
        lines_[i].bytes = 0;
    }
    if (move) {
        line.bytes = need;
    } else if (room < need) {
        // The rest of the image moves once, leaving room for the lines that follow here.
        line.bytes = need;
        lines_[last].bytes = std::max(need, OffsetOf(lines_.size()) / 8);
        hasBlanks_ = true;
    } else {
        // In place: the last line taken keeps what is left, as room for the next line here;
        // the others give all their bytes to this one.
        const std::int64_t spare = room - need;
        const bool keepSpare = last > at && spare >= kLineEnd;
        line.bytes = keepSpare ? need : room;
        if (keepSpare) {
            lines_[last].bytes = spare;
        }
        hasBlanks_ = hasBlanks_ || spare > 0;
    }
    Edited(at, last + 1, move || room < need);
}

std::size_t IniDocument::OpenLines(std::size_t at) {
    const std::size_t count = std::max(kLeastOpenedLines, lines_.size() / 8);
    lines_.insert(lines_.begin() + std::ptrdiff_t(at), count, Line{String(), 0, true});
    for (Body& body : bodies_) {
        body.header += body.header >= at ? count : 0;
        body.insertAt += body.insertAt > at ? count : 0;
    }
    for (KeyLine& key : keys_) {
        key.line += key.line >= at ? count : 0;
    }
    if (changedFrom_ && changedTo_ > at) {
        changedFrom_ = *changedFrom_ + (*changedFrom_ >= at ? count : 0);
        changedTo_ += count;
    }
    offsetsValidTo_ = std::min(offsetsValidTo_, at + 1);
    return count;
}

void IniDocument::Edited(std::size_t first, std::size_t end, bool moved) {
    if (moved) {
        Resized(first);
    } else {
        Touched(first, end);
    }
}

std::int64_t IniDocument::RestAfter(std::size_t line) const {
    return OffsetOf(lines_.size()) - OffsetOf(line + 1);
}

void IniDocument::Touched(std::size_t first, std::size_t end) {
    if (offsetsValidTo_ > end) {
        // The lines kept their bytes between them: only their own starts moved.
        for (std::size_t i = first + 1; i < end; ++i) {
            offsets_[i] = offsets_[i - 1] + lines_[i - 1].bytes;
        }
    } else {
        offsetsValidTo_ = std::min(offsetsValidTo_, first + 1);
    }
    if (!changedFrom_) {
        changedFrom_ = first;
        changedTo_ = end;
        return;
    }
    changedFrom_ = std::min(*changedFrom_, first);
    changedTo_ = std::max(changedTo_, end);
}

void IniDocument::Resized(std::size_t first) {
    offsetsValidTo_ = std::min(offsetsValidTo_, first + 1);
    Touched(first, lines_.size());
    resized_ = true;
}

std::int64_t IniDocument::OffsetOf(std::size_t line) const {
    offsets_.resize(lines_.size() + 1);
    if (offsetsValidTo_ == 0) {
        offsets_[0] = 0;
        offsetsValidTo_ = 1;
    }
    for (; offsetsValidTo_ <= line; ++offsetsValidTo_) {
        offsets_[offsetsValidTo_] =
            offsets_[offsetsValidTo_ - 1] + lines_[offsetsValidTo_ - 1].bytes;
    }
    return offsets_[line];
}

std::optional<IniDocument::Change> IniDocument::TakeChange() {
    std::optional<Change> change;
    if (!changedFrom_) {
        return change;  // an edit that changed nothing writes nothing
    }
    if (!imageIsSource_) {
        change = Change{0, Image(), true};
        imageIsSource_ = true;
    } else {
        const std::size_t end = resized_ ? lines_.size() : changedTo_;
        change = Change{OffsetOf(*changedFrom_), String(), resized_};
        for (std::size_t i = *changedFrom_; i < end; ++i) {
            change->text += Render(lines_[i]);
        }
    }
    changedFrom_.reset();
    resized_ = false;
    return change;
}

void IniDocument::Compact() {
    std::erase_if(lines_, [](const Line& line) { return line.removed; });
    for (Line& line : lines_) {
        line.bytes = line.text.size() + kLineEnd;
    }
    offsetsValidTo_ = 0;
    changedFrom_.reset();
    resized_ = false;
    hasBlanks_ = false;
    BuildIndex();
}
