/*
 * Checks how a status bar and its styler, the object that holds its colours, find and let go of
 * each other. A bar uses its internal styler until an external one is set; the external one keeps
 * a list of its bars and repaints them when a colour changes. Either side may be freed first, and
 * the other must then drop its reference. The last test sends a set of colour tones through the
 * bar and reads them back from the current styler.
 */
#include "edits/AdvOfficeStatusBar.h"

#include "tests/kit/ApplicationFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace AdvOfficeStatusBar;

class RepaintCountingBar : public TAdvOfficeStatusBar {
public:
    using TAdvOfficeStatusBar::TAdvOfficeStatusBar;
    // Counts the requests and paints nothing, so a test can tell a colour that repaints from one
    // that is only stored.
    void Invalidate() override { ++repaints; }
    int repaints = 0;
};

class StatusStylerTest : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        // The bar gets a plain component as its owner, so a test can free it by freeing the owner.
        owner_ = std::make_unique<TComponent>(nullptr);
        bar_ = new RepaintCountingBar(owner_.get());
        styler_ = std::make_unique<TCustomAdvOfficeStatusBarStyler>(nullptr);
    }
    void TearDown() override {
        // A test may already have freed either object; resetting an empty pointer does nothing.
        styler_.reset();
        owner_.reset();
        ApplicationFixture::TearDown();
    }

    std::unique_ptr<TComponent> owner_;
    RepaintCountingBar* bar_ = nullptr;  // owned by owner_
    std::unique_ptr<TCustomAdvOfficeStatusBarStyler> styler_;
};

TEST_F(StatusStylerTest, InternalStylerStartValues) {
    TCustomAdvOfficeStatusBarStyler* const internal = bar_->CurrentStyler();
    ASSERT_EQ(internal, bar_->InternalStyler());
    EXPECT_EQ(internal->Name(), "InternalStyler");
    EXPECT_EQ(internal->BorderColor(), TColor(0x825A3B));
    EXPECT_EQ(internal->BarCount(), 1);
    const TVistaBackground* const light = internal->PanelAppearanceLight();
    EXPECT_EQ(light->Steps(), 64);
    EXPECT_EQ(light->ColorMirror(), clSilver);
    EXPECT_EQ(light->BorderColor(), clNone);
    EXPECT_EQ(light->BorderColorHot(), clGray);
    EXPECT_EQ(bar_->Version(), "1.5.3.0");
}

TEST_F(StatusStylerTest, ExternalStylerRegistersOnceAndRepaintsTheBar) {
    bar_->SetStyler(styler_.get());
    // Setting the same styler again must not add the bar a second time, or each colour change
    // would repaint it twice.
    bar_->SetStyler(styler_.get());
    EXPECT_EQ(styler_->BarCount(), 1);
    EXPECT_EQ(bar_->CurrentStyler(), styler_.get());

    // Attaching the styler may repaint too, so counting starts only now.
    bar_->repaints = 0;
    styler_->PanelAppearanceLight()->SetTextColorHot(clRed);
    styler_->PanelAppearanceLight()->SetColorHot(clRed);
    EXPECT_EQ(bar_->repaints, 0) << "hot colours only store";
    styler_->PanelAppearanceLight()->SetTextColorDown(clRed);
    styler_->SetBorderColor(clBlue);
    // One repaint for the text colour of the pressed state and one for the border colour.
    EXPECT_EQ(bar_->repaints, 2);

    bar_->SetStyler(nullptr);
    EXPECT_EQ(styler_->BarCount(), 0);
    EXPECT_EQ(bar_->CurrentStyler(), bar_->InternalStyler());
}

TEST_F(StatusStylerTest, BarAndExternalStylerOutliveEachOther) {
    bar_->SetStyler(styler_.get());
    // From here until a new bar is made below, bar_ points to freed memory and must not be used.
    owner_.reset();  // frees the bar
    EXPECT_EQ(styler_->BarCount(), 0) << "a freed bar leaves the list";
    styler_->SetBorderColor(clRed);  // reaches no freed bar

    owner_ = std::make_unique<TComponent>(nullptr);
    bar_ = new RepaintCountingBar(owner_.get());
    bar_->SetStyler(styler_.get());
    // The other order: the styler goes first, and the bar must fall back to its internal one.
    styler_.reset();
    EXPECT_EQ(bar_->Styler(), nullptr) << "a freed styler is let go";
    EXPECT_EQ(bar_->CurrentStyler(), bar_->InternalStyler());
}

TEST_F(StatusStylerTest, ColorTonesRecolourTheCurrentStyler) {
    TColorTones tones;
    // The checks below show the order in each group: face, border, text. Background colours the
    // light panels and the bar's border, Foreground the dark panels, Hover the hot state and
    // Selected the pressed state.
    tones.Background = {TColor(0x202020), TColor(0x404040), clWhite};
    tones.Foreground = {TColor(0x303030), clNone, TColor(0x00FF00)};
    tones.Hover = {clYellow, clRed, clBlue};
    tones.Selected = {clGreen, clMaroon, clNavy};
    bar_->SetColorTones(tones);
    TCustomAdvOfficeStatusBarStyler* const styler = bar_->CurrentStyler();
    EXPECT_TRUE(bar_->Metro());
    EXPECT_EQ(styler->BorderColor(), TColor(0x404040));
    // Both pointers are read again after the second set of tones, which changes the same objects
    // in place.
    const TVistaBackground* const light = styler->PanelAppearanceLight();
    const TVistaBackground* const dark = styler->PanelAppearanceDark();
    EXPECT_EQ(light->ColorMirrorTo(), TColor(0x202020));
    EXPECT_EQ(light->TextColor(), clWhite);
    EXPECT_EQ(dark->Color(), TColor(0x303030));
    EXPECT_EQ(dark->TextColor(), TColor(0x00FF00));
    EXPECT_EQ(dark->TextColorHot(), clBlue);
    EXPECT_EQ(dark->ColorMirrorDownTo(), clGreen);
    EXPECT_EQ(dark->BorderColorDown(), clMaroon);

    bar_->SetColorTones(TColorTones());
    EXPECT_FALSE(bar_->Metro()) << "all-clNone background tones switch the flat look off";
    EXPECT_EQ(light->Color(), clNone) << "the colours are still copied";
}

}  // namespace
