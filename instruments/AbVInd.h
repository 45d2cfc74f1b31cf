// TAbValueInd: the value as right-aligned digits in a sunken box, the unit beside it and one
// or two signal names below, inside optional bevels. It sizes itself to its texts; a new value
// repaints the value box only.
#pragma once

#include "instruments/AbFrame.h"
#include "instruments/_GClassAnalog.h"

#include <memory>

class TFont;

// opBevelInner, opBevelOuter (AbFrame.h), opName1, opName2, opUnit.
using TValueIndOptions = unsigned;

class TAbValueInd : public TAbAnalogGControl {
public:
    explicit TAbValueInd(TComponent* AOwner);
    ~TAbValueInd() override;

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool Value);
    TFont* FontValue() const { return fontValue_.get(); }
    void SetFontValue(TFont* Value);
    TValueIndOptions Options() const { return options_; }
    void SetOptions(TValueIndOptions Value);
    TAbSBevel* BevelInner() const { return bevelInner_.get(); }
    TAbSBevel* BevelOuter() const { return bevelOuter_.get(); }
    TAbSBevel* BevelValue() const { return bevelValue_.get(); }

    // The smallest size that shows every text, from the present fonts and settings.
    TSize MinimumSize() const;
    // The value box (inside its frame) at the last paint.
    TRect ValueRect() const { return rValue_; }

protected:
    void Paint() override;
    void SettingsChanged(TObject* Sender) override;
    void ValueChanged() override;
    void Loaded() override;

private:
    struct Measures {
        TSize name1;
        TSize name2;
        TSize value;
        TSize unit;
    };
    Measures Measure() const;
    void ApplyMinimumSize(const TSize& Minimum);
    void DrawValue(TCanvas* Canvas) const;
    void BindParts();

    bool autoSize_ = true;
    std::unique_ptr<TAbSBevel> bevelInner_;
    std::unique_ptr<TAbSBevel> bevelOuter_;
    std::unique_ptr<TAbSBevel> bevelValue_;
    std::unique_ptr<TFont> fontValue_;
    TValueIndOptions options_ = opName1 | opName2 | opUnit;
    TRect rValue_;
};
