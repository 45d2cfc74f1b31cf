// What the status bar relies on of the ribbon: a pager on the form lets the bar show its size
// grip whatever the form's border, and on a ribbon form before Windows Vista the bar draws its
// frame corners in the caption text colour of the styler the pager draws with.
#include "edits/AdvOfficeStatusBar.h"
#include "edits/AdvOfficeStatusStyler.h"
#include "office/ribbon/RibbonShells.h"
#include "office/stylers/RibbonAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "platform/system/VersionProfile.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/ribbon/RibbonFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using UiPixels::PixelAt;

constexpr TColor kCaptionText = TColor(0x0000C000);

class RibbonStatusBarContract : public RibbonFixture {
protected:
    AdvOfficeStatusBar::TAdvOfficeStatusBar* NewBar(TWinControl* Parent) {
        auto* const bar = new AdvOfficeStatusBar::TAdvOfficeStatusBar(form_.get());
        bar->SetParent(Parent);
        bar->SetHeight(26);
        bar->Panels()->Add()->SetWidth(200);
        return bar;
    }
};

TEST_F(RibbonStatusBarContract, APagerOnTheFormAllowsTheGripWhateverTheBorder) {
    AdvOfficeStatusBar::TAdvOfficeStatusBar* const bar = NewBar(form_.get());
    form_->SetBorderStyle(bsSingle);
    EXPECT_FALSE(bar->ParentAllowsSizeGrip()) << "no pager yet";
    NewPager();
    for (const TFormBorderStyle style : {bsNone, bsSingle, bsDialog, bsToolWindow, bsSizeable}) {
        form_->SetBorderStyle(style);
        EXPECT_TRUE(bar->ParentAllowsSizeGrip()) << int(style);
    }
}

// A ribbon form with a pager and a bar at its bottom.
class RibbonFormCorners : public RibbonStatusBarContract {
protected:
    void SetUp() override {
        RibbonStatusBarContract::SetUp();
        ribbonForm_ = std::make_unique<AdvToolBar::TAdvToolBarForm>(nullptr, 0);
        ribbonForm_->SetBounds(0, 0, 400, 300);
        pager_ = new AdvToolBar::TAdvToolBarPager(ribbonForm_.get());
        pager_->SetParent(ribbonForm_.get());
        pager_->CurrentToolBarStyler()->CaptionAppearance()->SetCaptionTextColor(kCaptionText);
        bar_ = NewBar(ribbonForm_.get());
        bar_->SetAlign(alBottom);
        UiInput::ShowForm(ribbonForm_.get());
    }
    void TearDown() override {
        ribbonForm_.reset();
        RibbonStatusBarContract::TearDown();
    }
    // Windows XP: its kernel32 lacks "GetLocaleInfoEx".
    static void BeforeVista(winapi::ScopedVersionProfile& Profile) {
        Profile.SetVersion(5, 1);
        Profile.SetModule(QStringLiteral("kernel32.dll"),
                          winapi::ModuleImage{{}, 0x00050001, true});
    }
    // The corner pixels: bottom-left and bottom-right, and the inner second column of each.
    void ExpectCorners(const QImage& Image, TColor Color) const {
        const int w = bar_->Width();
        const int h = bar_->Height();
        EXPECT_EQ(PixelAt(Image, 0, h - 7), Color);
        EXPECT_EQ(PixelAt(Image, 1, h - 3), Color);
        EXPECT_EQ(PixelAt(Image, 6, h - 1), Color);
        EXPECT_EQ(PixelAt(Image, w - 1, h - 7), Color);
        EXPECT_EQ(PixelAt(Image, w - 2, h - 3), Color);
        EXPECT_EQ(PixelAt(Image, w - 7, h - 1), Color);
    }

    std::unique_ptr<AdvToolBar::TAdvToolBarForm> ribbonForm_;
    AdvToolBar::TAdvToolBarPager* pager_ = nullptr;
    AdvOfficeStatusBar::TAdvOfficeStatusBar* bar_ = nullptr;
};

TEST_F(RibbonFormCorners, BeforeVistaTheCornersTakeThePagersCaptionTextColour) {
    winapi::ScopedVersionProfile profile;
    BeforeVista(profile);
    ExpectCorners(UiPixels::Render(bar_), kCaptionText);

    pager_->CurrentToolBarStyler()->CaptionAppearance()->SetCaptionTextColor(clWhite);
    ExpectCorners(UiPixels::Render(bar_), clBlack);
}

TEST_F(RibbonFormCorners, TheBarsOwnStylerBorderWins) {
    winapi::ScopedVersionProfile profile;
    BeforeVista(profile);
    auto* const styler = new AdvOfficeStatusBar::TCustomAdvOfficeStatusBarStyler(form_.get());
    styler->SetBorderColor(clRed);
    bar_->SetStyler(styler);
    ExpectCorners(UiPixels::Render(bar_), clRed);
}

TEST_F(RibbonFormCorners, FromVistaOnTheFormDrawsItsOwnCorners) {
    const QImage image = UiPixels::Render(bar_);
    EXPECT_NE(PixelAt(image, 1, bar_->Height() - 3), kCaptionText);
    EXPECT_NE(PixelAt(image, bar_->Width() - 2, bar_->Height() - 3), kCaptionText);
}

}  // namespace
