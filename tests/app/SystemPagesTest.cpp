// The system-setup pages on the real form: every field the GPRS and system codecs read stands on
// its page with the class and width they expect; the pages encode their defaults and round-trip
// through device/; the design states the protocols rely on; the groups are their own; every
// button and field is bound to its handler; the server's address and domain lamps choose one.
#include "device/GprsPages.h"
#include "device/PageLayout.h"
#include "device/StatusPages.h"
#include "edits/AdvEdit.h"
#include "instruments/AbLED.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "smooth/AdvSmoothButton.h"
#include "smooth/AdvSmoothTabPager.h"
#include "tests/app/PageChecks.h"
#include "tests/kit/MainFormFixture.h"
#include "tests/kit/UiInput.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using SystemPagesTest = MainFormFixture;
using Kind = PageFieldKind;
using namespace page_checks;

// These are component names, not captions. They serve both as results of OwnPage and as names to
// look up on the form.
constexpr const char* kSystemPage = "SystemsParameters_Tab";
constexpr const char* kGprsPage = "GPRSSetup_Tab";
constexpr const char* kEthernetPage = "AdvSmoothTabPage2";

// The page of these families a codec field stands on; null for the fields of other pages (the
// system page's LCD lists and high-speed counter).
const char* OwnPage(const String& control) {
    // One prefix covers a family, as "OwnIP" does for OwnIP1 to OwnIP4. No prefix here begins
    // another, so the order of the rows does not matter; an overlapping one would have to stand
    // before the shorter. The pointers returned are to literals and stay valid.
    static const std::pair<const char*, const char*> prefixes[] = {
        {"OwnIP", kEthernetPage},
        {"SubnetIP", kEthernetPage},
        {"GatewayIP", kEthernetPage},
        {"Enable_Ethernet", kEthernetPage},
        {"Sitename", kSystemPage},
        {"ProgPassword", kSystemPage},
        {"CommandPassword", kSystemPage},
        {"PinEnableBit", kSystemPage},
        {"SimCardPin", kSystemPage},
        {"CountryCode", kSystemPage},
        {"GPRS_", kGprsPage},
        {"Clr_SMS_If_GPRS_TX_Status", kGprsPage},
        {"Connection_IP_or_Domain", kGprsPage},
        {"ConnectionPort", kGprsPage},
    };
    for (const auto& [prefix, page] : prefixes) {
        // The match is case-sensitive. An empty control name, as the zero fields have, matches no
        // prefix and ends in null.
        if (control.startsWith(QLatin1String(prefix))) {
            return page;
        }
    }
    return nullptr;
}

// The four GPRS pages and this family's fields of the system page, at their own offsets (the
// other pages' fields as zeros).
std::vector<PageLayout> OwnLayouts() {
    // The result has five layouts: GPRS pages 1 to 4 in order, then the system page. The defaults
    // test takes the system page with back(), so it must stay last.
    std::vector<PageLayout> layouts;
    for (int page = 1; page <= 4; ++page) {
        layouts.push_back(GprsLayout(page));
    }
    PageLayout system;
    for (const PageField& field : SystemLayout(0)) {
        // A field of another page keeps its offset and width and loses only its control. The
        // layout thus spans the same bytes as before, while encoding and decoding it touch no
        // control outside these pages.
        system.push_back(OwnPage(field.control) != nullptr
                             ? field
                             : PageField{field.offset, field.width, Kind::Zero, String()});
    }
    layouts.push_back(system);
    return layouts;
}

