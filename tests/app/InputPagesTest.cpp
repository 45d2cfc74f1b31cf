// The digital-input pages on the real form: every control the codec reads stands on its input's
// page with the class it expects; the pages encode and decode through device/; group numbers
// follow the input; every page is input 1's save its known variations; and the counter type of
// one input is its own.
#include "app/FormDump.h"
#include "device/ChannelPages.h"
#include "device/PageLayout.h"
#include "edits/AdvEdit.h"
#include "instruments/AbLED.h"
#include "instruments/AbNumEdit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "smooth/AdvSmoothTabPager.h"
#include "tests/app/PageChecks.h"
#include "tests/kit/MainFormFixture.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

#include <map>
#include <set>

namespace {

using InputPagesTest = MainFormFixture;
using Kind = PageFieldKind;
using namespace page_checks;

// Inputs count from 1, so loops run from 1 to kInputs inclusive and the number goes straight into
// names such as Input3_Tab.
constexpr int kInputs = 8;

// One input has two layouts, one for its On event and one for its Off event, and both lie on the
// same Input tab page.
std::vector<PageLayout> InputLayouts(int n) {
    return {InputOnLayout(n), InputOffLayout(n)};
}

TEST_F(InputPagesTest, EveryFieldTheCodecReadsStandsOnItsInputPageWithItsClass) {
    TQV61umM& form = SharedForm();
    for (int n = 1; n <= kInputs; ++n) {
        const auto* const page = form.Control<TWinControl>(QStringLiteral("Input%1_Tab").arg(n));
        for (const PageLayout& layout : InputLayouts(n)) {
            for (const PageField& field : layout) {
                // Zero fields are left out, so no control is looked up for them.
                if (field.kind != Kind::Zero) {
                    ExpectFieldOn(form, field, page);
                }
            }
        }
    }
}

// The send and get buttons of the eight pages are Button2 to Button33, each bound to its click
// handler, an "SMS " and a "Get " button for each event.
TEST_F(InputPagesTest, EachPageHasItsSendAndGetButtonsBoundToTheirHandlers) {
    TQV61umM& form = SharedForm();
    // Collected over the eight pages and compared once at the end: 8 pages with 4 buttons each
    // give the 32 numbers from 2 to 33.
    std::set<int> numbers;
    for (int n = 1; n <= kInputs; ++n) {
        const auto* const page = form.Control<TWinControl>(QStringLiteral("Input%1_Tab").arg(n));
        int sends = 0;
        int gets = 0;
        for (int i = 0; i < form.ComponentCount(); ++i) {
            auto* const button = dynamic_cast<TButton*>(form.Components(i));
            if (button == nullptr || !Within(button, page)) {
                continue;
            }
            SCOPED_TRACE(button->Name().toStdString());
            // Asserted because the next step cuts off these six letters and reads the rest as a
            // number, Button17 giving 17. A rest that is no number gives 0, which the final
            // comparison rejects.
            ASSERT_TRUE(button->Name().startsWith(QStringLiteral("Button")));
            numbers.insert(button->Name().mid(6).toInt());
            sends += button->Caption().startsWith(QStringLiteral("SMS ")) ? 1 : 0;
            gets += button->Caption().startsWith(QStringLiteral("Get Input")) ? 1 : 0;
            // The trailing O fits both On and Off, so this ties the caption to the page's own
            // input whichever event the button serves.
            EXPECT_TRUE(button->Caption().contains(QStringLiteral("Input%1 O").arg(n)));
            bool bound = false;
            // Handlers are matched by name: Button5 needs its OnClick bound to Button5Click.
            for (const EventBinding& b : form.Bindings()) {
                bound |= b.component == button->Name() && b.event == QStringLiteral("OnClick") &&
                         b.handler == button->Name() + QStringLiteral("Click");
            }
            EXPECT_TRUE(bound);
        }
        // Two of each, one for the On event and one for the Off event.
        EXPECT_EQ(sends, 2) << n;
        EXPECT_EQ(gets, 2) << n;
    }
    std::set<int> expected;
    for (int k = 2; k <= 33; ++k) {
        expected.insert(k);
    }
    EXPECT_EQ(numbers, expected);
}

TEST_F(InputPagesTest, PagesRoundTripThroughTheCodecAndDecodedGroupsShowOnEveryLamp) {
    TQV61umM& form = BuildForm();
    for (int n = 1; n <= kInputs; ++n) {
        for (const PageLayout& layout : InputLayouts(n)) {
            SCOPED_TRACE(n);
            ExpectRoundTrip(form, layout, 0x05);
        }
    }
}

TEST_F(InputPagesTest, GroupNumbersFollowTheInputAndAreTheirOwn) {
    TQV61umM& form = SharedForm();
    // Shared by the inputs and both of their layouts, so a group number used twice anywhere among
    // them is caught.
    std::set<int> heads;
    for (int n = 1; n <= kInputs; ++n) {
        for (const PageLayout& layout : InputLayouts(n)) {
            for (const PageField& field : layout) {
                if (field.kind != Kind::Status) {
                    continue;
                }
                const int group = form.Control<TAbLED>(field.control)->GroupIndex();
                SCOPED_TRACE(field.control.toStdString());
                // insert reports false for a number already in the set, so the second lamp that
                // claims a group fails here.
                EXPECT_TRUE(heads.insert(group).second);
                // Each input has a block of its own: for input 3 the numbers run from 300 to 339.
                // InputPage subtracts the same base of 100 * n.
                EXPECT_GE(group, 100 * n);
                EXPECT_LT(group, 100 * n + 40);
            }
        }
    }
}

TEST_F(InputPagesTest, ChoosingDelayedCloseOnInputFiveLeavesTheOtherInputsCounterTypes) {
    TQV61umM& form = BuildForm({}, true);
    const auto type = [&form](int n) {
        return form.Control<TAbLED>(QStringLiteral("Counter%1Type").arg(n));
    };
    // The outer pager is switched first, then the inner one, so that the lamp is really showing
    // when it is clicked.
    form.Test_Page->SetActivePage(
        form.Control<TAdvSmoothTabPage>(QStringLiteral("DigitalInputs_Tab")));
    form.Control<TAdvSmoothTabPager>(QStringLiteral("Inputs_Tab"))
        ->SetActivePage(form.Control<TAdvSmoothTabPage>(QStringLiteral("Input5_Tab")));
    UiInput::ProcessEvents();
    TAbLED* delayed = nullptr;
    const auto groups = LampsByGroup(form);
    // The lamp to click has no name used here; it is found as the member of input 5's counter
    // group that stands for bit 1.
    for (TAbLED* lamp : groups.at(type(5)->GroupIndex())) {
        delayed = lamp->StatusBit() == 1 ? lamp : delayed;
    }
    ASSERT_NE(delayed, nullptr);
    ASSERT_TRUE(delayed->Parent()->Showing());
    UiInput::Click(delayed, delayed->Width() / 2, delayed->Height() / 2);
    UiInput::ProcessEvents();
    // StatusInt is a mask of the group's bits: bit 1 alone gives 2, bit 0 alone gives 1. A value
    // of exactly 2 also shows that the click cleared the earlier choice, while inputs 1 and 6 keep
    // theirs.
    EXPECT_EQ(type(5)->StatusInt(), 2);
    EXPECT_EQ(type(1)->StatusInt(), 1);
    EXPECT_EQ(type(6)->StatusInt(), 1);
}

// Where an input's page rightly differs from input 1's.
const std::vector<FamilyVariation> kInputVariations = {
    // Input 1's page is the one shown at start.
    {{2, 3, 4, 5, 6, 7, 8}, "\"Input #\" PageFill", "\"Input #\" Visible=False PageFill"},
    // Input 1's Off button and hints carry two blanks.
    {{2, 3, 4, 5, 6, 7, 8}, "SMS  Input# Off Config", "SMS Input# Off Config"},
    // The On event's modes: 7 on inputs 1 and 5, all bits elsewhere.
    {{2, 3, 4, 6, 7, 8},
     "GroupIndex=+0 StatusBit=1 StatusInt=7",
     "GroupIndex=+0 StatusBit=1 StatusInt=255"},
    {{2, 3, 4, 6, 7, 8},
     "GroupIndex=+0 StatusBit=2 StatusInt=7",
     "GroupIndex=+0 StatusBit=2 StatusInt=255"},
    {{2, 3, 4, 6, 7, 8}, "GroupIndex=+0 StatusInt=7", "GroupIndex=+0 StatusInt=255"},
    // Only input 1 shows its service limit in units.
    {{2, 3, 4, 5, 6, 7, 8}, "HM#LimitLabel:", nullptr},
};

// Gives a page in a form that can be compared between inputs. The group number is made relative to
// the input's base, so 305 on input 3 and 105 on input 1 both become 5.
QStringList InputPage(const QStringList& dump, int n) {
    return NormalisedPage(dump, QStringLiteral("Input%1_Tab").arg(n), n,
                          [n](int group) { return group - 100 * n; });
}

TEST_F(InputPagesTest, EveryInputPageIsInputOnesSaveTheKnownVariations) {
    const QStringList dump = DumpForm(SharedForm()).split(u'\n');
    const QStringList first = InputPage(dump, 1);
    // Guards the comparison below: if the page were not found in the dump, empty lists could match
    // each other and prove nothing.
    ASSERT_GT(first.size(), 80);
    for (int n = 2; n <= kInputs; ++n) {
        // The expectation is derived from input 1, so a difference that kInputVariations does not
        // list fails, and a deliberate change to one page needs an entry there.
        const QStringList expected = ExpectedInstance(first, n, kInputVariations);
        ASSERT_TRUE(SameLines(InputPage(dump, n), expected)) << n;
    }
}

TEST_F(InputPagesTest, InputTwoShowsNavyLampsForSetBitsAndWhiteForClearOnes) {
    TQV61umM& form = BuildForm({}, true);
    form.Test_Page->SetActivePage(
        form.Control<TAdvSmoothTabPage>(QStringLiteral("DigitalInputs_Tab")));
    auto* const page = form.Control<TAdvSmoothTabPage>(QStringLiteral("Input2_Tab"));
    form.Control<TAdvSmoothTabPager>(QStringLiteral("Inputs_Tab"))->SetActivePage(page);
    UiInput::ProcessEvents();
    int on = 0;
    int off = 0;
    for (int i = 0; i < form.ComponentCount(); ++i) {
        auto* const lamp = dynamic_cast<TAbLED*>(form.Components(i));
        // Hidden lamps are passed over, as are those of other pages, since the loop walks the
        // components of the whole form.
        if (lamp == nullptr || !lamp->Visible() || !Within(lamp, page)) {
            continue;
        }
        SCOPED_TRACE(lamp->Caption().toStdString());
        const QImage image = UiPixels::Render(lamp);
        const TRect led = lamp->LampRect();
        // Samples the middle of the lamp itself, not of the control, whose area also holds the
        // caption.
        EXPECT_TRUE(UiPixels::PixelIs(image, (led.Left + led.Right) / 2, (led.Top + led.Bottom) / 2,
                                      lamp->Checked() ? clNavy : clWhite));
        (lamp->Checked() ? on : off) += 1;
    }
    // Both counts must be above zero, or one of the two colours would have gone unchecked.
    EXPECT_GT(on, 0);
    EXPECT_GT(off, 0);
}

}  // namespace
