// Windows of hidden controls are made only when needed: on first showing or when their Handle
// is asked for; once made they stand at their z-order place among their siblings.
#include "platform/ui/CustomControl.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Forms.h"
#include "tests/kit/ApplicationFixture.h"
#include "tests/kit/UiInput.h"

#include <gtest/gtest.h>

#include <QtWidgets/QWidget>

#include <memory>

namespace {

class DeferredWindowTest : public ApplicationFixture {
protected:
    // The base fixture is set up before the form is made, and TearDown goes the opposite way, so
    // the form lives entirely within it.
    void SetUp() override {
        ApplicationFixture::SetUp();
        form_ = std::make_unique<TForm>(nullptr);
        form_->SetBounds(10, 10, 400, 300);
    }
    void TearDown() override {
        form_.reset();
        ApplicationFixture::TearDown();
    }

    template <class T>
    T* Add(TWinControl* parent, const TRect& bounds, bool visible = true) {
        // The form owns the control whatever its parent is, so tests hold plain pointers and free
        // nothing.
        auto* control = new T(form_.get());
        control->SetParent(parent);
        control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        control->SetVisible(visible);
        return control;
    }

    std::unique_ptr<TForm> form_;
};

// Inner and edit are visible themselves, yet they get no window while their page is hidden; shown,
// outside the page, is there for contrast.
TEST_F(DeferredWindowTest, HiddenContainerGetsItsChildrensWindowsOnItsFirstShow) {
    auto* page = Add<TCustomControl>(form_.get(), Bounds(0, 0, 200, 200), false);
    auto* inner = Add<TCustomControl>(page, Bounds(10, 10, 50, 50));
    auto* edit = Add<TEdit>(page, Bounds(10, 70, 80, 21));
    auto* hiddenInner = Add<TCustomControl>(page, Bounds(100, 10, 50, 50), false);
    auto* shown = Add<TCustomControl>(form_.get(), Bounds(250, 0, 100, 100));
    UiInput::ShowForm(form_.get());

    EXPECT_TRUE(shown->HandleAllocated());
    EXPECT_FALSE(page->HandleAllocated());
    EXPECT_FALSE(inner->HandleAllocated());
    EXPECT_FALSE(edit->HandleAllocated());

    // Showing the page makes its window and those of its visible children in one step.
    page->SetVisible(true);
    EXPECT_TRUE(page->HandleAllocated());
    EXPECT_TRUE(inner->HandleAllocated());
    EXPECT_TRUE(edit->HandleAllocated());
    EXPECT_TRUE(page->Widget()->isVisible());
    EXPECT_TRUE(edit->Widget()->isVisible());
    // Hidden inside the page: still no window.
    EXPECT_FALSE(hiddenInner->HandleAllocated());
    // Asked for, it gets one at once, and stays hidden.
    EXPECT_NE(hiddenInner->Handle(), nullptr);
    EXPECT_FALSE(hiddenInner->Widget()->isVisible());
}

// The control below is created first and so is lower in z-order, but its window is made last.
// Point (150, 150) lies in both and must still hit the one above; (50, 50) lies in the lower one
// alone.
TEST_F(DeferredWindowTest, LateWindowStandsUnderTheSiblingsAboveIt) {
    auto* below = Add<TCustomControl>(form_.get(), Bounds(0, 0, 200, 200), false);
    auto* above = Add<TCustomControl>(form_.get(), Bounds(100, 100, 200, 150));
    UiInput::ShowForm(form_.get());
    below->SetVisible(true);
    QWidget* const client = form_->Widget();
    EXPECT_EQ(client->childAt(150, 150), above->Widget());
    EXPECT_EQ(client->childAt(50, 50), below->Widget());
}

// Unlike in the tests above, the window already exists when the control is hidden. Showing a Qt
// parent also shows its children unless they were hidden explicitly, so the hiding must have
// reached the widget.
TEST_F(DeferredWindowTest, AWindowHiddenBeforeItsFormShowsStaysHidden) {
    auto* page = Add<TCustomControl>(form_.get(), Bounds(0, 0, 200, 200));
    // Asking for the handle forces the window to be made before the form is shown.
    EXPECT_NE(page->Handle(), nullptr);
    page->SetVisible(false);
    UiInput::ShowForm(form_.get());
    EXPECT_FALSE(page->Widget()->isVisible());
    // Null means that no visible child lies at a point the page would cover.
    EXPECT_EQ(form_->Widget()->childAt(50, 50), nullptr);
}

}  // namespace
