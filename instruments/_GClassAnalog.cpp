/*
 * Turns one measured value into everything an analog instrument shows or reports. SetValue and
 * SetDigit each derive the other quantity and then enter ValueChanged, which works out the texts
 * and the per-mille position, checks sectors, limits and overflow, tracks the extremes, builds the
 * hint and raises OnValueChange last. In design mode they go to SettingsChanged instead. Changes
 * inside the owned settings objects come back through the handlers that BindSettings installs, and
 * those recalculate the scale or rerun the value path.
 */
#include "instruments/_GClassAnalog.h"

#include "platform/core/Clock.h"
#include "platform/core/DateTimeFormat.h"
#include "platform/core/FormatFloat.h"
#include "platform/core/NumberFormat.h"
#include "platform/graphics/Font.h"

#include <cmath>

TAbAnalogGControl::TAbAnalogGControl(TComponent* AOwner)
    : TAbGraphicControl(AOwner),
      sectorSettings_(std::make_unique<TSectorSettings>()),
      signalSettings_(std::make_unique<TSignalSettings>()),
      minMax_(std::make_unique<TMinMax>()) {
    SetControlStyle(ControlStyle() & ~csOpaque);
    Font()->SetName("Arial");
    Font()->SetSize(8);
    valueStr_ = FormatFloat(signalSettings_->ValueFormat(), value_);
    digitStr_ = IntToStr(digit_);
    // Both limit flags start as true, so with the value 50 between 10 and 90 this call clears
    // them. OnLimit has no handler yet, and a subclass's LimitStateChanged is not reached from a
    // constructor.
    CheckLimits();
    // During loading the binding is left to Loaded, so that settings read one by one do not each
    // start a recalculation.
    if (!HasState(csLoading)) {
        BindSettings();
    }
}

TAbAnalogGControl::~TAbAnalogGControl() {
    // Closes the gate in WndProc, so a font message that arrives during this destructor no longer
    // starts a recalculation.
    settingsBound_ = false;
}

void TAbAnalogGControl::BindSettings() {
    const TNotifyEvent settingsChanged = [this](TObject* Sender) { SettingsChanged(Sender); };
    signalSettings_->OnChange = settingsChanged;
    sectorSettings_->OnChange = settingsChanged;
    minMax_->OnChange = [this](TObject* Sender) { MinMaxChanged(Sender); };
    settingsBound_ = true;
}

void TAbAnalogGControl::Loaded() {
    TAbGraphicControl::Loaded();
    BindSettings();
    // With these marks in place, the next pass through TrackMinMax takes its value as both
    // extremes.
    minMax_->SetMin(TMinMax::kNoMin);
    minMax_->SetMax(TMinMax::kNoMax);
}

void TAbAnalogGControl::WndProc(TMessage& Message) {
    TAbGraphicControl::WndProc(Message);
    // A font change is handled like a settings change, but not before the settings are bound,
    // which leaves out the constructor's own font setup.
    if (Message.Msg == CM_FONTCHANGED && settingsBound_) {
        SettingsChanged(this);
    }
}

int TAbAnalogGControl::DigitFromValue(float V) const {
    const TSignalSettings& s = *signalSettings_;
    if (logScale_) {
        // Digits per decade times the decades above ValueFrom. For a range of 1 to 1000 over 1000
        // digits the factor is 333.33, so V = 10 gives digit 333.
        return RoundToInt(std::log10(double(V) * (1.0 / s.ValueFrom())) * logFactor1_) +
               s.DigitalFrom();
    }
    return RoundToInt((V - s.ValueFrom()) * s.DigitPerValue + float(s.DigitalFrom()));
}

// An empty decade range (both bounds equal) keeps the digit span as the factor, so that the
// scale stays usable instead of dividing by zero.
void TAbAnalogGControl::ComputeLogFactors() {
    const TSignalSettings& s = *signalSettings_;
    const double span = std::log10(double(s.ValueTo()) / double(s.ValueFrom()));
    logFactor1_ = span != 0 && std::isfinite(span) ? s.TotalDigit / span : s.TotalDigit;
    // This is minus the logarithm of ValueFrom, 2 for 0.01. SetDigit subtracts it to get from
    // decades above ValueFrom back to an absolute exponent.
    logFactor2_ = std::log10(1.0 / double(s.ValueFrom()));
}

void TAbAnalogGControl::SettingsChanged(TObject* Sender) {
    signalSettings_->Recalculate();
    if (logScale_) {
        ComputeLogFactors();
        // A value without a logarithm must be replaced before the digit is derived from it.
        if (value_ <= 0) {
            value_ = 1;
        }
    }
    digit_ = DigitFromValue(value_);
    if (OnSettingsChange) {
        OnSettingsChange(this);
    }
}

