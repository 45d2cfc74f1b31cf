// The Monitor Mode, Dial Out and Hybrid/HSC pages on the real form: every mirror set is there on
// its page and shows its group's word; apart from the mirrors, each group lives on one page; and,
// on the shown form, a click on a mirror lamp switches the setting's own lamp and the other way
// round, the hybrid-savings radio keeps one lamp, and clearing a group clears its mirrors.
#include "app/EventBinding.h"
#include "instruments/AbLED.h"
#include "instruments/AbNumSpin.h"
#include "platform/ui/Label.h"
#include "smooth/AdvSmoothTabPager.h"
#include "tests/app/PageChecks.h"
#include "tests/kit/MainFormFixture.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

namespace {

using MirrorPagesTest = MainFormFixture;
using namespace page_checks;

// Checks that lamps repeated on two overview pages stay one setting with the lamps of the same
// group elsewhere. MonitorModeSet and DialOutSet build the expected groups and bits, and the first
// tests compare them with LampsByGroup of a form they only read. PageOf is the common key: it
// decides whether a lamp counts as a mirror or as the setting's own. The input tests build a shown
// form, find a mirror by its row caption and its partner by group and bit, then click one and read
// the other. A page has to be shown before a lamp on it is clicked.
const String kMonitorPage = QStringLiteral("MonitorMode_Tab");
const String kDialPage = QStringLiteral("DialOut_Tab");

// The sub-page (or top page) a control stands on.
String PageOf(const TControl* control) {
    // The walk starts at the parent and stops at the innermost page, so with nested pagers the
    // sub-page wins over the top page. Passing a page itself gives the page around it.
    for (const TWinControl* parent = control->Parent(); parent != nullptr;
         parent = parent->Parent()) {
        if (dynamic_cast<const TAdvSmoothTabPage*>(parent) != nullptr) {
            return parent->Name();
        }
    }
    // A control with no page above it yields an empty name, which the one-page test counts as a
    // page of its own.
    return String();
}

// The groups a mirror page shows again, and the bits of each mirror lamp.
struct MirrorSet {
    String page;
    std::set<int> groups;
    // One set of bits serves all groups of the page, so a group that mirrors other bits would need
    // a MirrorSet of its own.
    std::set<int> bits;
};

MirrorSet MonitorModeSet() {
    MirrorSet set{kMonitorPage, {1200, 1201, 1202, 10050}, {0, 1, 2}};
    // Gives 100 and 110 for n = 1, up to 800 and 810 for n = 8.
    for (int n = 1; n <= 8; ++n) {
        set.groups.insert({100 * n, 100 * n + 10});
    }
    // Gives 150 to 950. The loop stops at nine because n = 10 would give 1050, while the set holds
    // 10050, listed by hand above.
    for (int n = 1; n <= 9; ++n) {
        set.groups.insert(100 * n + 50);
    }
    return set;
}

MirrorSet DialOutSet() {
    MirrorSet set{kDialPage, {1203, 1204, 1205, 10064}, {6}};
    for (int n = 1; n <= 8; ++n) {
        set.groups.insert({100 * n + 3, 100 * n + 13});
    }
    // Gives 164 to 964; here too the tenth number, 10064, breaks the pattern and is listed by
    // hand.
    for (int n = 1; n <= 9; ++n) {
        set.groups.insert(100 * n + 64);
    }
    return set;
}

TEST_F(MirrorPagesTest, EveryMirrorSetStandsOnItsPageAndShowsItsGroupsWord) {
    const auto groups = LampsByGroup(SharedForm());
    for (const MirrorSet& set : {MonitorModeSet(), DialOutSet()}) {
        for (const int group : set.groups) {
            SCOPED_TRACE(group);
            // Must come before at(), which throws for a missing key. Being fatal, it ends the test
            // at the first missing group.
            ASSERT_TRUE(groups.contains(group));
            const std::vector<TAbLED*>& lamps = groups.at(group);
            // The word of the setting's own lamps where their page is built, else the mirrors'.
            const auto home = std::find_if(lamps.begin(), lamps.end(), [&set](TAbLED* lamp) {
                return PageOf(lamp) != set.page;
            });
            // With no lamp outside the mirror page, the first mirror supplies the word, so the
            // check below then only proves that the mirrors agree with each other.
            const std::int32_t word = (home != lamps.end() ? *home : lamps.front())->StatusInt();
            std::set<int> mirrored;
            for (const TAbLED* lamp : lamps) {
                if (PageOf(lamp) != set.page) {
                    continue;
                }
                EXPECT_TRUE(lamp->Visible());
                EXPECT_EQ(lamp->Mode(), mSwitch);
                EXPECT_EQ(lamp->StatusInt(), word);
                // The shift binds tighter than the mask: for word 5 and bit 2, 5 >> 2 is 1, and 1
                // & 1 expects a lit lamp.
                EXPECT_EQ(lamp->Checked(), (word >> lamp->StatusBit() & 1) != 0);
                // insert reports false for a bit already present, so two mirrors of the same bit
                // on the page fail here; the set comparison after the loop catches missing or
                // extra bits.
                EXPECT_TRUE(mirrored.insert(lamp->StatusBit()).second);
            }
            EXPECT_EQ(mirrored, set.bits);
        }
    }
}

TEST_F(MirrorPagesTest, ApartFromTheMirrorsEachGroupLivesOnOnePage) {
    const MirrorSet sets[] = {MonitorModeSet(), DialOutSet()};
    for (const auto& [group, lamps] : LampsByGroup(SharedForm())) {
        SCOPED_TRACE(group);
        std::set<String> pages;
        for (const TAbLED* lamp : lamps) {
            pages.insert(PageOf(lamp));
        }
        for (const MirrorSet& set : sets) {
            if (set.groups.contains(group)) {
                // Erasing the name is harmless if no lamp stood there. A group with only mirrors
                // ends with zero pages, which is why the limit is "at most one".
                pages.erase(set.page);
            }
        }
        EXPECT_LE(pages.size(), 1u);
    }
}

TEST_F(MirrorPagesTest, DialOutButtonsRunTheSchedulersFifthPageHandlers) {
    TQV61umM& form = SharedForm();
    std::map<String, String> handlers;
    for (const EventBinding& binding : form.Bindings()) {
        if (binding.event == QStringLiteral("OnClick")) {
            handlers[binding.component] = binding.handler;
        }
    }
    // The button and handler numbers run in opposite directions: 125 goes with 90 and 124 with 91.
    // A button without a binding reads as an empty string from the map and fails the comparison.
    EXPECT_EQ(handlers[QStringLiteral("Button125")], QStringLiteral("Button90Click"));
    EXPECT_EQ(handlers[QStringLiteral("Button124")], QStringLiteral("Button91Click"));
    for (const char* button : {"Button124", "Button125"}) {
        EXPECT_EQ(PageOf(form.Control<TControl>(QString::fromLatin1(button))), kDialPage);
    }
}

TEST_F(MirrorPagesTest, TheCutOffFrequencyIsHeldToItsRangeTheHybridLimitsAreNot) {
    // This test writes values, so it uses BuildForm and not SharedForm, which the tests above only
    // read.
    TQV61umM& form = BuildForm();
    form.CuttFrequency->SetValue(500);
    EXPECT_EQ(form.CuttFrequency->Value(), 120);
    form.CuttFrequency->SetValue(-3);
    EXPECT_EQ(form.CuttFrequency->Value(), 0);
    form.HybridVoltageLimit->SetValue(-200);
    EXPECT_EQ(form.HybridVoltageLimit->Value(), -200);
    form.HybridCurrentLimit->SetValue(40000);
    EXPECT_EQ(form.HybridCurrentLimit->Value(), 40000);
}

// --- Input on the shown form ---

class MirrorInputTest : public MainFormFixture {
protected:
    void SetUp() override {
        MainFormFixture::SetUp();
        BuildForm({}, true);
    }

