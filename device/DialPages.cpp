/*
 * Describes the dial page as a layout and encodes it from the window. The layout alone drives the
 * encoding; EncodeDialPage adds one step before it, in which overlong airtime texts are replaced
 * in their controls by the defaults of kAirtimeResets. The user therefore sees the replaced text,
 * and the page carries the same one.
 */
#include "device/DialPages.h"

#include "app/QV61umM.h"
#include "edits/AdvEdit.h"

namespace {

using K = PageFieldKind;

// A text of at least Length characters does not fit its field and is replaced.
struct AirtimeReset {
    const char16_t* control;
    // The shortest length that is replaced, not the longest that is kept.
    qsizetype length;
    const char16_t* reset;
};

// The first two limits equal the field widths in DialLayout, so at most 29 and 9 characters are
// kept; the end character's limit is one above its width of 1. Change a width there and its limit
// here together.
constexpr AirtimeReset kAirtimeResets[] = {
    {u"AirtimeUSSD", 30, u"*101#"},
    {u"AirtimePrefix", 10, u"R"},
    {u"AirtimeEndChar", 2, u";"},
};

}  // namespace

// The widths fill the page: 41 bytes of text, 7 statuses and 2 spin edits of one byte, 6 values of
// two bytes and 2 zero bytes make 64.
PageLayout DialLayout(int) {
    return PageLayoutBuilder()
        .Add(K::Status, QStringLiteral("USSDMatrix1"))
        .Add(K::Status, QStringLiteral("USSDMatrix2"))
        .Add(K::AdvText, QStringLiteral("AirtimeUSSD"), 30)
        .Add(K::AdvText, QStringLiteral("AirtimePrefix"), 10)
        .Add(K::AdvText, QStringLiteral("AirtimeEndChar"), 1)
        .Add(K::SpinEdit8, QStringLiteral("DialSeconds"))
        .Add(K::SpinEdit8, QStringLiteral("DialRetries"))
        .Add(K::Status, QStringLiteral("StopDialingStatus"))
        .Add(K::Status, QStringLiteral("DialAlgoritm"))
        .Add(K::Status, QStringLiteral("DialNumbers1"))
        .Add(K::Status, QStringLiteral("DialNumbers2"))
        .Add(K::Signed16, QStringLiteral("HybridVoltageLimit"))
        .Add(K::UnsignedAsInt16, QStringLiteral("HybridVoltageTimeLimit"))
        .Add(K::Signed16, QStringLiteral("HybridCurrentLimit"))
        .Add(K::UnsignedAsInt16, QStringLiteral("HybridCurrentTimeLimit"))
        .Add(K::UnsignedAsInt16, QStringLiteral("HybridChargeTimeMin"))
        .Add(K::UnsignedAsInt16, QStringLiteral("HybridChargeTimeLimit"))
        .Add(K::Status, QStringLiteral("EnableHybridFunctionality"))
        .Zero(2)
        .Build();
}

ConfigPage EncodeDialPage(TQV61umM& Form, int Unused) {
    for (const AirtimeReset& reset : kAirtimeResets) {
        TAdvEdit* const edit = Form.Control<TAdvEdit>(QString::fromUtf16(reset.control));
        if (edit->Text().size() >= reset.length) {
            edit->SetText(QString::fromUtf16(reset.reset));
        }
    }
    // Comes after the resets because encoding reads the texts from the controls.
    return EncodeLayout(Form, DialLayout(Unused));
}
