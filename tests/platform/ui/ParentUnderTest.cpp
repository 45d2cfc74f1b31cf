// Children that show their parent under them: the parent's paint is kept while nothing in it may
// have changed, shared by the siblings that ask, and given up as soon as something might.
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Gdi.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ParentUnder.h"

#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <memory>

using UiPixels::PixelAt;

namespace {

// Paints nothing as background. Fills itself with `before`, then with `seeThrough` shows its
// own parent under itself, then fills its left `paintedWidth` columns (all when negative) with
// `colour`; clNone fills nothing. Counts its paints.
class Backdrop : public TCustomControl {
public:
    Backdrop(TWinControl* parent, TRect bounds, TColor colour) : TCustomControl(parent) {
        SetParent(parent);
        SetBoundsRect(bounds);
        this->colour = colour;
    }
    TColor before = clNone;
    bool seeThrough = false;
    TColor colour = clNone;
    int paintedWidth = -1;
    int paints = 0;

    void WndProc(TMessage& Message) override {
        if (Message.Msg == WM_ERASEBKGND) {
            Message.Result = 1;
            return;
        }
        TCustomControl::WndProc(Message);
    }

protected:
    void Paint() override {
        ++paints;
        Fill(before, Width());
        if (seeThrough) {
            PaintParentUnder(*this, Canvas()->Handle(), ClientRect());
        }
        Fill(colour, paintedWidth < 0 ? Width() : paintedWidth);
    }

private:
    void Fill(TColor fill, int width) {
        if (fill != clNone) {
            Canvas()->Brush()->SetColor(fill);
            Canvas()->FillRect(TRect(0, 0, width, Height()));
        }
    }
};

// The form holds a grandparent (blue) with a parent (green) at (10, 10) 200 x 100, and on it
// three windowed children at (10 + 50 i, 10) 40 x 30 that fill themselves fuchsia and show the
// parent over that.
struct Family {
    Family() {
        form->SetBounds(0, 0, 300, 200);
        grand = new Backdrop(form.get(), Bounds(0, 0, 260, 160), clBlue);
        parent = new Backdrop(grand, Bounds(10, 10, 200, 100), clGreen);
        for (int i = 0; i < 3; ++i) {
            children[i] = new Backdrop(parent, Bounds(10 + 50 * i, 10, 40, 30), clNone);
            children[i]->before = clFuchsia;
            children[i]->seeThrough = true;
        }
        UiInput::ShowForm(form.get());
    }

    // Gives the control a new colour and marks it, alone, for repainting.
    static void Recolour(Backdrop* control, TColor colour) {
        control->colour = colour;
        control->Invalidate();
    }

    TColor ChildPixel(int index, int x, int y) const {
        return PixelAt(UiPixels::Render(children[index]), x, y);
    }

    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    Backdrop* grand = nullptr;
    Backdrop* parent = nullptr;
    Backdrop* children[3] = {};
};

TEST(ParentUnder, SiblingsShowTheParentFromOnePaintOfIt) {
    Family f;
    f.parent->Invalidate();
    f.parent->paints = 0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.ChildPixel(i, 5, 5), clGreen) << "child " << i;
    }
    EXPECT_EQ(f.parent->paints, 1);
}

TEST(ParentUnder, AChangeTheParentRepaintsForShowsAtOnce) {
    Family f;
    EXPECT_EQ(f.ChildPixel(0, 5, 5), clGreen);
    Family::Recolour(f.parent, clRed);
    EXPECT_EQ(f.ChildPixel(1, 5, 5), clRed);
}

TEST(ParentUnder, AChangeFurtherUpShowsThroughASeeThroughParent) {
    Family f;
    f.parent->seeThrough = true;
    Family::Recolour(f.parent, clNone);
    EXPECT_EQ(f.ChildPixel(0, 5, 5), clBlue);
    // Only the grandparent is marked for repainting.
    Family::Recolour(f.grand, clYellow);
    EXPECT_EQ(f.ChildPixel(0, 5, 5), clYellow);
}

TEST(ParentUnder, WhereTheParentPaintsNothingTheChildKeepsItsOwnPixels) {
    Family f;
    // The parent paints its left 30 columns; the first child covers its columns 10..49.
    f.parent->paintedWidth = 30;
    f.parent->Invalidate();
    const QImage shown = UiPixels::Render(f.children[0]);
    EXPECT_EQ(PixelAt(shown, 19, 5), clGreen);
    EXPECT_EQ(PixelAt(shown, 20, 5), clFuchsia);
    EXPECT_EQ(PixelAt(shown, 39, 29), clFuchsia);
}

}  // namespace