    // Shows `page` of `pager` under the top page `top`.
    void Show(const char* top, const char* pager, const String& page) {
        // The outer page is selected first, then the inner one, and events are processed last so
        // that the change has taken effect before a click follows.
        form_->Test_Page->SetActivePage(
            form_->Control<TAdvSmoothTabPage>(QString::fromLatin1(top)));
        form_->Control<TAdvSmoothTabPager>(QString::fromLatin1(pager))
            ->SetActivePage(form_->Control<TAdvSmoothTabPage>(page));
        UiInput::ProcessEvents();
    }
    void ShowAdditional(const String& page) {
        Show("AditionalFunc_Tab", "AdditionalFunctions", page);
    }

    // The lamps in the row of the label captioned `row` on `page`, left to right, up to the next
    // row's label on the same line.
    // Whether two controls stand on one row: a label sits a little lower than the lamps beside it,
    // level with their text.
    static bool SameRow(const TControl* a, const TControl* b) {
        // Top is relative to the parent, so the result means something only for controls with the
        // same parent; RowOf checks that before calling.
        const int middleA = a->Top() + a->Height() / 2;
        const int middleB = b->Top() + b->Height() / 2;
        // The smaller control sets the tolerance: heights 13 and 20 give 13 / 2 + 1 = 7, so
        // middles up to 6 apart count as one row.
        return std::abs(middleA - middleB) < std::min(a->Height(), b->Height()) / 2 + 1;
    }

