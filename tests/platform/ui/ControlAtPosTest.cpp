// Finding the control under a point: the direct children only, or every level down.
#include "platform/ui/CustomControl.h"
#include "platform/ui/Forms.h"
#include "platform/ui/GraphicControl.h"
#include "tests/kit/ApplicationFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A form holding a windowed box at (10, 10, 110, 110) that holds a windowed inner box at
// (20, 20, 70, 70) with a windowless leaf at (5, 5, 25, 25); a windowless sibling at
// (150, 10, 190, 50) sits beside the box.
class ControlAtPosTest : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 300, 200);
        box = Place(new TCustomControl(form.get()), form.get(), TRect(10, 10, 110, 110));
        inner = Place(new TCustomControl(form.get()), box, TRect(20, 20, 70, 70));
        leaf = Place(new TGraphicControl(form.get()), inner, TRect(5, 5, 25, 25));
        sibling = Place(new TGraphicControl(form.get()), form.get(), TRect(150, 10, 190, 50));
    }
    void TearDown() override {
        form.reset();
        ApplicationFixture::TearDown();
    }
    template <typename T>
    static T* Place(T* Control, TWinControl* Parent, const TRect& R) {
        Control->SetBounds(R.Left, R.Top, R.Width(), R.Height());
        Control->SetParent(Parent);
        return Control;
    }

    std::unique_ptr<TForm> form;
    TCustomControl* box = nullptr;
    TCustomControl* inner = nullptr;
    TGraphicControl* leaf = nullptr;
    TGraphicControl* sibling = nullptr;
};

TEST_F(ControlAtPosTest, AllLevelsGoesDownToTheInnermostControl) {
    struct Case {
        TPoint pos;
        TControl* directOnly;  // AllowWinControls, one level
        TControl* allLevels;
    };
    const Case cases[] = {
        {{40, 40}, box, leaf},   // inside the leaf, two levels down
        {{60, 60}, box, inner},  // in the inner box beside the leaf
        {{15, 15}, box, box},    // in the box only
        {{160, 20}, sibling, sibling},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos.X << "," << c.pos.Y);
        EXPECT_EQ(form->ControlAtPos(c.pos, false, true), c.directOnly);
        EXPECT_EQ(form->ControlAtPos(c.pos, false, true, true), c.allLevels);
    }
    EXPECT_EQ(form->ControlAtPos(TPoint(250, 150), false, true, true), nullptr);
    EXPECT_EQ(form->ControlAtPos(TPoint(40, 40), false), nullptr)
        << "without windowed controls the box is not searched";
}

TEST_F(ControlAtPosTest, AllLevelsFindsDisabledControlsOnlyWhenAllowed) {
    leaf->SetEnabled(false);
    EXPECT_EQ(form->ControlAtPos(TPoint(40, 40), true, true, true), leaf);
    EXPECT_EQ(form->ControlAtPos(TPoint(40, 40), false, true, true), inner)
        << "the disabled leaf is passed over";
    inner->SetEnabled(false);
    EXPECT_EQ(form->ControlAtPos(TPoint(40, 40), true, true, true), leaf);
}

}  // namespace
