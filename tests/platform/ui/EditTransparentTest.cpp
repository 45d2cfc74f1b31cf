// A native edit that lets what lies under it show: erased before the native paint, its text
// drawn without a background of its own.
#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiObjects.h"
#include "tests/platform/ui/EditTestForm.h"

#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The middle pixel is compared with this colour, so it has to differ clearly from clWindow, or the
// see-through and plain cases could not be told apart.
constexpr TColor kUnderColour = 0x3060C0;

// Erases itself in one colour before the native paint; records the order of its paints.
class SeeThroughEdit : public TEdit {
public:
    using TEdit::TEdit;
    bool seeThrough = false;
    std::vector<UINT> order;

    // Switches both halves together: the flag makes WndProc fill the background, and the
    // transparent text keeps the native paint from covering that fill.
    void MakeSeeThrough(bool Value) {
        seeThrough = Value;
        SetTransparentText(Value);
    }

    // Messages are recorded before they are handled, so an erase sent from inside a paint lands
    // after that paint in the list.
    void WndProc(TMessage& Message) override {
        if (Message.Msg == WM_ERASEBKGND || Message.Msg == WM_PAINT) {
            order.push_back(Message.Msg);
        }
        // WParam carries the device context to fill; without one the message goes to the base
        // class.
        if (Message.Msg == WM_ERASEBKGND && seeThrough && Message.WParam != 0) {
            const GdiHandle brush(CreateSolidBrush(ColorToRGB(kUnderColour)));
            const TRect client = ClientRect();
            FillRect(HDC(Message.WParam), &client, brush.Get());
            // A non-zero result reports the background as erased, and returning here keeps the
            // base class from handling the message again.
            Message.Result = 1;
            return;
        }
        TEdit::WndProc(Message);
    }

protected:
    bool ErasesUnderNativePaint() const override { return seeThrough; }
};

TEST(EditTransparentTest, ErasedBackgroundShowsThroughTheNativeText) {
    struct Case {
        const char* name;
        bool seeThrough;
        TColor middle;
    };
    const Case cases[] = {{"see-through", true, kUnderColour}, {"plain", false, clWindow}};
    for (const Case& c : cases) {
        EditTestForm<SeeThroughEdit> f;
        f.edit->MakeSeeThrough(c.seeThrough);
        f.edit->SetText(QStringLiteral("ab"));
        f.form->SetFocus();
        UiInput::ProcessEvents();
        // Drops the messages of showing, setting text and moving the focus, so order[0] belongs to
        // the render below.
        f.edit->order.clear();
        const QImage image = UiPixels::Render(f.edit);
        // The point is halfway down the 24 pixel high edit and far right of the short "ab", so it
        // samples background and no glyph.
        EXPECT_TRUE(UiPixels::ColorsNear(UiPixels::PixelAt(image, 120, 12), c.middle, 8)) << c.name;
        if (c.seeThrough) {
            ASSERT_GE(f.edit->order.size(), 2u) << c.name;
            EXPECT_EQ(f.edit->order[0], UINT(WM_PAINT));
            EXPECT_EQ(f.edit->order[1], UINT(WM_ERASEBKGND)) << "erased inside the paint";
        }
    }
}

}  // namespace
