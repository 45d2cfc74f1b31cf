/*
 * Turns numeric fields of the main form into label texts and lamp visibility, and computes a scale
 * from two calibration points. Controls are found by names built from a pattern and an index, and
 * values travel as optionals, so a missing control skips just the results that depend on it.
 * Nothing is kept between calls: each function reads the fields afresh and writes its results
 * straight back to the form. The Show functions change captions and visibility only, while
 * CalculateScale writes two numeric fields.
 */
#include "app/handlers/ComputedLabels.h"

#include "app/handlers/HandlerForm.h"
#include "instruments/AbLED.h"
#include "instruments/AbNumSpin.h"
#include "platform/core/FloatMath.h"
#include "platform/core/NumberFormat.h"

#include <array>
#include <optional>

namespace handlers {

namespace {

constexpr int kOutputs = 8;
constexpr double kVoltsPerRawUnit = 0.0475666666666667;

// The output-control rows of an analog page, in the order they are shown.
constexpr std::array kControlLevels{"HA", "HW", "Normal", "LW", "LA"};

// Empty when the form has no such field or the component of that name has another class, so
// callers can tell a missing field from one that holds 0.
std::optional<double> ValueOf(const TQV61umM& form, const String& name) {
    if (const auto* const field = Find<TAbNumEdit>(form, name)) {
        return field->Value();
    }
    return std::nullopt;
}

void SetCaption(const TQV61umM& form, const String& name, const String& caption) {
    if (auto* const label = Find<TControl>(form, name)) {
        label->SetCaption(caption);
    }
}

String Named(const char* pattern, int n) {
    return QString::fromLatin1(pattern).arg(n);
}

// Output k's lamps on every analog page follow the LED Out<k>EnableBit: checked shows them,
// unchecked hides them. Without that LED the output's lamps keep their present visibility.
void ShowOutputControlLamps(const TQV61umM& form) {
    for (int k = 1; k <= kOutputs; ++k) {
        const auto* const enable = Find<TAbLED>(form, Named("Out%1EnableBit", k));
        if (enable == nullptr) {
            continue;
        }
        for (int n = 1; n <= kAnalogInputs; ++n) {
            for (const char* const level : kControlLevels) {
                String name = QStringLiteral("A%1%2Outputs").arg(n).arg(QLatin1String(level));
                // Output 1's lamp has the bare name and the others a suffix: for input 3 and level
                // HA, output 1 is A3HAOutputs and output 2 is A3HAOutputs_2.
                if (k > 1) {
                    name += QStringLiteral("_%1").arg(k);
                }
                if (auto* const lamp = Find<TControl>(form, name)) {
                    lamp->SetVisible(enable->Checked());
                }
            }
        }
    }
}

// A label's text: the value shown as a number, a blank and the unit.
String InUnit(double value, const String& unit) {
    return NumberDisplay(value) + u' ' + unit;
}

// The value in units of analog input n's raw reading Raw.
struct AnalogScale {
    double multiplier;
    double offset;
    double Of(double raw) const { return multiplier * raw + offset; }
};

// Both parts are needed: with either field missing there is no scale, rather than one with a
// guessed multiplier or offset.
std::optional<AnalogScale> ScaleOf(const TQV61umM& form, int n) {
    const auto multiplier = ValueOf(form, Named("Analog%1Multiplier", n));
    const auto offset = ValueOf(form, Named("Analog%1Offset", n));
    if (!multiplier || !offset) {
        return std::nullopt;
    }
    return AnalogScale{*multiplier, *offset};
}

void ShowAnalogLabels(const TQV61umM& form, int n) {
    const auto scale = ScaleOf(form, n);
    const auto hysteresis = ValueOf(form, Named("Analog%1Hysterese", n));
    const auto* const unitField = Find<TControl>(form, Named("A%1_Unit", n));
    // Every label below needs the scale and the unit, so an incomplete input keeps all its
    // captions as they are.
    if (!scale || !hysteresis || unitField == nullptr) {
        return;
    }
    const String unit = unitField->Text();
    // The hysteresis is a width in raw units, not a reading, so it takes the multiplier but not
    // the offset. With multiplier 0.0625, offset 0 and hysteresis 16 the band is 1: an HA limit of
    // 480 triggers at 30 and resets at 29, an LA limit of -32 triggers at -2 and resets at -1. A
    // negative multiplier makes the band negative too, so the reset still matches the raw limit
    // moved by the hysteresis.
    const double band = *hysteresis * scale->multiplier;
    // High levels reset below their trigger, low levels above it.
    const struct {
        const char* level;
        double resetSide;
    } levels[] = {{"HA", -1}, {"HW", -1}, {"LA", +1}, {"LW", +1}};
    for (const auto& row : levels) {
        const String stem = QStringLiteral("A%1%2").arg(n).arg(QLatin1String(row.level));
        const auto limit = ValueOf(form, stem + QStringLiteral("Limit"));
        // A missing limit drops only this level's two labels; the other levels are still written.
        if (!limit) {
            continue;
        }
        const double trigger = scale->Of(*limit);
        SetCaption(form, stem + QStringLiteral("Trig"), InUnit(trigger, unit));
        SetCaption(form, stem + QStringLiteral("Reset"),
                   InUnit(trigger + row.resetSide * band, unit));
    }
    // A change is a difference between two readings, so the offset cancels out: 16 raw units at
    // multiplier 0.0625 show as 1.00.
    if (const auto change = ValueOf(form, Named("A%1_Change_Value", n))) {
        SetCaption(form, Named("Analog%1Change", n), InUnit(scale->multiplier * *change, unit));
    }
}

// The hybrid limits are raw readings of analog input 5 (battery voltage) and 6 (current).
void ShowHybridLabel(const TQV61umM& form, int n, const char* limitName, const char* labelName,
                     const char* tail) {
    // Needs neither hysteresis nor unit field, since the tail brings its own fixed unit text.
    const auto scale = ScaleOf(form, n);
    const auto limit = ValueOf(form, QString::fromLatin1(limitName));
    if (scale && limit) {
        SetCaption(form, QString::fromLatin1(labelName),
                   NumberDisplay(scale->Of(*limit)) + QString::fromLatin1(tail));
    }
}

}  // namespace

String NumberDisplay(double value) {
    return FloatToStrF(value, ffFixed, 8, 2);
}

void ShowAnalogValues(TQV61umM& form) {
    ShowOutputControlLamps(form);
    for (int n = 1; n <= kAnalogInputs; ++n) {
        ShowAnalogLabels(form, n);
        // These two labels use the scale of inputs 5 and 6, so they are rewritten in the same pass
        // as those inputs' own labels.
        if (n == 5) {
            ShowHybridLabel(form, 5, "HybridVoltageLimit", "BatVoltText", " Volts for ");
        } else if (n == 6) {
            ShowHybridLabel(form, 6, "HybridCurrentLimit", "BatCurrentText", " Ampere for ");
        }
    }
}

void ShowServiceLimit(TQV61umM& form) {
    // Only input 1 has the label; every input's limit recomputes it from input 1's values.
    const auto multiplier = ValueOf(form, QStringLiteral("HM1Multiplier"));
    const auto limit = ValueOf(form, QStringLiteral("HM1Limit"));
    const auto* const unit = Find<TControl>(form, QStringLiteral("HM1Unit"));
    // The limit is scaled by the multiplier alone; there is no offset here.
    if (multiplier && limit && unit != nullptr) {
        SetCaption(form, QStringLiteral("HM1LimitLabel"),
                   InUnit(*multiplier * *limit, unit->Text()));
    }
}

void ShowBatteryFaultLevel(TQV61umM& form) {
    if (const auto* const level = Find<TAbNumEdit>(form, QStringLiteral("BattFaultLevel"))) {
        // The field is read as a whole number before scaling: 252 gives 11.9868, shown with two
        // decimals.
        const double volts = level->ValueAsInt() * kVoltsPerRawUnit;
        SetCaption(form, QStringLiteral("VoltageLabel"),
                   NumberDisplay(volts) + QStringLiteral(" V"));
    }
}

void ShowComputedValues(TQV61umM& form) {
    ShowAnalogValues(form);
    ShowServiceLimit(form);
    ShowBatteryFaultLevel(form);
}

// Fits the straight line signal = multiplier * raw + offset through the 4 mA and 20 mA points, the
// same form AnalogScale applies.
void CalculateScale(TQV61umM& form) {
    auto* const result = form.Control<TAbNumEdit>(QStringLiteral("CalcMult"));
    auto* const offset = form.Control<TAbNumEdit>(QStringLiteral("CalcOffset"));
    const auto value = [&form](const char* name) {
        return form.Control<TAbNumEdit>(QString::fromLatin1(name))->Value();
    };
    const double raw4 = value("Raw4ma");
    const double signal4 = value("Signal4mA");
    // With raw values 196.416 and 982.08 and signals 4 and 20 this is 16 / 785.664, about
    // 0.0203649, which leaves an offset of about 0.
    const double multiplier = FloatDivide(value("Signal20mA") - signal4, value("Raw20mA") - raw4);
    result->SetValue(multiplier);
    // The offset follows the multiplier as the field holds it, after its own range rules.
    offset->SetValue(signal4 - result->Value() * raw4);
}

}  // namespace handlers
