// The scheduler command picker and the SD-interval presets: the menus' items against the
// window's tables, each item chosen on a field, and the edge cases by right click and choice.
#include "app/handlers/FieldPresets.h"
#include "instruments/AbNumSpin.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PopupMenu.h"
#include "tests/app/HandlerFormFixture.h"

#include <gtest/gtest.h>

#include <QtWidgets/QMenu>

namespace {

using FieldPresetsTest = HandlerFormFixture;
using TPopupDriverScope = TDialogHookScope<TPopupMenuDriver, TPopupMenu::SetPopupDriver>;

// The first two characters of the caption are the code the item writes. Handler names are no guide
// to it: GPOutput7Pulse2Click belongs to "HN - Output 8 On", and SDLoggerEnable1Click writes LE.
struct CommandItem {
    const char* handler;
    const char* caption;
};

// The command picker as the window describes it, in menu order.
const CommandItem kCommandItems[] = {
    {"ANOutput1On1Click", "AN - Output 1 On"},
    {"AFOutput1Off1Click", "AF - Output 1 Off"},
    {"APOutput1Pulse1Click", "AP - Output 1 Pulse"},
    {"BNOutput1OnClick", "BN - Output 2 On"},
    {"BFOutput2Off1Click", "BF - Output 2 Off"},
    {"BPOutput2Pulse1Click", "BP - Output 2 Pulse"},
    {"CNOutput3On1Click", "CN - Output 3 On"},
    {"CFOutput3Off1Click", "CF - Output 3 Off"},
    {"CPOutput3Pulse1Click", "CP - Output 3 Pulse"},
    {"DNOutput4On1Click", "DN - Output 4 On"},
    {"DFOutput4Off1Click", "DF - Output 4 Off"},
    {"DPOutput4Pulse1Click", "DP - Output 4 Pulse"},
    {"ENOutput5On1Click", "EN - Output 5 On"},
    {"EFOutput5Off1Click", "EF - Output 5 Off"},
    {"EPOutput5Pulse1Click", "EP - Output 5 Pulse"},
    {"FNOutput6On1Click", "FN - Output 6 On"},
    {"FFOutput6Off1Click", "FF - Output 6 Off"},
    {"FPOutput6Pulse1Click", "FP - Output 6 Pulse"},
    {"GNOutput7On1Click", "GN - Output 7 On"},
    {"GFOutput7Off1Click", "GF - Output 7 Off"},
    {"GPOutput7Pulse1Click", "GP - Output 7 Pulse"},
    {"GPOutput7Pulse2Click", "HN - Output 8 On"},
    {"HFOutput8Off1Click", "HF - Output 8 Off"},
    {"HPOutput8Pulse1Click", "HP - Output 8 Pulse"},
    {"MNNormalMode1Click", "MN - Normal Mode"},
    {"MAModeA1Click", "MA - Mode A"},
    {"MBModeB1Click", "MB - Mode B"},
    {"SMSendStatusMessage1Click", "SM - Send Status Message"},
    {"SDLoggerEnable1Click", "LE - SD Logger Enable"},
    {"SDLoggerDisable1Click", "LD - SD Logger Disable"},
    {"SMSHourmeters141Click", "SH - SMS Hourmeters 1-4"},
    {"SMSHourmeters581Click", "Sh - SMS Hourmeters 5-8"},
    {"SMSCounters141Click", "SC - SMS Counters 1-4"},
    {"SMSCounters581Click", "Sc - SMS Counters 5-8"},
    {"LogDatatoSDCard1Click", "LS - Log Data to SD Card"},
    {"LogDatatoServerviaGPRS1Click", "LG - Log Data to Server via GPRS"},
    {"EnableModemandSMSNumber161Click", "ME - EnableModem and SMS Number 16"},
    {"DisableModem1Click", "MD - Disable Modem"},
    {"S1Click", "S1 - Custom Status 1"},
    {"S2Click", "S2 - Custom Status 2"},
    {"S3Click", "S3 - Custom Status 3"},
    {"S4Click", "S4 - Custom Status 4"},
    {"RAClick", "RA - Request Airtime USSD"},
};

// The caption and the seconds agree, but the handler name may not: N20Minutes1Click is the 15
// minute item and sets 900.
struct Preset {
    const char* handler;
    const char* caption;
    int seconds;
};

const Preset kPresets[] = {
    {"N1Minute1Click", "1 Minute", 60},      {"N5Minutes1Click", "5 Minutes", 300},
    {"N10Minutes1Click", "10 Minutes", 600}, {"N20Minutes1Click", "15 Minutes", 900},
    {"N301Click", "30 Minutes", 1800},       {"N1Hour1Click", "1 Hour", 3600},
    {"N2Hours1Click", "2 Hours", 7200},      {"N6Hours1Click", "6 Hours", 21600},
    {"N12Hours1Click", "12 Hours", 43200},
};

// The number is padded to two digits, so 5 gives "CommandProg05".
String CommandField(int nn) {
    return QStringLiteral("CommandProg%1").arg(nn, 2, 10, QChar(u'0'));
}

// The list counts from 0 and the fields from 1, so field 17 is entry 16.
QStringList CommandTexts(TQV61umM& form) {
    QStringList texts;
    for (int nn = 1; nn <= 24; ++nn) {
        texts << form.Control<TCustomEdit>(CommandField(nn))->Text();
    }
    return texts;
}

// Each item is named as its handler without "Click" and bound to that handler.
template <class Rows>
void ExpectItemsAsDescribed(TQV61umM& form, TPopupMenu* menu, const Rows& rows) {
    // A differing count ends this helper before the loop, which would otherwise ask the menu for
    // items it does not have.
    ASSERT_EQ(menu->Items()->Count(), int(std::size(rows)));
    int i = 0;
    for (const auto& row : rows) {
        const TMenuItem* const item = menu->Items()->Items(i++);
        const String handler = QLatin1String(row.handler);
        EXPECT_EQ(item->Caption(), QLatin1String(row.caption));
        EXPECT_EQ(item->Name() + QStringLiteral("Click"), handler);
        // Exactly one binding must be recorded. A missing one and a doubled one both fail here,
        // while the check below shows that the event really holds a handler.
        EXPECT_TRUE(std::ranges::count(form.Bindings(),
                                       EventBinding{item->Name(), "OnClick", handler}) == 1)
            << handler.toStdString();
        EXPECT_TRUE(item->OnClick) << handler.toStdString();
    }
}

TEST_F(FieldPresetsTest, MenusHoldTheDescribedItemsEachBoundToItsHandler) {
    TQV61umM& form = BuildWithHandlers();
    ExpectItemsAsDescribed(form, form.CommandList, kCommandItems);
    ExpectItemsAsDescribed(form, form.SDIntervalPopup, kPresets);
}

TEST_F(FieldPresetsTest, EachCommandItemWritesTheCodeItsCaptionBeginsWith) {
    TQV61umM& form = BuildWithHandlers();
    auto* const field = form.Control<TCustomEdit>(CommandField(5));
    // Stands in for opening the menu on the field: the handlers take their target from the popup
    // component, so Click works without a menu on the screen.
    form.CommandList->SetPopupComponent(field);
    for (int i = 0; i < form.CommandList->Items()->Count(); ++i) {
        TMenuItem* const item = form.CommandList->Items()->Items(i);
        // Reset before each click, so that an item that writes nothing cannot pass on text already
        // there; the field starts with "AN", the very code of the first item.
        field->SetText(QStringLiteral("xy"));
        item->Click();
        // Takes two characters of the caption and respects case, which keeps "SH" apart from "Sh"
        // and "SC" from "Sc". The table is read by menu position, so its order must follow the
        // menu.
        EXPECT_EQ(field->Text(), QLatin1String(kCommandItems[i].caption, 2))
            << kCommandItems[i].handler;
    }
}

TEST_F(FieldPresetsTest, EachPresetSetsItsSeconds) {
    TQV61umM& form = BuildWithHandlers();
    auto* const interval = form.Control<TAbNumSpin>(QStringLiteral("SDLogInterval"));
    form.SDIntervalPopup->SetPopupComponent(interval);
    for (int i = 0; i < form.SDIntervalPopup->Items()->Count(); ++i) {
        // No reset is needed between clicks: each preset differs from the one before it, and the
        // first, 60, from the 600 the field starts with.
        form.SDIntervalPopup->Items()->Items(i)->Click();
        EXPECT_EQ(interval->ValueAsInt(), kPresets[i].seconds) << kPresets[i].caption;
        // The shown text must be the bare whole number, such as "3600", with no decimals or
        // separators.
        EXPECT_EQ(interval->Text(), QString::number(kPresets[i].seconds));
    }
}

// Right click on a field, then the item of that caption.
void ChooseOn(TControl* field, const char* caption) {
    // The driver must be in place before the click, because the menu opens while the click is
    // handled. It receives that menu, triggers the first action whose text equals the caption, and
    // is taken out again when the function ends.
    const TPopupDriverScope driver([caption](QMenu& menu) {
        for (QAction* const action : menu.actions()) {
            if (action->text() == QLatin1String(caption)) {
                action->trigger();
                return;
            }
        }
        // Reached only when no action matched, so a mistyped caption is reported and does not pass
        // as a choice without effect.
        ADD_FAILURE() << "no item " << caption;
    });
    HandlerFormFixture::ClickOn(field, mbRight);
}

TEST_F(FieldPresetsTest, CommandChosenOnOneFieldChangesThatFieldOnly) {
    TQV61umM& form = BuildWithHandlers();
    // All 24 texts are taken and compared, so a code that lands in a wrong field shows up as well
    // as one that is missing.
    QStringList expected = CommandTexts(form);
    ChooseOn(form.Control<TControl>(CommandField(17)), "Sc - SMS Counters 5-8");
    expected[16] = QStringLiteral("Sc");
    EXPECT_EQ(CommandTexts(form), expected);
    // The field's two-character limit is for typing: the code replaces the whole text.
    ChooseOn(form.Control<TControl>(CommandField(3)), "HN - Output 8 On");
    expected[2] = QStringLiteral("HN");
    EXPECT_EQ(CommandTexts(form), expected);
}

TEST_F(FieldPresetsTest, CommandItemOpenedOffTheCommandFieldsChangesNothing) {
    TQV61umM& form = BuildWithHandlers();
    const QStringList before = CommandTexts(form);
    // A phone number, a date field and no opener at all. The casts give the three entries one
    // pointer type, which the braced list needs to be iterated.
    for (TComponent* const opener :
         {static_cast<TComponent*>(form.Control<TComponent>(QStringLiteral("CellNumber1"))),
          static_cast<TComponent*>(form.Control<TComponent>(QStringLiteral("DateProg01"))),
          static_cast<TComponent*>(nullptr)}) {
        form.CommandList->SetPopupComponent(opener);
        form.CommandList->Items()->Items(0)->Click();
        EXPECT_EQ(CommandTexts(form), before);
    }
    // CommandTexts covers the command fields only, so the date field, an edit that could take the
    // code as well, is checked against its design text.
    EXPECT_EQ(form.Control<TCustomEdit>(QStringLiteral("DateProg01"))->Text(),
              QStringLiteral("777777"));
}

TEST_F(FieldPresetsTest, PresetChosenOnEitherFieldSetsTheLogInterval) {
    TQV61umM& form = BuildWithHandlers();
    auto* const interval = form.Control<TAbNumSpin>(QStringLiteral("SDLogInterval"));
    auto* const pretrigger = form.Control<TAbNumSpin>(QStringLiteral("SDPretriggerTime"));
    int changes = 0;
    // Counts the changes, so that a preset setting the value twice, or announcing a value already
    // shown, is noticed.
    interval->OnValueChanged = [&changes](TObject*) { ++changes; };

    ChooseOn(pretrigger, "12 Hours");
    EXPECT_EQ(interval->Text(), QStringLiteral("43200"));
    // The menu was opened on this field, yet the preset goes to the log interval; the pretrigger
    // time keeps its design value of 10.
    EXPECT_EQ(pretrigger->ValueAsInt(), 10);
    EXPECT_EQ(changes, 1);

    ChooseOn(interval, "15 Minutes");
    EXPECT_EQ(interval->ValueAsInt(), 900);
    // 43200 to 900 is the second change. Choosing 15 Minutes once more finds 900 already there and
    // must leave the count at 2.
    EXPECT_EQ(changes, 2);
    // The value shown already: nothing changes, no event.
    ChooseOn(interval, "15 Minutes");
    EXPECT_EQ(changes, 2);
}

}  // namespace
