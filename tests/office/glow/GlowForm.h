// A shown form for glow-button tests: its own application, GDI+, the fake clock, and the
// process-wide glow interval put back afterwards (SetColorTones changes it for every button).
#pragma once

#include "office/glow/AdvGlowButton.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PopupMenu.h"
#include "tests/kit/ApplicationFixture.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <memory>
#include <vector>

// Answers an opening popup menu in place of the user while it exists.
using TPopupDriverScope = TDialogHookScope<TPopupMenuDriver, TPopupMenu::SetPopupDriver>;

// A glow button that notes the animation positions of each paint.
class RecordingGlowButton : public TAdvGlowButton {
public:
    using TAdvGlowButton::RepeatTimerTick;
    using TAdvGlowButton::TAdvGlowButton;

    std::vector<int> hoverSteps;
    std::vector<int> pushSteps;

protected:
    void AfterPaint() override {
        hoverSteps.push_back(StepHover());
        pushSteps.push_back(StepPush());
    }
};

// A popup menu that notes where it was asked to open instead of opening.
class RecordingPopupMenu : public TPopupMenu {
public:
    using TPopupMenu::TPopupMenu;
    void Popup(int X, int Y) override {
        points.push_back(TPoint(X, Y));
        if (onPopup) {
            onPopup();
        }
    }

    std::vector<TPoint> points;
    std::function<void()> onPopup;
};

class GlowForm : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        savedInterval_ = GlowInterval;
        form_ = std::make_unique<TForm>(nullptr);
        form_->SetBounds(0, 0, 400, 300);
        form_->SetColor(clBtnFace);
    }
    void TearDown() override {
        form_.reset();
        GlowInterval = savedInterval_;
        ApplicationFixture::TearDown();
    }
    template <typename T = RecordingGlowButton>
    T* Place(int x, int y, int w = 100, int h = 41) {
        auto* button = new T(form_.get());
        button->SetParent(form_.get());
        button->SetBounds(x, y, w, h);
        return button;
    }
    void Show() { UiInput::ShowForm(form_.get()); }
    // Lets the glow timer tick once and the paint it asked for happen.
    void Tick(int ms = 20) {
        clock_.Advance(std::uint64_t(ms));
        UiInput::ProcessEvents();
    }

    FakeClock clock_;
    GdiplusSession gdiplus_;
    std::unique_ptr<TForm> form_;

private:
    std::int32_t savedInterval_ = 20;
};
