/*
 * Fills the form with the configuration pages' lamps, edits and number fields, each with its
 * default value, for the inputs, analogs, outputs, power, GPRS, system and dial-out settings.
 * AddConfigControls runs the whole build between BeginLoading and EndLoading, passing one Builder
 * from page to page. Components belong to the form and are found by name. Lamps are tied together
 * by a group number instead: each lamp stands for one bit, and the group's word is set through its
 * first lamp, the head. The group numbers are computed from fixed bases plus offsets, so a new
 * group needs a number that no other group uses.
 */
#include "tests/kit/ConfigControls.h"

#include "app/QV61umM.h"
#include "edits/AdvEdit.h"
#include "edits/AdvSpinEdit.h"
#include "instruments/AbLED.h"
#include "instruments/AbNumSpin.h"
#include "platform/ui/Edit.h"

#include <array>
#include <vector>

namespace {

// One lamp of a group: its bit and caption; hidden lamps are not shown on the window.
struct Lamp {
    // Position of the lamp's bit in the group's word. Bits may leave gaps: the event options use 0
    // to 3, then 6 and 7.
    int bit;
    String caption;
    bool hidden = false;
};

// Makes single components and whole lamp groups, each owned by the form and placed on the page
// given as parent. Only Tab looks for an existing component before making one; for the others the
// caller must check with Has where the form may already own the name. The form is held by
// reference and must outlive the builder.
class Builder {
public:
    explicit Builder(TQV61umM& Form) : form_(Form) {}

    // Whether the form already has a component of that name.
    bool Has(const String& Name) const { return form_.FindComponent(Name) != nullptr; }

    // The form's own page where it builds one already.
    TWinControl* Tab(const String& Name) {
        // The cast gives null both when the name is unknown and when it belongs to something that
        // cannot hold controls; in either case a new page is made.
        if (auto* const own = dynamic_cast<TWinControl*>(form_.FindComponent(Name))) {
            return own;
        }
        auto* tab = new TWinControl(&form_);
        tab->SetName(Name);
        tab->SetParent(&form_);
        tab->SetBounds(0, 0, 642, 591);
        // The pages made here all take the same rectangle, so they start hidden instead of
        // covering one another.
        tab->SetVisible(false);
        return tab;
    }

    // The default text should fit MaxLength. Some fit exactly: "High Alarm" fills its 10
    // characters and "Out1Pulse" its 9. The edit is returned so that Count can adjust it further.
    TAdvEdit* Adv(TWinControl* Parent, const String& Name, int MaxLength, const String& Text) {
        auto* edit = new TAdvEdit(&form_);
        edit->SetName(Name);
        edit->SetParent(Parent);
        edit->SetMaxLength(MaxLength);
        edit->SetText(Text);
        return edit;
    }

    void Plain(TWinControl* Parent, const String& Name, int MaxLength, const String& Text) {
        auto* edit = new TEdit(&form_);
        edit->SetName(Name);
        edit->SetParent(Parent);
        edit->SetMaxLength(MaxLength);
        edit->SetText(Text);
    }

    // A hidden numeric count edit.
    void Count(TWinControl* Parent, const String& Name, int MaxLength) {
        TAdvEdit* const edit = Adv(Parent, Name, MaxLength, String());
        // The edit starts empty and gets its number only once it is numeric. The default of 100
        // needs three characters, which is just what the shortest of these fields allows.
        edit->SetEditType(etNumeric);
        edit->SetText(QStringLiteral("100"));
        edit->SetVisible(false);
    }

    // A whole-number field from Min to Max, held there unless Limited is false.
    void Whole(TWinControl* Parent, const String& Name, double Value, double Min, double Max,
               bool Limited = true) {
        TAbNumSpin* const spin = Spin(Parent, Name);
        spin->SetEditBase(ebInt);
        spin->SetFormatStr(QStringLiteral("#0"));
        spin->SetMinValue(Min);
        spin->SetMaxValue(Max);
        // The range is stored either way; without the two options it is not enforced. The value
        // goes in last, when range and options are already in place.
        spin->SetOptions(Limited ? eoLimitMax | eoLimitMin : TNumEditOptions(0));
        spin->SetValue(Value);
    }