void TAbAnalogGControl::SetValue(float V) {
    // NaN needs its own test, since it compares unequal to everything and would pass the other
    // two.
    if (V == value_ || (logScale_ && V <= 0) || std::isnan(V)) {
        return;
    }
    value_ = V;
    digit_ = DigitFromValue(V);
    if (HasState(csDesigning)) {
        SettingsChanged(this);
    } else {
        ValueChanged();
    }
}

void TAbAnalogGControl::SetDigit(int D) {
    if (D == digit_) {
        return;
    }
    digit_ = D;
    const TSignalSettings& s = *signalSettings_;
    if (logScale_) {
        if (logFactor1_ - logFactor2_ != 0 && logFactor1_ != 0) {
            // The inverse of the log branch in DigitFromValue. With ValueFrom 1 and a factor of
            // 333.33, digit 667 gives about 100.
            value_ = float(std::pow(10.0, (D - s.DigitalFrom()) / logFactor1_ - logFactor2_));
        }
    } else {
        value_ = float(D - s.DigitalFrom()) * s.ValuePerDigit + s.ValueFrom();
    }
    if (HasState(csDesigning)) {
        SettingsChanged(this);
    } else {
        ValueChanged();
    }
}

void TAbAnalogGControl::SetLimitUpper(float Value) {
    if (Value == limitUpper_) {
        return;
    }
    limitUpper_ = Value;
    uLimitPPT_ = signalSettings_->GetPPT(Value);
    // Rechecks the present value against the new limit. This is the whole value path, so
    // OnValueChange fires although the value is the same.
    ValueChanged();
}

void TAbAnalogGControl::SetLimitLower(float Value) {
    // Replaced before the comparison, so that setting 0 twice still counts as no change.
    if (Value == 0) {
        Value = 0.0001f;
    }
    if (Value == limitLower_) {
        return;
    }
    limitLower_ = Value;
    lLimitPPT_ = signalSettings_->GetPPT(Value);
    ValueChanged();
}

void TAbAnalogGControl::SetHintOptions(THintOptions Value) {
    // Compares with the old options, so it has to come before they are overwritten.
    const bool switchedOn = (Value & hoAutoHint) != 0 && (hintOptions_ & hoAutoHint) == 0;
    hintOptions_ = Value;
    if (switchedOn) {
        ValueChanged();
    }
}

void TAbAnalogGControl::SetLogScale(bool Value) {
    logScale_ = Value;
    TSignalSettings& s = *signalSettings_;
    // The flag must be set before the bounds below, because SetBound rounds to a decade only when
    // it is on.
    s.LogScale = Value;
    sectorSettings_->LogScale = Value;
    if (Value) {
        if (value_ <= 0) {
            value_ = 0.001f;
        }
        s.SetValueFrom(s.ValueFrom() > 0 ? float(DecadeOf(s.ValueFrom())) : 0.001f);
        s.SetValueTo(float(DecadeOf(s.ValueTo())));
        // Needed even though bound changes can lead here through SettingsChanged: a bound that is
        // already right sends no notification, and neither do unbound settings.
        ComputeLogFactors();
    }
    digit_ = DigitFromValue(value_);
    ScaleChanged();
}

void TAbAnalogGControl::ResetMinMax() {
    minMax_->SetMin(value_);
    minPPT_ = ppt_;
    minMax_->SetMax(value_);
    maxPPT_ = ppt_;
    MinMaxChanged(this);
    BuildHint();
    ValueChanged();
}

void TAbAnalogGControl::SetMin(TDateTime When, float V) {
    if (V == minMax_->Min()) {
        return;
    }
    minMax_->SetMin(V);
    // Must follow SetMin, which stamps the present time. The same order holds in SetMax.
    minMax_->SetMinDateTime(When);
    minPPT_ = signalSettings_->GetPPT(V);
    // This reruns the value path, so outside design mode a minimum above the present value does
    // not last: with V = 20 and a value of 15, TrackMinMax stores 15 at once.
    MinMaxChanged(this);
    BuildHint();
}

void TAbAnalogGControl::SetMax(TDateTime When, float V) {
    if (V == minMax_->Max()) {
        return;
    }
    minMax_->SetMax(V);
    minMax_->SetMaxDateTime(When);
    maxPPT_ = signalSettings_->GetPPT(V);
    MinMaxChanged(this);
    BuildHint();
}

void TAbAnalogGControl::MinMaxChanged(TObject* Sender) {
    if (OnMinMaxChange) {
        OnMinMaxChange(Sender);
    }
    ValueChanged();
}

void TAbAnalogGControl::ValueChanged() {
    const TSignalSettings& s = *signalSettings_;
    digitStr_ = IntToStr(digit_);
    valueStr_ = FormatFloat(s.ValueFormat(), value_);
    // A scale without a digit span has no position on it; the value range still gives one.
    ppt_ = s.TotalDigit != 0
               ? RoundToInt(1000.0 / s.TotalDigit * (double(digit_) - s.DigitalFrom()))
               : s.GetPPT(value_);
    // The order matters. Sectors are tested on the raw position, CheckOverflow then clamps it to
    // 0..1000, the extremes take the clamped position, and the hint needs the updated extremes.
    CheckSectors();
    CheckLimits();
    CheckOverflow();
    TrackMinMax();
    BuildHint();
    if (OnValueChange) {
        OnValueChange(this);
    }
}

