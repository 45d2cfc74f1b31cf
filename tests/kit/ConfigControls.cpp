#include "tests/kit/ConfigControls.h"

#include "app/QV61umM.h"
#include "edits/AdvEdit.h"
#include "instruments/AbLED.h"
#include "instruments/AbNumSpin.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"

#include <array>
#include <tuple>
#include <vector>

namespace {

// One lamp of a group: its bit and caption; hidden lamps are not shown on the window.
struct Lamp {
    int bit;
    String caption;
    bool hidden = false;
};

class Builder {
public:
    explicit Builder(TQV61umM& Form) : form_(Form) {}

    // Whether the form already has a component of that name.
    bool Has(const String& Name) const { return form_.FindComponent(Name) != nullptr; }

    // The form's own page where it builds one already.
    TWinControl* Tab(const String& Name) {
        if (auto* const own = dynamic_cast<TWinControl*>(form_.FindComponent(Name))) {
            return own;
        }
        auto* tab = new TWinControl(&form_);
        tab->SetName(Name);
        tab->SetParent(&form_);
        tab->SetBounds(0, 0, 642, 591);
        tab->SetVisible(false);
        return tab;
    }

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
        spin->SetOptions(Limited ? eoLimitMax | eoLimitMin : TNumEditOptions(0));
        spin->SetValue(Value);
    }

    // A scale field shown with up to 7 decimals, without limits.
    void Scale(TWinControl* Parent, const String& Name, double Value) {
        TAbNumSpin* const spin = Spin(Parent, Name);
        spin->SetFormatStr(QStringLiteral("#0.000000#"));
        spin->SetValue(Value);
    }

    // A lamp group: the head (bit 0) named, the other lamps named by Names when given.
    void Group(TWinControl* Parent, const String& Head, int Number, std::int32_t Word,
               const std::vector<Lamp>& Lamps, TMode Mode = mSwitch,
               const std::vector<String>& Names = {}) {
        int place = 0;
        for (const Lamp& lamp : Lamps) {
            const String name = place == 0                  ? Head
                                : place < int(Names.size()) ? Names[place]
                                                            : String();
            AddLamp(Parent, name, Number, lamp, Mode);
            ++place;
        }
        form_.Control<TAbLED>(Head)->SetStatusInt(Word);
    }

private:
    TAbNumSpin* Spin(TWinControl* Parent, const String& Name) {
        auto* spin = new TAbNumSpin(&form_);
        spin->SetName(Name);
        spin->SetParent(Parent);
        return spin;
    }

    void AddLamp(TWinControl* Parent, const String& Name, int Number, const Lamp& lamp,
                 TMode Mode) {
        auto* led = new TAbLED(&form_);
        if (!Name.isEmpty()) {
            led->SetName(Name);
        }
        led->SetParent(Parent);
        led->SetCaption(lamp.caption);
        led->SetVisible(!lamp.hidden);
        led->SetMode(Mode);
        led->SetStatusBit(lamp.bit);
        led->SetGroupIndex(Number);
    }

    TQV61umM& form_;
};

String N(const char* Pattern, int n) {
    return QString::fromUtf8(Pattern).arg(n);
}

const Lamp kModeN{0, "Enable Mode N (On)"};
const Lamp kModeA{1, "Enable Mode A (Off)"};
const Lamp kModeB{2, "Enable Mode B (Sleep)"};

// The two recipient rows of a mask, phone-book numbers 1 to 8 and 9 to 16, in groups Group
// and Group + 1; every number chosen unless Word says otherwise.
void AddRecipientRows(Builder& b, TWinControl* Tab, const String& First, const String& Second,
                      int Group, std::int32_t Word = 255) {
    const auto row = [&](const String& Head, int Number, int FirstEntry) {
        std::vector<Lamp> lamps;
        for (int bit = 0; bit < 8; ++bit) {
            lamps.push_back({bit, QString::number(FirstEntry + bit)});
        }
        b.Group(Tab, Head, Number, Word, lamps);
    };
    row(First, Group, 1);
    row(Second, Group + 1, 9);
}