    // A dial spin edit held between Min and Max, with its bold label at its top left.
    void Dial(TWinControl* Parent, const String& Name, const String& Label, int Value, int Min,
              int Max) {
        auto* spin = new TAdvSpinEdit(&form_);
        spin->SetName(Name);
        spin->SetParent(Parent);
        spin->SetSpinType(AdvSpin::sptNormal);
        // Value and range go in before the two checks are switched on. The defaults lie inside
        // their ranges: 20 in 10 to 60, and 3 in 1 to 10.
        spin->SetValue(Value);
        spin->SetMinValue(Min);
        spin->SetMaxValue(Max);
        spin->SetCheckMinValue(true);
        spin->SetCheckMaxValue(true);
        spin->SetParentFont(false);
        spin->LabelFont()->SetName(QStringLiteral("Arial"));
        // By the usual font convention a negative height asks for characters 24 pixels high, not
        // counting the internal leading.
        spin->LabelFont()->SetHeight(-24);
        spin->LabelFont()->SetStyle({fsBold});
        spin->SetLabelPosition(AdvSpin::lpLeftTop);
        spin->SetLabelMargin(4);
        spin->SetLabelCaption(Label);
    }

    // A scale field shown with up to 7 decimals, without limits.
    void Scale(TWinControl* Parent, const String& Name, double Value) {
        TAbNumSpin* const spin = Spin(Parent, Name);
        // Six decimals are fixed and the seventh appears only when needed: 0.0203649 uses all
        // seven, while 0.0625 reads 0.062500.
        spin->SetFormatStr(QStringLiteral("#0.000000#"));
        spin->SetValue(Value);
    }

    // A lamp group: the head (bit 0) named, the other lamps named by Names when given.
    void Group(TWinControl* Parent, const String& Head, int Number, std::int32_t Word,
               const std::vector<Lamp>& Lamps, TMode Mode = mSwitch,
               const std::vector<String>& Names = {}) {
        // Counts lamps, not bits, and picks the name by position. The first lamp always takes
        // Head, so Names[0] is never read and may be blank. Lamps beyond the end of Names get an
        // empty name, which AddLamp leaves unset.
        int place = 0;
        for (const Lamp& lamp : Lamps) {
            const String name = place == 0                  ? Head
                                : place < int(Names.size()) ? Names[place]
                                                            : String();
            AddLamp(Parent, name, Number, lamp, Mode);
            ++place;
        }
        // The word is set last, when every lamp made here has its bit and group number. It goes
        // through the head, which is looked up by name, so Lamps must not be empty. A word of 5,
        // for example, means bits 0 and 2.
        form_.Control<TAbLED>(Head)->SetStatusInt(Word);
    }

    // Unnamed lamps of a group on another tab.
    void Mirror(TWinControl* Parent, int Number, const std::vector<Lamp>& Lamps) {
        // Sharing the group number is all that ties these lamps to the named ones. No word is set
        // here, and being unnamed they can be reached only by going through the form's components,
        // as GroupLamps does.
        for (const Lamp& lamp : Lamps) {
            AddLamp(Parent, String(), Number, lamp, mSwitch);
        }
    }

private:
    // The common start of Whole and Scale, which then set the format and the value.
    TAbNumSpin* Spin(TWinControl* Parent, const String& Name) {
        auto* spin = new TAbNumSpin(&form_);
        spin->SetName(Name);
        spin->SetParent(Parent);
        return spin;
    }

    void AddLamp(TWinControl* Parent, const String& Name, int Number, const Lamp& lamp,
                 TMode Mode) {
        auto* led = new TAbLED(&form_);
        // Mirrors and most lamps after the head have no name, so SetName is skipped for them.
        if (!Name.isEmpty()) {
            led->SetName(Name);
        }
        led->SetParent(Parent);
        led->SetCaption(lamp.caption);
        led->SetVisible(!lamp.hidden);
        led->SetMode(Mode);
        led->SetStatusBit(lamp.bit);
        // The lamp joins its group only after its mode and bit are set.
        led->SetGroupIndex(Number);
    }

