// The power page on the real form: every control the power codecs read stands on it with the class
// and width they expect; both pages encode and decode through device/; its groups are 1200 to 1211;
// its buttons run their handlers; the fault level shows its design caption in volts.
#include "device/PageLayout.h"
#include "device/PowerPages.h"
#include "instruments/AbLED.h"
#include "instruments/AbNumSpin.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "tests/app/PageChecks.h"
#include "tests/kit/MainFormFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using PowerPageTest = MainFormFixture;
using Kind = PageFieldKind;
using namespace page_checks;

// The power codecs' layout of page `number`, without the monitor-mode settings page 2 also
// carries: they stand on the Monitor Mode page.
PageLayout PowerFields(int number) {
    PageLayout layout = PowerLayout(number);
    OnlyFieldsOf(layout, [](const PageField& field) {
        return !field.control.startsWith(QStringLiteral("Monitor"));
    });
    return layout;
}

TEST_F(PowerPageTest, EveryFieldTheCodecsReadStandsOnThePowerPageWithItsClass) {
    TQV61umM& form = SharedForm();
    const auto* const page = form.Control<TWinControl>(QStringLiteral("Power_Tab"));
    int fields = 0;
    for (const int number : {1, 2}) {
        for (const PageField& field : PowerFields(number)) {
            if (field.kind == Kind::Zero) {
                continue;
            }
            ExpectFieldOn(form, field, page);
            if (field.kind == Kind::AdvText) {
                EXPECT_EQ(form.Control<TCustomEdit>(field.control)->MaxLength(), field.width);
            }
            ++fields;
        }
    }
    EXPECT_EQ(fields, 3 + 6 + 3 + 6);
}

TEST_F(PowerPageTest, BothPagesRoundTripThroughTheCodec) {
    TQV61umM& form = BuildForm();
    for (const int number : {1, 2}) {
        SCOPED_TRACE(number);
        const PageLayout layout = PowerFields(number);
        const ConfigPage defaults = EncodeLayout(form, layout);
        ConfigPage changed = defaults;
        for (const PageField& field : layout) {
            if (field.kind == Kind::Status) {
                changed[field.offset] = 0x42;
            } else if (field.kind == Kind::AdvText) {
                std::fill_n(changed.begin() + field.offset, field.width, 'Z');
            } else if (field.kind == Kind::Unsigned16) {
                changed[field.offset] = 0xFF;  // above MaxValue: kept, the limits are off
            }
        }
        DecodeLayout(form, layout, changed);
        EXPECT_EQ(EncodeLayout(form, layout), changed);
        DecodeLayout(form, layout, defaults);
        EXPECT_EQ(EncodeLayout(form, layout), defaults);
    }
}

TEST_F(PowerPageTest, GroupsAreTwelveHundredToTwelveElevenOnThePageAndItsMirrors) {
    TQV61umM& form = SharedForm();
    const auto* const page = form.Control<TWinControl>(QStringLiteral("Power_Tab"));
    std::set<int> groups;
    for (const PageField& field : PowerFields(2)) {
        if (field.kind == Kind::Status) {
            EXPECT_TRUE(groups.insert(form.Control<TAbLED>(field.control)->GroupIndex()).second)
                << field.control.toStdString();
        }
    }
    EXPECT_EQ(groups.size(), 12u);
    EXPECT_EQ(*groups.begin(), 1200);
    EXPECT_EQ(*groups.rbegin(), 1211);
    for (const auto& [group, lamps] : LampsByGroup(form)) {
        if (!groups.contains(group)) {
            continue;
        }
        for (const TAbLED* lamp : lamps) {
            EXPECT_TRUE(OnPageOrMirror(form, lamp, page)) << group;
        }
    }
}

TEST_F(PowerPageTest, ButtonsStandOnThePageAndRunTheirHandlers) {
    const struct {
        int button;
        const char* caption;
    } buttons[] = {{85, "SMS Power Config Page1"},
                   {84, "SMS Power Config Page2"},
                   {82, "Get Power Page1"},
                   {83, "Get Power Page2"}};
    TQV61umM& form = SharedForm();
    const auto* const page = form.Control<TWinControl>(QStringLiteral("Power_Tab"));
    for (const auto& b : buttons) {
        const String name = QStringLiteral("Button%1").arg(b.button);
        SCOPED_TRACE(name.toStdString());
        auto* const button = form.Control<TButton>(name);
        EXPECT_EQ(button->Caption(), QString::fromLatin1(b.caption));
        EXPECT_EQ(button->Parent(), page);
        int bindings = 0;
        for (const EventBinding& binding : form.Bindings()) {
            if (binding.component == name) {
                EXPECT_EQ(binding.handler, name + QStringLiteral("Click"));
                ++bindings;
            }
        }
        EXPECT_EQ(bindings, 1);
    }
}

// The fault level's handler reaches both through the form's members; it runs once the form is
// created, so the label shows the default level in volts, not its design caption "10.00 V".
TEST_F(PowerPageTest, FaultLevelAndItsVoltsAreMembersWithTheirDesignValues) {
    TQV61umM& form = SharedForm();
    ASSERT_EQ(form.BattFaultLevel, form.Control<TAbNumSpin>(QStringLiteral("BattFaultLevel")));
    ASSERT_EQ(form.VoltageLabel, form.Control<TLabel>(QStringLiteral("VoltageLabel")));
    EXPECT_EQ(form.BattFaultLevel->Value(), 278);
    EXPECT_EQ(form.BattFaultLevel->MaxValue(), 30000);
    EXPECT_EQ(form.VoltageLabel->Caption(), QStringLiteral("13.22 V"));
    EXPECT_EQ(form.VoltageLabel->Parent(), form.BattFaultLevel->Parent());
    EXPECT_GE(form.VoltageLabel->Left(), form.BattFaultLevel->BoundsRect().Right);
}

}  // namespace
