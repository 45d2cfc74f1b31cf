// Press, movement and release on glow buttons: the drop-down part's hit and highlight edges,
// where the menu opens, the edges a release counts as inside, and a menu handler that frees
// the form after the menu has closed.
#include "office/glow/GlowFaceColors.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MouseInput.h"
#include "tests/office/glow/GlowForm.h"

#include <gtest/gtest.h>
#include <QtWidgets/QMenu>

namespace {

class GlowPress : public GlowForm {
protected:
    void SetUp() override {
        GlowForm::SetUp();
        menu = new RecordingPopupMenu(form_.get());
        button = Place(20, 30);
        button->SetDropDownButton(true);
        button->SetDropDownMenu(menu);
        button->OnClick = [this](TObject*) { ++clicks; };
        Show();
    }
    TPoint BelowButton() const {
        return form_->ClientToScreen(TPoint(button->Left(), button->Top() + button->Height()));
    }

    RecordingPopupMenu* menu = nullptr;
    RecordingGlowButton* button = nullptr;
    int clicks = 0;
};

TEST_F(GlowPress, SplitPartIsHitFromWidthMinusThirteen) {
    const int w = button->Width();
    UiInput::Click(button, w - 14, 20);
    EXPECT_TRUE(menu->points.empty()) << "the main part";
    EXPECT_EQ(clicks, 1);

    bool droppedWhileOpen = false;
    menu->onPopup = [&] { droppedWhileOpen = button->DroppedDown(); };
    UiInput::MousePress(button, mbLeft, w - 13, 20);
    ASSERT_EQ(menu->points.size(), 1u);
    EXPECT_EQ(menu->points[0], BelowButton());
    EXPECT_TRUE(droppedWhileOpen);
    EXPECT_FALSE(button->DroppedDown());
    EXPECT_EQ(menu->PopupComponent(), button);
    UiInput::MouseRelease(button, mbLeft, w - 13, 20);
    EXPECT_EQ(clicks, 1) << "the menu took the press";
}

// The menu closed (Escape, or a choice by the keys) with the pointer still on the button: the
// next leave takes the hot face away.
TEST_F(GlowPress, AfterItsMenuALeaveClearsTheHotFace) {
    RecordingGlowButton* const plain = Place(200, 30);
    plain->SetDropDownButton(true);
    const int w = button->Width();
    UiInput::MouseMove(button, w - 5, 20);
    UiInput::MousePress(button, mbLeft, w - 5, 20);
    UiInput::MouseRelease(button, mbLeft, w - 5, 20);
    UiInput::MouseMove(form_.get(), 150, 250);
    for (int tick = 0; tick < 10; ++tick) {
        Tick();
    }
    EXPECT_EQ(UiPixels::Render(button), UiPixels::Render(plain));
}

// The face of a split button follows the part under the pointer: while the menu its arrow
// opened is up, the arrow shows pressed and the main part shaded (DropDownHot 1) however the
// pointer came onto the arrow, a press with no move before it included; when the menu has
// closed the face starts from where the pointer is then.
TEST_F(GlowPress, TheFaceShowsThePartUnderThePointerAroundItsMenu) {
    const int w = button->Width();
    const TPoint arrow(w - 5, 20);
    const TPoint mainPart(10, 20);
    const struct {
        const char* name;
        TPoint movedTo;  // the last move before the press
        TPoint atClose;  // where the pointer is when the menu closes
        int hotAfter;
    } cases[] = {
        {"moved onto the arrow", arrow, arrow, 1},
        {"put straight on the arrow", mainPart, arrow, 1},
        {"moved onto the main part in the menu", arrow, mainPart, 2},
    };
    const auto dropDownHot = [&] {
        return GlowFaceColors(*button->Appearance(), button->FaceInput()).DropDownHot;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int hotWhileOpen = -1;
        menu->onPopup = [&] {
            hotWhileOpen = dropDownHot();
            MouseInput::SetCursorPos(button->ClientToScreen(c.atClose));
        };
        UiInput::MouseMove(button, c.movedTo.X, c.movedTo.Y);
        UiInput::MousePress(button, mbLeft, arrow.X, arrow.Y);
        UiInput::MouseRelease(button, mbLeft, c.atClose.X, c.atClose.Y);
        EXPECT_EQ(hotWhileOpen, 1);
        EXPECT_EQ(dropDownHot(), c.hotAfter);
    }
}

TEST_F(GlowPress, MenuPointFollowsAlignmentAndDirection) {
    const int w = button->Width();
    menu->SetAlignment(paRight);
    UiInput::Click(button, w - 5, 20);
    menu->SetAlignment(paCenter);
    UiInput::Click(button, w - 5, 20);
    button->SetDropDownDirection(ddRight);
    menu->SetAlignment(paLeft);
    UiInput::Click(button, w - 5, 20);
    const TPoint below = BelowButton();
    ASSERT_EQ(menu->points.size(), 3u);
    EXPECT_EQ(menu->points[0], TPoint(below.X + w, below.Y));
    EXPECT_EQ(menu->points[1], TPoint(below.X + w / 2, below.Y));
    EXPECT_EQ(menu->points[2], form_->ClientToScreen(TPoint(button->Left() + w, button->Top())));
}

TEST_F(GlowPress, PartIsHighlightedFromWidthMinusTwelve) {
    const int w = button->Width();
    UiInput::MouseMove(button, w - 13, 20);
    EXPECT_FALSE(button->FaceInput().InButton);
    UiInput::MouseMove(button, w - 12, 20);
    EXPECT_TRUE(button->FaceInput().InButton);
    button->SetDropDownPosition(dpBottom);
    const int h = button->Height();
    UiInput::MouseMove(button, 10, h - 13);
    EXPECT_FALSE(button->FaceInput().InButton);
    UiInput::MouseMove(button, 10, h - 12);
    EXPECT_TRUE(button->FaceInput().InButton);
    UiInput::MousePress(button, mbLeft, 10, h - 14);
    UiInput::MouseRelease(button, mbLeft, 10, h - 14);
    EXPECT_TRUE(menu->points.empty());
    UiInput::MousePress(button, mbLeft, 10, h - 13);
    EXPECT_EQ(menu->points.size(), 1u);
}

TEST_F(GlowPress, ReleaseOnTheBottomEdgeIsInsideAndOnTheRightEdgeOutside) {
    button->SetDropDownButton(false);
    button->SetGroupIndex(1);
    UiInput::MousePress(button, mbLeft, 10, 10);
    UiInput::MouseRelease(button, mbLeft, 10, button->ClientHeight());
    EXPECT_TRUE(button->Down());
    EXPECT_EQ(button->State(), absExclusive);

    auto* other = Place(20, 100);
    other->SetGroupIndex(2);
    UiInput::MousePress(other, mbLeft, 10, 10);
    UiInput::MouseRelease(other, mbLeft, other->ClientWidth(), 10);
    EXPECT_FALSE(other->Down());
}

TEST_F(GlowPress, DragShowsTheFacePressedOnlyInside) {
    button->SetDropDownButton(false);
    UiInput::MousePress(button, mbLeft, 10, 10);
    EXPECT_EQ(button->State(), absDown);
    UiInput::MouseMove(button, button->ClientWidth(), 10, ssLeft);
    EXPECT_EQ(button->State(), absUp);
    UiInput::MouseMove(button, 10, button->ClientHeight(), ssLeft);
    EXPECT_EQ(button->State(), absDown);
    UiInput::MouseRelease(button, mbLeft, 10, 10);
    EXPECT_EQ(button->State(), absUp);
    EXPECT_EQ(clicks, 1);
}

TEST_F(GlowPress, UnsplitButtonOpensItsMenuFromAnywhere) {
    button->SetDropDownSplit(false);
    UiInput::Click(button, 5, 5);
    UiInput::Click(button, button->Width() - 2, button->Height() - 2);
    EXPECT_EQ(menu->points.size(), 2u);
    EXPECT_EQ(clicks, 0);
    // A check button or a grouped one presses its main part instead.
    button->SetStyle(bsCheck);
    UiInput::Click(button, 5, 5);
    EXPECT_EQ(menu->points.size(), 2u);
    EXPECT_TRUE(button->Down());
}

TEST_F(GlowPress, DropDownEventFiresWithoutAMenu) {
    int dropDowns = 0;
    button->OnDropDown = [&dropDowns](TObject*) { ++dropDowns; };
    button->SetDropDownMenu(nullptr);
    UiInput::Click(button, button->Width() - 5, 20);
    EXPECT_EQ(dropDowns, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(GlowPress, FreedMenuIsForgotten) {
    delete menu;
    EXPECT_EQ(button->DropDownMenu(), nullptr);
    UiInput::Click(button, button->Width() - 5, 20);
}

TEST_F(GlowPress, MenuHandlerFreeingTheFormEndsCleanly) {
    auto* realMenu = new TPopupMenu(form_.get());
    auto* item = new TMenuItem(form_.get());
    item->SetCaption(QStringLiteral("Close"));
    item->OnClick = [this](TObject*) { form_.reset(); };
    realMenu->Items()->Add(item);
    button->SetDropDownMenu(realMenu);
    const TPopupDriverScope scope(
        [](QMenu& open) { UiInput::ClickMenuItem(open, QStringLiteral("Close")); });
    UiInput::MousePress(button, mbLeft, button->Width() - 5, 20);
    ASSERT_NE(form_, nullptr) << "the item runs after the press handler";
    UiInput::ProcessEvents();
    EXPECT_EQ(form_, nullptr);
    Tick();
}

}  // namespace