// Lamps of the bits First to Last, with captions where given (the others have none).
std::vector<Lamp> BitLamps(int First, int Last, const std::vector<const char*>& Captions = {}) {
    std::vector<Lamp> lamps;
    for (int bit = First; bit <= Last; ++bit) {
        const int place = bit - First;
        lamps.push_back({bit, place < int(Captions.size()) ? String(Captions[place]) : String()});
    }
    return lamps;
}

void AddSchedulerPrograms(Builder& b, TWinControl* Tab) {
    for (int nn = 1; nn <= 24; ++nn) {
        const String number = QStringLiteral("%1").arg(nn, 2, 10, QChar(u'0'));
        b.Plain(Tab, QStringLiteral("DateProg") + number, 6, QStringLiteral("777777"));
        std::vector<Lamp> days = BitLamps(0, 6, {"M", "T", "W", "T", "F", "S", "S"});
        days.push_back({7, number});
        b.Group(Tab, QStringLiteral("Enable_Days_Prog") + number, 6000 + nn, 127, days);
        b.Plain(Tab, QStringLiteral("TimeProg") + number, 4, QStringLiteral("0800"));
        b.Plain(Tab, QStringLiteral("CommandProg") + number, 2, QStringLiteral("AN"));
    }
}

void AddSchedulerSettings(Builder& b, TQV61umM& Form, TWinControl* Tab) {
    const int group = 31000;
    b.Group(Tab, QStringLiteral("SDEnable"), group, 1, {{0, "Enable SD Card Logging"}});
    b.Whole(Tab, QStringLiteral("SDLogInterval"), 600, 0, 60000, false);
    AddRecipientRows(b, Tab, QStringLiteral("SchedularStatusMatrix1"),
                     QStringLiteral("SchedularStatusMatrix2"), group + 1);
    AddRecipientRows(b, Tab, QStringLiteral("SchedulaHMMatrix1"),
                     QStringLiteral("SchedulaHMMatrix2"), group + 3);
    AddRecipientRows(b, Tab, QStringLiteral("SchedulaCNTMatrix1"),
                     QStringLiteral("SchedulaCNTMatrix2"), group + 5);
    for (int n = 1; n <= 8; ++n) {
        if (!b.Has(N("HM%1Limit", n))) {
            b.Whole(Form.Control<TWinControl>(N("Input%1_Tab", n)), N("HM%1Limit", n), 1000, 0,
                    1000000, false);
        }
    }
    b.Group(Tab, QStringLiteral("SDOutput8Trigger"), group + 7, 0,
            {{0, "Activate Pulse Command on Output 8"}});
    b.Whole(Tab, QStringLiteral("SDPretriggerTime"), 10, 0, 60, false);
    b.Group(Tab, QStringLiteral("StartupModemEnabled"), group + 8, 1,
            {{0, "Modem Enabled on Startup"}});
}

// The 47 items of every LCD line list.
QStringList LcdItems() {
    QStringList items = {
        "1-Inputs 12345678;", "2-Outputs 12345678;", "3-Charger and Battery", "4-Monitor Mode",
        "5-Signal",           "6-Date/Time"};
    const auto eight = [&items](int First, const char* Name) {
        for (int i = 1; i <= 8; ++i) {
            items << QStringLiteral("%1-%2 %3").arg(First + i - 1).arg(Name).arg(i);
        }
    };
    eight(7, "Analog");
    eight(15, "Hourmeter");
    eight(23, "Counter");
    items << "31-USB Status"
          << "32-SD Card Status"
          << "33-Logger Status"
          << "34-Modem Status"
          << "35-GPRS Status"
          << "36-Tower"
          << "37-Mode Inputs"
          << "38-Tamper Input"
          << "39-SiteName"
          << "40-Serial Number"
          << "41-Version"
          << "42-Model Number"
          << "43-Name 15"
          << "44-Name 16"
          << "45-Analog 9"
          << "46-Analog 10"
          << "47-IMEI";
    return items;
}

