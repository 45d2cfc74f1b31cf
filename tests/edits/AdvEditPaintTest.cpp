#include "tests/edits/AdvEditTestForm.h"

#include "platform/graphics/Font.h"

#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

namespace {

constexpr TColor kPlaceholderGrey = 0x808080;

// The leftmost column and topmost row holding placeholder grey; (-1, -1) when none does.
TPoint FirstGrey(const QImage& Image) {
    TPoint first(-1, -1);
    for (int y = 0; y < Image.height(); ++y) {
        for (int x = 0; x < Image.width(); ++x) {
            if (UiPixels::PixelAt(Image, x, y) != kPlaceholderGrey) {
                continue;
            }
            first.X = first.X < 0 ? x : std::min(first.X, x);
            first.Y = first.Y < 0 ? y : first.Y;
        }
    }
    return first;
}

TEST(AdvEditPaintTest, PlaceholderShowsGreyOnlyWhileEmptyAndUnfocused) {
    struct Case {
        const char* name;
        const char* text;
        bool focused;
        bool emptyTextFocused;
        bool shown;
    };
    const Case cases[] = {
        {"empty, unfocused", "", false, false, true},
        {"empty, focused", "", true, false, false},
        {"empty, focused, shown focused", "", true, true, true},
        {"with text", "1", false, false, false},
    };
    for (const Case& c : cases) {
        AdvEditForm f;
        // Unsmoothed glyphs: every ink pixel is the placeholder grey itself.
        f.edit->Font()->SetQuality(fqNonAntialiased);
        f.edit->SetEmptyText(QStringLiteral("Cellphone 2"));
        f.edit->SetEmptyTextFocused(c.emptyTextFocused);
        f.edit->SetText(QString::fromUtf8(c.text));
        (c.focused ? f.edit : f.other)->SetFocus();
        UiInput::ProcessEvents();
        const TPoint grey = FirstGrey(UiPixels::Render(f.edit));
        EXPECT_EQ(grey.X >= 0, c.shown) << c.name;
        if (c.shown) {
            // The glyphs start a pixel or two inside the text origin (3, 2).
            EXPECT_GE(grey.X, 3) << c.name;
            EXPECT_LE(grey.X, 6) << c.name;
            EXPECT_GE(grey.Y, 2) << c.name;
        }
    }
}

}  // namespace
