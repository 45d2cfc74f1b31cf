// A caption the program draws itself, clicked and dragged through the X server as a user does:
// a click only activates its form, and the pointer's moves after the release leave the form
// where it is; a press, a move past the drag threshold and a release move the form by the
// pointer's move, and the move ends with the release. The "Ribbon" demo form's caption (the
// window manager moves the form, or the program itself with none) and a plain form whose panel
// is its caption (the program moves it); clicks at a user's pace (the program has the press
// before the release comes) and instant ones. Runs bare, under openbox and under icewm.
#include "office/ribbon/AdvToolBarPager.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Forms.h"
#include "tests/kit/XServerInput.h"
#include "tests/kit/XWindowView.h"
#include "tests/office/OfficeWindowManagerFixture.h"
#include "tools/office-demo/RibbonDemo.h"

#include <QtCore/QPoint>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A panel that is its form's caption: the form moves by a drag on it.
class TCaptionPanel : public TCustomControl {
public:
    using TCustomControl::TCustomControl;

protected:
    void WndProc(TMessage& Message) override {
        TCustomControl::WndProc(Message);
        if (Message.Msg == WM_NCHITTEST) {
            Message.Result = HTCAPTION;
        }
    }
};

// A form and the point of its caption a user presses, in the form's client coordinates.
struct CaptionedForm {
    std::unique_ptr<TForm> form;
    TPoint caption;
};

CaptionedForm RibbonDemoForm() {
    CaptionedForm made{std::unique_ptr<TForm>(CreateRibbonDemo(nullptr)), {}};
    const TRect band = RibbonDemoPager(made.form.get())->GetCaptionRect();
    // Right of the quick access toolbar, left of the tab group that reaches into the band.
    made.caption = TPoint(band.Left + 300, (band.Top + band.Bottom) / 2);
    return made;
}

CaptionedForm FormWithCaptionPanel() {
    CaptionedForm made{std::make_unique<TForm>(nullptr), TPoint(150, 15)};
    made.form->SetBorderStyle(bsNone);
    made.form->SetBounds(0, 0, 400, 250);
    auto* const caption = new TCaptionPanel(made.form.get());
    caption->SetParent(made.form.get());
    caption->SetBounds(0, 0, 400, 30);
    return made;
}

class OfficeWindowManagerRibbonCaption : public OfficeWindowManagerFixture {
protected:
    enum class Pace { User, Instant };

    QPoint OnScreen(TPoint Client) const {
        const TPoint screen = form_->ClientToScreen(Client);
        return QPoint(screen.X, screen.Y);
    }
    QPoint FormPlace() const { return view.Read(form_->Widget()).screenPosition; }
    // Once the window manager and the program have handled all that was sent so far.
    QPoint SettledFormPlace() const {
        view.Settled(server);
        return FormPlace();
    }
    bool FormReaches(QPoint Place) const {
        return server.ProcessEventsUntil([&] { return FormPlace() == Place; });
    }
    // The left button pressed at the point; at a user's pace the program has the press (and
    // has asked for what it makes of it) before anything else comes.
    void Press(QPoint At, Pace Speed) const {
        const MouseButtonWatch watch;
        server.PressButton(At);
        if (Speed == Pace::User) {
            ASSERT_TRUE(server.ProcessEventsUntil([&] { return watch.presses > 0; }))
                << "the press never reached the program";
            ASSERT_TRUE(view.SyncWithWindowManager(server));
        }
    }
    void MovePointer(QPoint To) const {
        server.MovePointer(To, [] { return true; });
    }
    // The pointer dragged from At by Offset in steps, the last ones past the drag threshold.
    void DragBy(QPoint At, QPoint Offset) const {
        for (const int step : {1, 2, 4}) {
            MovePointer(At + Offset * step / 4);
            view.SyncWithWindowManager(server);
        }
    }
    // The form in front and active, and another program's window in front of it: a click on
    // the caption must activate the form again.
    void ShowInactive(CaptionedForm Made) {
        form_ = std::move(Made.form);
        caption_ = Made.caption;
        form_->SetBounds(100, 80, form_->Width(), form_->Height());
        ASSERT_TRUE(ShownWithTheFocus(*form_));
        TurnToAnotherProgram();
        ASSERT_TRUE(server.ProcessEventsUntil([&] { return !form_->Active(); }));
        // The window manager is done with the click that turned the user away before the user
        // clicks the caption.
        ASSERT_TRUE(view.Settled(server));
    }

    TPoint caption_;
};

TEST_F(OfficeWindowManagerRibbonCaption, AClickOnlyActivatesAndADragMovesUntilTheRelease) {
    QV_REQUIRE_X_SERVER(server);
    struct Case {
        const char* name;
        std::function<CaptionedForm()> make;
        Pace pace;
    };
    const Case cases[] = {
        {"Ribbon form, user's pace", RibbonDemoForm, Pace::User},
        {"Ribbon form, instant", RibbonDemoForm, Pace::Instant},
        {"form with a caption panel, user's pace", FormWithCaptionPanel, Pace::User},
        {"form with a caption panel, instant", FormWithCaptionPanel, Pace::Instant},
    };
    const QPoint away(90, 70);
    const QPoint dragged(60, 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(ShowInactive(c.make()));
        const QPoint start = FormPlace();
        const QPoint at = OnScreen(caption_);

        ASSERT_NO_FATAL_FAILURE(Press(at, c.pace));
        // A hand on the mouse shakes a little, within the drag threshold.
        MovePointer(at + QPoint(2, 1));
        server.ReleaseButton();
        if (view.WindowManagerRunning()) {
            EXPECT_TRUE(server.ProcessEventsUntil([&] { return form_->Active(); }))
                << "the click did not activate the form";
        }
        MovePointer(at + away);
        EXPECT_EQ(SettledFormPlace(), start) << "the form followed the pointer after a click";

        // Away from the click: a press on it would make a double click.
        const QPoint from = at + QPoint(40, 0);
        ASSERT_NO_FATAL_FAILURE(Press(from, c.pace));
        DragBy(from, dragged);
        EXPECT_TRUE(FormReaches(start + dragged))
            << "the drag moved the form to " << ::testing::PrintToString(FormPlace());
        server.ReleaseButton();
        XServerInput::CatchUp();
        MovePointer(from + dragged + away);
        EXPECT_EQ(SettledFormPlace(), start + dragged)
            << "the form followed the pointer after the release";
        form_.reset();
    }
}

}  // namespace
