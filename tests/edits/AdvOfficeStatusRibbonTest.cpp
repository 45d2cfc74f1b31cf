// The bar beside a ribbon it only knows by class name: the grip a ribbon allows on any form,
// and the frame corners on a ribbon form before Windows Vista, in gray until the library with
// the ribbon installs the reader of its caption text colour.
#include "edits/AdvOfficeStatusBar.h"
#include "edits/StatusBarRibbonLink.h"
#include "platform/system/VersionProfile.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Forms.h"
#include "tests/kit/ApplicationFixture.h"
#include "tests/kit/GdiplusSession.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <memory>

// Stand-ins that carry the ribbon's class names; the bar asks for nothing but the names.
namespace StatusRibbonNames {
class TAdvToolBarPager : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
};
class TAdvToolBarForm : public TForm {
public:
    using TForm::TForm;
};
}  // namespace StatusRibbonNames

namespace {

using UiPixels::PixelAt;

TColor LimeCaptionText(const TControl&) {
    return clLime;
}

class StatusBarBesideRibbon : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        form_ = std::make_unique<StatusRibbonNames::TAdvToolBarForm>(nullptr);
        form_->SetBounds(0, 0, 400, 300);
        bar_ = new AdvOfficeStatusBar::TAdvOfficeStatusBar(form_.get());
        bar_->SetParent(form_.get());
        bar_->SetAlign(alBottom);
        bar_->SetHeight(26);
        bar_->Panels()->Add()->SetWidth(200);
    }
    void TearDown() override {
        AdvOfficeStatusBar::SetRibbonCaptionTextColorReader(nullptr);
        form_.reset();
        ApplicationFixture::TearDown();
    }
    void AddPager() {
        auto* const pager = new StatusRibbonNames::TAdvToolBarPager(form_.get());
        pager->SetParent(form_.get());
        pager->SetBounds(0, 0, 400, 100);
    }
    // Windows XP: its kernel32 lacks "GetLocaleInfoEx".
    static void UseWindowsXP(winapi::ScopedVersionProfile& Profile) {
        Profile.SetVersion(5, 1);
        Profile.SetModule(QStringLiteral("kernel32.dll"),
                          winapi::ModuleImage{{}, 0x00050001, true});
    }
    // Bottom-left and bottom-right corner pixels of the rendered bar.
    void ExpectCorners(TColor Color) const {
        const QImage image = UiPixels::Render(bar_);
        const int w = bar_->Width();
        const int h = bar_->Height();
        EXPECT_EQ(PixelAt(image, 0, h - 6), Color);
        EXPECT_EQ(PixelAt(image, 1, h - 2), Color);
        EXPECT_EQ(PixelAt(image, w - 1, h - 6), Color);
        EXPECT_EQ(PixelAt(image, w - 4, h - 2), Color);
    }

    GdiplusSession gdiplus_;
    std::unique_ptr<StatusRibbonNames::TAdvToolBarForm> form_;
    AdvOfficeStatusBar::TAdvOfficeStatusBar* bar_ = nullptr;
};

TEST_F(StatusBarBesideRibbon, AControlNamedLikeTheRibbonAllowsTheGrip) {
    form_->SetBorderStyle(bsDialog);
    EXPECT_FALSE(bar_->ParentAllowsSizeGrip());
    AddPager();
    EXPECT_TRUE(bar_->ParentAllowsSizeGrip());
}

TEST_F(StatusBarBesideRibbon, BeforeVistaTheCornersAreGrayUntilTheReaderIsInstalled) {
    AddPager();
    UiInput::ShowForm(form_.get());
    winapi::ScopedVersionProfile profile;
    UseWindowsXP(profile);
    ExpectCorners(clGray);
    AdvOfficeStatusBar::SetRibbonCaptionTextColorReader(&LimeCaptionText);
    ExpectCorners(clLime);
}

TEST_F(StatusBarBesideRibbon, WithoutAPagerTheCornersStayGray) {
    UiInput::ShowForm(form_.get());
    winapi::ScopedVersionProfile profile;
    UseWindowsXP(profile);
    AdvOfficeStatusBar::SetRibbonCaptionTextColorReader(&LimeCaptionText);
    ExpectCorners(clGray);
}

}  // namespace