    TQV61umM& form_;
};

// Puts a number in place of %1: "A%1HALimit" with 10 gives A10HALimit. The pattern should hold no
// other placeholder.
String N(const char* Pattern, int n) {
    return QString::fromUtf8(Pattern).arg(n);
}

// These three lamps serve wherever a setting is chosen per monitor mode. A word of 7, which is 1 +
// 2 + 4, sets all three bits, and 0 sets none.
const Lamp kModeN{0, "Enable Mode N (On)"};
const Lamp kModeA{1, "Enable Mode A (Off)"};
const Lamp kModeB{2, "Enable Mode B (Sleep)"};

// The two recipient rows of a mask, phone-book numbers 1 to 8 and 9 to 16, in groups Group
// and Group + 1; every number chosen unless Word says otherwise.
void AddRecipientRows(Builder& b, TWinControl* Tab, const String& First, const String& Second,
                      int Group, std::int32_t Word = 255) {
    // Builds one row of eight lamps. Bit 0 is captioned with FirstEntry, so the first row reads 1
    // to 8 and the second 9 to 16, although both use bits 0 to 7 of their own word.
    const auto row = [&](const String& Head, int Number, int FirstEntry) {
        std::vector<Lamp> lamps;
        for (int bit = 0; bit < 8; ++bit) {
            lamps.push_back({bit, QString::number(FirstEntry + bit)});
        }
        b.Group(Tab, Head, Number, Word, lamps);
    };
    // Each call uses up two group numbers, so callers must leave Group + 1 free and continue at
    // Group + 2.
    row(First, Group, 1);
    row(Second, Group + 1, 9);
}

// The lamps and fields of one event of input n (Event "On" or "Off") from group Group on.
void AddInputEvent(Builder& b, TWinControl* Tab, TWinControl* Monitor, int n, const char* Event,
                   int Group, std::int32_t Enabled, std::int32_t Options) {
    // Patterns may hold only "%2" (the event), so each placeholder is replaced by its own.
    const auto named = [n, Event](const char* Pattern) {
        // QString::arg fills the lowest placeholder present, so with arg(3) "Log change to %2
        // Event" would receive the 3 instead of the event. With n = 3 and "On", "%2SMSMatrix1_I%1"
        // becomes OnSMSMatrix1_I3.
        return QString::fromUtf8(Pattern)
            .replace(QStringLiteral("%1"), QString::number(n))
            .replace(QStringLiteral("%2"), QString::fromUtf8(Event));
    };
    b.Adv(Tab, named("SMS%2TextI%1"), 40, named("Input %1 %2"));
    b.Whole(Tab, named("%2_Timer_DI_%1"), 1, 0, 60000);
    b.Group(Tab, named("I%1_%2_Enable"), Group, Enabled, {kModeN, kModeA, kModeB});
    b.Mirror(Monitor, Group, {kModeN, kModeA, kModeB});
    AddRecipientRows(b, Tab, named("%2SMSMatrix1_I%1"), named("%2SMSMatrix2_I%1"), Group + 1);
    // The recipient rows hold Group + 1 and Group + 2, so the options come at Group + 3. The
    // hidden lamp is still made and keeps bit 0 in the group. A word of 16 sets bit 4, for which
    // there is no lamp here.
    b.Group(Tab, named("I%1_%2_Config"), Group + 3, Options,
            {{0, "Add Message Status Info", true},
             {1, "Add Site Name"},
             {2, named("Log change to %2 Event")},
             {3, named("Log Alarm %2 Event (Delay)")},
             {6, "Trigger Voice Call"},
             {7, "GPRS Only"}});
}

void AddInput(Builder& b, TWinControl* Monitor, int n) {
    // Each input has its own hundred. Input 1 uses 100 to 103 for its On event, 110 to 113 for
    // Off, 120 and 121 for the counter and 130 for the hour meter. Everything from 150 on is left
    // to the analog of the same number.
    const int group = 100 * n;
    // The form builds its input pages; their mode groups' mirrors still stand here.
    if (b.Has(N("I%1_On_Enable", n))) {
        // The mirrors belong to the form's own lamps only if that page uses the same numbers, 100n
        // for On and 100n + 10 for Off.
        b.Mirror(Monitor, group, {kModeN, kModeA, kModeB});
        b.Mirror(Monitor, group + 10, {kModeN, kModeA, kModeB});
        return;
    }
    TWinControl* const tab = b.Tab(N("Input%1_Tab", n));
    // Both words cover the three mode lamps; 255 also sets bits 3 to 7, which have no lamp in this
    // group.
    AddInputEvent(b, tab, Monitor, n, "On", group, n == 1 || n == 5 ? 7 : 255, 16);
    AddInputEvent(b, tab, Monitor, n, "Off", group + 10, 7, 0);
    b.Group(tab, N("EnableCounter%1", n), group + 20, 0,
            {{0, N("Enable Input %1 Counter", n)}, {1, "SMS every", true}, {2, "Log every", true}});
    // In a radio group the word names the chosen lamp by its bit, so 1 picks bit 0, "Count on
    // Close".
    b.Group(tab, N("Counter%1Type", n), group + 21, 1,
            {{0, "Count on Close"}, {1, "Count on Delayed Close"}}, mRadioButton);
    b.Group(tab, N("RM%1Enable", n), group + 30, 0,
            {{0, N("Enable Input %1 Hour Meter ", n)},
             {1, N("Enable Service SMS HM%1", n)},
             {2, "Log every", true}});
    b.Scale(tab, N("Counter%1Multiplier", n), 1.0);
    b.Scale(tab, N("HM%1Multiplier", n), 1.0);
    b.Plain(tab, N("Counter%1Unit", n), 6, QStringLiteral("Counts"));
    b.Plain(tab, N("HM%1Unit", n), 6, QStringLiteral("Hours"));
    b.Count(tab, N("Counter%1SMSCount", n), 5);
    b.Count(tab, N("Counter%1LogCount", n), 5);
    b.Count(tab, N("HM%1SMSCount", n), 3);
    b.Count(tab, N("HM%1LogCount", n), 5);
}

// The defaults of the limits (high alarm, high warning, low warning, low alarm).
std::array<double, 4> AnalogLimits(int n) {
    // The order of the tests matters: analog 1 is taken here together with 9 and 10, which leaves
    // 2 to 4 for the next test and 5 to 8 for the last. The order of the four values must match
    // limitNames in AddAnalog, which pairs them by index.
    if (n == 1 || n >= 9) {
        return {884, 786, 491, 296};
    }
    if (n <= 4) {
        return {480, 448, 150, 100};
    }
    return {480, 448, 16, -32};
}

void AddOutputRow(Builder& b, TWinControl* Tab, const String& Head, int Number) {
    std::vector<String> names;
    std::vector<Lamp> lamps;
    for (int bit = 0; bit < 8; ++bit) {
        // The first lamp carries the plain head name and the others count from 2: A1HAOutputs,
        // A1HAOutputs_2 and so on to A1HAOutputs_8, the suffix being the bit plus one.
        names.push_back(bit == 0 ? Head : Head + QStringLiteral("_%1").arg(bit + 1));
        lamps.push_back({bit, String()});
    }
    b.Group(Tab, Head, Number, 0, lamps, mSwitch, names);
}

void AddAnalog(Builder& b, TWinControl* Monitor, int n) {
    // Analogs 9 and 10 sit on pages with another naming scheme: n - 6 gives AdvSmoothTabPage3 and
    // AdvSmoothTabPage4.
    TWinControl* const tab = b.Tab(n <= 8 ? N("AN%1_Tab", n) : N("AdvSmoothTabPage%1", n - 6));
    // Analogs 1 to 9 share the hundred of the input with the same number but start at offset 50,
    // above the input's last offset of 30. Analog 1 thus takes 150 to 165, and analog 10 takes
    // 10050 to 10065.
    const int group = n == 10 ? 10000 : 100 * n;
    // Decides the unit only. The multiplier below splits at n <= 4 and the limits follow
    // AnalogLimits, so the three choices do not group the channels alike.
    const bool milliamps = n <= 4 || n >= 9;
    b.Scale(tab, N("Analog%1Multiplier", n), n <= 4 ? 0.0203649 : 0.0625);
    b.Scale(tab, N("Analog%1Offset", n), 0);
    b.Whole(tab, N("Analog%1Hysterese", n), 16, 0, 30000);
    const std::array<double, 4> limits = AnalogLimits(n);
    const char* const limitNames[] = {"A%1HALimit", "A%1HWLimit", "A%1LWLimit", "A%1LALimit"};
    for (int i = 0; i < 4; ++i) {
        // The lower bound lies far below zero because a limit may be negative: the low alarm of
        // analogs 5 to 8 starts at -32.
        b.Whole(tab, N(limitNames[i], n), limits[i], -32768, 30000);
    }
    b.Whole(tab, N("A%1HATimer", n), 10, 0, 30000);
    b.Whole(tab, N("A%1HWTimer", n), 5, 0, 30000);
    b.Whole(tab, N("A%1LWTimer", n), 5, 0, 30000);
    b.Whole(tab, N("A%1LATimer", n), 10, 0, 30000);
    b.Whole(tab, N("A%1_Change_Value", n), 16, 0, 30000);
    b.Whole(tab, N("A%1NormalTimer", n), 1, 0, 30000);
    b.Adv(tab, N("A%1_Unit", n), 4, milliamps ? QStringLiteral("mA") : QStringLiteral("DegC"));
    b.Adv(tab, N("A%1_Description", n), 25, N("Analog%1:", n));
    b.Adv(tab, N("A%1HLText", n), 10, QStringLiteral("High Alarm"));
    b.Adv(tab, N("A%1HWText", n), 10, QStringLiteral("High Warn"));
    b.Adv(tab, N("A%1LWText", n), 10, QStringLiteral("Low Warn"));
    b.Adv(tab, N("A%1LAText", n), 10, QStringLiteral("Low Alarm"));
    b.Adv(tab, N("A%1NOMText", n), 10, QStringLiteral("Normal"));
    b.Group(tab, N("Analog%1Enable", n), group + 50, 0, {kModeN, kModeA, kModeB});
    b.Mirror(Monitor, group + 50, {kModeN, kModeA, kModeB});
    AddOutputRow(b, tab, N("A%1HAOutputs", n), group + 51);
    AddOutputRow(b, tab, N("A%1HWOutputs", n), group + 52);
    AddOutputRow(b, tab, N("A%1NormalOutputs", n), group + 53);
    AddOutputRow(b, tab, N("A%1LWOutputs", n), group + 54);
    // The output rows take offsets 51 to 54 and then 56; no group here uses 55.
    AddOutputRow(b, tab, N("A%1LAOutputs", n), group + 56);
    b.Group(tab, N("A%1OutputType", n), group + 57, 1,
            {{0, "Switch Outputs On trigger"}, {1, "Switch Outputs AfterTrigger Time"}},
            mRadioButton);
    // The three recipient masks take two numbers each, 58 to 63, so the next group starts at 64.
    // Their order is high alarm, normal, high warning, unlike that of the output rows.
    AddRecipientRows(b, tab, N("A%1_SMS_HA_Matrix1", n), N("A%1_SMS_HA_Matrix2", n), group + 58);
    AddRecipientRows(b, tab, N("A%1_SMS_Normal_Matrix1", n), N("A%1_SMS_Normal_Matrix2", n),
                     group + 60);
    AddRecipientRows(b, tab, N("A%1_SMS_HW_Matrix1", n), N("A%1_SMS_HW_Matrix2", n), group + 62);
    b.Group(tab, N("A%1ConfigData", n), group + 64, 0,
            {{0, "Add Message Status Info", true},
             {1, "Add Site Name"},
             {4, "Add Analog Value"},
             {6, "Trigger Voice Call"}});
    b.Group(tab, N("A%1_Log_Config", n), group + 65, 0,
            {{0, "Log on Status Change"}, {1, "Log Value Change"}});
}

// Lamps of the bits First to Last, with captions where given (the others have none).
std::vector<Lamp> BitLamps(int First, int Last, const std::vector<const char*>& Captions = {}) {
    std::vector<Lamp> lamps;
    for (int bit = First; bit <= Last; ++bit) {
        // Captions are matched by distance from First, not by bit number: with First at 4, the
        // first caption would go to bit 4. Bits past the last caption get an empty one.
        const int place = bit - First;
        lamps.push_back({bit, place < int(Captions.size()) ? String(Captions[place]) : String()});
    }
    return lamps;
}

void AddOutput(Builder& b, TWinControl* Modes, int k) {
    TWinControl* const tab = b.Tab(N("Output%1_Tab", k));
    // Output 1 uses 20100 to 20111 and output 8 uses 20800 to 20811, all below the 29000 of the
    // mode selection.
    const int group = 20000 + 100 * k;
    // Output 8 starts with 40 and the others with 1. The final false leaves the range of 0 to
    // 60000 unenforced.
    b.Whole(tab, N("Timer_O%1", k), k == 8 ? 40 : 1, 0, 60000, false);
    b.Adv(tab, N("OnMessage_O%1", k), 9, N("Out%1On", k));
    b.Adv(tab, N("OffMessage_O%1", k), 9, N("Out%1Off", k));
    b.Adv(tab, N("PulseMessage_O%1", k), 9, N("Out%1Pulse", k));
    b.Group(tab, N("SelectFunction_O%1", k), group, 1,
            BitLamps(0, 3, {"Enable", "Enable", "Enable", "Enable"}), mRadioButton);
    // The word 5 is 1 + 4, bits 0 and 2: SMS text control and the scheduler are on, missed call is
    // off.
    b.Group(tab, N("EnableSMSControl_O%1", k), group + 1, 5,
            {{0, "Enable SMS Text Control"},
             {1, "Enable Missed call"},
             {2, "Enable Scheduler"},
             {5, "Reply with Status SMS", true},
             {6, "Reply with Status SMS"},
             {7, "Answer Call"}});
    b.Group(tab, N("CallType_O%1", k), group + 2, 1,
            {{0, String()}, {1, String(), true}, {2, String(), true}});
    b.Group(tab, N("CallFunction_O%1", k), group + 3, 1, BitLamps(0, 1), mRadioButton);
    b.Group(tab, N("SecuritySelection_O%1", k), group + 4, 1, BitLamps(0, 1));
    AddRecipientRows(b, tab, N("ControlMatrix_1_O%1", k), N("ControlMatrix_2_O%1", k), group + 5);
    b.Group(tab, N("StatusControlSelection_O%1", k), group + 7, 1,
            BitLamps(0, 6,
                     {"On when Mode N (On) selected", "On when Mode A (Off) selected",
                      "On when Mode B (Sleep) selected", "Display Charger Status",
                      "Display Battery Status", "Display Signal Status", "Hybrid Remote Start"}),
            mRadioButton);
    b.Group(tab, N("FollowType_O%1", k), group + 8, 1, BitLamps(0, 5), mRadioButton);
    // These three groups stand on the monitor page, not on the output's own, but their numbers
    // still continue the output's range at offsets 9 to 11.
    b.Group(Modes, N("ModeNIOFollow_O%1", k), group + 9, 0, BitLamps(0, 7));
    b.Group(Modes, N("ModeAIOFollow_O%1", k), group + 10, 0, BitLamps(0, 7));
    b.Group(Modes, N("ModeBIOFollow_O%1", k), group + 11, 0, BitLamps(0, 7));
}

void AddOutputs(Builder& b, TWinControl* Monitor) {
    for (int k = 1; k <= 8; ++k) {
        AddOutput(b, Monitor, k);
    }
    b.Adv(Monitor, QStringLiteral("MonitorModeNText"), 10, QStringLiteral("MonOn"));
    b.Adv(Monitor, QStringLiteral("MonitorModeAText"), 10, QStringLiteral("MonOff"));
    b.Adv(Monitor, QStringLiteral("MonitorModeBText"), 10, QStringLiteral("MonSleep"));
    // The radio word 1 picks bit 0, so Mode N is the one selected at the start.
    b.Group(Monitor, QStringLiteral("ModeSelection"), 29000, 1, {kModeN, kModeA, kModeB},
            mRadioButton);
}

// The option lamps of a power event; bit 3's lamp is hidden for the battery.
std::vector<Lamp> PowerOptionLamps(const char* Event, bool Battery) {
    const auto named = [Event](const char* Pattern) {
        // These patterns hold a single placeholder, so arg is enough here, unlike in
        // AddInputEvent, where two can occur.
        return QString::fromUtf8(Pattern).arg(Event);
    };
    return {{0, "Add Message Status Info", true},
            {1, "Add Site Name"},
            {2, named("Log change to %1 Event")},
            {3, named("Log Alarm %1 Event (Delay)"), Battery},
            {6, "Trigger Voice Call"},
            {7, "GPRS Only"}};
}

void AddPower(Builder& b, TWinControl* Monitor) {
    TWinControl* const tab = b.Tab(QStringLiteral("Power_Tab"));
    b.Adv(tab, QStringLiteral("ACOnMessage"), 32, QStringLiteral("Mains Power On"));
    b.Adv(tab, QStringLiteral("ACOffMessage"), 32, QStringLiteral("Mains Power Off"));
    b.Adv(tab, QStringLiteral("BatteryFaultyMessage"), 32, QStringLiteral("Battery Low/Faulty"));
    // The power groups run from 30000 to 30014: three mode groups, three option groups, three
    // recipient masks of two numbers each, then the monitor mode security and its own mask.
    const int group = 30000;
    b.Group(tab, QStringLiteral("Enable_AC_ON"), group, 7, {kModeN, kModeA, kModeB});
    b.Group(tab, QStringLiteral("Enable_AC_Off"), group + 1, 7, {kModeN, kModeA, kModeB});
    b.Group(tab, QStringLiteral("Enable_Battery_Faulty"), group + 2, 7, {kModeN, kModeA, kModeB});
    b.Group(tab, QStringLiteral("AC_On_Config"), group + 3, 16, PowerOptionLamps("On", false));
    b.Group(tab, QStringLiteral("AC_Off_Config"), group + 4, 0, PowerOptionLamps("Off", false));
    b.Group(tab, QStringLiteral("BattFaultConfig"), group + 5, 16, PowerOptionLamps("On", true));
    b.Whole(tab, QStringLiteral("AC_On_Timer"), 1, 0, 60000, false);
    b.Whole(tab, QStringLiteral("AC_Off_Timer"), 1, 0, 60000, false);
    b.Whole(tab, QStringLiteral("BattFaultLevel"), 278, 0, 30000, false);
    AddRecipientRows(b, tab, QStringLiteral("AC_On_SMS_Matrix_1"),
                     QStringLiteral("AC_On_SMS_Matrix_2"), group + 6);
    AddRecipientRows(b, tab, QStringLiteral("AC_Off_SMS_Matrix_1"),
                     QStringLiteral("AC_Off_SMS_Matrix_2"), group + 8);
    AddRecipientRows(b, tab, QStringLiteral("BattFaulty_SMS_Matrix_1"),
                     QStringLiteral("BattFaulty_SMS_Matrix_2"), group + 10);
    b.Group(Monitor, QStringLiteral("MonitorModeSecurity"), group + 12, 1,
            {{0, "Allow selected numbers to Monitor Mode Changes"},
             {1, "SMS containing Control Password allowed to control Monitor Mode"}});
    AddRecipientRows(b, Monitor, QStringLiteral("MonitormodeMatrix1"),
                     QStringLiteral("MonitormodeMatrix2"), group + 13);
}

// The four octet edits of an address, Stem1 to Stem4.
void AddAddress(Builder& b, TWinControl* Tab, const char* Stem, std::array<int, 4> Octets) {
    for (int i = 0; i < 4; ++i) {
        // The edits are numbered from 1: the stem OwnIP gives OwnIP1 to OwnIP4, with Octets[0] in
        // the first. Three characters are enough for the largest octet, 255.
        b.Plain(Tab, QString::fromUtf8(Stem) + QString::number(i + 1), 3,
                QString::number(Octets[i]));
    }
}

void AddGprs(Builder& b) {
    TWinControl* const tab = b.Tab(QStringLiteral("GPRS_Tab"));
    const int group = 32000;
    b.Plain(tab, QStringLiteral("GPRS_Cellnumber_Edit"), 15, String());
    b.Group(tab, QStringLiteral("GPRS_Enable_Status"), group, 0, {{0, String()}});
    b.Group(tab, QStringLiteral("GPRS_Connection_Type"), group + 1, 1, {{0, "TCP"}, {1, "UDP"}},
            mRadioButton);
    b.Group(tab, QStringLiteral("GPRS_Server_Ack_State"), group + 2, 1,
            {{0, "Server Acknowledge"}, {1, "No Acknoledgement"}}, mRadioButton);
    b.Group(tab, QStringLiteral("Clr_SMS_If_GPRS_TX_Status"), group + 3, 1,
            {{0, "CLR SMS Alarm if GPRS succesfully transmitted to the server"}});
    AddAddress(b, tab, "GPRS_ServerIP_Edit", {0, 0, 0, 0});
    AddAddress(b, tab, "GPRS_DNS1_Edit", {8, 8, 8, 8});
    AddAddress(b, tab, "GPRS_DNS2_Edit", {8, 8, 4, 4});
    b.Plain(tab, QStringLiteral("GPRS_APN_Edit"), 31, QStringLiteral("internet"));
    b.Plain(tab, QStringLiteral("GPRS_UserName_Edit"), 31, QStringLiteral("vomba"));
    b.Plain(tab, QStringLiteral("GPRS_Password_Edit"), 31, QStringLiteral("vomba"));
    b.Plain(tab, QStringLiteral("GPRS_ServerDomain_Edit"), 63,
            QStringLiteral("server.example.com"));
    b.Plain(tab, QStringLiteral("GPRS_Login_Password_Edit"), 10, QStringLiteral("trelkin"));
    // The radio word 1 selects the IP address; choosing the domain name instead would take 2.
    b.Group(tab, QStringLiteral("Connection_IP_or_Domain"), group + 4, 1,
            {{0, "GPRS SVR IP address:"}, {1, "GPRS SVR Domain Name:"}}, mRadioButton);
    b.Plain(tab, QStringLiteral("ConnectionPort"), 7, QStringLiteral("50000"));
    // The word 2 sets only bit 1, so DHCP starts on while the Ethernet addon starts off. The blank
    // first name is a placeholder, because the head always takes the group's own name; the second
    // makes the DHCP lamp reachable as Enable_DHCP.
    b.Group(tab, QStringLiteral("Enable_Ethernet"), group + 5, 2,
            {{0, "Enable Ethernet Addon"}, {1, "Enable DHCP"}}, mSwitch,
            {String(), QStringLiteral("Enable_DHCP")});
    AddAddress(b, tab, "OwnIP", {192, 168, 1, 100});
    AddAddress(b, tab, "SubnetIP", {255, 255, 255, 0});
    AddAddress(b, tab, "GatewayIP", {192, 168, 1, 1});
    b.Adv(tab, QStringLiteral("Sitename"), 32, QStringLiteral("SN:SiteName;"));
}

void AddSystem(Builder& b) {
    TWinControl* const tab = b.Tab(QStringLiteral("System_Tab"));
    b.Adv(tab, QStringLiteral("ProgPassword"), 10, QStringLiteral("40528"));
    b.Adv(tab, QStringLiteral("CommandPassword"), 10, QStringLiteral("31874"));
    // The page has two groups, each with a single lamp: 33000 and 33001, both off at the start.
    const int group = 33000;
    b.Group(tab, QStringLiteral("HighSpeedCounterEnable"), group, 0,
            {{0, "Replace Digital Input Counter 8 with High Speed Counter"}});
    b.Whole(tab, QStringLiteral("CuttFrequency"), 40, 0, 120);
    b.Group(tab, QStringLiteral("PinEnableBit"), group + 1, 0, {{0, "Submit Pin if Required"}});
    b.Adv(tab, QStringLiteral("SimCardPin"), 10, QStringLiteral("40528"));
    b.Adv(tab, QStringLiteral("CountryCode"), 7, QStringLiteral("+27"));
}

// The dial page's controls: the dial-out settings and the hybrid-power thresholds (the airtime
// request is the form's, on its scheduler page).
void AddDialOut(Builder& b) {
    TWinControl* const tab = b.Tab(QStringLiteral("DialOut_Tab"));
    // The groups on this page begin at offset 2, so they run from 35002 to 35005, the last two
    // being the recipient rows.
    const int group = 35000;
    b.Dial(tab, QStringLiteral("DialSeconds"), QStringLiteral("Dial Time [Seconds]"), 20, 10, 60);
    b.Dial(tab, QStringLiteral("DialRetries"), QStringLiteral("Call Retries if not accepted"), 3, 1,
           10);
    b.Group(tab, QStringLiteral("StopDialingStatus"), group + 2, 0,
            {{0, "Stop Dialing when Accepted"}});
    b.Group(tab, QStringLiteral("DialAlgoritm"), group + 3, 1,
            {{0, "Dial selected numbers"}, {1, "Dial numbers based in alarm trigger"}},
            mRadioButton);
    // The explicit 0 replaces the default word of 255, so no number is chosen for dialling at the
    // start.
    AddRecipientRows(b, tab, QStringLiteral("DialNumbers1"), QStringLiteral("DialNumbers2"),
                     group + 4, 0);
    // The hybrid fields are given ranges but, with the last argument false, are not held to them.
    b.Whole(tab, QStringLiteral("HybridVoltageLimit"), 480, 0, 30000, false);
    b.Whole(tab, QStringLiteral("HybridVoltageTimeLimit"), 10, 0, 30000, false);
    b.Whole(tab, QStringLiteral("HybridCurrentLimit"), 480, 0, 30000, false);
    b.Whole(tab, QStringLiteral("HybridCurrentTimeLimit"), 10, 0, 30000, false);
    b.Whole(tab, QStringLiteral("HybridChargeTimeMin"), 60, 0, 30000, false);
    b.Whole(tab, QStringLiteral("HybridChargeTimeLimit"), 1440, 0, 30000, false);
    // A single lamp, in no group.
    b.Group(tab, QStringLiteral("EnableHybridFunctionality"), 0, 0,
            {{0, "Enable Hybrid Functionality"}});
}

}  // namespace

