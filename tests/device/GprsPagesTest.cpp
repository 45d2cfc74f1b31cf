// The GPRS pages against the window: address octets both ways and the octets that have no
// byte, the port and site-name widths, and the ethernet switches.
#include "edits/AdvEdit.h"
#include "instruments/AbLED.h"
#include "platform/core/Exception.h"
#include "platform/ui/Edit.h"
#include "tests/device/DeviceFormFixture.h"
#include "tests/device/PageBytes.h"

#include <gtest/gtest.h>

namespace {

// Checks the GPRS and ethernet pages by setting edits, encoding, and decoding back into the form.
// An address is spread over four edits whose names end in 1 to 4, and each octet becomes one byte.
// The two helpers build those names from a common stem, so the tests can treat an address as a
// unit. Texts have fixed widths in the page and may fill them completely.
class GprsPagesTest : public DeviceFormFixture {
protected:
    void SetAddress(const char* Stem, std::array<const char*, 4> Octets) {
        for (int i = 0; i < 4; ++i) {
            // The array counts from 0 and the control names from 1, so Octets[0] goes into the
            // edit ending in 1.
            Named<TEdit>(QString::fromUtf8(Stem) + QString::number(i + 1))
                ->SetText(QString::fromUtf8(Octets[i]));
        }
    }
    String Octet(const char* Stem, int i) {
        return Named<TEdit>(QString::fromUtf8(Stem) + QString::number(i))->Text();
    }
};

TEST_F(GprsPagesTest, AddressOctetsBothWays) {
    SetAddress("GPRS_ServerIP_Edit", {"10", "0", "0", "1"});
    SetAddress("GPRS_DNS1_Edit", {"007", "255", "0", "9"});
    ConfigPage page = Encode(0x0D00);
    EXPECT_PAGE_BYTES(page, 20, "0A 00 00 01 07 FF 00 09");
    // Emptied so that the values read below can only come from decoding.
    SetAddress("GPRS_ServerIP_Edit", {"", "", "", ""});
    Decode(0x0D00, page);
    EXPECT_EQ(Octet("GPRS_ServerIP_Edit", 1), QStringLiteral("10"));
    EXPECT_EQ(Octet("GPRS_ServerIP_Edit", 2), QStringLiteral("0"));
    EXPECT_EQ(Octet("GPRS_ServerIP_Edit", 4), QStringLiteral("1"));
    // The byte keeps only the number, so the typed 007 returns as 7 and still encodes to the same
    // page.
    EXPECT_EQ(Octet("GPRS_DNS1_Edit", 1), QStringLiteral("7"));
    EXPECT_EQ(Encode(0x0D00), page);

    ConfigPage ethernet = Encode(0x0DC0);
    ethernet[19] = 0xC0;  // OwnIP1
    Decode(0x0DC0, ethernet);
    EXPECT_EQ(Octet("OwnIP", 1), QStringLiteral("192"));
}

// Encoding must throw EConvertError instead of wrapping or substituting a value. Where the message
// is null, only the exception type is checked.
TEST_F(GprsPagesTest, AnOctetWithoutAByteGivesNoPage) {
    const struct {
        const char* control;
        const char* text;
        int address;
        const char* message;
    } cases[] = {
        {"GPRS_DNS1_Edit2", "300", 0x0D00, "'300' is not a valid address octet"},
        {"GPRS_DNS2_Edit2", "-1", 0x0D00, "'-1' is not a valid address octet"},
        {"GPRS_ServerIP_Edit3", "", 0x0D00, nullptr},
        {"GatewayIP4", "x", 0x0DC0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        TEdit* const edit = Named<TEdit>(c.control);
        const String before = edit->Text();
        edit->SetText(QString::fromUtf8(c.text));
        try {
            Encode(c.address);
            ADD_FAILURE() << "encoded";
        } catch (const EConvertError& e) {
            if (c.message != nullptr) {
                EXPECT_EQ(e.Message().toStdString(), c.message);
            }
        }
        // Several cases share page 0x0D00, so a bad octet left in place could make a later case
        // throw for the wrong control.
        edit->SetText(before);
    }
}

TEST_F(GprsPagesTest, PortSiteNameAndEthernet) {
    ConfigPage page = Encode(0x0DC0);
    EXPECT_PAGE_BYTES(page, 0, "74 72 65 6C 6B 69 6E 00 00 00 01");
    EXPECT_PAGE_BYTES(page, 11, "35 30 30 30 30 00 00 02");
    EXPECT_EQ(At(page, 32, 32), PaddedText("SN:SiteName;", 32));

    // Exactly as long as the field, so all 32 bytes are text with no room for a terminator.
    Named<TAdvEdit>("Sitename")->SetText(QString(32, u's'));
    Named<TAbLED>("Enable_Ethernet")->SetStatusInt(1);
    page = Encode(0x0DC0);
    EXPECT_EQ(At(page, 32, 32), std::vector<std::uint8_t>(32, 's'));
    EXPECT_EQ(page[18], 1);
    page[31] = 0x77;  // ignored
    // Differs from the 1 set above, so the lamp shows 2 only if decoding wrote it.
    page[18] = 2;
    Decode(0x0DC0, page);
    EXPECT_EQ(Named<TAbLED>("Enable_Ethernet")->StatusInt(), 2);
    page[31] = 0;
    EXPECT_EQ(Encode(0x0DC0), page);
}

TEST_F(GprsPagesTest, TextPagesFillTheirWidths) {
    // These 18 characters exceed the 16-byte field; the last two are dropped without an error.
    Named<TEdit>("GPRS_Cellnumber_Edit")->SetText(QStringLiteral("+27821234567890123"));
    EXPECT_EQ(At(Encode(0x0D00), 0, 16), TextBytes("+278212345678901"));
    Named<TEdit>("GPRS_ServerDomain_Edit")->SetText(QString(64, u'd'));
    const ConfigPage domain = Encode(0x0D80);
    EXPECT_EQ(At(domain, 0, 64), std::vector<std::uint8_t>(64, 'd'));
    // Cleared first, so the 64 characters must be restored from the page, which has no terminating
    // byte.
    Named<TEdit>("GPRS_ServerDomain_Edit")->SetText(String());
    Decode(0x0D80, domain);
    EXPECT_EQ(Named<TEdit>("GPRS_ServerDomain_Edit")->Text(), QString(64, u'd'));
    const ConfigPage access = Encode(0x0D40);
    EXPECT_EQ(At(access, 0, 32), PaddedText("vomba", 32));
    EXPECT_EQ(At(access, 32, 32), PaddedText("vomba", 32));
}

}  // namespace
