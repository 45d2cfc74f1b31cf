// A page layout as data: its fields in offset order, each a field kind and the name of the
// main-form control that holds it. One encoder and one decoder serve every layout, so a page
// family is a function from its channel to its layout.
#pragma once

#include "device/ConfigPage.h"

#include <vector>

class TQV61umM;

enum class PageFieldKind {
    AdvText,          // text of the field's width in a TAdvEdit
    EditText,         // text of the field's width in a plain TEdit
    PhoneSlot,        // length byte and 15 characters of a TAdvEdit
    Status,           // status word of the lamp group the named TAbLED belongs to
    Unsigned16,       // TAbNumSpin Value
    UnsignedAsInt16,  // TAbNumSpin Value out, ValueAsInt in
    Signed16,         // TAbNumSpin Value
    Fixed16_16,       // TAbNumSpin Value
    Count16,          // IntValue of a numeric TAdvEdit, two bytes
    Count8,           // IntValue of a numeric TAdvEdit, one byte
    Packed,           // decimal digits of a plain TEdit, two a byte
    RawText,          // characters of a plain TEdit, one a byte, no padding rule of its own
    SpinInt32,        // TAbNumSpin ValueAsInt, four bytes
    SpinInt8,         // TAbNumSpin ValueAsInt, its low byte
    Octet,            // decimal 0 to 255 in a plain TEdit, one byte
    ListIndex,        // selected item of a TComboBox, one byte
    SpinEdit8,        // TAdvSpinEdit Value limited to its MinValue..MaxValue, one byte
    Zero,             // bytes no control feeds
};

struct PageField {
    int offset;
    int width;
    PageFieldKind kind;
    String control;  // empty for Zero
    // ListIndex: the item a list without a selection encodes, and the number of items a
    // decoded index must stay below (else the list keeps its selection).
    int defaultItem = 0;
    int itemCount = 0;
};

using PageLayout = std::vector<PageField>;

// Appends fields, each at the offset where the previous one ended.
class PageLayoutBuilder {
public:
    PageLayoutBuilder& Add(PageFieldKind Kind, const String& Control, int Width = 0);
    PageLayoutBuilder& Zero(int Width) { return Add(PageFieldKind::Zero, String(), Width); }
    // A drop-down list of ItemCount items whose line's default is DefaultItem.
    PageLayoutBuilder& List(const String& Control, int DefaultItem, int ItemCount);
    // The four octet edits Stem1 to Stem4 of an IPv4 address, the first octet first.
    PageLayoutBuilder& Address(const String& Stem);
    // Raises unless the fields fill exactly 64 bytes.
    PageLayout Build() const;

private:
    PageLayout fields_;
    int end_ = 0;
};

// The width a kind always has; 0 for the kinds whose width the layout gives (texts, zeros).
int FixedWidth(PageFieldKind Kind);

// The byte of an address octet's text: a decimal number from 0 to 255. Raises EConvertError
// "'<text>' is not a valid integer value" for a text that is no number, "'<text>' is not a
// valid address octet" for one outside the range.
int AddressOctet(const String& Text);

// Reads the layout's controls into a page. An octet edit that is not a decimal number from 0 to
// 255 raises EConvertError, and no page is made.
ConfigPage EncodeLayout(TQV61umM& Form, const PageLayout& Layout);
// Writes the page into the layout's controls, field by field in offset order, with ordinary
// property writes: the controls' change notifications fire as for a user's edit.
void DecodeLayout(TQV61umM& Form, const PageLayout& Layout, const ConfigPage& Page);

// A page that carries no settings: 64 zeros out, nothing taken in.
PageLayout ReservedLayout(int Unused);
