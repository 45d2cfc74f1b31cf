// What the codecs rely on of the window: each control they name exists with its class, and
// the edit services hold (a NUL ends a written text, a write is not cut to the maximum
// length, and every real change is notified, so decoding runs the change handlers).
#include "edits/AdvEdit.h"
#include "edits/AdvSpinEdit.h"
#include "instruments/AbLED.h"
#include "instruments/AbNumSpin.h"
#include "platform/ui/Edit.h"
#include "tests/device/DeviceFormFixture.h"

#include <gtest/gtest.h>

namespace {

class ContractTest : public DeviceFormFixture {};

// The class the window gives the control of a field kind.
String ClassOf(PageFieldKind Kind) {
    switch (Kind) {
        case PageFieldKind::AdvText:
        case PageFieldKind::PhoneSlot:
        case PageFieldKind::Count16:
        case PageFieldKind::Count8:
            return QStringLiteral("TAdvEdit");
        case PageFieldKind::EditText:
        case PageFieldKind::Packed:
        case PageFieldKind::RawText:
        case PageFieldKind::Octet:
            return QStringLiteral("TEdit");
        case PageFieldKind::Status:
            return QStringLiteral("TAbLED");
        case PageFieldKind::Unsigned16:
        case PageFieldKind::UnsignedAsInt16:
        case PageFieldKind::Signed16:
        case PageFieldKind::Fixed16_16:
        case PageFieldKind::SpinInt32:
        case PageFieldKind::SpinInt8:
            return QStringLiteral("TAbNumSpin");
        case PageFieldKind::ListIndex:
            return QStringLiteral("TComboBox");
        case PageFieldKind::SpinEdit8:
            return QStringLiteral("TAdvSpinEdit");
        case PageFieldKind::Zero:
            break;
    }
    return String();
}

TEST_F(ContractTest, EveryNamedControlHasItsClass) {
    int named = 0;
    for (const PageEntry& entry : PageTable()) {
        for (const PageField& field : entry.Layout()) {
            if (field.kind == PageFieldKind::Zero) {
                continue;
            }
            TComponent* const control = Form().FindComponent(field.control);
            ASSERT_NE(control, nullptr) << field.control.toStdString();
            EXPECT_EQ(control->ClassName(), ClassOf(field.kind)) << field.control.toStdString();
            ++named;
        }
    }
    EXPECT_EQ(named, 8 * 4 + 8 * (12 + 11) + 10 * (17 + 18) + 4 * 8 + 64 + 36 + 2 + 19 + 24 * 4 +
                         19 + 18 + 2 + 1 + 17 + 31 + 24 + 16 + 18);
}

TEST_F(ContractTest, EditServicesTheDecodersRelyOn) {
    TAdvEdit* const edit = Named<TAdvEdit>("SMSOnTextI1");
    int changes = 0;
    edit->OnChange = [&changes](TObject*) { ++changes; };
    edit->SetText(QString::fromUtf16(u"AB\0CD", 5));
    EXPECT_EQ(edit->Text(), QStringLiteral("AB"));
    EXPECT_EQ(edit->GetTextLen(), 2);
    EXPECT_EQ(changes, 1);
    edit->SetText(QString(45, u'y'));
    EXPECT_EQ(edit->Text().size(), 45) << "a written text is not cut to the maximum length";
    EXPECT_EQ(changes, 2);
    edit->SetText(QString(45, u'y'));
    EXPECT_EQ(changes, 2) << "no change, no notification";
    edit->SetText(QString(10, QChar(0)));
    EXPECT_EQ(edit->Text(), String());

    // A decoded page writes the text with the same notification.
    ConfigPage page = Encode(0x0100);
    page[0] = 'Z';
    Decode(0x0100, page);
    EXPECT_EQ(changes, 4);
    EXPECT_TRUE(edit->Text().startsWith(u'Z'));
}

TEST_F(ContractTest, PagesWithoutCodecRefuse) {
    // Every page of the table has its codec now; an entry without one still refuses both ways.
    PageEntry entry;
    entry.stem = QStringLiteral("Unbuilt");
    EXPECT_FALSE(entry.HasCodec());
    EXPECT_THROW(entry.Encode(Form()), EInvalidOperation);
    EXPECT_THROW(entry.Decode(Form(), ConfigPage{}), EInvalidOperation);
    for (const PageEntry& page : PageTable()) {
        EXPECT_NO_THROW(page.CheckCodec()) << page.stem.toStdString();
    }
}

}  // namespace
