// Text drag and drop between enhanced edits on a shown form, the drag loop played by the test
// driver; drops from outside through Qt's drag events.
#include "tests/edits/AdvEditTestForm.h"

#include "edits/AdvEddd.h"
#include "platform/system/OleDragDrop.h"

#include "tests/kit/UiPixels.h"

#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

namespace {

struct DragForm : AdvEditForm {
    // Both fields are made source and target, so one form serves for drags between them and within
    // one. The focus goes to the field that the drags start from.
    DragForm() {
        for (TAdvEdit* field : {edit, other}) {
            field->SetOleDropSource(true);
            field->SetOleDropTarget(true);
        }
        edit->SetText("hello world");
        other->SetText("abc");
        edit->SetFocus();
        UiInput::ProcessEvents();
    }
    // A screen point over character Index of Field (its left half).
    TPoint Over(TAdvEdit* Field, int Index) {
        // One pixel right and four down from the character's top left corner lands inside it, and
        // left of its middle, so a drop there goes in front of the character.
        const TPoint at = Field->PosFromChar(Index);
        return Field->ClientToScreen(TPoint(at.X + 1, at.Y + 4));
    }
    // Selects "world" and drags it from a press inside it along the steps.
    void DragWorld(std::vector<DragStep> Steps) {
        // The end position is exclusive: 6 to 11 covers the five letters of "world". The press at
        // character 7 is inside that range, which is what makes it the start of a drag and not of
        // a new selection.
        edit->Perform(EM_SETSEL, 6, 11);
        // Over gives a screen point, but mouse messages carry client coordinates.
        const TPoint press = edit->ScreenToClient(Over(edit, 7));
        edit->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeMousePos(press.X, press.Y));
        // The loop must be in place before the move, because the move starts the drag and the
        // steps are played before Perform returns.
        const ScopedDragLoop loop(std::move(Steps));
        edit->Perform(WM_MOUSEMOVE, MK_LBUTTON, MakeMousePos(press.X + 5, press.Y));
    }
};

TEST(AdvEditDragDropTest, DraggedWordMovesOrWithCtrlCopies) {
    struct Case {
        const char* name;
        // The keys held in the last step. Without MK_LBUTTON among them the button counts as
        // released, and the drop takes place.
        std::uint32_t keys;
        const char* source;
    };
    const Case cases[] = {{"move", 0, "hello "}, {"copy", MK_CONTROL, "hello world"}};
    // Dropped in front of character 1 of "abc", the word gives "aworldbc". A move takes only the
    // word out of the source, so the blank after "hello" stays.
    for (const Case& c : cases) {
        DragForm f;
        const TPoint target = f.Over(f.other, 1);
        // Ctrl pressed only at the release still decides.
        f.DragWorld({{target, MK_LBUTTON}, {target, c.keys}});
        EXPECT_EQ(f.other->Text(), "aworldbc") << c.name;
        EXPECT_EQ(f.edit->Text(), c.source) << c.name;
    }
}

TEST(AdvEditDragDropTest, KitDragsASelectedWordBetweenShownFields) {
    struct Case {
        const char* name;
        std::uint32_t keys;
        const char* source;
    };
    const Case cases[] = {{"moved", 0, "hello "}, {"copied with Ctrl", MK_CONTROL, "hello world"}};
    for (const Case& c : cases) {
        DragForm f;
        f.edit->Perform(EM_SETSEL, 6, 11);
        const TPoint press = f.edit->ScreenToClient(f.Over(f.edit, 7));
        // Position 3 is behind the last letter of "abc", so the word is appended.
        const TPoint target = f.Over(f.other, 3);
        // The same drag as above, but started through the kit's mouse input and not by messages
        // sent to the field.
        UiInput::MousePress(f.edit, mbLeft, press.X, press.Y);
        const ScopedDragLoop loop({{target, MK_LBUTTON}, {target, c.keys}});
        UiInput::MouseMove(f.edit, press.X + 6, press.Y, ssLeft);
        EXPECT_EQ(f.other->Text(), "abcworld") << c.name;
        EXPECT_EQ(f.edit->Text(), c.source) << c.name;
    }
}

TEST(AdvEditDragDropTest, EscapeLeavesBothFields) {
    DragForm f;
    const TPoint target = f.Over(f.other, 1);
    // The third value of a step is the Escape key. The button is still down in that step, so the
    // drag ends without a drop.
    f.DragWorld({{target, MK_LBUTTON}, {target, MK_LBUTTON, true}});
    EXPECT_EQ(f.edit->Text(), "hello world");
    EXPECT_EQ(f.other->Text(), "abc");
}

TEST(AdvEditDragDropTest, DropInsideTheOwnSelectionChangesNothingElsewhereMoves) {
    DragForm f;
    // Character 8 lies within the selected range 6 to 11, so the word would land on itself.
    const TPoint inside = f.Over(f.edit, 8);
    f.DragWorld({{inside, MK_LBUTTON}, {inside, 0}});
    EXPECT_EQ(f.edit->Text(), "hello world");
    DragForm g;
    // A move within one field: taking out "world" leaves "hello ", and the word goes in front of
    // it.
    const TPoint start = g.Over(g.edit, 0);
    g.DragWorld({{start, MK_LBUTTON}, {start, 0}});
    EXPECT_EQ(g.edit->Text(), "worldhello ");
}

