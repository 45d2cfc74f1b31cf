// What the main window relies on from the toggle button and the label: the port button keeps
// its down state and a status write raises no click, the download label's text and Visible
// writes show at once, and a demo form whose port button a user clicks.
#include "gdiplus/GDIPFill.h"
#include "platform/graphics/Font.h"
#include "smooth/AdvSmoothLabel.h"
#include "smooth/AdvSmoothToggleButton.h"
#include "tests/smooth/SmoothForm.h"

using UiPixels::PixelAt;

namespace {

constexpr TColor kLabelText = RGB(0, 0, 160);

class SmoothToggleContractTest : public SmoothForm {
protected:
    // The main window's port button, with a handler like its own: it sees the new Down, then
    // writes Down and the caption itself.
    TAdvSmoothToggleButton* PortButton() {
        auto* button = Place<TAdvSmoothToggleButton>(10, 10);
        button->SetBounds(10, 10, 116, 49);
        button->SetCaption(QStringLiteral("Open Port"));
        button->SetColor(clRed);
        button->SetColorDown(clGreen);
        button->SetBorderColor(clNavy);
        button->SetBorderInnerColor(clNavy);
        button->Appearance()->Font()->SetStyle(TFontStyles{fsBold});
        button->Appearance()->Font()->SetHeight(-16);
        button->OnClick = [this, button](TObject*) {
            ++clicks;
            const bool open = button->Down();
            button->SetDown(open);
            button->SetCaption(open ? QStringLiteral("Close Port") : QStringLiteral("Open Port"));
            if (label != nullptr) {
                label->Caption()->SetText(QStringLiteral("Busy Downloading Log - %1").arg(clicks));
                label->SetVisible(true);
            }
        };
        return button;
    }
    TAdvSmoothLabel* DownloadLabel() {
        label = Place<TAdvSmoothLabel>(10, 120);
        label->Caption()->SetText(QStringLiteral("Busy Downloading Log - 0"));
        label->Caption()->SetGradientType(gtSolid);
        label->Caption()->SetColorStart(kLabelText);
        label->Caption()->Font()->SetSize(14);
        label->SetVisible(false);
        return label;
    }
    // Red, green or neither: which channel dominates a face pixel.
    static char Tint(TColor c) {
        const int r = GetRValue(c);
        const int g = GetGValue(c);
        if (r > g + 60)
            return 'r';
        if (g > r + 40)
            return 'g';
        return '?';
    }
    int TextPixels() {
        const QImage image = UiPixels::Render(form_.get());
        return UiPixels::CountPixels(image, TRect(10, 120, 290, 170), kLabelText, 60);
    }

    int clicks = 0;
    TAdvSmoothLabel* label = nullptr;
};

TEST_F(SmoothToggleContractTest, PortButtonKeepsItsDownStateAndStatusWritesRaiseNoClick) {
    auto* button = PortButton();
    button->SetDown(true);
    EXPECT_TRUE(button->Down());
    button->Status()->SetCaption(QStringLiteral("1"));
    EXPECT_TRUE(button->Down()) << "kept through other writes";
    button->SetDown(false);  // the status poll gives up on the port
    EXPECT_FALSE(button->Down());
    EXPECT_EQ(clicks, 0);
}

TEST_F(SmoothToggleContractTest, DisabledPortButtonIgnoresClicks) {
    auto* button = PortButton();
    button->SetEnabled(false);
    Show();
    UiInput::Click(button, 58, 24);
    EXPECT_FALSE(button->Down());
    EXPECT_EQ(clicks, 0);
    button->SetEnabled(true);
    UiInput::Click(button, 58, 24);
    EXPECT_TRUE(button->Down());
    EXPECT_EQ(clicks, 1);
}

TEST_F(SmoothToggleContractTest, LabelTextAndVisibleWritesShowAtOnce) {
    DownloadLabel();
    Show();
    EXPECT_EQ(TextPixels(), 0) << "hidden at start";
    label->SetVisible(true);
    const int zero = TextPixels();
    EXPECT_GT(zero, 20);
    label->Caption()->SetText(QStringLiteral("Busy Downloading Log - 1000"));
    EXPECT_GT(TextPixels(), zero);
    label->SetVisible(false);
    EXPECT_EQ(TextPixels(), 0);
}

TEST_F(SmoothToggleContractTest, UserClicksThePortButtonOpenAndClosed) {
    auto* button = PortButton();
    DownloadLabel();
    Show();
    const auto face = [&] { return Tint(PixelAt(Render(button), 58, 38)); };
    EXPECT_EQ(face(), 'r');
    EXPECT_EQ(TextPixels(), 0);

    UiInput::Click(button, 58, 24);
    EXPECT_TRUE(button->Down());
    EXPECT_EQ(button->Caption(), QStringLiteral("Close Port"));
    UiInput::MouseMove(button, 300, 250);
    EXPECT_EQ(face(), 'g');
    const int shown = TextPixels();
    EXPECT_GT(shown, 20) << "the handler's label text is on the form";

    UiInput::Click(button, 58, 24);
    EXPECT_FALSE(button->Down());
    EXPECT_EQ(button->Caption(), QStringLiteral("Open Port"));
    UiInput::MouseMove(button, 300, 250);
    EXPECT_EQ(face(), 'r');
    EXPECT_EQ(clicks, 2);
}

}  // namespace
