/*
 * Turns a page layout, a list of fields with offsets and control names, into 64 bytes and back.
 * The builder gathers the fields and Build checks their sum; EncodeLayout then reads the named
 * controls into a PageWriter, and DecodeLayout fills the controls from a PageReader. The writer
 * counts its own position while the reader goes by each field's offset, so the two directions
 * agree as long as a kind has the same width in FixedWidth, in its writer call and in its reader
 * call. A new kind therefore needs a case in all three switches.
 */
#include "device/PageLayout.h"

#include "app/QV61umM.h"
#include "device/PageReader.h"
#include "device/PageWriter.h"
#include "edits/AdvEdit.h"
#include "edits/AdvSpinEdit.h"
#include "instruments/AbLED.h"
#include "instruments/AbNumSpin.h"
#include "platform/core/Exception.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/NumberParse.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"

#include <algorithm>

int FixedWidth(PageFieldKind Kind) {
    switch (Kind) {
        case PageFieldKind::PhoneSlot:
            // One length byte and kPhoneBookTextWidth (15) characters, as PhoneBookSlot writes
            // them.
            return 16;
        case PageFieldKind::Status:
        case PageFieldKind::Count8:
        case PageFieldKind::SpinInt8:
        case PageFieldKind::Octet:
        case PageFieldKind::ListIndex:
        case PageFieldKind::SpinEdit8:
            return 1;
        case PageFieldKind::Unsigned16:
        case PageFieldKind::UnsignedAsInt16:
        case PageFieldKind::Signed16:
        case PageFieldKind::Count16:
            return 2;
        case PageFieldKind::Fixed16_16:
        case PageFieldKind::SpinInt32:
            return 4;
        case PageFieldKind::AdvText:
        case PageFieldKind::EditText:
        case PageFieldKind::Packed:
        case PageFieldKind::RawText:
        case PageFieldKind::Zero:
            return 0;
    }
    return 0;
}

PageLayoutBuilder& PageLayoutBuilder::Add(PageFieldKind Kind, const String& Control, int Width) {
    // A fixed width wins over the caller's, so Width matters just for texts, packed digits and
    // zeros; left out there, it is 0 and the field takes no bytes.
    const int width = FixedWidth(Kind) != 0 ? FixedWidth(Kind) : Width;
    // The field starts at the old end_, so end_ must move after the push: a Status added at 10
    // gets offset 10 and the next field 11.
    fields_.push_back({end_, width, Kind, Control});
    end_ += width;
    return *this;
}

PageLayoutBuilder& PageLayoutBuilder::List(const String& Control, int DefaultItem, int ItemCount) {
    Add(PageFieldKind::ListIndex, Control);
    // Add has just pushed this field, so back() is the list. Added through Add alone, a ListIndex
    // would keep itemCount 0 and decoding would accept no index.
    fields_.back().defaultItem = DefaultItem;
    fields_.back().itemCount = ItemCount;
    return *this;
}

PageLayoutBuilder& PageLayoutBuilder::Address(const String& Stem) {
    for (int octet = 1; octet <= 4; ++octet) {
        Add(PageFieldKind::Octet, Stem + QString::number(octet));
    }
    return *this;
}

PageLayout PageLayoutBuilder::Build() const {
    // Stops a layout that is too short or too long before a control is touched: 63 bytes raise
    // just as 65 do.
    if (end_ != kPageSize) {
        throw Exception(QStringLiteral("Page layout fills %1 of 64 bytes").arg(end_));
    }
    return fields_;
}

