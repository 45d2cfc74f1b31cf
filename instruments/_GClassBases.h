// The bases of the instrument controls: a windowless and a windowed one, each with the shared
// about-information and an update bracket that holds back change handling while settings are
// made in a row.
#pragma once

#include "instruments/_GClassSettings.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/GraphicControl.h"

// Marks a part of a control (client coordinates) for repainting: the controls that redraw only
// what changed (a lamp, a value box, a bar) invalidate just that part.
void InvalidatePart(TControl* Control, const TRect& R);

// The update bracket both bases share.
class TAbUpdateBracket {
public:
    int UpdateCount() const { return updateCount_; }

protected:
    void Open() { ++updateCount_; }
    // Closes one level (never below 0); true when no bracket is open any more.
    bool Close() {
        if (updateCount_ > 0) {
            --updateCount_;
        }
        return updateCount_ == 0;
    }

private:
    int updateCount_ = 0;
};

class TAbGraphicControl : public TGraphicControl, public TAbUpdateBracket {
public:
    explicit TAbGraphicControl(TComponent* AOwner);

    TAbInfo* AbInfo() const { return abInfo_; }
    void BeginUpdate() { Open(); }
    // At the last level: DoChange.
    void EndUpdate();

protected:
    // SettingsChanged when no bracket is open.
    virtual void DoChange();
    // The subclasses recalculate and invalidate.
    virtual void SettingsChanged(TObject* Sender) {}

private:
    TAbInfo* abInfo_;
};

class TAbCustomControl : public TCustomControl, public TAbUpdateBracket {
public:
    explicit TAbCustomControl(TComponent* AOwner);

    TAbInfo* AbInfo() const { return abInfo_; }
    void BeginUpdate() { Open(); }
    // At the last level: invalidates.
    void EndUpdate();

protected:
    // SettingsChanged when no bracket is open.
    virtual void DoChange();
    // The panel realigns its children and invalidates.
    virtual void SettingsChanged() {}

private:
    TAbInfo* abInfo_;
};
