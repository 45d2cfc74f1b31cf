/*
 * Spreads one status line of the controller over the indicators, lamps and text displays of the
 * form. StatusLineAnswer wraps the form and the decoded line in a StatusFields object and passes
 * it through the Apply functions, which fetch values by tag and controls by name. Numbers go
 * through Number, which throws on text that does not convert; character fields go through
 * EachCharacter, which tolerates short values. Since an exception ends the line, the order of the
 * calls decides which controls are still updated when one field is bad.
 */
#include "comms/StatusLine.h"

#include "app/QV61umM.h"
#include "comms/LinkState.h"
#include "device/TaggedField.h"
#include "instruments/AbBar.h"
#include "instruments/AbCBitBt.h"
#include "instruments/AbLED.h"
#include "instruments/AbNumEdit.h"
#include "instruments/AbSwitch.h"
#include "instruments/AbVInd.h"
#include "platform/core/CodePages.h"
#include "platform/core/Exception.h"
#include "platform/core/NumberParse.h"

#include <algorithm>

namespace {

constexpr int kIndicatedAnalogs = 8;

// Holds the form by reference and the line as decoded text, so it must not outlive the form;
// StatusLineAnswer keeps it on the stack for one line.
class StatusFields {
public:
    StatusFields(TQV61umM& Form, const AnsiString& Line)
        : form_(Form), line_(DecodeWindows1252(Line)) {}

    String Field(const char* Tag) const {
        return ExtractTaggedField(QString::fromLatin1(Tag), line_, u';');
    }
    // Wire numbers always use "." whatever the window's locale.
    double Number(const char* Tag) const {
        // Throws EConvertError when the field is no number; of the callers here, ApplyOuterAnalogs
        // alone catches it.
        return StrToFloat(Field(Tag), TFormatSettings::Invariant());
    }

    template <class T>
    T* Named(const String& Name) const {
        return form_.Control<T>(Name);
    }
    template <class T>
    T* Named(const char* Name) const {
        return Named<T>(QString::fromLatin1(Name));
    }

    // A text display shows Text in either state.
    void ShowText(const char* Display, const String& Text) const {
        auto* const display = Named<TAbColBitBtn>(Display);
        display->SetTextOn(Text);
        display->SetTextOff(display->TextOn());
    }

