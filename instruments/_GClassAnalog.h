// TAbAnalogGControl: the base of the analog instruments. It holds one measured value and
// derives from it the digit on an integer scale, the position in per-mille (0..1000), the
// sector membership, the limit flags, over- and underflow, the extremes seen and a hint.
#pragma once

#include "instruments/_GClassBases.h"
#include "platform/core/Clock.h"

#include <functional>

// Options of the value indicator and the bar graph. The bevel bits are the frame controls'
// own (AbFrame.h), so the indicator's set reads the same as theirs.
enum TAbAnalogOption : unsigned {
    opName1 = 1u << 3,
    opName2 = 1u << 4,
    opUnit = 1u << 5,
    opValue = 1u << 6,
    opUseSectorCol = 1u << 7,
    opBidir = 1u << 8,
};

enum THintOption : unsigned {
    hoAutoHint = 1u << 0,
    hoValue = 1u << 1,
    hoName1 = 1u << 2,
    hoName2 = 1u << 3,
    hoMin = 1u << 4,
    hoMax = 1u << 5,
    hoMinMaxDate = 1u << 6,
    hoMinMaxTime = 1u << 7,
};
using THintOptions = unsigned;
inline constexpr THintOptions AllHintOptions = 0xFF;

using TLimitEvent = std::function<void(TObject* Sender, bool Lower, bool Upper)>;
using TOverflowEvent = std::function<void(TObject* Sender, int PPT)>;
using TSectorChangeEvent =
    std::function<void(TObject* Sender, bool Sector1, bool Sector2, bool Sector3, bool Enter)>;

// The nearest integer (halves to even), kept inside the int range.
int RoundToInt(double X);

// The scale: digits, value range, names, unit and the value's text pattern.
class TSignalSettings : public TAbPersistent {
public:
    TSignalSettings();

    int DigitalFrom() const { return digitalFrom_; }
    int DigitalTo() const { return digitalTo_; }
    const String& Name1() const { return name1_; }
    const String& Name2() const { return name2_; }
    const String& ValueFormat() const { return valueFormat_; }
    float ValueFrom() const { return valueFrom_; }
    float ValueTo() const { return valueTo_; }
    const String& ValueUnit() const { return valueUnit_; }
    void SetDigitalFrom(int Value);
    void SetDigitalTo(int Value);
    void SetName1(const String& Value);
    void SetName2(const String& Value);
    void SetValueFormat(const String& Value);
    // Ignored when equal to either bound; 0 is stored as 1E-6; on a log scale the decade.
    void SetValueFrom(float Value);
    void SetValueTo(float Value);
    void SetValueUnit(const String& Value);

    int GetPPT(float V) const;
    float GetValue(int PPT) const;

    // Recalculates the derived factors, then OnChange.
    void Change() override;
    void Recalculate();
    void Assign(TPersistent* Source) override;

    bool LogScale = false;
    float TotalValue = 100;
    int TotalDigit = 1000;
    float ValuePerDigit = 0.1f;
    float DigitPerValue = 10;
    float PPTPerValue = 10;
    String ValueSizeStr = "##0.0";

private:
    void SetBound(float& Bound, float Value);

    int digitalFrom_ = 0;
    int digitalTo_ = 1000;
    String name1_ = "SignalName1";
    String name2_ = "SignalName2";
    String valueFormat_ = "##0.0";
    float valueFrom_ = 0;
    float valueTo_ = 100;
    String valueUnit_ = "%";
};

// Three coloured ranges in per-mille.
class TSectorSettings : public TAbPersistent {
public:
    struct Sector {
        TColor Color;
        int From;
        int To;
    };
    const Sector& At(int N) const { return sectors_[N - 1]; }
    TColor Sector1Color() const { return sectors_[0].Color; }
    int Sector1From() const { return sectors_[0].From; }
    int Sector1To() const { return sectors_[0].To; }
    TColor Sector2Color() const { return sectors_[1].Color; }
    int Sector2From() const { return sectors_[1].From; }
    int Sector2To() const { return sectors_[1].To; }
    TColor Sector3Color() const { return sectors_[2].Color; }
    int Sector3From() const { return sectors_[2].From; }
    int Sector3To() const { return sectors_[2].To; }
    int Offset() const { return offset_; }
    int WidthOffset() const { return widthOffset_; }
    // N is 1, 2 or 3.
    void SetColor(int N, TColor Value) { StoreAndChange(*this, sectors_[N - 1].Color, Value); }
    void SetFrom(int N, int Value) { StoreAndChange(*this, sectors_[N - 1].From, Value); }
    void SetTo(int N, int Value) { StoreAndChange(*this, sectors_[N - 1].To, Value); }
    void SetOffset(int Value) { StoreAndChange(*this, offset_, Value); }
    void SetWidthOffset(int Value) { StoreAndChange(*this, widthOffset_, Value); }

    // The colour of the first sector PPT lies in (bounds included); false when in none.
    bool CheckSectorColor(int PPT, TColor& Color) const;
    void Assign(TPersistent* Source) override;

    bool LogScale = false;

private:
    Sector sectors_[3] = {{clYellow, 0, 333}, {clGreen, 334, 666}, {clRed, 667, 1000}};
    int offset_ = 0;
    int widthOffset_ = 0;
};

// The smallest and largest values seen, with their time stamps.
class TMinMax : public TAbPersistent {
public:
    static constexpr float kNoMin = 9999999;
    static constexpr float kNoMax = -9999999;

    TMinMax();

