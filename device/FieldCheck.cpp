#include "device/FieldCheck.h"

#include "app/QV61umM.h"
#include "device/PageLayout.h"
#include "device/PageTable.h"
#include "edits/AdvEdit.h"
#include "edits/AdvEditNumbers.h"
#include "edits/AdvSpinEdit.h"
#include "instruments/AbNumSpin.h"
#include "platform/core/Exception.h"
#include "platform/core/NumberParse.h"
#include "platform/core/StringUtils.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "smooth/AdvSmoothTabPager.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

String NotANumber(const String& Text) {
    return QStringLiteral("'%1' is not a valid number").arg(Text);
}

// A field shows its stored value unless the user has typed since; typed text is taken the way
// leaving the field takes it, and refused when it is no number.
std::optional<String> NumSpinFault(TAbNumEdit& Field) {
    if (Field.State() == esNormal) {
        return std::nullopt;
    }
    const String text = Field.Text();
    try {
        if (!text.isEmpty() && Field.CheckText(true)) {
            return std::nullopt;
        }
    } catch (const EConvertError&) {
        // A text of number characters that still is no number ("1e"): refused below.
    }
    return NotANumber(text);
}

std::optional<String> CountFault(TAdvEdit& Field) {
    const String text = Field.Text();
    bool complete = false;
    ValInt(text, &complete);
    return !text.isEmpty() && complete ? std::nullopt : std::optional(NotANumber(text));
}

std::optional<String> SpinEditFault(TAdvSpinEdit& Field) {
    const String text = Field.Text();
    int value = 0;
    return TryStrToInt(Trim(text), value) ? std::nullopt : std::optional(NotANumber(text));
}

std::optional<String> OctetFault(TEdit& Field) {
    try {
        AddressOctet(Field.Text());
    } catch (const EConvertError& error) {
        return error.Message();
    }
    return std::nullopt;
}

// A packed-decimal field (a scheduler date or time) of its full length is packed from the low
// four bits of each character, so it must hold the digits 0-9 alone: "31/12/" would go out as
// 31 F1 2F. A text of another length is the encoder's to reset.
std::optional<String> PackedFault(TEdit& Field, int Width) {
    const String text = Field.Text();
    if (text.size() != 2 * Width) {
        return std::nullopt;
    }
    const bool digitsOnly =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return digitsOnly
               ? std::nullopt
               : std::optional(QStringLiteral("'%1' may hold only the digits 0-9").arg(text));
}

// Why the field's text is refused; nothing for a good number, date or time and for fields
// that hold none.
std::optional<String> NumberFieldFault(TQV61umM& Form, const PageField& Field) {
    switch (Field.kind) {
        case PageFieldKind::Unsigned16:
        case PageFieldKind::UnsignedAsInt16:
        case PageFieldKind::Signed16:
        case PageFieldKind::Fixed16_16:
        case PageFieldKind::SpinInt32:
        case PageFieldKind::SpinInt8:
            return NumSpinFault(*Form.Control<TAbNumSpin>(Field.control));
        case PageFieldKind::Count16:
        case PageFieldKind::Count8:
            return CountFault(*Form.Control<TAdvEdit>(Field.control));
        case PageFieldKind::SpinEdit8:
            return SpinEditFault(*Form.Control<TAdvSpinEdit>(Field.control));
        case PageFieldKind::Octet:
            return OctetFault(*Form.Control<TEdit>(Field.control));
        case PageFieldKind::Packed:
            return PackedFault(*Form.Control<TEdit>(Field.control), Field.width);
        default:
            return std::nullopt;
    }
}

// The tab pages the control sits on, outermost first.
std::vector<TAdvSmoothTabPage*> TabPagesOf(const TControl& Control) {
    std::vector<TAdvSmoothTabPage*> pages;
    for (TWinControl* parent = Control.Parent(); parent != nullptr; parent = parent->Parent()) {
        if (auto* const page = dynamic_cast<TAdvSmoothTabPage*>(parent)) {
            pages.insert(pages.begin(), page);
        }
    }
    return pages;
}