void AddSystem(Builder& b, TQV61umM& Form) {
    TWinControl* const tab = b.Tab(QStringLiteral("System_Tab"));
    const QStringList items = LcdItems();
    for (int s = 1; s <= 4; ++s) {
        for (int l = 1; l <= 6; ++l) {
            auto* list = new TComboBox(&Form);
            list->SetName(QStringLiteral("LCDScreen%1_L%2").arg(s).arg(l));
            list->SetParent(tab);
            list->SetStyle(csDropDownList);
            for (const QString& item : items) {
                list->Items()->Add(item);
            }
            list->SetItemIndex((s <= 2 ? 0 : 30) + 6 * ((s - 1) % 2) + l - 1);
        }
    }
}

void AddCustomStatus(Builder& b) {
    TWinControl* const tab = b.Tab(QStringLiteral("CustomStatus_Tab"));
    const char* const titles[] = {"status", "s2", "s3", "s4"};
    for (int t = 0; t < 4; ++t) {
        b.Adv(tab, QStringLiteral("StatusText%1").arg(t + 1), 10, QString::fromUtf8(titles[t]));
    }
    // The contents bytes the window starts with, rows 1 to 5 of A to D.
    const int defaults[4][5] = {
        {255, 0, 0, 192, 0}, {0, 255, 0, 192, 0}, {0, 0, 159, 227, 1}, {0, 0, 224, 255, 0}};
    for (int x = 0; x < 4; ++x) {
        for (int row = 1; row <= 5; ++row) {
            std::vector<Lamp> lamps = BitLamps(0, 7);
            for (Lamp& lamp : lamps) {
                lamp.hidden = row == 5 && lamp.bit > 0;
            }
            b.Group(tab, QStringLiteral("StatusAddConfigEnable%1%2").arg(QChar(u'A' + x)).arg(row),
                    34000 + 10 * x + row, defaults[x][row - 1], lamps);
        }
    }
    for (int i = 1; i <= 8; ++i) {
        b.Plain(tab, N("I%1OnText", i), 8, N("In%1 On", i));
        b.Plain(tab, N("I%1OffText", i), 8, N("In%1 Off", i));
    }
}

// The dial page's airtime request (the form builds the dial-out and hybrid settings).
void AddDialOut(Builder& b) {
    TWinControl* const tab = b.Tab(QStringLiteral("DialOut_Tab"));
    const int group = 35000;
    std::vector<Lamp> hidden;
    for (int bit = 0; bit < 8; ++bit) {
        hidden.push_back({bit, QString::number(bit + 1), true});
    }
    b.Group(tab, QStringLiteral("USSDMatrix1"), group, 255, hidden);
    b.Group(tab, QStringLiteral("USSDMatrix2"), group + 1, 255, hidden);
    for (const auto& [name, length, text] : {std::tuple{"AirtimeUSSD", 29, "*101#"},
                                             {"AirtimePrefix", 9, " R"},
                                             {"AirtimeEndChar", 1, " "}}) {
        b.Adv(tab, QString::fromUtf8(name), length, QString::fromUtf8(text))->SetVisible(false);
    }
}

}  // namespace

void AddConfigControls(TQV61umM& Form) {
    Form.BeginLoading();
    Builder b(Form);
    AddSchedulerPrograms(b, b.Tab(QStringLiteral("Scheduler_Tab")));
    AddSchedulerSettings(b, Form, b.Tab(QStringLiteral("SDCard_Tab")));
    AddSystem(b, Form);
    AddCustomStatus(b);
    AddDialOut(b);
    Form.EndLoading();
}

std::vector<TAbLED*> GroupLamps(TQV61umM& Form, const String& Head) {
    const TAbLED* const head = Form.Control<TAbLED>(Head);
    std::vector<TAbLED*> lamps;
    for (int i = 0; i < Form.ComponentCount(); ++i) {
        auto* const lamp = dynamic_cast<TAbLED*>(Form.Components(i));
        if (lamp != nullptr && lamp->GroupIndex() == head->GroupIndex()) {
            lamps.push_back(lamp);
        }
    }
    return lamps;
}
