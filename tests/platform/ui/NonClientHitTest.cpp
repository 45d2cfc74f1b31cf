// The non-client hit test of a press: transparent windows hand the press to the window
// beneath, a sizing corner sizes the top-level form.
#include "tests/platform/ui/ControlTestParts.h"

#include "tests/kit/UiInput.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

namespace {

// A window that answers the hit test with Area everywhere on it.
class AnsweringPanel : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    LRESULT area = HTCLIENT;
    int asked = 0;

protected:
    // The inherited handler runs first and its answer is then replaced, so the area set by the
    // test wins wherever the point lies.
    void WndProc(TMessage& Message) override {
        TCustomControl::WndProc(Message);
        if (Message.Msg == WM_NCHITTEST) {
            ++asked;
            Message.Result = area;
        }
    }
};

// A shown form at (100, 100) 300 x 250 holding the window "lower" at (20, 20) 120 x 100 and
// "upper" over it at (60, 60) 120 x 100; every press is logged with its client position.
class NonClientHitTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(100, 100, 300, 250);
        // Upper is created after lower and covers it where they overlap, at columns 60 to 139 and
        // rows 60 to 119 of the form.
        lower = Place("lower", Bounds(20, 20, 120, 100));
        upper = Place("upper", Bounds(60, 60, 120, 100));
        form->OnMouseDown = Logger("form");
        UiInput::ShowForm(form.get());
    }
    // The form owns the panel, so the raw pointers kept by the fixture are valid only as long as
    // the form.
    AnsweringPanel* Place(const String& Name, const TRect& R) {
        auto* const panel = new AnsweringPanel(form.get());
        panel->SetParent(form.get());
        panel->SetBoundsRect(R);
        panel->OnMouseDown = Logger(Name);
        return panel;
    }
    TMouseEvent Logger(const String& Name) {
        // X and Y are relative to the window that receives the press, so one entry shows both who
        // got it and where: (100, 100) on the form is 40,40 on upper and 80,80 on lower.
        return [this, Name](TObject*, TMouseButton, TShiftState, int X, int Y) {
            log.append(QStringLiteral("%1 %2,%3").arg(Name).arg(X).arg(Y));
        };
    }
    // A left press and release at a point of the form.
    void Press(int X, int Y, TMouseButton Button = mbLeft) {
        UiInput::MousePress(form.get(), Button, X, Y);
        UiInput::MouseRelease(form.get(), Button, X, Y);
    }

    // Declared before the form and so destroyed after it: the handlers write to this list through
    // the captured fixture.
    QStringList log;
    std::unique_ptr<TForm> form;
    AnsweringPanel* lower = nullptr;
    AnsweringPanel* upper = nullptr;
};

TEST_F(NonClientHitTest, TransparentWindowsHandThePressToTheWindowBeneath) {
    struct Case {
        LRESULT upperArea;
        LRESULT lowerArea;
        int x, y;  // on the form
        const char* receiver;
    };
    // The point (170, 150) is inside upper, which ends at column 179 and row 159, but outside
    // lower, which ends at column 139 and row 119.
    const Case cases[] = {
        {HTCLIENT, HTCLIENT, 100, 100, "upper 40,40"},
        {HTNOWHERE, HTCLIENT, 100, 100, "upper 40,40"},  // only the two answers act
        {HTTRANSPARENT, HTCLIENT, 100, 100, "lower 80,80"},
        {HTTRANSPARENT, HTTRANSPARENT, 100, 100, "form 100,100"},
        {HTTRANSPARENT, HTCLIENT, 170, 150, "form 170,150"},  // nothing beneath but the form
    };
    for (const Case& c : cases) {
        upper->area = c.upperArea;
        lower->area = c.lowerArea;
        log.clear();
        Press(c.x, c.y);
        // Comparing the whole list also proves that no second window got the same press.
        EXPECT_EQ(log, QStringList{c.receiver}) << c.upperArea << " " << c.lowerArea;
    }
    // Lower still answers HTCLIENT from the last case, so it is the one to receive the right
    // press.
    upper->area = HTTRANSPARENT;
    log.clear();
    UiInput::MousePress(form.get(), mbRight, 100, 100);
    UiInput::MouseRelease(form.get(), mbRight, 100, 100);
    EXPECT_EQ(log, QStringList{"lower 80,80"}) << "every button";
}

TEST_F(NonClientHitTest, MovesAreNotAsked) {
    upper->area = HTTRANSPARENT;
    UiInput::MouseMove(form.get(), 100, 100);
    UiInput::MouseMove(form.get(), 110, 100);
    // The count runs from the panel's creation, so showing the form must not have asked either.
    EXPECT_EQ(upper->asked, 0);
}

TEST_F(NonClientHitTest, ASizingCornerOnAChildSizesTheForm) {
    upper->area = HTBOTTOMRIGHT;
    UiInput::MousePress(form.get(), mbLeft, 100, 100);
    UiInput::MouseMove(form.get(), 110, 105);
    UiInput::MouseMove(form.get(), 130, 120);
    // The drag went from (100, 100) to (130, 120), so the form grows by 30 and 20 from 300 x 250.
    // The move in between must not be added on top.
    EXPECT_EQ(form->Width(), 330);
    EXPECT_EQ(form->Height(), 270);
    UiInput::MouseRelease(form.get(), mbLeft, 130, 120);
    EXPECT_EQ(log, QStringList()) << "the corner is no client press";
    EXPECT_EQ(form->Left(), 100);
    EXPECT_EQ(form->Top(), 100);

    UiInput::MouseMove(form.get(), 150, 150);
    // A drag still running would have made the width 350.
    EXPECT_EQ(form->Width(), 330) << "the release ended the drag";

    UiInput::MousePress(form.get(), mbRight, 100, 100);
    UiInput::MouseMove(form.get(), 140, 140);
    UiInput::MouseRelease(form.get(), mbRight, 140, 140);
    EXPECT_EQ(form->Width(), 330) << "only the left button sizes";
    EXPECT_EQ(log, QStringList());
}

TEST_F(NonClientHitTest, WindowsWithoutAFrameAnswerClientOnThemselves) {
    // The control has no owner and lives on the stack, so it is gone before the fixture destroys
    // the parent form.
    TCustomControl plain(nullptr);
    plain.SetParent(form.get());
    plain.SetBounds(200, 10, 50, 40);
    const auto hit = [&](int X, int Y) {
        // WM_NCHITTEST carries a screen position, so the client point is converted before it is
        // packed into the message.
        const TPoint at = plain.ClientToScreen(TPoint(X, Y));
        return plain.Perform(WM_NCHITTEST, 0, MakeMousePos(at.X, at.Y));
    };
    EXPECT_EQ(hit(0, 0), HTCLIENT);
    // For a 50 x 40 control (49, 39) is the last pixel inside; column 50 is already outside.
    EXPECT_EQ(hit(49, 39), HTCLIENT);
    EXPECT_EQ(hit(50, 20), HTNOWHERE);
    EXPECT_EQ(hit(-1, 20), HTNOWHERE);
}

}  // namespace
