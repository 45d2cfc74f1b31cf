// The window frame of a bordered edit: Ctl3D's sunken edge or a one-pixel line round a client
// area that lies inside it, drawn by WM_NCPAINT after the native paint; the native text area
// fills the client area.
#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiAccounting.h"
#include "platform/graphics/GdiObjects.h"
#include "platform/ui/WindowPaint.h"
#include "tests/platform/ui/EditTestForm.h"

#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr TColor kMarkRed = 0x0000FF;
constexpr TColor kMarkBlue = 0xFF0000;

// Marks the window's top-left pixel after its frame and the client's top-left pixel after the
// client paint, and records the order of the paint messages.
class MarkingEdit : public TEdit {
public:
    using TEdit::TEdit;
    bool mark = false;
    std::vector<UINT> order;
    HDC windowDcOutsidePaint = nullptr;
    int windowDcsWhileHeld = 0;

    void WndProc(TMessage& Message) override {
        if (Message.Msg == WM_PAINT || Message.Msg == WM_NCPAINT) {
            order.push_back(Message.Msg);
        }
        TEdit::WndProc(Message);
        if (!mark) {
            return;
        }
        if (Message.Msg == WM_NCPAINT) {
            const HDC dc = GetWindowDC(Handle());
            windowDcsWhileHeld = LiveGdiObjects().windowDcs;
            SetPixel(dc, 0, 0, kMarkRed);
            ReleaseDC(Handle(), dc);
        } else if (Message.Msg == WM_PAINT && Message.WParam == 0) {
            PAINTSTRUCT paint;
            SetPixel(BeginPaint(Handle(), &paint), 0, 0, kMarkBlue);
            EndPaint(Handle(), &paint);
        }
    }
};

struct FrameCase {
    const char* name;
    TBorderStyle border;
    bool ctl3D;
    int frame;
};

const FrameCase kFrames[] = {
    {"sunken", bsSingle, true, 2},
    {"single line", bsSingle, false, 1},
    {"none", bsNone, true, 0},
};

TEST(EditFrameTest, ClientAreaLiesInsideTheFrame) {
    for (const FrameCase& c : kFrames) {
        EditTestForm<MarkingEdit> f;
        f.edit->SetCtl3D(c.ctl3D);
        f.edit->SetBorderStyle(c.border);
        EXPECT_EQ(f.edit->WindowFrameWidth(), c.frame) << c.name;
        EXPECT_EQ(f.edit->ClientRect(), TRect(0, 0, 200 - 2 * c.frame, 24 - 2 * c.frame)) << c.name;
        const TPoint origin = f.edit->ClientOrigin();
        const TPoint formOrigin = f.form->ClientOrigin();
        EXPECT_EQ(origin, TPoint(formOrigin.X + 10 + c.frame, formOrigin.Y + 10 + c.frame))
            << c.name;
        TRect text;
        f.edit->Perform(EM_GETRECT, 0, LPARAM(&text));
        EXPECT_EQ(text, f.edit->ClientRect()) << c.name;
    }
}

TEST(EditFrameTest, FramePixels) {
    const TColor window = ColorToRGB(clWindow);
    struct Pixel {
        int x;
        int y;
        TColor colour;
    };
    struct Case {
        const char* name;
        bool ctl3D;
        std::vector<Pixel> pixels;
    };
    const Case cases[] = {
        {"sunken edge",
         true,
         {{0, 0, ColorToRGB(clBtnShadow)},
          {1, 1, ColorToRGB(cl3DDkShadow)},
          {199, 23, ColorToRGB(clBtnHighlight)},
          {198, 22, ColorToRGB(cl3DLight)},
          {2, 2, window}}},
        {"one-pixel line",
         false,
         {{0, 0, ColorToRGB(clWindowFrame)},
          {199, 23, ColorToRGB(clWindowFrame)},
          {100, 0, ColorToRGB(clWindowFrame)},
          {1, 1, window}}},
    };
    for (const Case& c : cases) {
        EditTestForm<MarkingEdit> f;
        f.edit->SetCtl3D(c.ctl3D);
        f.form->SetFocus();
        UiInput::ProcessEvents();
        const QImage image = UiPixels::Render(f.edit);
        for (const Pixel& p : c.pixels) {
            EXPECT_TRUE(UiPixels::PixelIs(image, p.x, p.y, p.colour))
                << c.name << " " << p.x << "," << p.y;
        }
    }
}

TEST(EditFrameTest, NcPaintFollowsTheNativePaintWithAWindowContext) {
    EditTestForm<MarkingEdit> f;
    f.edit->mark = true;
    f.edit->SetText(QStringLiteral("ab"));
    f.form->SetFocus();
    UiInput::ProcessEvents();
    f.edit->order.clear();
    const QImage image = UiPixels::Render(f.edit);
    ASSERT_GE(f.edit->order.size(), 2u);
    EXPECT_EQ(f.edit->order[0], UINT(WM_PAINT));
    EXPECT_EQ(f.edit->order[1], UINT(WM_NCPAINT)) << "inside the paint, after the native one";
    // The window context starts at the frame's corner, the client context inside the frame.
    EXPECT_TRUE(UiPixels::PixelIs(image, 0, 0, kMarkRed));
    EXPECT_TRUE(UiPixels::PixelIs(image, 2, 2, kMarkBlue));
}

TEST(EditFrameTest, AWindowContextCountsAsLiveUntilReleased) {
    EditTestForm<MarkingEdit> f;
    f.edit->mark = true;
    const int before = LiveGdiObjects().windowDcs;
    UiPixels::Render(f.edit);
    EXPECT_EQ(f.edit->windowDcsWhileHeld, before + 1);
    EXPECT_EQ(LiveGdiObjects().windowDcs, before);
}

TEST(EditFrameTest, TextAreaFillsTheClientArea) {
    std::vector<TPoint> places;
    for (const FrameCase& c : kFrames) {
        EditTestForm<MarkingEdit> f;
        f.edit->SetCtl3D(c.ctl3D);
        f.edit->SetBorderStyle(c.border);
        f.edit->SetText(QStringLiteral("abc"));
        const auto at = f.edit->Perform(EM_POSFROMCHAR, 1);
        places.emplace_back(std::int16_t(at & 0xFFFF), std::int16_t((at >> 16) & 0xFFFF));
        // The character found at that client point is the one asked for.
        EXPECT_EQ(f.edit->Perform(EM_CHARFROMPOS, 0, MakeMousePos(places.back().X, 5)) & 0xFFFF, 1)
            << c.name;
    }
    // A single-line edit centres its line in the client area: a frame as wide again above and
    // below moves it up by the frame's width.
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(places[i].X, places[2].X) << kFrames[i].name;
        EXPECT_EQ(places[i].Y, places[2].Y - kFrames[i].frame) << kFrames[i].name;
    }
}

TEST(EditFrameTest, ChangingTheFrameMovesTheClientArea) {
    EditTestForm<MarkingEdit> f;
    f.edit->SetBorderStyle(bsNone);
    EXPECT_EQ(f.edit->ClientWidth(), 200);
    f.edit->SetBorderStyle(bsSingle);
    EXPECT_EQ(f.edit->ClientWidth(), 196);
    f.edit->SetCtl3D(false);
    EXPECT_EQ(f.edit->ClientWidth(), 198);
}

}  // namespace