TEST_F(SystemPagesTest, EveryFieldTheCodecsReadStandsOnItsPageWithItsClassAndWidth) {
    TQV61umM& form = SharedForm();
    // The count guards against a test that passes by checking nothing: a field whose prefix is
    // lost from OwnPage's table is skipped without a failure in the loop, and only the total shows
    // it.
    int checked = 0;
    for (const PageLayout& layout : OwnLayouts()) {
        for (const PageField& field : layout) {
            const char* const page = OwnPage(field.control);
            if (field.kind == Kind::Zero || page == nullptr) {
                continue;
            }
            SCOPED_TRACE(field.control.toStdString());
            TComponent* const control = form.FindComponent(field.control);
            // The lookup must stop the test on null, since the checks below work on the control.
            ASSERT_NE(control, nullptr);
            EXPECT_TRUE(HasKindClass(field.kind, control));
            EXPECT_TRUE(Within(dynamic_cast<TControl*>(control),
                               form.Control<TWinControl>(QLatin1String(page))));
            // Only text fields have a length to check; lamps fail the cast and are merely counted.
            if (auto* const edit = dynamic_cast<TCustomEdit*>(control)) {
                // An octet takes one byte on the page but up to three characters in the field, as
                // in "255". A text field stores one character per byte, so its width is the limit.
                const int limit = field.kind == Kind::Octet ? 3 : field.width;
                EXPECT_LE(edit->MaxLength(), limit);
                // A MaxLength of 0 means no limit in an edit control and would pass the upper
                // bound above, so it is ruled out separately.
                EXPECT_GT(edit->MaxLength(), 0);
            }
            ++checked;
        }
    }
    // 38 on the four GPRS pages, 5 of the system page.
    EXPECT_EQ(checked, 43);
}

std::vector<int> Bytes(const ConfigPage& page, int from, int count) {
    // Copies the half-open range from `from` to `from + count`, which must lie inside the page, as
    // nothing checks it. The bytes become ints so that they compare with plain number lists.
    return {page.begin() + from, page.begin() + from + count};
}

QByteArray Chars(const ConfigPage& page, int from, int count) {
    // The explicit count keeps zero bytes in the result. Without it the text would end at the
    // first one and the padding could not be checked.
    return QByteArray(reinterpret_cast<const char*>(page.data() + from), count);
}

// The window's defaults as the GPRS and system pages carry them.
TEST_F(SystemPagesTest, DefaultsEncodeAsTheConfigurationPagesGiveThem) {
    TQV61umM& form = SharedForm();
    const ConfigPage link = EncodeLayout(form, GprsLayout(1));
    // These sixteen bytes are plain numbers, not characters, so they are compared through Bytes.
    EXPECT_EQ(Bytes(link, 16, 16),
              std::vector<int>({0x00, 0x01, 0x01, 0x01, 0, 0, 0, 0, 8, 8, 8, 8, 8, 8, 4, 4}));
    // The length takes in the zero after the text: eight letters and one terminator make 9. The
    // other texts below are counted the same way.
    EXPECT_EQ(Chars(link, 32, 9), QByteArray("internet\0", 9));
    const ConfigPage access = EncodeLayout(form, GprsLayout(2));
    EXPECT_EQ(Chars(access, 0, 6), QByteArray("vomba\0", 6));
    EXPECT_EQ(Chars(access, 32, 6), QByteArray("vomba\0", 6));
    const ConfigPage domain = EncodeLayout(form, GprsLayout(3));
    EXPECT_EQ(Chars(domain, 0, 16), QByteArray("www.example.com\0", 16));
    const ConfigPage login = EncodeLayout(form, GprsLayout(4));
    EXPECT_EQ(Chars(login, 0, 8), QByteArray("trelkin\0", 8));
    EXPECT_EQ(login[10], 0x01);  // the server by its address
    // The port travels as text: five digits and two zero bytes fill offsets 11 to 17. The
    // addresses that follow, from offset 18 to 31, are single-byte octets instead.
    EXPECT_EQ(Chars(login, 11, 7), QByteArray("50000\0\0", 7));
    EXPECT_EQ(Bytes(login, 18, 14),
              std::vector<int>({0x02, 192, 168, 1, 200, 255, 255, 255, 0, 192, 168, 1, 254, 0}));
    EXPECT_EQ(Chars(login, 32, 13), QByteArray("SN:SiteName;\0", 13));
    const ConfigPage system = EncodeLayout(form, OwnLayouts().back());
    // Two ten-byte fields, each with five digits and five zeros. The literal is split because a
    // digit right after "\0" would be read as part of the octal escape and change the bytes.
    EXPECT_EQ(Chars(system, 0, 20), QByteArray("40528\0\0\0\0\0"
                                               "31874\0\0\0\0\0",
                                               20));
    EXPECT_EQ(system[46], 0x00);  // no PIN submitted
    // Ten bytes and then seven, offsets 47 to 63. No split is needed here, as "+" cannot continue
    // an octal escape.
    EXPECT_EQ(Chars(system, 47, 17), QByteArray("40528\0\0\0\0\0+27\0\0\0\0", 17));
}

