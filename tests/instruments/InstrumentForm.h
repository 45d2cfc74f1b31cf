// A shown form on a plain grey background that instrument controls are placed on, for tests
// that drive them with input and check their rendered pixels.
#pragma once

#include "platform/ui/Forms.h"
#include "tests/kit/ApplicationFixture.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <memory>

class InstrumentForm : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        form_ = std::make_unique<TForm>(nullptr);
        form_->SetBounds(0, 0, 400, 300);
        form_->SetColor(clBtnFace);
    }
    void TearDown() override {
        form_.reset();
        ApplicationFixture::TearDown();
    }
    // Creates a control on the form at (x, y).
    template <typename T>
    T* Place(int x, int y) {
        auto* control = new T(form_.get());
        control->SetParent(form_.get());
        control->SetLeft(x);
        control->SetTop(y);
        return control;
    }
    void Show() { UiInput::ShowForm(form_.get()); }
    QImage Render(TControl* control) {
        UiInput::ProcessEvents();
        return UiPixels::Render(control);
    }

    FakeClock clock_;
    std::unique_ptr<TForm> form_;
};
