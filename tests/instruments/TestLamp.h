// A minimal on/off control for the tests: green when checked, red when not, and a log of the
// status model's calls and events in the order they come.
#pragma once

#include "instruments/_GClassBinG.h"
#include "platform/graphics/Canvas.h"

#include <QtCore/QStringList>

class TestLamp : public TAbBinGControl {
public:
    explicit TestLamp(TComponent* owner, QStringList* log = nullptr)
        : TAbBinGControl(owner), log_(log) {
        OnStatusChanged = [this](TObject*) { Log("OnStatusChanged"); };
        OnStatusIntChanged = [this](TObject*) { Log("OnStatusIntChanged"); };
    }

    bool IsMouseDown() const { return MouseIsDown; }
    QList<bool> flashes;

protected:
    void StatusChanged() override {
        Log("StatusChanged");
        Invalidate();
    }
    void StatusIntChanged() override { Log("StatusIntChanged"); }
    void GroupIndexChanged() override { Log("GroupIndexChanged"); }
    void Flash(bool status) override { flashes.append(status); }
    void Paint() override {
        Canvas()->Brush()->SetColor(Checked() ? clLime : clRed);
        Canvas()->FillRect(ClientRect());
    }

private:
    void Log(const char* what) {
        if (log_ != nullptr) {
            log_->append(Name() + ":" + what);
        }
    }
    QStringList* log_;
};