namespace {

// An octet above 255 or below 0 has no byte: refused as a non-number is.
int AddressOctet(const String& Text) {
    // A text that is no number raises in StrToInt, before the range test.
    const int value = StrToInt(Text);
    if (value < 0 || value > 255) {
        throw EConvertError(QStringLiteral("'%1' is not a valid address octet").arg(Text));
    }
    return value;
}

// A typed value is read unlimited (300, say): the byte holds it limited to the field's range,
// never wrapped.
int SpinEditByte(TAdvSpinEdit& Spin) {
    // With limits 0 to 100, 300 gives 100 and −5 gives 0. The outer max lets MinValue win should
    // the limits cross, a case std::clamp does not allow.
    return std::max(Spin.MinValue(), std::min(Spin.Value(), Spin.MaxValue()));
}

// A decoded whole number into a numeric field. The field ignores a number it already shows,
// whatever it holds (a text typed and not yet applied, a value outside its limits); its text is
// cleared first there, so that it holds the decoded number and the page encodes it again.
void WriteWholeNumber(TAbNumSpin& Field, std::int32_t Value) {
    // Say the field shows "5" while its Value is still 3, and 5 is decoded: without the clearing,
    // the write below would be ignored and Value would stay 3.
    if (Field.Text() == IntToStr(Value) && Field.Value() != Value) {
        Field.SetText(String());
    }
    Field.SetValueAsInt(Value);
}

}  // namespace

// Walks the fields in layout order, because the writer puts each one where the last ended and
// field.offset is not consulted. An exception on the way leaves before Finish, so a half-filled
// page is not returned.
ConfigPage EncodeLayout(TQV61umM& Form, const PageLayout& Layout) {
    PageWriter writer;
    for (const PageField& field : Layout) {
        switch (field.kind) {
            case PageFieldKind::AdvText:
                writer.Text(Form.Control<TAdvEdit>(field.control)->Text(), field.width);
                break;
            case PageFieldKind::EditText:
                writer.Text(Form.Control<TEdit>(field.control)->Text(), field.width);
                break;
            case PageFieldKind::PhoneSlot: {
                TAdvEdit* const edit = Form.Control<TAdvEdit>(field.control);
                // The length byte comes from GetTextLen and the characters from Text; the writer
                // limits both to 15.
                writer.PhoneBookSlot(edit->GetTextLen(), edit->Text());
                break;
            }
            case PageFieldKind::Status:
                writer.StatusByte(Form.Control<TAbLED>(field.control)->StatusInt());
                break;
            case PageFieldKind::Unsigned16:
            case PageFieldKind::UnsignedAsInt16:
            case PageFieldKind::Signed16:
                // Signed and unsigned kinds share one encoding: −1 and 65535 both give FF FF.
                // Which of them comes back is settled by the kind in DecodeLayout.
                writer.Word16(Form.Control<TAbNumSpin>(field.control)->Value());
                break;
            case PageFieldKind::Fixed16_16:
                writer.Fixed16_16(Form.Control<TAbNumSpin>(field.control)->Value());
                break;
            case PageFieldKind::Count16:
                writer.Count16(Form.Control<TAdvEdit>(field.control)->IntValue());
                break;
            case PageFieldKind::Count8:
                // Keeps the low 8 bits: 300 is 0x12C and goes out as 0x2C, which is 44.
                writer.Count8(Form.Control<TAdvEdit>(field.control)->IntValue());
                break;
            case PageFieldKind::Packed:
                writer.PackedDecimal(Form.Control<TEdit>(field.control)->Text(), field.width);
                break;
            case PageFieldKind::RawText:
                writer.Raw(Form.Control<TEdit>(field.control)->Text(), field.width);
                break;
            case PageFieldKind::SpinInt32:
                writer.Unsigned32(Form.Control<TAbNumSpin>(field.control)->ValueAsInt());
                break;
            case PageFieldKind::SpinInt8:
                writer.Count8(Form.Control<TAbNumSpin>(field.control)->ValueAsInt());
                break;
            case PageFieldKind::Octet:
                // The range test has to come first, since Byte itself would turn 256 into 0.
                writer.Byte(AddressOctet(Form.Control<TEdit>(field.control)->Text()));
                break;
            case PageFieldKind::ListIndex: {
                // A list without a selection has no byte: its line's default stands in.
                const int index = Form.Control<TComboBox>(field.control)->ItemIndex();
                // Index 0 is a real selection, so just negative values take the default.
                writer.Byte(index < 0 ? field.defaultItem : index);
                break;
            }
            case PageFieldKind::SpinEdit8:
                writer.Byte(SpinEditByte(*Form.Control<TAdvSpinEdit>(field.control)));
                break;
            case PageFieldKind::Zero:
                writer.Zero(field.width);
                break;
        }
    }
    return writer.Finish();
}