TEST_F(SystemPagesTest, PagesRoundTripThroughTheCodecAndDecodedGroupsShowOnEveryLamp) {
    TQV61umM& form = BuildForm();
    for (const PageLayout& layout : OwnLayouts()) {
        // The defaults are kept for two uses: as the base of the changed page and to put the form
        // back at the end of the round.
        const ConfigPage defaults = EncodeLayout(form, layout);
        ConfigPage changed = defaults;
        for (const PageField& field : layout) {
            switch (field.kind) {
                case Kind::Status:
                    // Only bit 1 is set, so a lamp of bit 1 should light and the other lamps of
                    // its group should go out.
                    changed[field.offset] = 0x02;
                    break;
                case Kind::Octet:
                    // Flipping the top and bottom bits gives a value that differs from the default
                    // and still fits a byte: 192 becomes 65, 0 becomes 129, 8 becomes 137.
                    changed[field.offset] = std::uint8_t(changed[field.offset] ^ 0x81);
                    break;
                case Kind::AdvText:
                case Kind::EditText:
                    // Only the first character changes, so "internet" becomes "Qnternet" and the
                    // rest of the field must survive the trip.
                    changed[field.offset] = 'Q';
                    break;
                // Other kinds keep their default bytes. A zero field has no control that could
                // carry a changed value back.
                default:
                    break;
            }
        }
        DecodeLayout(form, layout, changed);
        // Encoding again must give the very page that was decoded, so a field lost or misplaced in
        // either direction shows as a difference.
        EXPECT_EQ(EncodeLayout(form, layout), changed);
        const auto groups = LampsByGroup(form);
        for (const PageField& field : layout) {
            if (field.kind != Kind::Status) {
                continue;
            }
            SCOPED_TRACE(field.control.toStdString());
            // at() throws when the group number has no lamps, which fails the test rather than
            // skipping the field.
            for (const TAbLED* lamp :
                 groups.at(form.Control<TAbLED>(field.control)->GroupIndex())) {
                // The decoded value must reach the whole group, not just the lamp named in the
                // layout. With value 2, which is 1 shifted left by one, the lamp whose StatusBit
                // is 1 is checked and a lamp of bit 0 is not.
                EXPECT_EQ(lamp->StatusInt(), 0x02);
                EXPECT_EQ(lamp->Checked(), lamp->StatusBit() == 1);
            }
        }
        // Decoding the defaults over the changed page shows that nothing of the earlier values is
        // left behind.
        DecodeLayout(form, layout, defaults);
        EXPECT_EQ(EncodeLayout(form, layout), defaults);
    }
}

