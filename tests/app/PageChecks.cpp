/*
 * Compares the controls of a form with the byte layouts of its configuration pages, and the dumped
 * text of a page with that of its family's first instance. The codec checks start from a
 * PageLayout: a field's control is looked up by name, its class and text length are tested, then a
 * page of bytes is decoded into the controls and encoded again. The text checks prepare lines with
 * NormalisedPage and ExpectedInstance for SameLines to compare. Nothing is remembered between
 * calls, but the round trips write to the form they are given.
 */
#include "tests/app/PageChecks.h"

#include "edits/AdvEdit.h"
#include "instruments/AbLED.h"
#include "instruments/AbNumEdit.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

#include <algorithm>

namespace page_checks {

// Walks the form's whole component list, so a group's lamps share one vector in component order,
// whichever page they stand on. Group 0 counts as no group and gets no entry. The map only points
// at the lamps and must not outlive the form.
std::map<int, std::vector<TAbLED*>> LampsByGroup(TQV61umM& form) {
    std::map<int, std::vector<TAbLED*>> groups;
    for (int i = 0; i < form.ComponentCount(); ++i) {
        if (auto* const lamp = dynamic_cast<TAbLED*>(form.Components(i));
            lamp != nullptr && lamp->GroupIndex() != 0) {
            groups[lamp->GroupIndex()].push_back(lamp);
        }
    }
    return groups;
}

// Climbs from the control's parent, so a control is not within itself. A null `ancestor` gives
// false, because the walk ends before null is compared; `control` must not be null.
bool Within(const TControl* control, const TWinControl* ancestor) {
    for (const TWinControl* parent = control->Parent(); parent != nullptr;
         parent = parent->Parent()) {
        if (parent == ancestor) {
            return true;
        }
    }
    return false;
}

bool OnPageOrMirror(TQV61umM& form, const TControl* control, const TWinControl* page) {
    return Within(control, page) ||
           Within(control, form.Control<TWinControl>(QStringLiteral("MonitorMode_Tab"))) ||
           Within(control, form.Control<TWinControl>(QStringLiteral("DialOut_Tab")));
}

// A null control gives false, as dynamic_cast passes null through. PageFieldKind::Zero falls to
// the default and gives false too, so callers filter zero fields out first.
bool HasKindClass(PageFieldKind kind, TComponent* control) {
    switch (kind) {
        case PageFieldKind::AdvText:
        case PageFieldKind::Count16:
        case PageFieldKind::Count8:
            return dynamic_cast<TAdvEdit*>(control) != nullptr;
        case PageFieldKind::EditText:
        case PageFieldKind::Octet:
        case PageFieldKind::Packed:
        case PageFieldKind::RawText:
            return dynamic_cast<TEdit*>(control) != nullptr;
        case PageFieldKind::SpinInt32:
        case PageFieldKind::SpinInt8:
            return dynamic_cast<TAbNumEdit*>(control) != nullptr;
        case PageFieldKind::ListIndex:
            return dynamic_cast<TComboBox*>(control) != nullptr;
        case PageFieldKind::Status:
            return dynamic_cast<TAbLED*>(control) != nullptr;
        case PageFieldKind::Unsigned16:
        case PageFieldKind::Signed16:
        case PageFieldKind::Fixed16_16:
            return dynamic_cast<TAbNumEdit*>(control) != nullptr;
        default:
            return false;
    }
}

QStringList NormalisedPage(const QStringList& dump, const String& page, int n,
                           const std::function<int(int)>& relativeGroup) {
    const String start = page + u':';
    QStringList lines;
    bool inside = false;
    qsizetype indent = 0;
    for (const String& line : dump) {
        const String trimmed = line.trimmed();
        // Counts the blanks trimmed from both ends, which is the indentation as long as the line
        // has none at its end. With the page's own line at depth 4, lines at 6 belong to it and
        // the next one at 4 or less ends the copy.
        const qsizetype depth = line.size() - line.trimmed().size();
        if (!inside && trimmed.startsWith(start)) {
            inside = true;
            indent = depth;
        } else if (inside && depth <= indent) {
            break;  // the next sub-page
        }
        if (!inside) {
            continue;
        }
        String normal = line;
        static const QRegularExpression group(QStringLiteral("GroupIndex=(\\d+)"));
        // The "+" put after "=" keeps the pattern from matching rewritten text, so the loop moves
        // on to the next group and comes to an end. If `relativeGroup` subtracts 1200,
        // "GroupIndex=1203" becomes "GroupIndex=+3".
        for (auto match = group.match(normal); match.hasMatch(); match = group.match(normal)) {
            normal.replace(
                match.capturedStart(), match.capturedLength(),
                QStringLiteral("GroupIndex=+%1").arg(relativeGroup(match.captured(1).toInt())));
        }
        normal.replace(QRegularExpression(QStringLiteral("Button\\d+")), QStringLiteral("Button#"));
        // The instance's own number where a name or caption carries it (not a position, a count,
        // a "Send To" row or another page's number).
        normal.replace(
            QRegularExpression(
                QStringLiteral("(?<=[A-Za-z_ ])(?<!Matrix)(?<!Page)%1(?![0-9,])").arg(n)),
            QStringLiteral("#"));
        // For n = 1, "AN1_Tab" has become "AN#_Tab" by now, while "AN12", "Page1" and "Matrix1"
        // stand as they were.
        lines << normal;
    }
    return lines;
}

QStringList ExpectedInstance(QStringList first, int n, const std::vector<FamilyVariation>& table) {
    // Entries apply in table order, each to what the earlier ones left, so a later `first` must
    // match text already rewritten. An entry touches every line that contains its text; one that
    // matches nothing passes without a failure here.
    for (const FamilyVariation& variation : table) {
        if (!variation.instances.contains(n)) {
            continue;
        }
        if (variation.other == nullptr) {
            first.removeIf([&variation](const String& line) {
                return line.contains(QLatin1String(variation.first));
            });
        } else {
            first.replaceInStrings(QLatin1String(variation.first), QLatin1String(variation.other));
        }
    }
    return first;
}

void OnlyFieldsOf(PageLayout& layout, const std::function<bool(const PageField&)>& keep) {
    for (PageField& field : layout) {
        if (field.kind != PageFieldKind::Zero && !keep(field)) {
            // Offset and width are kept, so the field still covers its bytes in the page; only its
            // kind and control name are replaced.
            field = PageField{field.offset, field.width, PageFieldKind::Zero, String()};
        }
    }
}

void ExpectFieldOn(TQV61umM& form, const PageField& field, const TWinControl* page) {
    SCOPED_TRACE(field.control.toStdString());
    // A fatal failure returns from this function only, before Within would ask a null control for
    // its parent; the caller goes on.
    ASSERT_TRUE(ReadableField(form, field));
    EXPECT_TRUE(Within(dynamic_cast<TControl*>(form.FindComponent(field.control)), page));
}

::testing::AssertionResult ReadableField(TQV61umM& form, const PageField& field) {
    TComponent* const control = form.FindComponent(field.control);
    if (control == nullptr) {
        return ::testing::AssertionFailure() << "no control";
    }
    if (!HasKindClass(field.kind, control)) {
        return ::testing::AssertionFailure() << "class " << control->ClassName().toStdString();
    }
    const bool text = field.kind == PageFieldKind::AdvText || field.kind == PageFieldKind::EditText;
    if (auto* const edit = dynamic_cast<TCustomEdit*>(control);
        text && edit != nullptr && edit->MaxLength() > field.width) {
        return ::testing::AssertionFailure()
               << "at most " << edit->MaxLength() << " characters in a field of " << field.width;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult SameLines(const QStringList& page, const QStringList& expected) {
    // The shared length is compared first, so a line missing in the middle is reported where the
    // texts part, and the counts only matter when one list is the start of the other.
    for (qsizetype line = 0; line < std::min(page.size(), expected.size()); ++line) {
        if (page[line] != expected[line]) {
            return ::testing::AssertionFailure()
                   << "line " << line << "\n  is:       " << page[line].toStdString()
                   << "\n  expected: " << expected[line].toStdString();
        }
    }
    if (page.size() != expected.size()) {
        return ::testing::AssertionFailure()
               << page.size() << " lines where " << expected.size() << " were expected";
    }
    return ::testing::AssertionSuccess();
}

ConfigPage ChangedPage(TQV61umM& form, const PageLayout& layout, const ConfigPage& defaults) {
    ConfigPage changed = defaults;
    for (const PageField& field : layout) {
        switch (field.kind) {
            case PageFieldKind::Status:
                // 0x05 sets bits 0 and 2 and leaves bit 1 clear, so a group is asked for both
                // states; 0x02 sets bit 1 alone.
                changed[field.offset] =
                    form.Control<TAbLED>(field.control)->Mode() == mRadioButton ? 0x02 : 0x05;
                break;
            case PageFieldKind::AdvText:
                changed[field.offset] = 'Q';
                break;
            case PageFieldKind::Unsigned16:
            case PageFieldKind::Signed16:
            case PageFieldKind::Fixed16_16:
                // The field's last byte: for offset 10 and width 2 that is byte 11. XOR flips its
                // lowest bit whatever the default was, so the value is sure to differ.
                changed[field.offset + field.width - 1] ^= 0x01;
                break;
            // Other kinds, such as EditText, Count8 and SpinInt8, keep the bytes of `defaults`.
            default:
                break;
        }
    }
    return changed;
}

void ExpectRoundTrip(TQV61umM& form, const PageLayout& layout, const ConfigPage& page) {
    DecodeLayout(form, layout, page);
    EXPECT_EQ(EncodeLayout(form, layout), page);
    const auto groups = LampsByGroup(form);
    for (const PageField& field : layout) {
        if (field.kind != PageFieldKind::Status) {
            continue;
        }
        const std::uint8_t word = page[field.offset];
        // `at` throws when the field's lamp has group 0, since LampsByGroup leaves that group out.
        for (const TAbLED* lamp : groups.at(form.Control<TAbLED>(field.control)->GroupIndex())) {
            EXPECT_EQ(lamp->StatusInt(), word) << field.control.toStdString();
            // The shift binds tighter than the mask: for word 0x05, the lamp of bit 2 must be
            // checked and the lamp of bit 1 must not.
            EXPECT_EQ(lamp->Checked(), (word >> lamp->StatusBit() & 1) != 0)
                << field.control.toStdString();
        }
    }
}

void ExpectRoundTrip(TQV61umM& form, const PageLayout& layout, std::uint8_t status) {
    // Read before anything is decoded, as this is the only copy of what the controls held. The
    // checks in the first round trip are non-fatal, so the second one still puts these values back
    // after a mismatch.
    const ConfigPage held = EncodeLayout(form, layout);
    ConfigPage changed = ChangedPage(form, layout, held);
    for (const PageField& field : layout) {
        if (field.kind == PageFieldKind::Status) {
            changed[field.offset] = status;
        }
    }
    ExpectRoundTrip(form, layout, changed);
    ExpectRoundTrip(form, layout, held);
}

}  // namespace page_checks
