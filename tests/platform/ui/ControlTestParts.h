// Small controls and a form layout shared by the control tests: windowless swatches that
// paint a colour and log their mouse events, and a panel that paints itself.
#pragma once

#include "platform/graphics/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "tests/kit/UiPrinters.h"

#include <QtCore/QStringList>

#include <memory>

namespace ControlTestParts {

// Paints its colour well past its own bounds (so clipping shows) and a one-pixel marker of
// another colour at its own (0, 0) (so the origin shows).
class Swatch : public TGraphicControl {
public:
    Swatch(TComponent* owner, TWinControl* parent, const String& name, TRect bounds, TColor fill,
           TColor marker, QStringList* log)
        : TGraphicControl(owner), fill_(fill), marker_(marker), log_(log) {
        SetName(name);
        SetParent(parent);
        SetBoundsRect(bounds);
        OnClick = [this](TObject*) { Log("click"); };
        OnDblClick = [this](TObject*) { Log("dblclick"); };
        OnMouseEnter = [this](TObject*) { Log("enter"); };
        OnMouseLeave = [this](TObject*) { Log("leave"); };
    }

protected:
    void Paint() override {
        Canvas()->Brush()->SetColor(fill_);
        Canvas()->FillRect(TRect(-50, -50, Width() + 50, Height() + 50));
        Canvas()->Brush()->SetColor(marker_);
        Canvas()->FillRect(TRect(0, 0, 1, 1));
    }

private:
    void Log(const char* what) {
        if (log_ != nullptr) {
            log_->append(Name() + ":" + what);
        }
    }

    TColor fill_;
    TColor marker_;
    QStringList* log_;
};

// A windowed control that paints a frame in its own colour over the erased background.
class Panel : public TCustomControl {
public:
    Panel(TComponent* owner, TWinControl* parent, const String& name, TRect bounds,
          QStringList* log)
        : TCustomControl(owner), log_(log) {
        SetName(name);
        SetParent(parent);
        SetBoundsRect(bounds);
        SetColor(clWhite);
        OnClick = [this](TObject*) { Log("click"); };
        OnMouseEnter = [this](TObject*) { Log("enter"); };
        OnMouseLeave = [this](TObject*) { Log("leave"); };
    }

private:
    void Log(const char* what) {
        if (log_ != nullptr) {
            log_->append(Name() + ":" + what);
        }
    }

    QStringList* log_;
};

// A shown form holding a white panel at (20, 20) 120 x 100 with two overlapping swatches:
// A red at (10, 10) 40 x 40, B blue on top of it at (30, 30) 40 x 40; markers yellow and lime.
struct OverlapForm {
    explicit OverlapForm(QStringList* log = nullptr) {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(100, 100, 300, 250);
        panel = new Panel(form.get(), form.get(), "P", Bounds(20, 20, 120, 100), log);
        a = new Swatch(form.get(), panel, "A", Bounds(10, 10, 40, 40), clRed, clYellow, log);
        b = new Swatch(form.get(), panel, "B", Bounds(30, 30, 40, 40), clBlue, clLime, log);
    }

    std::unique_ptr<TForm> form;
    Panel* panel = nullptr;
    Swatch* a = nullptr;
    Swatch* b = nullptr;
};

}  // namespace ControlTestParts
