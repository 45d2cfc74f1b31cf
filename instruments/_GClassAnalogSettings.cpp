// The scale, sector and extreme-value settings of the analog instruments.
#include "instruments/_GClassAnalog.h"

#include "platform/core/Clock.h"
#include "platform/core/Rounding.h"

#include <climits>
#include <cmath>

// The range is checked before the cast, because converting a double that does not fit an int is
// undefined. NaN fails both comparisons and needs its own case. The logarithm of 0, minus
// infinity, ends up as INT_MIN.
int RoundToInt(double X) {
    if (std::isnan(X)) {
        return 0;
    }
    if (X >= double(INT_MAX)) {
        return INT_MAX;
    }
    if (X <= double(INT_MIN)) {
        return INT_MIN;
    }
    return int(Round(X));
}

TSignalSettings::TSignalSettings() {
    Recalculate();
}

void TSignalSettings::SetDigitalFrom(int Value) {
    StoreAndChange(*this, digitalFrom_, Value);
}

void TSignalSettings::SetDigitalTo(int Value) {
    StoreAndChange(*this, digitalTo_, Value);
}

void TSignalSettings::SetName1(const String& Value) {
    StoreAndChange(*this, name1_, Value);
}

void TSignalSettings::SetName2(const String& Value) {
    StoreAndChange(*this, name2_, Value);
}

void TSignalSettings::SetValueFormat(const String& Value) {
    StoreAndChange(*this, valueFormat_, Value);
}

void TSignalSettings::SetValueUnit(const String& Value) {
    StoreAndChange(*this, valueUnit_, Value);
}

void TSignalSettings::SetValueFrom(float Value) {
    // A lower bound of 0 would have no logarithm and would be a zero divisor in the log scale's
    // factors.
    SetBound(valueFrom_, Value == 0 ? 1e-6f : Value);
}

void TSignalSettings::SetValueTo(float Value) {
    SetBound(valueTo_, Value);
}

// A bound equal to either present bound would leave an empty range.
void TSignalSettings::SetBound(float& Bound, float Value) {
    // Since both bounds are compared, order matters when moving a range. From 0..100 to 100..200,
    // setting the lower bound first is ignored because 100 is still the upper one; set the upper
    // bound first.
    if (Value == valueFrom_ || Value == valueTo_) {
        return;
    }
    Bound = LogScale ? float(DecadeOf(Value)) : Value;
    Change();
}

int TSignalSettings::GetPPT(float V) const {
    // Linear and not clamped: on 0..100, 25 gives 250 and 120 gives 1200.
    return RoundToInt((V - valueFrom_) * PPTPerValue);
}

float TSignalSettings::GetValue(int PPT) const {
    return TotalValue / 1000 * float(PPT) + valueFrom_;
}

void TSignalSettings::Recalculate() {
    // When this fails, the lower bound is at least 0 and the upper at most 0, so no positive span
    // is possible and the previous TotalValue stays.
    if (valueFrom_ < 0 || valueTo_ > 0) {
        TotalValue = valueTo_ - valueFrom_;
    }
    TotalDigit = SignedSpan(digitalFrom_, digitalTo_);
    if (TotalDigit > 0) {
        ValuePerDigit = TotalValue / float(TotalDigit);
    }
    // The guard prevents a division by zero; the factors keep their last values. Digits
    // 4000..20000 over 0..100 give 160 digits and 10 per-mille per unit.
    if (TotalValue > 0) {
        DigitPerValue = float(TotalDigit) / TotalValue;
        PPTPerValue = 1000 / TotalValue;
        ValueSizeStr = valueFormat_;
        const auto separator = valueFormat_.indexOf(u';');
        if (separator >= 0) {
            const String positive = valueFormat_.left(separator);
            const String negative = valueFormat_.mid(separator + 1);
            // Keeps the longer of the two patterns: "##0.0;-##0.0" yields "-##0.0".
            ValueSizeStr = positive.size() > negative.size() ? positive : negative;
        }
    }
}

void TSignalSettings::Change() {
    // The factors must be current before the listeners are told.
    Recalculate();
    TAbPersistent::Change();
}

void TSignalSettings::Assign(TPersistent* Source) {
    if (auto* other = dynamic_cast<TSignalSettings*>(Source)) {
        SetDigitalFrom(other->digitalFrom_);
        SetDigitalTo(other->digitalTo_);
        SetValueFormat(other->valueFormat_);
        // LogScale is not copied, so this object's own flag decides whether the bounds are rounded
        // to decades.
        SetValueFrom(other->valueFrom_);
        SetValueTo(other->valueTo_);
        SetValueUnit(other->valueUnit_);
        SetName1(other->name1_);
        SetName2(other->name2_);
        return;
    }
    TAbPersistent::Assign(Source);
}

bool TSectorSettings::CheckSectorColor(int PPT, TColor& Color) const {
    for (const Sector& sector : sectors_) {
        // Color stays untouched without a match, so a caller can preset a default.
        if (sector.From <= PPT && PPT <= sector.To) {
            Color = sector.Color;
            return true;
        }
    }
    return false;
}

void TSectorSettings::Assign(TPersistent* Source) {
    if (auto* other = dynamic_cast<TSectorSettings*>(Source)) {
        for (int n = 1; n <= 3; ++n) {
            SetColor(n, other->At(n).Color);
        }
        for (int n = 1; n <= 3; ++n) {
            SetFrom(n, other->At(n).From);
        }
        for (int n = 1; n <= 3; ++n) {
            SetTo(n, other->At(n).To);
        }
        return;
    }
    TAbPersistent::Assign(Source);
}

// Both stamps share one reading of the clock. This relies on maxDateTime_ being declared before
// minDateTime_, as members are initialised in declaration order.
TMinMax::TMinMax() : maxDateTime_(Now()), minDateTime_(maxDateTime_) {}

void TMinMax::SetMin(float Value) {
    // No Change here: the control calls this from its value path, and a notification would lead
    // back into it.
    min_ = Value;
    minDateTime_ = Now();
}

void TMinMax::SetMax(float Value) {
    max_ = Value;
    maxDateTime_ = Now();
}

void TMinMax::Assign(TPersistent* Source) {
    if (auto* other = dynamic_cast<TMinMax*>(Source)) {
        // Copies the fields directly, because SetMax and SetMin would replace the source's time
        // stamps with the present time. One Change at the end covers them all.
        max_ = other->max_;
        maxDateTime_ = other->maxDateTime_;
        min_ = other->min_;
        minDateTime_ = other->minDateTime_;
        maxColor_ = other->maxColor_;
        minColor_ = other->minColor_;
        useSectorCol_ = other->useSectorCol_;
        minVisible_ = other->minVisible_;
        maxVisible_ = other->maxVisible_;
        Change();
        return;
    }
    TAbPersistent::Assign(Source);
}
