// The menu-bar button's face on rendered images: the menu styler's root item on a menu bar
// (idle, hot, pressed), the styler's button look without a menu, and the arrow on vertical bars.
#include "office/menus/AdvMenuStyler.h"
#include "office/menus/GradientBars.h"
#include "office/stylers/ToolBarAppearances.h"
#include "office/stylers/ToolBarStyler.h"
#include "office/toolbar/ToolBarMenuButton.h"
#include "platform/graphics/Font.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MenuWindowLoop.h"
#include "platform/ui/Menus.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/toolbar/ToolBarButtonTestKit.h"

#include <gtest/gtest.h>

namespace {

using AdvToolBar::TAdvCustomToolBarButton;
using UiPixels::PixelIs;

// Every source of colour has a value of its own, so a single pixel or a count tells whether a face
// was drawn from the menu styler's root item, the toolbar styler or the button itself.
constexpr TColor kRootHover = 0x0030B0E0;
constexpr TColor kRootHoverBorder = 0x00105050;
constexpr TColor kRootSelected = 0x00E0A030;
constexpr TColor kRootSelectedBorder = 0x00503010;
constexpr TColor kRootSelectedText = 0x00FFFFFF;
constexpr TColor kRootText = 0x00C000C0;
constexpr TColor kStylerHot = 0x0060D060;
constexpr TColor kStylerDown = 0x00206020;
constexpr TColor kOwnText = 0x000000C0;

// SetUp gives the root item and the toolbar styler's button look different colours before the form
// is shown. A test then brings a button into one state, renders it with Shot and checks which of
// the two, or the button's own appearance, supplied the pixels.
class MenuButtonPaint : public ToolBarButtonForm {
protected:
    void SetUp() override {
        ToolBarButtonForm::SetUp();
        toolBar_->SetBounds(0, 0, 400, 26);
        AdvToolBar::TCustomAdvToolBarStyler* const styler = toolBar_->CurrentToolBarStyler();
        TRootItem* const root = styler->CurrentAdvMenuStyler()->RootItem();
        // Both indexes get the same colour, so the fill is even and one pixel inside the border
        // stands for all of it. The To colours of the button look are set alike for the same
        // reason.
        root->SetHoverColor(0, kRootHover);
        root->SetHoverColor(1, kRootHover);
        root->SetHoverBorderColor(kRootHoverBorder);
        root->SetSelectedColor(0, kRootSelected);
        root->SetSelectedColor(1, kRootSelected);
        root->SetSelectedBorderColor(kRootSelectedBorder);
        root->SetSelectedTextColor(kRootSelectedText);
        root->Font()->SetColor(kRootText);
        // Without smoothing the caption keeps its exact colour.
        root->Font()->SetQuality(fqNonAntialiased);
        AdvToolBar::TButtonAppearance* const look = styler->ButtonAppearance();
        look->SetColorHot(kStylerHot);
        look->SetColorHotTo(kStylerHot);
        look->SetColorDown(kStylerDown);
        look->SetColorDownTo(kStylerDown);
        UiInput::ShowForm(form_.get());
    }
    // The toolbar's menu bar of File and Edit; the File button.
    TAdvCustomToolBarButton* MenuBarButton() {
        auto* const menu = new TMainMenu(form_.get());
        for (const char* caption : {"File", "Edit"}) {
            auto* const item = new TMenuItem(menu);
            item->SetCaption(QString::fromLatin1(caption));
            menu->Items()->Add(item);
            // Each item needs an entry of its own, as a click has to open a popup for the pressed
            // face to be seen.
            auto* const entry = new TMenuItem(menu);
            entry->SetCaption(QStringLiteral("Entry"));
            item->Add(entry);
        }
        toolBar_->SetMenu(menu);
        // The first control is the button of "File", because the buttons follow the order of the
        // menu. A failed cast gives null, which the test asserts against.
        return dynamic_cast<TAdvCustomToolBarButton*>(toolBar_->ToolBarControls(0));
    }
    // A menu-bar button placed by hand on a toolbar without a menu.
    AdvToolBar::TAdvToolBarMenuButton* LooseMenuButton() {
        auto* const button = new AdvToolBar::TAdvToolBarMenuButton(form_.get());
        button->SetCaption(QStringLiteral("Tools"));
        button->SetShowCaption(true);
        // This caption is drawn with the button's own font, so smoothing is switched off here too;
        // blended edges would not match the exact colour that is counted.
        button->Font()->SetQuality(fqNonAntialiased);
        button->SetParent(toolBar_);
        return button;
    }
    static QImage Shot(TControl* Button) {
        // Pending events are processed first, so the image shows the button after its last change
        // of state has taken effect.
        UiInput::ProcessEvents();
        return UiPixels::Render(Button);
    }
    static int Count(const QImage& Image, TColor Color) {
        return UiPixels::CountPixels(Image, TRect(0, 0, Image.width(), Image.height()), Color);
    }
};

TEST_F(MenuButtonPaint, IdleHotAndOpenTakeTheRootItem) {
    TAdvCustomToolBarButton* const button = MenuBarButton();
    ASSERT_NE(button, nullptr);
    const QImage idle = Shot(button);
    EXPECT_GT(Count(idle, kRootText), 0);
    EXPECT_EQ(Count(idle, kRootHover), 0);
    EXPECT_EQ(Count(idle, kStylerHot), 0);

    button->SetHot(true);
    ASSERT_TRUE(button->Hot());
    const QImage hot = Shot(button);
    EXPECT_TRUE(PixelIs(hot, 2, 2, kRootHover));
    // The pixel is on the left edge at half height, well away from the corners, so it shows the
    // border; the pixel at (2, 2) lies inside and shows the fill.
    EXPECT_TRUE(PixelIs(hot, 0, button->Height() / 2, kRootHoverBorder));
    // Hot is taken back before the click, so that the open face is not mixed up with one set by
    // hand.
    button->SetHot(false);

    // While its popup is open.
    QImage open;
    // The image must be taken from within the popup's loop, for by the time the click and its
    // events are done the popup has closed again.
    const TDialogHookScope<TMenuWindowDriver, SetMenuWindowDriver> driver(
        [&](TMenuLoop&) { open = UiPixels::Render(button); });
    UiInput::Click(button, 3, 3);
    UiInput::ProcessEvents();
    // An image that is still null means the driver never ran, so no popup opened and the pixels
    // below would mean nothing.
    ASSERT_FALSE(open.isNull());
    EXPECT_TRUE(PixelIs(open, 2, 2, kRootSelected));
    EXPECT_TRUE(PixelIs(open, 0, button->Height() / 2, kRootSelectedBorder));
    EXPECT_GT(Count(open, kRootSelectedText), 0);
    // The whole caption has changed to the selected colour; none of it is left in the normal text
    // colour.
    EXPECT_EQ(Count(open, kRootText), 0);
}

TEST_F(MenuButtonPaint, WithoutAMenuThePressedAndHotFacesAreTheStylers) {
    AdvToolBar::TAdvToolBarMenuButton* const button = LooseMenuButton();
    button->Appearance()->SetCaptionTextColor(kOwnText);
    const QImage idle = Shot(button);
    EXPECT_GT(Count(idle, kOwnText), 0);
    EXPECT_EQ(Count(idle, kRootText), 0);
    button->SetHot(true);
    EXPECT_TRUE(PixelIs(Shot(button), 2, 2, kStylerHot));
    button->SetHot(false);
    // The image is taken between press and release, because the button has its pressed face only
    // while the mouse button is held.
    UiInput::MousePress(button, mbLeft, 3, 3);
    const QImage pressed = Shot(button);
    UiInput::MouseRelease(button, mbLeft, 3, 3);
    EXPECT_TRUE(PixelIs(pressed, 2, 2, kStylerDown));

    // The checked colours are the button's own, not the styler's.
    AdvToolBar::TAdvToolBarMenuButton* const checked = LooseMenuButton();
    constexpr TColor ownChecked = 0x00A0A0F0;
    checked->Appearance()->SetColorChecked(ownChecked);
    // The styler gets a checked colour as well, and a different one, so a face drawn from the
    // styler would show up as the wrong pixel.
    toolBar_->CurrentToolBarStyler()->ButtonAppearance()->SetColorChecked(kStylerHot);
    checked->SetGroupIndex(3);
    checked->SetDown(true);
    EXPECT_TRUE(PixelIs(Shot(checked), 2, 2, ownChecked));
}

// The arrow's tip is its leftmost pixel on both vertical edges.
TEST_F(MenuButtonPaint, ArrowPointsLeftOnBothVerticalEdges) {
    for (const AdvToolBar::TDockAlign edge : {AdvToolBar::daLeft, AdvToolBar::daRight}) {
        SCOPED_TRACE(int(edge));
        toolBar_->SetPosition(edge);
        toolBar_->SetBounds(0, 0, 40, 300);
        AdvToolBar::TAdvToolBarMenuButton* const button = LooseMenuButton();
        // Without caption, rotation and automatic sizing the button keeps the 22 by 40 bounds set
        // below, on which the arrow's coordinates are worked out.
        button->SetShowCaption(false);
        button->SetCanRotate(false);
        button->SetAutoSize(false);
        button->SetDropDownButton(true);
        button->SetBounds(0, 0, 22, 40);
        const QImage image = Shot(button);
        // Section at the bottom, 12 high: S = (0, 28, 22, 40); P = (10, 31).
        const int px = (22 - 3) / 2 + 1;
        const int py = 28 + (12 - 5) / 2;
        // The arrow's base is the full column x = 10 from y = 31 to 35.
        for (int y = py; y <= py + 4; ++y) {
            EXPECT_TRUE(PixelIs(image, px, y, clBlack)) << y;
        }
        // The tip is at (8, 33), level with the middle of the base. Nothing black at (11, 33)
        // rules out an arrow pointing right, and nothing at (8, 31) shows that the shape narrows
        // to the left and is not a block.
        EXPECT_TRUE(PixelIs(image, px - 2, py + 2, clBlack));
        EXPECT_FALSE(PixelIs(image, px + 1, py + 2, clBlack));
        EXPECT_FALSE(PixelIs(image, px - 2, py, clBlack));
        // The toolbar is used again for the other edge, so the button goes before the next one is
        // placed.
        delete button;
    }
}

}  // namespace