    // Works in three passes: find the label, find where its row section ends, then collect the
    // lamps between. With the label at 10 and the next one at 300, lamps with Left from 11 to 299
    // are kept.
    std::vector<TAbLED*> RowOf(const String& page, const String& row) {
        std::vector<TLabel*> labels;
        const TLabel* label = nullptr;
        for (int i = 0; i < form_->ComponentCount(); ++i) {
            if (auto* const found = dynamic_cast<TLabel*>(form_->Components(i));
                found != nullptr && PageOf(found) == page) {
                labels.push_back(found);
                // If two labels on the page share the caption, the later component wins.
                label = found->Caption() == row ? found : label;
            }
        }
        if (label == nullptr) {
            // Records the failure without stopping the test. Callers get an empty row, so at(1) on
            // it throws and a search finds nothing.
            ADD_FAILURE() << "no row " << row.toStdString();
            return {};
        }
        int end = label->Parent()->Width();
        for (const TLabel* other : labels) {
            if (other->Parent() == label->Parent() && SameRow(other, label) &&
                other->Left() > label->Left()) {
                end = std::min(end, other->Left());
            }
        }
        std::vector<TAbLED*> lamps;
        for (int i = 0; i < form_->ComponentCount(); ++i) {
            auto* const lamp = dynamic_cast<TAbLED*>(form_->Components(i));
            if (lamp != nullptr && lamp->Parent() == label->Parent() && SameRow(lamp, label) &&
                lamp->Left() > label->Left() && lamp->Left() < end) {
                lamps.push_back(lamp);
            }
        }
        // Components come in the form's own order, not by position; tests that take at(1) as the
        // second lamp from the left rely on this sort.
        std::sort(lamps.begin(), lamps.end(),
                  [](const TAbLED* a, const TAbLED* b) { return a->Left() < b->Left(); });
        return lamps;
    }

    // The lamp of bit `bit` in the group of `head` that stands on `page`.
    TAbLED* GroupLamp(const String& head, int bit, const String& page) {
        const int group = form_->Control<TAbLED>(head)->GroupIndex();
        const auto groups = LampsByGroup(*form_);
        for (TAbLED* lamp : groups.at(group)) {
            if (lamp->StatusBit() == bit && PageOf(lamp) == page) {
                return lamp;
            }
        }
        // Also a non-fatal failure, so callers must check the result for null before using it.
        ADD_FAILURE() << "no lamp of bit " << bit << " of " << head.toStdString() << " on "
                      << page.toStdString();
        return nullptr;
    }

    static void ClickLamp(TAbLED* lamp) {
        // A fatal assertion in a helper leaves only the helper: the click is skipped, but the
        // calling test goes on.
        ASSERT_TRUE(lamp->Parent()->Showing());
        const TRect led = lamp->LampRect();
        // Aims at the middle of the lamp's own rectangle, not of the whole control: edges 2 and 18
        // give 10.
        UiInput::Click(lamp, (led.Left + led.Right) / 2, (led.Top + led.Bottom) / 2);
        UiInput::ProcessEvents();
    }

