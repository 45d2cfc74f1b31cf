// What a user sees of compaction: a page of three toolbars of large glow buttons, full width,
// with buttons shrunk to labels, and with the right-most toolbar compact and its popup open.
#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/PopupWindows.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/ImageList.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/toolbar/CompactForm.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Renders a page of three toolbars with large buttons, then with label buttons, then with the last
// toolbar compact, and checks that the used width falls at both steps. SetUp puts three toolbars
// from Make in place of the base fixture's one, shows the form, lays the toolbars out again and
// then arranges them. The test calls Arrange after each change of size, because UsedWidth reads
// the right edge of the last toolbar. The images are plain coloured squares, so counting pixels of
// a colour tells whether an image was painted.
class CompactRendering : public CompactForm {
protected:
    void SetUp() override {
        CompactForm::SetUp();
        form_->SetBounds(50, 50, 760, 260);
        pager_->SetBounds(0, 0, 740, 140);
        page_->SetBounds(0, 20, 740, 112);
        page_->pageColor = TColor(0x00F5E6DA);
        page_->SetColor(page_->pageColor);
        images_ = new TImageList(form_.get());
        images_->SetSize(32, 32);
        // The order sets the image indexes: 0x003060C0 is image 0, which is also the compact
        // button's image, and 0x0030A040 is image 1. The test looks for these two colours, so a
        // reordering here has to be followed there.
        for (const TColor color : {TColor(0x003060C0), TColor(0x0030A040), TColor(0x00C08030)}) {
            TBitmap square(32, 32);
            square.Canvas()->Brush()->SetColor(color);
            square.Canvas()->FillRect(TRect(0, 0, 32, 32));
            images_->Add(&square, nullptr);
        }
        // toolBar_ still holds the old address after this, so the code below reaches its toolbars
        // through toolBars_.
        delete toolBar_;
        toolBars_ = {Make("Clipboard", {"Paste", "Cut", "Copy", "Format"}),
                     Make("Font", {"Bold", "Italic", "Underline"}),
                     Make("Editing", {"Find", "Replace", "Select all"})};
        UiInput::ShowForm(form_.get());
        // The buttons took their sizes when first painted: lay them out again, as the page
        // does when it arranges its toolbars.
        for (AdvToolBar::TAdvToolBar* const toolBar : toolBars_) {
            toolBar->PositionControls(true);
        }
        Arrange();
    }
    AdvToolBar::TAdvToolBar* Make(const char* Caption, const std::vector<const char*>& Buttons) {
        AdvToolBar::TAdvToolBar* const toolBar = NewRibbonToolBar(Buttons, 3);
        toolBar->SetCaption(QString::fromLatin1(Caption));
        toolBar->SetCompactCaption(QString::fromLatin1(Caption));
        toolBar->SetImages(images_);
        toolBar->SetCompactImageIndex(0);
        toolBar->SetShowCaption(true);
        toolBar->SetCaptionPosition(AdvToolBar::cpBottom);
        toolBar->SetShowRightHandle(false);
        for (int i = 0; i < toolBar->ToolBarControlCount(); ++i) {
            auto* const button = dynamic_cast<TAdvGlowButton*>(toolBar->ToolBarControls(i));
            button->SetImages(images_);
            // Each toolbar starts again at image 0; the fourth Clipboard button wraps round to it,
            // as 3 % 3 = 0.
            button->SetImageIndex(i % 3);
            button->SetLayout(blGlyphTop);
            button->SetBounds(button->Left(), button->Top(), button->Width(), 85);
        }
        return toolBar;
    }
    // Side by side, 3 pixels apart, as a page places them.
    void Arrange() {
        // Widths are kept and only the positions follow from them: toolbars 100 and 80 wide put
        // the three left edges at 3, 106 and 189. The vector's order is therefore the order on the
        // page.
        int left = 3;
        for (AdvToolBar::TAdvToolBar* const toolBar : toolBars_) {
            toolBar->SetBounds(left, 3, toolBar->Width(), 106);
            left += toolBar->Width() + 3;
        }
    }
    int UsedWidth() const {
        // Needs at least one toolbar, and the last in the vector must be the right-most, which
        // Arrange sees to.
        const AdvToolBar::TAdvToolBar* const last = toolBars_.back();
        return last->Left() + last->Width();
    }

    TImageList* images_ = nullptr;
    std::vector<AdvToolBar::TAdvToolBar*> toolBars_;
};

TEST_F(CompactRendering, FullShrunkAndCompact) {
    const int full = UsedWidth();
    const QImage fullImage = UiPixels::Render(page_);
    UiPixels::KeepForALook(fullImage, "compact-1-full.png");
    // The limit is 1536 pixels, half of three 32 by 32 squares. One whole square has 1024, so a
    // single painted glyph is not enough.
    EXPECT_GT(UiPixels::CountPixels(fullImage, TRect(0, 0, full, 100), TColor(0x003060C0)),
              3 * 32 * 32 / 2)
        << "large glyphs in every toolbar";

    for (AdvToolBar::TAdvToolBar* const toolBar : toolBars_) {
        // The state goes in as bsLarge and is changed by the call, so it is declared anew for each
        // toolbar.
        TButtonSizeState state = bsLarge;
        EXPECT_GT(AdvToolBar::ShrinkToolBarButtons(toolBar, state, true), 0);
        EXPECT_EQ(state, bsLabel);
    }
    // Shrinking changes widths, not the places of the neighbours; without this the last toolbar
    // would keep its old left edge and the comparison would be wrong.
    Arrange();
    const int shrunk = UsedWidth();
    EXPECT_LT(shrunk, full);
    const QImage shrunkImage = UiPixels::Render(page_);
    UiPixels::KeepForALook(shrunkImage, "compact-2-labels.png");

    AdvToolBar::TAdvToolBar* const editing = toolBars_.back();
    editing->SwitchCompact(true);
    editing->MarkCompactSmallest();  // as the page does once it compacted a toolbar
    Arrange();
    EXPECT_LT(UsedWidth(), shrunk);
    const QImage compactImage = UiPixels::Render(page_);
    UiPixels::KeepForALook(compactImage, "compact-3-compact.png");
    TAdvGlowButton* const button = CompactButton(editing);
    // The point is 36 pixels down the middle of the button, inside its glyph. It goes through
    // screen coordinates because the rendered image has its origin at the page, not at the button.
    const TPoint glyph = button->ClientToScreen(TPoint(button->Width() / 2, 36));
    const TPoint onPage = page_->ScreenToClient(glyph);
    EXPECT_TRUE(UiPixels::PixelIs(compactImage, onPage.X, onPage.Y, TColor(0x003060C0), 8))
        << "the compact button shows the toolbar's image";

    UiInput::Click(button, 5, 5);
    AdvToolBar::TCompactWindow* const popup = editing->CompactWindow();
    ASSERT_TRUE(popup->Visible());
    const QImage popupImage = UiPixels::Render(popup);
    UiPixels::KeepForALook(popupImage, "compact-4-popup.png");
    // The popup has a border of one pixel on either side of the clone.
    EXPECT_EQ(popupImage.width(), editing->SelfClone()->Width() + 2);
    // The second button, Replace, has image 1. More than 512 pixels of its colour are asked for,
    // half of one 32 by 32 square, so a glyph drawn at 16 by 16, with 256 pixels, would fail.
    EXPECT_GT(
        UiPixels::CountPixels(popupImage, TRect(0, 0, popupImage.width(), 80), TColor(0x0030A040)),
        32 * 32 / 2)
        << "the toolbar's buttons, large again, in the popup";
}

}  // namespace
