#include "tests/app/PageChecks.h"

#include "edits/AdvEdit.h"
#include "instruments/AbLED.h"
#include "instruments/AbNumEdit.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"

#include <QtCore/QRegularExpression>

namespace page_checks {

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

bool Within(const TControl* control, const TWinControl* ancestor) {
    for (const TWinControl* parent = control->Parent(); parent != nullptr;
         parent = parent->Parent()) {
        if (parent == ancestor) {
            return true;
        }
    }
    return false;
}

bool HasKindClass(PageFieldKind kind, TComponent* control) {
    switch (kind) {
        case PageFieldKind::AdvText:
        case PageFieldKind::Count16:
        case PageFieldKind::Count8:
            return dynamic_cast<TAdvEdit*>(control) != nullptr;
        case PageFieldKind::EditText:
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
        lines << normal;
    }
    return lines;
}

QStringList ExpectedInstance(QStringList first, int n, const std::vector<FamilyVariation>& table) {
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

}  // namespace page_checks
