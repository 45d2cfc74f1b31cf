// TAbCustomBevel / TAbBevel: a windowless frame of an outer and an inner bevel, filled or (with
// opTranparent) outlines only, so that the parent shows through.
#pragma once

#include "instruments/AbFrame.h"
#include "instruments/_GClassBases.h"

class TAbCustomBevel : public TAbGraphicControl {
public:
    explicit TAbCustomBevel(TComponent* AOwner);
    ~TAbCustomBevel() override;

    TAbSBevel* BevelInner() const { return frames_.Inner(); }
    TAbSBevel* BevelOuter() const { return frames_.Outer(); }
    void SetBevelInner(TAbSBevel* Value) { frames_.Inner()->Assign(Value); }
    void SetBevelOuter(TAbSBevel* Value) { frames_.Outer()->Assign(Value); }
    TAbBevelOptions Options() const { return options_; }
    void SetOptions(TAbBevelOptions Value);
    // What the bevels left free at the last paint.
    TRect InnerRect() const { return innerRect_; }

protected:
    void Paint() override;
    void SettingsChanged(TObject* Sender) override;
    void Loaded() override;

private:
    void BindBevels();

    TAbFramePair frames_;
    TAbBevelOptions options_ = opBevelInner | opBevelOuter;
    TRect innerRect_;
};

class TAbBevel : public TAbCustomBevel {
public:
    using TAbCustomBevel::TAbCustomBevel;
};
