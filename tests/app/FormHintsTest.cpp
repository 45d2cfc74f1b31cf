// The settings' hints and the "Send To:" headings of the number rows. Every control a
// configuration page is encoded from (every lamp of its groups included) carries the caption of
// the button that sends that page by SMS, or the Parts' own text where they word it otherwise,
// and shows it while the pointer rests on it; the number rows of the input, power and dial-out
// pages stand under or after their heading, which is painted.
#include "comms/SmsCodeTable.h"
#include "comms/SmsLaunchers.h"
#include "device/PageTable.h"
#include "instruments/AbLED.h"
#include "platform/ui/Button.h"
#include "platform/ui/HintManager.h"
#include "platform/ui/HintWindow.h"
#include "platform/ui/Label.h"
#include "smooth/AdvSmoothTabPager.h"
#include "tests/app/PageChecks.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/MainFormFixture.h"
#include "tests/kit/PageTabs.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

#include <optional>

namespace {

using FormHintsTest = MainFormFixture;

// Where the Parts give a control another hint than its page's button caption.
struct PartHint {
    const char* controls;  // a pattern of control names
    const char* hint;
};
constexpr PartHint kPartHints[] = {
    {"CellNumber\\d+", "Right Click for Programming Menu"},
    {"Cellname\\d+", "Right Click for Names Programming Menu"},
    {"HM\\dLimit", "SMS  Shedular Config Page4"},
    {"SDEnable|StartupModemEnabled|SDOutput8Trigger|SDLogInterval|SDPretriggerTime",
     "SMS Schedular Config Page4"},
    {"Sitename|Enable_Ethernet|Enable_DHCP|(Own|Subnet|Gateway)IP\\d", "SMS GPRS Config Page4"},
    {"ProgPassword|CommandPassword|SimCardPin|CountryCode|PinEnableBit|LCDScreen\\d_L\\d",
     "SMS System Config and High Speed Counter Page1"},
};

std::optional<String> PartHintOf(const String& name) {
    for (const PartHint& part : kPartHints) {
        const QRegularExpression pattern(
            QRegularExpression::anchoredPattern(QString::fromLatin1(part.controls)));
        if (pattern.match(name).hasMatch()) {
            return QString::fromLatin1(part.hint);
        }
    }
    return std::nullopt;
}

// The caption of the page button whose click sends the page at Address by SMS; empty when no
// page button does (the phone book goes by its popup menus).
String SendButtonCaption(TQV61umM& form, int address) {
    const std::optional<int> code = ProgramCodeOf(address);
    for (const SmsLauncher& launcher : SmsLaunchers()) {
        if (code && launcher.code == *code && launcher.handler.startsWith(u"Button")) {
            return form.Control<TButton>(launcher.handler.chopped(int(qstrlen("Click"))))
                ->Caption();
        }
    }
    return String();
}

// The field's control, and every lamp of its group for a group's status.
std::vector<TControl*> HintedControls(TQV61umM& form, const PageField& field,
                                      const std::map<int, std::vector<TAbLED*>>& groups) {
    auto* const control = form.Control<TControl>(field.control);
    auto* const lamp = dynamic_cast<TAbLED*>(control);
    if (field.kind != PageFieldKind::Status || lamp == nullptr || lamp->GroupIndex() == 0) {
        return {control};
    }
    const std::vector<TAbLED*>& members = groups.at(lamp->GroupIndex());
    return {members.begin(), members.end()};
}

TEST_F(FormHintsTest, EverySettingCarriesItsPagesSmsButtonCaptionAndShowsIt) {
    TQV61umM& form = SharedForm();
    const auto groups = page_checks::LampsByGroup(form);
    int checked = 0;
    for (const PageEntry& page : PageTable()) {
        SCOPED_TRACE(page.stem.toStdString());
        const String button = SendButtonCaption(form, page.address);
        for (const PageField& field : page.Layout()) {
            if (field.control.isEmpty()) {
                continue;
            }
            const String expected = PartHintOf(field.control).value_or(button);
            ASSERT_FALSE(expected.isEmpty()) << field.control.toStdString();
            for (TControl* control : HintedControls(form, field, groups)) {
                SCOPED_TRACE(field.control.toStdString() + " / " + control->Name().toStdString());
                EXPECT_EQ(control->Hint(), expected);
                EXPECT_TRUE(control->ShowHint());
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 1000);
}

// On the shown window the hint appears once the pointer rests on a setting.
TEST_F(FormHintsTest, RestingPointerShowsTheSettingsHint) {
    FakeClock clock;
    TQV61umM& form = BuildForm({}, true);
    ASSERT_TRUE(
        PageTabs::ClickThroughTo(form.Control<TAdvSmoothTabPage>(QStringLiteral("Input3_Tab"))));
    auto* const lamp = form.Control<TAbLED>(QStringLiteral("OffSMSMatrix2_I3"));
    TWinControl* const panel = lamp->Parent();
    UiInput::MouseMove(panel, lamp->Left() + lamp->Width() / 2, lamp->Top() + lamp->Height() / 2);
    clock.Advance(HintManager::HintPause());
    THintWindow* const window = HintManager::ActiveHintWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Caption(), QStringLiteral("SMS Input3 Off Config"));
    EXPECT_TRUE(window->Visible());
    HintManager::CancelHint();
}

// The number rows that carry a heading: their page and their first lamp.
std::vector<std::pair<String, String>> HeadedNumberRows() {
    std::vector<std::pair<String, String>> rows;
    for (int n = 1; n <= 8; ++n) {
        for (const char* event : {"On", "Off"}) {
            rows.emplace_back(QStringLiteral("Input%1_Tab").arg(n),
                              QStringLiteral("%1SMSMatrix1_I%2").arg(QLatin1String(event)).arg(n));
        }
    }
    for (const char* lamp :
         {"AC_On_SMS_Matrix_1", "AC_Off_SMS_Matrix_1", "BattFaulty_SMS_Matrix_1"}) {
        rows.emplace_back(QStringLiteral("Power_Tab"), QString::fromLatin1(lamp));
    }
    rows.emplace_back(QStringLiteral("DialOut_Tab"), QStringLiteral("DialNumbers1"));
    return rows;
}

// The "Send To:" label beside the lamp, in the lamp's own panel; null when there is none.
TLabel* HeadingOf(const TAbLED* lamp) {
    const TWinControl* const panel = lamp->Parent();
    for (int i = 0; i < panel->ControlCount(); ++i) {
        if (auto* const label = dynamic_cast<TLabel*>(panel->Controls(i));
            label != nullptr && label->Caption() == QStringLiteral("Send To:")) {
            return label;
        }
    }
    return nullptr;
}

TEST_F(FormHintsTest, NumberRowsStandUnderOrAfterTheirPaintedSendToHeading) {
    TQV61umM& form = BuildForm({}, true);
    for (const auto& [pageName, lampName] : HeadedNumberRows()) {
        SCOPED_TRACE(lampName.toStdString());
        auto* const lamp = form.Control<TAbLED>(lampName);
        TLabel* const heading = HeadingOf(lamp);
        ASSERT_NE(heading, nullptr);
        EXPECT_TRUE(heading->Visible());
        const TRect text = heading->BoundsRect();
        const TRect first = lamp->BoundsRect();
        const bool above = text.Bottom <= first.Top && text.Left == first.Left &&
                           first.Top - text.Bottom < first.Height();
        const bool before =
            text.Right <= first.Left && text.Top >= first.Top && text.Bottom <= first.Bottom;
        EXPECT_TRUE(above || before) << "heading " << text.Left << "," << text.Top << " lamp "
                                     << first.Left << "," << first.Top;

        // Painted: the page brought up, the heading's cell holds dark text on the panel's fill.
        auto* const page = form.Control<TAdvSmoothTabPage>(pageName);
        ASSERT_TRUE(PageTabs::ClickThroughTo(page));
        UiInput::ProcessEvents();
        const QImage image = UiPixels::Render(heading);
        int ink = 0;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                ink += UiPixels::ColorsNear(UiPixels::PixelAt(image, x, y), clBlack, 90) ? 1 : 0;
            }
        }
        EXPECT_GT(ink, 20) << "no text painted in the heading's cell";
    }
}

}  // namespace