    // Calls Apply(k, character) for the characters k = 0.. of Tag's value, at most Width of
    // them: a shorter value leaves the rest alone.
    template <class Apply>
    void EachCharacter(const char* Tag, int Width, Apply apply) const {
        const String value = Field(Tag);
        // The smaller count bounds both sides: Apply gets no index past the value, and none past
        // the controls that Width stands for.
        const int count = std::min(Width, int(value.size()));
        for (int k = 0; k < count; ++k) {
            apply(k, value[k]);
        }
    }

private:
    TQV61umM& form_;
    String line_;
};

String Numbered(const char* Pattern, int N) {
    return QString::fromLatin1(Pattern).arg(N);
}

// Scales with the multiplier and offset now in the form's fields: a reading of 200 with multiplier
// 0.5 and offset -10 shows 90. A reading that fails leaves the earlier channels updated and ends
// the line.
void ApplyIndicatedAnalogs(const StatusFields& f) {
    for (int n = 1; n <= kIndicatedAnalogs; ++n) {
        // The temporary Latin-1 bytes live until the end of this full expression, so the pointer
        // is valid throughout the call. The closing bracket in the tag keeps channel 1 apart from
        // channel 10.
        const double reading = f.Number(Numbered("AN[%1]:", n).toLatin1().constData());
        const double shown =
            reading * f.Named<TAbNumEdit>(Numbered("Analog%1Multiplier", n))->Value() +
            f.Named<TAbNumEdit>(Numbered("Analog%1Offset", n))->Value();
        f.Named<TAbValueInd>(Numbered("Analog%1Ind", n))->SetValue(float(shown));
        // Analogs 5 and 6 appear a second time on the hybrid displays, with the same scaled value.
        if (n == 5) {
            f.Named<TAbValueInd>("HybridBatVolt")->SetValue(float(shown));
        } else if (n == 6) {
            f.Named<TAbValueInd>("HybridBatCurrent")->SetValue(float(shown));
        }
    }
}

// Analogs 9 and 10 never stop the line: a reading that does not convert shows 0 on both.
void ApplyOuterAnalogs(const StatusFields& f) {
    // Both values are gathered before either is shown, so the two indicators change together.
    float shown[2] = {0, 0};
    try {
        for (int n = 9; n <= 10; ++n) {
            const double reading = f.Number(Numbered("AN[%1]:", n).toLatin1().constData());
            shown[n - 9] = float(
                reading * f.Named<TAbNumEdit>(Numbered("Analog%1Multiplier", n))->ValueAsSingle() +
                f.Named<TAbNumEdit>(Numbered("Analog%1Offset", n))->ValueAsSingle());
        }
    } catch (const EConvertError&) {
        // Analog 9 may already hold a value when analog 10 fails, so both are cleared.
        shown[0] = shown[1] = 0;
    }
    f.Named<TAbValueInd>("Analog9Ind")->SetValue(shown[0]);
    f.Named<TAbValueInd>("Analog10Ind")->SetValue(shown[1]);
}

void ApplySupplies(const StatusFields& f) {
    for (const auto& [tag, indicator] :
         {std::pair{"CHG:", "ChargerInd"}, std::pair{"BAT:", "BattInd"},
          std::pair{"BATLOAD:", "BatLoadInd"}}) {
        // A count of 350 shows as about 12.6 volts. The supplies are read in turn, so a bad
        // battery field leaves the charger updated and the load untouched.
        f.Named<TAbValueInd>(indicator)->SetValue(float(f.Number(tag) * kSupplyVoltsPerCount));
    }
}

// Converts no numbers: an empty serial or version value leaves just its prefix on the display. An
// empty card or mode field keeps the old text, as does a mode letter other than N, A or B.
void ApplyTexts(const StatusFields& f) {
    f.ShowText("RTC_Display", f.Field("Quorvan-DT:"));
    f.ShowText("SNDisplay", QStringLiteral("SN:") + f.Field("SN:"));
    f.ShowText("VersionDisplay", QStringLiteral("V:") + f.Field("Ver:"));
    f.EachCharacter("SDC:", 1, [&f](int, QChar c) {
        f.ShowText("SDCardDisplay",
                   c == u'0' ? QStringLiteral("SD Card In") : QStringLiteral("SD Card Out"));
    });
    f.EachCharacter("Mode:", 1, [&f](int, QChar c) {
        if (c == u'N' || c == u'A' || c == u'B') {
            f.ShowText("SerialDisplay", QStringLiteral("Mon:Mode%1;").arg(c));
        }
    });
}

// On, Off and Bypass are bits 0, 1 and 2 of the radio group; a field without its character
// darkens all three.
void ApplyHybridSavings(const StatusFields& f) {
    auto* const group = f.Named<TAbLED>("HSM_Radio");
    const String value = f.Field("HSM:");
    if (value.isEmpty()) {
        group->SetStatusInt(0);
        return;
    }
    // The digit on the wire is not the bit value: "1" sets 1 for On, "0" sets 2 for Off and "2"
    // sets 4 for Bypass. Another character leaves the group as it was.
    const QChar c = value[0];
    if (c == u'1') {
        group->SetStatusInt(1);
    } else if (c == u'0') {
        group->SetStatusInt(2);
    } else if (c == u'2') {
        group->SetStatusInt(4);
    }
}

void ApplyLamps(const StatusFields& f) {
    // The one number among the lamps comes first, so a signal field that does not convert leaves
    // all the lamps below unchanged.
    f.Named<TAbBar>("Sigbar")->SetValue(float(StrToInt(f.Field("Sig:"))));
    static const char* const kModeLamps[] = {"ModeNLed", "ModeALed", "ModeBLed"};
    f.EachCharacter(
        "MI:", 3, [&f](int k, QChar c) { f.Named<TAbLED>(kModeLamps[k])->SetChecked(c == u'1'); });
    f.EachCharacter("Tamper:", 1,
                    [&f](int, QChar c) { f.Named<TAbLED>("TamperLED")->SetChecked(c == u'1'); });
    f.EachCharacter("Link:", 2, [&f](int k, QChar c) {
        f.Named<TAbToggleSwitch>(Numbered("Link%1", k + 1))->SetChecked(c == u'1');
    });
    // Input k is on only when its place holds its own digit.
    f.EachCharacter("In:", 8, [&f](int k, QChar c) {
        // The third place, k = 2, must hold "3" to light I3_LED; a "1" there counts as off.
        const bool on = c == QChar(u'1' + k);
        f.Named<TAbLED>(Numbered("I%1_LED", k + 1))->SetChecked(on);
        if (k == 0) {
            f.Named<TAbLED>("BatVoltLed")->SetChecked(on);
        } else if (k == 1) {
            f.Named<TAbLED>("GenRunLed")->SetChecked(on);
        }
    });
    f.EachCharacter("OUT:", 8, [&f](int k, QChar c) {
        auto* const output = f.Named<TAbToggleSwitch>(Numbered("Out%1Switch", k + 1));
        // A dash is off, "P" is on with the text P, and any other character is on with the text 1.
        // The text is set before the switch turns on, and switching off leaves it alone.
        if (c == u'-') {
            output->SetChecked(false);
            return;
        }
        output->SetTextOn(c == u'P' ? QStringLiteral("P") : QStringLiteral("1"));
        output->SetChecked(true);
    });
}

}  // namespace

void StatusLineAnswer(TQV61umM& Form, const AnsiString& Line) {
    const StatusFields fields(Form, Line);
    ApplyIndicatedAnalogs(fields);
    ApplyOuterAnalogs(fields);
    // Reached only after the first eight analogs have converted, so a line garbled there still
    // counts as a miss, while one that fails further down counts as an answer.
    Link(Form).PollMissCount = 0;
    ApplySupplies(fields);
    ApplyTexts(fields);
    ApplyHybridSavings(fields);
    fields.ShowText("ChargingTime", fields.Field("HSMCT:") + QStringLiteral(" Min-Sec"));
    fields.ShowText("Prev_ChargingTime", fields.Field("HSMPCT:") + QStringLiteral(" Minutes"));
    ApplyLamps(fields);
}