// Each group of these pages is its own: every lamp of its number stands on its page.
TEST_F(SystemPagesTest, GroupNumbersAreTheirOwnAndEveryLampStandsOnItsPage) {
    TQV61umM& form = SharedForm();
    // `head` is the lamp through which the group is looked up, `number` the GroupIndex it must
    // have, and `lamps` how many lamps on the whole form may carry that number.
    struct Group {
        const char* head;
        int number;
        int lamps;
        const char* page;
    };
    const Group table[] = {
        {"PinEnableBit", 50000, 1, kSystemPage},
        {"GPRS_Enable_Status", 1250, 1, kGprsPage},
        {"GPRS_Connection_Type", 1251, 2, kGprsPage},
        {"Connection_IP_or_Domain", 1252, 2, kGprsPage},
        {"GPRS_Server_Ack_State", 1253, 2, kGprsPage},
        {"Clr_SMS_If_GPRS_TX_Status", 1254, 1, kGprsPage},
        {"Enable_Ethernet", 40000, 2, kEthernetPage},
    };
    const auto groups = LampsByGroup(form);
    for (const Group& group : table) {
        SCOPED_TRACE(group.head);
        EXPECT_EQ(form.Control<TAbLED>(QLatin1String(group.head))->GroupIndex(), group.number);
        const std::vector<TAbLED*>& lamps = groups.at(group.number);
        // Count and page work together: a lamp elsewhere that reused the number would raise the
        // count and also fail the page check below.
        EXPECT_EQ(int(lamps.size()), group.lamps);
        for (const TAbLED* lamp : lamps) {
            EXPECT_TRUE(Within(lamp, form.Control<TWinControl>(QLatin1String(group.page))));
        }
    }
}

// The next control after `control` on its parent's row (their heights overlap): what stands
// beside it.
TControl* RightNeighbour(TControl* control) {
    // Only siblings are searched, because positions under one parent can be compared directly. The
    // result is null when nothing stands to the right on the row.
    TWinControl* const parent = control->Parent();
    TControl* best = nullptr;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* const other = parent->Controls(i);
        // Two vertical spans overlap when each begins above the other's end. A lamp from 100 to
        // 120 shares its row with a label from 110 to 125, but not with one that starts at 120.
        const bool sameRow = other->Top() < control->BoundsRect().Bottom &&
                             control->Top() < other->BoundsRect().Bottom;
        // A sibling must begin at or beyond the right edge, which also rules out the control
        // itself. The smallest Left wins, and on a tie the first one found stays.
        if (sameRow && other->Left() >= control->BoundsRect().Right &&
            (best == nullptr || other->Left() < best->Left())) {
            best = other;
        }
    }
    return best;
}

TEST_F(SystemPagesTest, ServerAddressAndDomainLampsStandBesideTheirLabelsAsOneRadioGroup) {
    TQV61umM& form = SharedForm();
    // The order of the rows gives the expected status bits: the address lamp is bit 0 and the
    // domain lamp bit 1.
    const std::pair<const char*, const char*> lamps[] = {
        {"Connection_IP_or_Domain", "GPRS SVR IP address:"},
        {"AbLED1379", "GPRS SVR Domain Name:"}};
    int bit = 0;
    for (const auto& [name, label] : lamps) {
        SCOPED_TRACE(name);
        auto* const lamp = form.Control<TAbLED>(QLatin1String(name));
        EXPECT_EQ(lamp->GroupIndex(), 1252);
        EXPECT_EQ(lamp->StatusBit(), bit);
        EXPECT_EQ(lamp->Mode(), mRadioButton);
        EXPECT_EQ(lamp->Checked(), bit == 0);
        EXPECT_EQ(lamp->Hint(), QStringLiteral("SMS GPRS Config Page4 + Sitename"));
        // The cast gives null both when there is no neighbour and when it is not a label; the
        // assertion covers the two cases.
        auto* const beside = dynamic_cast<TLabel*>(RightNeighbour(lamp));
        ASSERT_NE(beside, nullptr);
        EXPECT_EQ(beside->Caption(), QLatin1String(label));
        ++bit;
    }
}

