// TAbPanel: a container framed by an outer and an inner bevel; aligned children share what
// the bevels leave free.
#pragma once

#include "instruments/AbFrame.h"
#include "instruments/_GClassBases.h"

class TAbPanel : public TAbCustomControl {
public:
    explicit TAbPanel(TComponent* AOwner);
    ~TAbPanel() override;

    TAbSBevel* BevelInner() const { return frames_.Inner(); }
    TAbSBevel* BevelOuter() const { return frames_.Outer(); }
    void SetBevelInner(TAbSBevel* Value) { frames_.Inner()->Assign(Value); }
    void SetBevelOuter(TAbSBevel* Value) { frames_.Outer()->Assign(Value); }
    TAbPanelOptions Options() const { return options_; }
    void SetOptions(TAbPanelOptions Value);
    // What the bevels left free at the last paint.
    TRect InnerRect() const { return innerRect_; }

protected:
    void Paint() override;
    void AdjustClientRect(TRect& Rect) override;
    void SettingsChanged() override;
    void Loaded() override;

private:
    void BindBevels();

    TAbFramePair frames_;
    TAbPanelOptions options_ = opBevelInner | opBevelOuter;
    TRect innerRect_;
};