// Brings up each tab on the control's way, then gives it the focus where it can take it.
void ShowAndFocus(TControl& Control) {
    for (TAdvSmoothTabPage* const page : TabPagesOf(Control)) {
        if (TAdvSmoothTabPager* const pager = page->AdvSmoothTabPager()) {
            pager->SetActivePage(page);
        }
    }
    // A form that is not on the screen (one being saved from a script, say) gives no focus.
    if (auto* const field = dynamic_cast<TWinControl*>(&Control);
        field && field->Showing() && field->CanFocus()) {
        field->SetFocus();
    }
}

String Tidy(const String& Caption) {
    String tidy = Caption.simplified();
    while (tidy.endsWith(u':')) {
        tidy.chop(1);
    }
    return tidy.trimmed();
}

bool SameRow(const TRect& A, const TRect& B) {
    return A.Top < B.Bottom && A.Bottom > B.Top;
}

bool SameColumn(const TRect& A, const TRect& B) {
    return A.Left < B.Right && A.Right > B.Left;
}

// The caption of the labels that name the control: the nearest label before it on its row
// when nothing else stands between them; else that row's label and the nearest label above
// the control (a table's row and column headings); else the control's name.
String CaptionOf(const TControl& Control) {
    const TRect field = Control.BoundsRect();
    const TLabel* before = nullptr;
    const TLabel* above = nullptr;
    const TWinControl* const parent = Control.Parent();
    if (parent == nullptr) {
        return Control.Name();
    }
    for (int i = 0; i < parent->ControlCount(); ++i) {
        const auto* const label = dynamic_cast<const TLabel*>(parent->Controls(i));
        if (label == nullptr || !label->Visible() || Tidy(label->Caption()).isEmpty()) {
            continue;
        }
        const TRect r = label->BoundsRect();
        if (SameRow(r, field) && r.Right <= field.Left &&
            (before == nullptr || r.Right > before->BoundsRect().Right)) {
            before = label;
        } else if (SameColumn(r, field) && r.Bottom <= field.Top &&
                   (above == nullptr || r.Bottom > above->BoundsRect().Bottom)) {
            above = label;
        }
    }
    bool fieldBetween = false;
    for (int i = 0; before != nullptr && i < parent->ControlCount(); ++i) {
        const TControl* const other = parent->Controls(i);
        const TRect r = other->BoundsRect();
        fieldBetween |= dynamic_cast<const TLabel*>(other) == nullptr && other->Visible() &&
                        SameRow(r, field) && r.Left >= before->BoundsRect().Right &&
                        r.Right <= field.Left;
    }
    QStringList captions;
    if (before != nullptr) {
        captions << Tidy(before->Caption());
    }
    if ((before == nullptr || fieldBetween) && above != nullptr) {
        captions << Tidy(above->Caption());
    }
    return captions.isEmpty() ? Control.Name() : captions.join(QStringLiteral(", "));
}

}  // namespace

String FieldPlace(const TControl& Control) {
    QStringList tabs;
    for (const TAdvSmoothTabPage* const page : TabPagesOf(Control)) {
        tabs << Tidy(page->Caption());
    }
    return tabs.join(QStringLiteral(" / ")) + QStringLiteral(" - ") + CaptionOf(Control);
}

void CheckPageNumberFields(TQV61umM& Form, const PageEntry& Page) {
    for (const PageField& field : Page.Layout()) {
        if (const auto fault = NumberFieldFault(Form, field)) {
            TControl* const control = Form.Control<TControl>(field.control);
            ShowAndFocus(*control);
            throw EConvertError(FieldPlace(*control) + QStringLiteral(": ") + *fault);
        }
    }
}

void CheckNumberFields(TQV61umM& Form) {
    for (const PageEntry& entry : PageTable()) {
        CheckPageNumberFields(Form, entry);
    }
}