TEST_F(SystemPagesTest, ChoosingTheDomainLampClearsTheAddressLamp) {
    TQV61umM& form = BuildForm({}, true);
    auto* const system = form.Control<TAdvSmoothTabPage>(QStringLiteral("SystemSetup_Tab"));
    // The lamp lies two pagers deep. The outer one must show the system-setup page and the inner
    // one the GPRS page before a click can land on it.
    form.Test_Page->SetActivePage(system);
    form.Control<TAdvSmoothTabPager>(QStringLiteral("AdvSmoothTabPager5"))
        ->SetActivePage(form.Control<TAdvSmoothTabPage>(QLatin1String(kGprsPage)));
    UiInput::ProcessEvents();
    auto* const domain = form.Control<TAbLED>(QStringLiteral("AbLED1379"));
    // Without this check, a page that failed to open would look like a fault in the lamps.
    ASSERT_TRUE(domain->Parent()->Showing());
    UiInput::Click(domain, domain->Width() / 2, domain->Height() / 2);
    UiInput::ProcessEvents();
    // The value is read from the lamp that was not clicked, to show that the group shares it: bit
    // 1 of the domain lamp gives 2.
    EXPECT_EQ(form.Control<TAbLED>(QStringLiteral("Connection_IP_or_Domain"))->StatusInt(), 2);
    EXPECT_FALSE(form.Control<TAbLED>(QStringLiteral("Connection_IP_or_Domain"))->Checked());
    EXPECT_TRUE(domain->Checked());
}

TEST_F(SystemPagesTest, DataCallControlsHaveTheirDesignStates) {
    TQV61umM& form = SharedForm();
    ASSERT_NE(form.RemoteCellphoneNumber, nullptr);
    EXPECT_EQ(form.RemoteCellphoneNumber->EditType(), etValidChars);
    EXPECT_EQ(form.RemoteCellphoneNumber->ValidChars(), QStringLiteral("+,1,2,3,4,5,6,7,8,9,0"));
    EXPECT_EQ(form.RemoteCellphoneNumber->MaxLength(), 15);
    EXPECT_TRUE(form.RemoteCellphoneNumber->Text().isEmpty());
    EXPECT_EQ(form.RemoteCellphoneNumber->EmptyText(), QStringLiteral("Cellphone 2"));
    EXPECT_EQ(form.SMSCommandText->Text(), QStringLiteral("Test Message"));
    EXPECT_EQ(form.SMSCommandText->MaxLength(), 32);
    EXPECT_EQ(form.Sitename->Text(), QStringLiteral("SN:SiteName;"));
    EXPECT_EQ(form.Sitename->Hint(), QStringLiteral("SMS GPRS Config Page4"));
    EXPECT_EQ(form.ProgPassword->Hint(),
              QStringLiteral("SMS System Config and High Speed Counter Page1"));
    EXPECT_EQ(form.CountryCode->Text(), QStringLiteral("+27"));
    // The data-call log: one empty line, a vertical scroll bar.
    EXPECT_EQ(form.DatacallMemo->Lines()->Count(), 1);
    EXPECT_TRUE(form.DatacallMemo->Lines()->Get(0).isEmpty());
    EXPECT_EQ(form.DatacallMemo->ScrollBars(), ssVertical);
    // AdvSmoothButton2 and AdvSmoothButton3 are absent because they stand on the form itself and
    // are checked with the frame.
    const std::pair<TAdvSmoothButton*, const char*> modem[] = {
        {form.AdvSmoothButton1, "Activate Data Communications"},
        {form.AdvSmoothButton4, "Connect to Remote Quorvan"},
        {form.AdvSmoothButton6, "Clear"},
        {form.AdvSmoothButton7, "Send SMS"},
        {form.AdvSmoothButton8, "Send Command"},
        {form.AdvSmoothButton9, "Disconnect Remote Quorvan"},
        {form.AdvSmoothButton10, "SETUP MODEM"},
        {form.AdvSmoothButton12, "Set Date/Time via SMS"},
    };
    for (const auto& [button, caption] : modem) {
        ASSERT_NE(button, nullptr) << caption;
        EXPECT_EQ(button->Caption(), QLatin1String(caption));
        EXPECT_TRUE(button->Enabled()) << caption;
        EXPECT_TRUE(button->Visible()) << caption;
        EXPECT_TRUE(Within(button, form.Control<TWinControl>(QLatin1String(kSystemPage))));
    }
    // Digits only on every octet but the name servers' second.
    for (const char* stem : {"GPRS_ServerIP_Edit", "GPRS_DNS1_Edit", "GPRS_DNS2_Edit", "OwnIP",
                             "SubnetIP", "GatewayIP"}) {
        for (int octet = 1; octet <= 4; ++octet) {
            const String name = QLatin1String(stem) + QString::number(octet);
            // Of the 24 names built here, only GPRS_DNS1_Edit2 and GPRS_DNS2_Edit2 are loose. They
            // are expected not to be digits-only, so the check fails in both directions.
            const bool loose =
                octet == 2 && QLatin1String(stem).startsWith(QLatin1String("GPRS_DNS"));
            EXPECT_EQ(form.Control<TEdit>(name)->NumbersOnly(), !loose) << name.toStdString();
        }
    }
}