// Goes by field.offset, so reading a field does not depend on the ones before it. The property
// writes fire notifications at once, so a handler may run while later controls still hold their
// old values. The reader refers to Page without copying it, so Page must stay unchanged until the
// loop ends.
void DecodeLayout(TQV61umM& Form, const PageLayout& Layout, const ConfigPage& Page) {
    const PageReader reader(Page);
    for (const PageField& field : Layout) {
        const int at = field.offset;
        switch (field.kind) {
            case PageFieldKind::AdvText:
                Form.Control<TAdvEdit>(field.control)->SetText(reader.Text(at, field.width));
                break;
            case PageFieldKind::EditText:
                Form.Control<TEdit>(field.control)->SetText(reader.Text(at, field.width));
                break;
            case PageFieldKind::PhoneSlot:
                // The length byte is not read: the edit keeps what precedes the first NUL.
                Form.Control<TAdvEdit>(field.control)
                    ->SetText(reader.Text(at + 1, kPhoneBookTextWidth));
                break;
            case PageFieldKind::Status:
                Form.Control<TAbLED>(field.control)->SetStatusInt(reader.Byte(at));
                break;
            case PageFieldKind::Unsigned16:
                // FF FF reads as 65535 here and as −1 under Signed16.
                Form.Control<TAbNumSpin>(field.control)->SetValue(reader.Unsigned16(at));
                break;
            case PageFieldKind::UnsignedAsInt16:
                WriteWholeNumber(*Form.Control<TAbNumSpin>(field.control), reader.Unsigned16(at));
                break;
            case PageFieldKind::Signed16:
                Form.Control<TAbNumSpin>(field.control)->SetValue(reader.Signed16(at));
                break;
            case PageFieldKind::Fixed16_16:
                Form.Control<TAbNumSpin>(field.control)->SetValue(reader.Fixed16_16(at));
                break;
            case PageFieldKind::Count16:
                Form.Control<TAdvEdit>(field.control)->SetIntValue(reader.Unsigned16(at));
                break;
            case PageFieldKind::Count8:
                Form.Control<TAdvEdit>(field.control)->SetIntValue(reader.Byte(at));
                break;
            case PageFieldKind::Packed:
                Form.Control<TEdit>(field.control)->SetText(reader.PackedDigits(at, field.width));
                break;
            case PageFieldKind::RawText:
                Form.Control<TEdit>(field.control)->SetText(reader.Text(at, field.width));
                break;
            case PageFieldKind::SpinInt32:
                // Signed, to match ValueAsInt on the way out: FF FF FF FE comes back as −2.
                WriteWholeNumber(*Form.Control<TAbNumSpin>(field.control), reader.Signed32(at));
                break;
            case PageFieldKind::SpinInt8:
                WriteWholeNumber(*Form.Control<TAbNumSpin>(field.control), reader.Byte(at));
                break;
            case PageFieldKind::Octet:
                Form.Control<TEdit>(field.control)->SetText(QString::number(reader.Byte(at)));
                break;
            case PageFieldKind::ListIndex:
                // An index past the items would clear the selection: the list keeps its own.
                if (reader.Byte(at) < field.itemCount) {
                    Form.Control<TComboBox>(field.control)->SetItemIndex(reader.Byte(at));
                }
                break;
            case PageFieldKind::SpinEdit8:
                Form.Control<TAdvSpinEdit>(field.control)->SetValue(reader.Byte(at));
                break;
            // Whatever the page holds in these bytes is dropped; the next encoding writes zeros
            // there.
            case PageFieldKind::Zero:
                break;
        }
    }
}

// One field spans the whole page, so Build's sum holds without naming a control.
PageLayout ReservedLayout(int) {
    return PageLayoutBuilder().Zero(kPageSize).Build();
}