    float Min() const { return min_; }
    float Max() const { return max_; }
    TDateTime MinDateTime() const { return minDateTime_; }
    TDateTime MaxDateTime() const { return maxDateTime_; }
    // Store the value and the present time; nothing else.
    void SetMin(float Value);
    void SetMax(float Value);
    void SetMinDateTime(TDateTime Value) { minDateTime_ = Value; }
    void SetMaxDateTime(TDateTime Value) { maxDateTime_ = Value; }
    TColor MaxColor() const { return maxColor_; }
    TColor MinColor() const { return minColor_; }
    bool UseSectorCol() const { return useSectorCol_; }
    bool MinVisible() const { return minVisible_; }
    bool MaxVisible() const { return maxVisible_; }
    void SetMaxColor(TColor Value) { StoreAndChange(*this, maxColor_, Value); }
    void SetMinColor(TColor Value) { StoreAndChange(*this, minColor_, Value); }
    void SetUseSectorCol(bool Value) { StoreAndChange(*this, useSectorCol_, Value); }
    void SetMinVisible(bool Value) { StoreAndChange(*this, minVisible_, Value); }
    void SetMaxVisible(bool Value) { StoreAndChange(*this, maxVisible_, Value); }

    void Assign(TPersistent* Source) override;

private:
    float max_ = kNoMax;
    TDateTime maxDateTime_;
    float min_ = kNoMin;
    TDateTime minDateTime_;
    TColor maxColor_ = clAqua;
    TColor minColor_ = clAqua;
    bool useSectorCol_ = true;
    bool minVisible_ = true;
    bool maxVisible_ = true;
};

class TAbAnalogGControl : public TAbGraphicControl {
public:
    explicit TAbAnalogGControl(TComponent* AOwner);
    ~TAbAnalogGControl() override;

    float Value() const { return value_; }
    // Ignored when equal, and on a log scale for values <= 0.
    void SetValue(float V);
    int Digit() const { return digit_; }
    void SetDigit(int D);
    float LimitUpper() const { return limitUpper_; }
    float LimitLower() const { return limitLower_; }
    void SetLimitUpper(float Value);
    // 0 is stored as 0.0001.
    void SetLimitLower(float Value);
    THintOptions HintOptions() const { return hintOptions_; }
    void SetHintOptions(THintOptions Value);
    bool LogScale() const { return logScale_; }
    void SetLogScale(bool Value);
    TSectorSettings* SectorSettings() const { return sectorSettings_.get(); }
    TSignalSettings* SignalSettings() const { return signalSettings_.get(); }
    TMinMax* MinMax() const { return minMax_.get(); }
    void SetSectorSettings(TSectorSettings* Value) { sectorSettings_->Assign(Value); }
    void SetSignalSettings(TSignalSettings* Value) { signalSettings_->Assign(Value); }

    void ResetMinMax();
    void SetMin(TDateTime When, float V);
    void SetMax(TDateTime When, float V);

    // What the value path derived.
    const String& ValueStr() const { return valueStr_; }
    const String& DigitStr() const { return digitStr_; }
    int PPT() const { return ppt_; }
    int MinPPT() const { return minPPT_; }
    int MaxPPT() const { return maxPPT_; }
    int ULimitPPT() const { return uLimitPPT_; }
    int LLimitPPT() const { return lLimitPPT_; }
    bool UOverflow() const { return uOverflow_; }
    bool LOverflow() const { return lOverflow_; }
    bool ULimit() const { return uLimit_; }
    bool LLimit() const { return lLimit_; }
    bool InSector(int N) const { return inSector_[N - 1]; }
    TColor ActSectorCol() const { return actSectorCol_; }

    void WndProc(TMessage& Message) override;

    TNotifyEvent OnMinMaxChange;
    TLimitEvent OnLimit;
    TOverflowEvent OnOverflow;
    TNotifyEvent OnSettingsChange;
    TSectorChangeEvent OnSectorChange;
    TNotifyEvent OnValueChange;

protected:
    // The recalculation of the scale; subclasses add their repaint.
    void SettingsChanged(TObject* Sender) override;
    // The value path; subclasses add their drawing after it.
    virtual void ValueChanged();
    virtual void OverflowChanged(int PPT) {}
    virtual void LimitStateChanged() {}
    virtual void MinMaxChanged(TObject* Sender);
    virtual void ScaleChanged() { DoChange(); }
    void Loaded() override;

    // Binds the settings' notifications (at the end of loading, or at once outside it).
    void BindSettings();

private:
    int DigitFromValue(float V) const;
    void ComputeLogFactors();
    void CheckSectors();
    void CheckLimits();
    void CheckOverflow();
    void TrackMinMax();
    void BuildHint();

    int digit_ = 500;
    THintOptions hintOptions_ = AllHintOptions;
    std::unique_ptr<TSectorSettings> sectorSettings_;
    std::unique_ptr<TSignalSettings> signalSettings_;
    std::unique_ptr<TMinMax> minMax_;
    float value_ = 50;
    float limitUpper_ = 90;
    float limitLower_ = 10;
    bool logScale_ = false;
    double logFactor1_ = 0;
    double logFactor2_ = 0;
    String valueStr_;
    String digitStr_;
    bool uOverflow_ = false;
    bool lOverflow_ = false;
    bool uLimit_ = true;
    bool lLimit_ = true;
    int uLimitPPT_ = 900;
    int lLimitPPT_ = 100;
    int ppt_ = 500;
    int minPPT_ = 0;
    int maxPPT_ = 0;
    bool inSector_[3] = {false, false, false};
    TColor actSectorCol_ = clNone;
    bool settingsBound_ = false;
};