// What a click or key on these pages runs: the handler the form names for it.
TEST_F(SystemPagesTest, ButtonsAndFieldsAreBoundToTheirHandlers) {
    TQV61umM& form = SharedForm();
    // The bindings are gathered once as triples, as many lookups follow; a triple is found only if
    // component, event and handler all agree.
    std::set<std::tuple<String, String, String>> bound;
    for (const EventBinding& b : form.Bindings()) {
        bound.insert({b.component, b.event, b.handler});
    }
    // A failure is reported at the line inside this lambda whichever call caused it, so the
    // message names the component and the event.
    const auto expect = [&bound](const String& component, const char* event,
                                 const String& handler) {
        EXPECT_TRUE(bound.contains({component, QLatin1String(event), handler}))
            << component.toStdString() << "." << event;
    };
    // The same eight buttons as in the table of design states; a button added there belongs here
    // too.
    for (int k : {1, 4, 6, 7, 8, 9, 10, 12}) {
        const String name = QStringLiteral("AdvSmoothButton%1").arg(k);
        expect(name, "OnClick", name + QStringLiteral("Click"));
    }
    // The page buttons with the captions their launchers send.
    const std::pair<int, const char*> buttons[] = {
        {102, "Get GPRS Config Page1"},
        {103, "Get GPRS Config Page4 + Sitename"},
        {104, "Get GPRS Config Page3"},
        {105, "Get GPRS Config Page2"},
        {106, "SMS GPRS Config Page4 + Sitename"},
        {107, "SMS GPRS Config Page3"},
        {108, "SMS GPRS Config Page2"},
        {109, "SMS GPRS Config Page1"},
        {110, "SMS System Config LCD and High Speed Counter Page1"},
        {111, "Get System Config LCD and High Speed Counter Page1"},
        {112, "Program GPRS1 via SMS"},
        {113, "Program GPRS2 via SMS"},
        {114, "Set GPRS ON via SMS"},
        {115, "Set GPRS OFF via SMS"},
    };
    for (const auto& [k, caption] : buttons) {
        const String name = QStringLiteral("Button%1").arg(k);
        auto* const button = form.Control<TButton>(name);
        EXPECT_EQ(button->Caption(), QLatin1String(caption));
        // Only buttons 110 and 111 belong to the system page; the other twelve stand on the GPRS
        // page.
        EXPECT_TRUE(Within(button, form.Control<TWinControl>(QLatin1String(
                                       k >= 110 && k <= 111 ? kSystemPage : kGprsPage))));
        expect(name, "OnClick", name + QStringLiteral("Click"));
    }
    expect(QStringLiteral("RemoteCellphoneNumber"), "OnChange",
           QStringLiteral("RemoteCellphoneNumberChange"));
    expect(QStringLiteral("GPRS_Cellnumber_Edit"), "OnChange",
           QStringLiteral("GPRS_Cellnumber_EditChange"));
    // Twelve octet fields, each with a key handler of its own name, such as OwnIP3 with
    // "OwnIP3KeyPress".
    for (const char* stem : {"OwnIP", "SubnetIP", "GatewayIP"}) {
        for (int octet = 1; octet <= 4; ++octet) {
            const String name = QLatin1String(stem) + QString::number(octet);
            expect(name, "OnKeyPress", name + QStringLiteral("KeyPress"));
        }
    }
}

}  // namespace