void AddConfigControls(TQV61umM& Form) {
    Form.BeginLoading();
    Builder b(Form);
    // The monitor page must exist first, because the inputs, analogs, outputs and power settings
    // all put lamps on it beside those on their own pages.
    TWinControl* const monitor = b.Tab(QStringLiteral("MonitorMode_Tab"));
    for (int n = 1; n <= 8; ++n) {
        AddInput(b, monitor, n);
    }
    for (int n = 1; n <= 10; ++n) {
        AddAnalog(b, monitor, n);
    }
    AddOutputs(b, monitor);
    AddPower(b, monitor);
    AddGprs(b);
    AddSystem(b);
    AddDialOut(b);
    // Loading ends only after the last page, so the whole set of components is built under one
    // loading phase.
    Form.EndLoading();
}

// Collects the lamps that share the head's group number, in the order of the form's components.
// The head itself, hidden lamps and mirrors on other pages are included. Head must name an
// existing lamp, since the result of the lookup is used directly.
std::vector<TAbLED*> GroupLamps(TQV61umM& Form, const String& Head) {
    const TAbLED* const head = Form.Control<TAbLED>(Head);
    std::vector<TAbLED*> lamps;
    for (int i = 0; i < Form.ComponentCount(); ++i) {
        // The cast gives null for every component that is not a lamp, and the test below passes
        // over those.
        auto* const lamp = dynamic_cast<TAbLED*>(Form.Components(i));
        if (lamp != nullptr && lamp->GroupIndex() == head->GroupIndex()) {
            lamps.push_back(lamp);
        }
    }
    return lamps;
}
