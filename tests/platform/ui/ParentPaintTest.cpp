// Controls that paint what lies under them: the parent is sent WM_ERASEBKGND and WM_PAINT with
// the control's device context, its window origin moved by the control's position, directly or
// through a memory context (double buffering).
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Gdi.h"
#include "platform/ui/WindowPaint.h"
#include "tests/platform/ui/ControlTestParts.h"

#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <optional>
#include <type_traits>

using ControlTestParts::Swatch;
using UiPixels::PixelAt;

namespace {

constexpr TColor GradientAt(int x) {
    return TColor(RGB(x & 0xFF, 100, 200));
}

// Paints a horizontal gradient: column x has red x.
class GradientPanel : public TCustomControl {
public:
    GradientPanel(TWinControl* parent, TRect bounds) : TCustomControl(parent) {
        SetParent(parent);
        SetBoundsRect(bounds);
    }

protected:
    void Paint() override {
        for (int x = 0; x < Width(); ++x) {
            Canvas()->Brush()->SetColor(GradientAt(x));
            Canvas()->FillRect(TRect(x, 0, x + 1, Height()));
        }
    }
};

// Paints its parent under itself as the transparent controls do; with DoubleBuffered through a
// memory context of its size. Reads its top-left pixel before and after.
template <class Base>
class UnderPainter : public Base {
public:
    static constexpr bool kWindowed = std::is_base_of_v<TWinControl, Base>;

    UnderPainter(TWinControl* parent, TRect bounds) : Base(parent) {
        this->SetParent(parent);
        this->SetBoundsRect(bounds);
    }
    bool doubleBuffered = false;
    TColor topLeftBefore = clNone;
    TColor topLeftAfter = clNone;

    void WndProc(TMessage& Message) override {
        if constexpr (kWindowed) {
            if (Message.Msg == WM_PAINT && Message.WParam == 0 && doubleBuffered) {
                PaintBuffered();
                return;
            }
        }
        Base::WndProc(Message);
    }

protected:
    void Paint() override {
        topLeftBefore = this->Canvas()->Pixels(0, 0);
        const HDC dc = this->Canvas()->Handle();
        if (!kWindowed && doubleBuffered) {
            Buffered(dc, [&](HDC memory) { PaintParentUnder(memory); });
        } else {
            PaintParentUnder(dc);
        }
        topLeftAfter = this->Canvas()->Pixels(0, 0);
    }

private:
    void PaintParentUnder(HDC dc) {
        const int saved = SaveDC(dc);
        OffsetWindowOrgEx(dc, this->Left(), this->Top(), nullptr);
        this->Parent()->Perform(WM_ERASEBKGND, WPARAM(dc));
        this->Parent()->Perform(WM_PAINT, WPARAM(dc));
        RestoreDC(dc, saved);
    }

    // Draws into a memory context of the control's size and copies it to dc at (0, 0).
    template <class Draw>
    void Buffered(HDC dc, Draw draw) {
        const HDC memory = CreateCompatibleDC(dc);
        const HBITMAP bitmap = CreateCompatibleBitmap(dc, this->Width(), this->Height());
        const HGDIOBJ previous = SelectObject(memory, bitmap);
        draw(memory);
        BitBlt(dc, 0, 0, this->Width(), this->Height(), memory, 0, 0, SRCCOPY);
        SelectObject(memory, previous);
        DeleteObject(bitmap);
        DeleteDC(memory);
    }

    void PaintBuffered() {
        if constexpr (kWindowed) {
            PAINTSTRUCT paint;
            const HDC dc = BeginPaint(this->Handle(), &paint);
            Buffered(dc, [&](HDC memory) {
                this->Perform(WM_ERASEBKGND, WPARAM(memory));
                this->Perform(WM_PAINT, WPARAM(memory));
            });
            EndPaint(this->Handle(), &paint);
        }
    }
};

// A gradient panel at (10, 10) holding, in z-order: a blue swatch with a lime marker at
// (55, 35) 30 x 30, the control under test at (50, 20) 60 x 40, a red swatch with a yellow
// marker at (100, 40) 30 x 30 (over the control's right part).
template <class Control>
struct UnderForm {
    UnderForm() {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(100, 100, 300, 200);
        panel = new GradientPanel(form.get(), Bounds(10, 10, 200, 100));
        new Swatch(form.get(), panel, "Below", Bounds(55, 35, 30, 30), clBlue, clLime, nullptr);
        control = new Control(panel, Bounds(50, 20, 60, 40));
        new Swatch(form.get(), panel, "Above", Bounds(100, 40, 30, 30), clRed, clYellow, nullptr);
    }

