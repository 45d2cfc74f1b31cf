// TAbBinGControl: the base of every on/off instrument control. It holds a 32-bit status word
// and shows one bit of it as its checked state; the controls of one owner with the same group
// index share the word, so one write of the word sets a whole row of lamps.
#pragma once

#include "instruments/AbGroupIndex.h"
#include "instruments/_GClassSettings.h"
#include "platform/ui/GraphicControl.h"

#include <cstdint>

enum TMode { mButton, mSwitch, mIndicator, mRadioButton };
enum TFlashFreq { ff8Hz, ff4Hz, ff2Hz, ff1Hz, ff05Hz };

// The blink code of the shared timer for a rate.
inline constexpr std::int64_t FlashCode(TFlashFreq Frequency) {
    return std::int64_t(Frequency) + 2;
}

class TAbBinGControl : public TGraphicControl {
public:
    explicit TAbBinGControl(TComponent* AOwner);
    // Leaves the shared timer and the group.
    ~TAbBinGControl() override;

    TAbInfo* AbInfo() const { return abInfo_; }

    std::int32_t StatusInt() const { return statusInt_; }
    // Sets the word, this control's checked state from its bit, and the word of its group.
    void SetStatusInt(std::int32_t Value);
    int StatusBit() const { return statusBit_; }
    // Values outside 0..31 are ignored.
    void SetStatusBit(int Value);
    bool Checked() const { return checked_; }
    // Sets or clears this control's bit of the word (the group follows).
    void SetChecked(bool Value);
    int GroupIndex() const { return groupIndex_; }
    // Joins a group and takes over its word; 0 leaves every group; negative values are ignored.
    void SetGroupIndex(int Value);
    TMode Mode() const { return mode_; }
    // mButton clears the word and mRadioButton sets it to 1, on every write.
    void SetMode(TMode Value);
    bool Flashing() const { return flashing_; }
    void SetFlashing(bool Value);
    TFlashFreq Frequency() const { return frequency_; }
    void SetFrequency(TFlashFreq Value);
    // The lowest set bit of the word; 32 when the word is 0.
    int FirstCheckedBit() const { return firstCheckedBit_; }

    void WndProc(TMessage& Message) override;

    // After the checked or flashing state changed.
    TCompactEvent<TNotifyEvent> OnStatusChanged;
    // After the word changed.
    TCompactEvent<TNotifyEvent> OnStatusIntChanged;

protected:
    // Overridden by the subclasses to repaint: a setting of the look changed; the checked,
    // flashing or pressed state changed; the group changed; the word changed; one blink phase.
    virtual void ParamChange(TObject* Sender) {}
    virtual void StatusChanged() {}
    virtual void GroupIndexChanged() {}
    virtual void StatusIntChanged() {}
    virtual void Flash(bool Status) {}

    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

    // The setters of the subclasses: store a changed value, then redraw the state or the look.
    template <typename T>
    void StoreAndRedraw(T& Field, const T& Value) {
        if (Field != Value) {
            Field = Value;
            StatusChanged();
        }
    }
    template <typename T>
    void StoreAndParamChange(T& Field, const T& Value) {
        if (Field != Value) {
            Field = Value;
            ParamChange(this);
        }
    }

    // The left button is held on the control; subclasses draw a pressed look from it.
    bool MouseIsDown = false;

private:
    void DoStatusChanged();
    void UpdateFlashClient();
    void PropagateToGroup();
    // Brings the group index in line with the present owner and group.
    void SyncGroupIndex();

    // Ordered by size, without gaps: a form holds thousands of lamps.
    TAbInfo* abInfo_;
    // Where the control stands in the group index: its place in its owner's creation order
    // (owners append), the owner that place refers to, and the entry it has.
    std::uint64_t stamp_;
    TComponent* knownOwner_;
    TComponent* indexedOwner_ = nullptr;
    int indexedGroup_ = 0;

    TFlashFreq frequency_ = ff1Hz;
    std::int32_t statusInt_ = 0;
    int statusBit_ = 0;
    int groupIndex_ = 0;
    TMode mode_ = mIndicator;
    int firstCheckedBit_ = 32;
    bool checked_ = false;
    bool flashing_ = false;
};

// True while any group propagates (one flag for all groups).
bool GroupPropagating();