void TAbAnalogGControl::CheckSectors() {
    for (int n = 1; n <= 3; ++n) {
        const TSectorSettings::Sector& sector = sectorSettings_->At(n);
        // Events fire only when membership changes. Sectors are visited in order, so a move from
        // sector 2 to 1 reports entering 1 before leaving 2. Outside all sectors the last colour
        // stays.
        const bool in = sector.From <= ppt_ && ppt_ <= sector.To;
        if (in) {
            actSectorCol_ = sector.Color;
        }
        if (in != inSector_[n - 1]) {
            inSector_[n - 1] = in;
            if (OnSectorChange) {
                OnSectorChange(this, n == 1, n == 2, n == 3, in);
            }
        }
    }
}

void TAbAnalogGControl::CheckLimits() {
    const bool upper = value_ > limitUpper_;
    // A value equal to a limit is still within it. The negated form also counts a NaN limit as
    // violated.
    const bool lower = !(value_ >= limitLower_);
    if (upper == uLimit_ && lower == lLimit_) {
        return;
    }
    uLimit_ = upper;
    lLimit_ = lower;
    LimitStateChanged();
    if (OnLimit) {
        OnLimit(this, lLimit_, uLimit_);
    }
}

void TAbAnalogGControl::CheckOverflow() {
    const auto report = [this](int ppt) {
        OverflowChanged(ppt);
        if (OnOverflow) {
            OnOverflow(this, ppt);
        }
    };
    if (ppt_ < 0) {
        if (!lOverflow_) {
            lOverflow_ = true;
            uOverflow_ = false;
            // Reports the position before clamping and only on the crossing: -40 is passed on as
            // -40, then ppt_ becomes 0, and further values below the range are clamped without an
            // event.
            report(ppt_);
        }
        ppt_ = 0;
    } else if (ppt_ > 1000) {
        if (!uOverflow_) {
            uOverflow_ = true;
            lOverflow_ = false;
            report(ppt_);
        }
        ppt_ = 1000;
    } else if (uOverflow_ || lOverflow_) {
        uOverflow_ = false;
        lOverflow_ = false;
        report(ppt_);
    }
}

// The first extremes after loading replace the "nothing seen" marks without an event.
void TAbAnalogGControl::TrackMinMax() {
    if (HasState(csDesigning)) {
        minPPT_ = ppt_;
        maxPPT_ = ppt_;
        return;
    }
    if (minMax_->Min() > value_) {
        const bool first = minMax_->Min() == TMinMax::kNoMin;
        // Stored before MinMaxChanged, which runs the value path again from inside this one. The
        // nested pass then finds no new extreme and the recursion ends.
        minMax_->SetMin(value_);
        minPPT_ = ppt_;
        if (!first) {
            MinMaxChanged(this);
        }
    }
    if (!(minMax_->Max() >= value_)) {
        const bool first = minMax_->Max() == TMinMax::kNoMax;
        minMax_->SetMax(value_);
        maxPPT_ = ppt_;
        if (!first) {
            MinMaxChanged(this);
        }
    }
}

void TAbAnalogGControl::BuildHint() {
    if ((hintOptions_ & hoAutoHint) == 0 || HasState(csDesigning)) {
        return;
    }
    const TSignalSettings& s = *signalSettings_;
    String hint;
    const auto add = [&hint](const String& part) {
        // Puts the separator between parts only, so the hint never starts with one.
        if (!hint.isEmpty()) {
            hint += QChar(13);
        }
        hint += part;
    };
    const auto extreme = [&](const char* label, float value, TDateTime when) {
        String part = label + FormatFloat(s.ValueFormat(), value) + " " + s.ValueUnit();
        if (hintOptions_ & hoMinMaxDate) {
            part += " " + DateToStr(when);
        }
        if (hintOptions_ & hoMinMaxTime) {
            part += " " + TimeToStr(when);
        }
        add(part);
    };
    if (hintOptions_ & hoValue) {
        add("Value= " + valueStr_ + " " + s.ValueUnit());
    }
    if (hintOptions_ & hoMin) {
        extreme("MIN= ", minMax_->Min(), minMax_->MinDateTime());
    }
    if (hintOptions_ & hoMax) {
        extreme("MAX= ", minMax_->Max(), minMax_->MaxDateTime());
    }
    if (hintOptions_ & hoName1) {
        add(s.Name1());
    }
    if (hintOptions_ & hoName2) {
        add(s.Name2());
    }
    SetHint(hint);
}