    // What the control's pixel (x, y) shows: the gradient, the swatches as they lie under it,
    // and the upper swatch when that is painted too.
    TColor Expected(int x, int y, bool withAbove) const {
        const TPoint p(control->Left() + x, control->Top() + y);
        const auto inside = [&](TRect r) { return PtInRect(r, p); };
        if (withAbove && inside(Bounds(100, 40, 30, 30))) {
            return p == TPoint(100, 40) ? clYellow : clRed;
        }
        if (inside(Bounds(55, 35, 30, 30))) {
            return p == TPoint(55, 35) ? clLime : clBlue;
        }
        return GradientAt(p.X);
    }

    ::testing::AssertionResult Shows(const QImage& image, bool withAbove) const {
        if (image.width() < control->Width() || image.height() < control->Height()) {
            return ::testing::AssertionFailure() << "image too small";
        }
        for (int y = 0; y < control->Height(); ++y) {
            for (int x = 0; x < control->Width(); ++x) {
                const TColor expected = Expected(x, y, withAbove);
                if (!UiPixels::ColorsNear(PixelAt(image, x, y), expected)) {
                    return ::testing::AssertionFailure()
                           << "pixel (" << x << ", " << y << ") is 0x" << std::hex
                           << PixelAt(image, x, y) << ", expected 0x" << expected;
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    std::unique_ptr<TForm> form;
    GradientPanel* panel = nullptr;
    Control* control = nullptr;
};

template <class Control>
class ParentPaintTest : public ::testing::Test {};

using Windowless = UnderPainter<TGraphicControl>;
using Windowed = UnderPainter<TCustomControl>;
using ControlKinds = ::testing::Types<Windowless, Windowed>;
TYPED_TEST_SUITE(ParentPaintTest, ControlKinds);

TYPED_TEST(ParentPaintTest, OnScreenTheControlShowsTheParentAndTheSiblingsUnderIt) {
    for (const bool doubleBuffered : {false, true}) {
        SCOPED_TRACE(doubleBuffered ? "double-buffered" : "direct");
        UnderForm<TypeParam> f;
        f.control->doubleBuffered = doubleBuffered;
        UiInput::ShowForm(f.form.get());
        // On the screen the upper swatch is painted over a windowless control by the parent,
        // and a windowed control paints every windowless sibling, all of which lie below it.
        EXPECT_TRUE(f.Shows(UiPixels::Render(f.control), true));
        EXPECT_EQ(f.control->topLeftAfter, GradientAt(50));
    }
}

TYPED_TEST(ParentPaintTest, IntoAMemoryContextTheSameControlGivesTheSamePixels) {
    for (const bool doubleBuffered : {false, true}) {
        SCOPED_TRACE(doubleBuffered ? "double-buffered" : "direct");
        UnderForm<TypeParam> f;
        f.control->doubleBuffered = doubleBuffered;
        UiInput::ShowForm(f.form.get());
        const QImage image = UiPixels::PaintIntoMemory(f.control);
        // A windowless control asks for what lies under it: the parent stops at the control.
        EXPECT_TRUE(f.Shows(image, TypeParam::kWindowed));
        EXPECT_EQ(f.control->topLeftAfter, GradientAt(50));
    }
}

TEST(ParentPaint, AWindowlessControlReadsThePixelsItsParentPaintedUnderIt) {
    UnderForm<Windowless> f;
    UiInput::ShowForm(f.form.get());
    UiPixels::Render(f.control);
    EXPECT_EQ(f.control->topLeftBefore, GradientAt(50));
}

// Takes the current content of its area into a bitmap during its paint, before drawing.
class Snapshot : public TGraphicControl {
public:
    Snapshot(TWinControl* parent, TRect bounds) : TGraphicControl(parent) {
        SetParent(parent);
        SetBoundsRect(bounds);
        bitmap.SetWidth(bounds.Width());
        bitmap.SetHeight(bounds.Height());
    }
    TBitmap bitmap;

protected:
    void Paint() override {
        const TRect area = ClientRect();
        bitmap.Canvas()->CopyRect(area, Canvas(), area);
        Canvas()->Brush()->SetColor(clBlack);
        Canvas()->FillRect(area);
    }
};

TEST(ParentPaint, AControlCopiesTheCurrentContentOfItsAreaFromItsCanvas) {
    UnderForm<Windowless> f;
    auto* const snapshot = new Snapshot(f.panel, Bounds(60, 30, 20, 20));
    UiInput::ShowForm(f.form.get());
    UiPixels::Render(snapshot);
    // The gradient and the lower swatch (blue from (55, 35)), and the windowless control
    // below it, which painted the same parent pixels there.
    EXPECT_EQ(snapshot->bitmap.Canvas()->Pixels(0, 0), GradientAt(60));
    EXPECT_EQ(snapshot->bitmap.Canvas()->Pixels(5, 10), clBlue);
    EXPECT_EQ(snapshot->bitmap.Canvas()->Pixels(19, 0), GradientAt(79));
}

}  // namespace