TEST(AdvEditDragDropTest, ReadOnlyFieldRefusesDropsAndIsOnlyCopiedFrom) {
    DragForm f;
    f.other->SetReadOnly(true);
    const TPoint target = f.Over(f.other, 1);
    // Without Ctrl this would be a move. As the target refuses the drop, the source must not lose
    // its word either.
    f.DragWorld({{target, MK_LBUTTON}, {target, 0}});
    EXPECT_EQ(f.other->Text(), "abc");
    EXPECT_EQ(f.edit->Text(), "hello world");

    DragForm g;
    g.edit->SetReadOnly(true);
    const TPoint into = g.Over(g.other, 1);
    g.DragWorld({{into, MK_LBUTTON}, {into, 0}});
    EXPECT_EQ(g.other->Text(), "aworldbc");
    EXPECT_EQ(g.edit->Text(), "hello world") << "copied, not moved";
}

TEST(AdvEditDragDropTest, PressInsideTheSelectionWithoutDragIsAClick) {
    DragForm f;
    int clicks = 0;
    f.edit->OnClick = [&](TObject*) { ++clicks; };
    f.edit->Perform(EM_SETSEL, 6, 11);
    const TPoint at = f.edit->ScreenToClient(f.Over(f.edit, 8));
    // A press inside the selection may still become a drag, so the selection has to survive until
    // the release. Coming without a move, the release then acts as a plain click: it clears the
    // selection and puts the caret at character 8.
    f.edit->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeMousePos(at.X, at.Y));
    EXPECT_EQ(f.edit->SelLength(), 5) << "the press keeps the selection";
    f.edit->Perform(WM_LBUTTONUP, 0, MakeMousePos(at.X, at.Y));
    EXPECT_EQ(f.edit->SelLength(), 0);
    EXPECT_EQ(f.edit->SelStart(), 8);
    EXPECT_GE(clicks, 1);
}

// Sends Qt's drag events for a text to the field's window at a client point.
void DropFromOutside(TAdvEdit* Field, TPoint Client, const QString& Text) {
    QMimeData mime;
    mime.setText(Text);
    // Qt counts positions from the widget's corner, frame included, while Client starts inside the
    // frame.
    const QPointF at(Client.X + Field->WindowFrameWidth(), Client.Y + Field->WindowFrameWidth());
    // The events follow the order of a real drag: enter, move, drop. They hold only a pointer to
    // the local mime data, which is enough because sendEvent returns after the event has been
    // handled.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(Field->Widget(), &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton,
                        Qt::NoModifier);
    QApplication::sendEvent(Field->Widget(), &move);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Field->Widget(), &drop);
}

TEST(AdvEditDragDropTest, TextFromOutsideLandsAtTheCharacterUnderThePoint) {
    struct Case {
        const char* name;
        const char* dropped;
        const char* result;
    };
    // Position 1 of "abc" is the target in each row. In the second, only "ab" of the dropped text
    // counts: "a" + "ab" + "bc" gives "aabbc".
    const Case cases[] = {
        {"one line", "XY", "aXYbc"},
        {"first line only (CR LF)", "ab\r\ncd", "aabbc"},
        {"first line only (LF)", "Q\nR", "aQbc"},
    };
    for (const Case& c : cases) {
        DragForm f;
        const TPoint at = f.other->PosFromChar(1);
        DropFromOutside(f.other, TPoint(at.X + 1, at.Y + 4), QString::fromUtf8(c.dropped));
        EXPECT_EQ(f.other->Text(), c.result) << c.name;
    }
}

TEST(AdvEditDragDropTest, DropCaretFollowsTheDrag) {
    DragForm f;
    // The count below looks for clBlack pixels.
    f.other->Font()->SetColor(clBlack);
    const TPoint over = f.Over(f.other, 2);
    // Over the field without a release: the drag ends cancelled and the caret stays drawn.
    f.DragWorld({{over, MK_LBUTTON}, {over, MK_LBUTTON}});
    const TPoint caret = f.other->DropCaretPos();
    // An assertion that ends the test, since the pixel loop below relies on this position.
    ASSERT_EQ(caret.X, f.other->PosFromChar(2).X);
    const QImage image = UiPixels::Render(f.other);
    const int frame = f.other->WindowFrameWidth();
    // A one-pixel column the font's height, just left of the third character.
    int dark = 0;
    for (int y = caret.Y; y < caret.Y + 10; ++y) {
        // The caret position is in client coordinates and the image includes the frame, so the
        // frame width is added both ways.
        dark += UiPixels::PixelAt(image, caret.X + frame, y + frame) == clBlack ? 1 : 0;
    }
    EXPECT_EQ(dark, 10);
}

TEST(AdvEditDragDropTest, FieldAsOnTheMainWindowRegistersNoDropTarget) {
    AdvEditForm f;
    EXPECT_FALSE(IsDropTarget(f.edit->Widget()));
    DragForm g;
    EXPECT_TRUE(IsDropTarget(g.edit->Widget()));
    // Changing the alignment makes a new window, and a drop target is registered per window.
    // Widget() is therefore asked again after the change, and the new widget must be registered as
    // well.
    g.edit->SetEditAlign(eaRight);
    EXPECT_TRUE(IsDropTarget(g.edit->Widget())) << "the new window too";
    g.edit->SetOleDropTarget(false);
    EXPECT_FALSE(IsDropTarget(g.edit->Widget()));
}

}  // namespace