    bool Has(const char* name) const {
        return form_->FindComponent(QString::fromLatin1(name)) != nullptr;
    }
};

TEST_F(MirrorInputTest, InputThreeModeAOnTheMonitorPageAndOnItsOwnPageAreOneSetting) {
    TAbLED* const head = form_->Control<TAbLED>(QStringLiteral("I3_On_Enable"));
    TAbLED* const mirror = RowOf(kMonitorPage, QStringLiteral("Input3 On (Contact Closed)")).at(1);
    TAbLED* const own = GroupLamp(head->Name(), 1, QStringLiteral("Input3_Tab"));
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(own->Checked());
    ShowAdditional(kMonitorPage);
    ClickLamp(mirror);
    // Bit 1 has the value 2, so 255 becomes 253: the click may clear that bit only and must leave
    // the other seven set.
    EXPECT_EQ(head->StatusInt(), 255 & ~2);
    EXPECT_FALSE(own->Checked());
    // The setting's own page has to be brought up first, because ClickLamp refuses a lamp whose
    // parent is not showing.
    Show("DigitalInputs_Tab", "Inputs_Tab", QStringLiteral("Input3_Tab"));
    ClickLamp(own);
    EXPECT_EQ(head->StatusInt(), 255);
    EXPECT_TRUE(mirror->Checked());
}

TEST_F(MirrorInputTest, AnalogTenModeAOnTheMonitorPageAndOnItsOwnPageAreOneSetting) {
    // Skipping ends the test here, before the lookups below that need this component.
    if (!Has("Analog10Enable")) {
        GTEST_SKIP() << "analog input 10's page is not built on this form";
    }
    const String head = QStringLiteral("Analog10Enable");
    TAbLED* const mirror = RowOf(kMonitorPage, QStringLiteral("Analog Input 10")).at(1);
    TAbLED* const own = GroupLamp(head, 1, QStringLiteral("AdvSmoothTabPage4"));
    ASSERT_NE(own, nullptr);
    // Confirms that the lamp found by caption and position really belongs to the same group, so
    // that a wrong row is not mistaken for a broken link.
    ASSERT_EQ(mirror->GroupIndex(), own->GroupIndex());
    // The starting state is not assumed: the first click must flip it and the second must restore
    // it.
    const bool before = own->Checked();
    ShowAdditional(kMonitorPage);
    ClickLamp(mirror);
    EXPECT_NE(own->Checked(), before);
    Show("Analog_Inputs_Tab", "AdvSmoothTabPager7", QStringLiteral("AdvSmoothTabPage4"));
    ClickLamp(own);
    EXPECT_EQ(own->Checked(), before);
    EXPECT_EQ(mirror->Checked(), before);
}

TEST_F(MirrorInputTest, DialOutTenAndAnalogTensTriggerVoiceCallAreOneSetting) {
    if (!Has("A10ConfigData")) {
        GTEST_SKIP() << "analog input 10's page is not built on this form";
    }
    const std::vector<TAbLED*> row = RowOf(kDialPage, QStringLiteral("Analog Inputs:"));
    // Picks the lamp by its caption, so the test does not depend on how many lamps precede it in
    // the row.
    const auto ten =
        std::find_if(row.begin(), row.end(), [](TAbLED* lamp) { return lamp->Caption() == "10"; });
    // Has to precede the dereferences of the iterator below.
    ASSERT_NE(ten, row.end());
    TAbLED* const own =
        GroupLamp(QStringLiteral("A10ConfigData"), 6, QStringLiteral("AdvSmoothTabPage4"));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->Caption(), QStringLiteral("Trigger Voice Call"));
    ASSERT_EQ((*ten)->GroupIndex(), own->GroupIndex());
    const bool before = own->Checked();
    ShowAdditional(kDialPage);
    ClickLamp(*ten);
    EXPECT_NE(own->Checked(), before);
    Show("Analog_Inputs_Tab", "AdvSmoothTabPager7", QStringLiteral("AdvSmoothTabPage4"));
    ClickLamp(own);
    EXPECT_EQ((*ten)->Checked(), before);
}

TEST_F(MirrorInputTest, HybridSavingsBypassClearsTheOtherTwo) {
    ShowAdditional(QStringLiteral("HighSpeedCounterTab"));
    TAbLED* const on = form_->HSM_Radio;
    TAbLED* const off = form_->Control<TAbLED>(QStringLiteral("AbLED786"));
    TAbLED* const bypass = form_->Control<TAbLED>(QStringLiteral("AbLED791"));
    ASSERT_TRUE(on->Checked());
    ClickLamp(off);
    EXPECT_EQ(on->StatusInt(), 2);
    ClickLamp(bypass);
    // The word is replaced, not added to: keeping the earlier bit would give 2 | 4 = 6. Any lamp
    // of the group can be asked, since they share the word.
    EXPECT_EQ(on->StatusInt(), 4);
    EXPECT_FALSE(on->Checked());
    EXPECT_FALSE(off->Checked());
    EXPECT_TRUE(bypass->Checked());
}

TEST_F(MirrorInputTest, ClearingInputThreesModesClearsItsMirrorsOnTheMonitorPage) {
    ShowAdditional(kMonitorPage);
    const std::vector<TAbLED*> row =
        RowOf(kMonitorPage, QStringLiteral("Input3 On (Contact Closed)"));
    ASSERT_EQ(row.size(), 3u);
    for (TAbLED* lamp : row) {
        ASSERT_TRUE(lamp->Checked());
    }
    // Clears the word from code through one lamp of the group, so the mirrors must follow a change
    // that did not come from a click.
    form_->Control<TAbLED>(QStringLiteral("I3_On_Enable"))->SetStatusInt(0);
    UiInput::ProcessEvents();
    for (TAbLED* lamp : row) {
        SCOPED_TRACE(lamp->StatusBit());
        EXPECT_FALSE(lamp->Checked());
        const QImage image = UiPixels::Render(lamp);
        const TRect led = lamp->LampRect();
        // Checks the painted result as well as the state: a mirror that lost its bit but was still
        // drawn lit would fail here.
        EXPECT_TRUE(UiPixels::PixelIs(image, (led.Left + led.Right) / 2, (led.Top + led.Bottom) / 2,
                                      clWhite));
    }
    // The neighbouring input keeps its full word, which shows that the clearing stayed within one
    // group.
    EXPECT_EQ(form_->Control<TAbLED>(QStringLiteral("I2_On_Enable"))->StatusInt(), 255);
}

}  // namespace
