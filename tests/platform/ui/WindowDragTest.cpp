// Sizing and moving a top-level window by the hit test of a press: the eight edges and
// corners size from their side with the constraints held, the caption moves; a form whose
// style has no caption has no frame.
#include "platform/ui/CustomControl.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/NonClientHit.h"
#include "platform/ui/ServerFocus.h"
#include "platform/ui/SizeConstraints.h"
#include "platform/ui/SystemMenu.h"
#include "platform/ui/WindowManagerMove.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPrinters.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Answers WM_NCHITTEST with `area` everywhere on it.
class HitAreaPanel : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    LRESULT area = HTCLIENT;

protected:
    void WndProc(TMessage& Message) override {
        TCustomControl::WndProc(Message);
        if (Message.Msg == WM_NCHITTEST) {
            Message.Result = area;
        }
    }
};

// A shown form at (200, 150) 300 x 200, no wider than 305 and no lower than 195, with a panel
// that answers the hit test; the drags started are recorded.
class WindowDragTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousHook_ =
            NonClientHit::SetDragStartHook([this](TWinControl* Window, LRESULT HitCode) {
                started.push_back(HitCode);
                EXPECT_EQ(Window, form.get());
            });
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(200, 150, 300, 200);
        form->Constraints()->SetMaxWidth(305);
        form->Constraints()->SetMinHeight(195);
        panel = new HitAreaPanel(form.get());
        panel->SetParent(form.get());
        panel->SetBounds(40, 40, 100, 80);
        UiInput::ShowForm(form.get());
    }
    void TearDown() override {
        form.reset();
        NonClientHit::SetDragStartHook(previousHook_);
    }
    // A left drag on the panel from (50, 50) by (Dx, Dy), in one move.
    void Drag(int Dx, int Dy) {
        UiInput::MouseMove(panel, 50, 50);
        UiInput::MousePress(panel, mbLeft, 50, 50);
        UiInput::MouseMove(panel, 50 + Dx, 50 + Dy);
        UiInput::MouseRelease(panel, mbLeft, 50 + Dx, 50 + Dy);
    }

    std::vector<LRESULT> started;
    std::unique_ptr<TForm> form;
    HitAreaPanel* panel = nullptr;

private:
    NonClientHit::TDragStartHook previousHook_;
};

TEST_F(WindowDragTest, EachEdgeSizesFromItsSideAndTheCaptionMoves) {
    struct Case {
        LRESULT area;
        int d;  // both ways: the cursor moves (d, d)
        TRect bounds;
    };
    const Case cases[] = {
        {HTLEFT, 10, Bounds(210, 150, 290, 200)},
        {HTRIGHT, 10, Bounds(200, 150, 305, 200)},  // no wider than 305
        {HTTOP, 10, Bounds(200, 155, 300, 195)},    // no lower than 195, the bottom stays
        {HTBOTTOM, 10, Bounds(200, 150, 300, 210)},
        {HTTOPLEFT, 10, Bounds(210, 155, 290, 195)},
        {HTTOPRIGHT, 10, Bounds(200, 155, 305, 195)},
        {HTBOTTOMLEFT, 10, Bounds(210, 150, 290, 210)},
        {HTBOTTOMRIGHT, 10, Bounds(200, 150, 305, 210)},
        {HTCAPTION, 10, Bounds(210, 160, 300, 200)},
        {HTLEFT, -10, Bounds(195, 150, 305, 200)},  // the right side stays
        {HTRIGHT, -10, Bounds(200, 150, 290, 200)},
        {HTTOP, -10, Bounds(200, 140, 300, 210)},
        {HTBOTTOM, -10, Bounds(200, 150, 300, 195)},
        {HTTOPLEFT, -10, Bounds(195, 140, 305, 210)},
        {HTTOPRIGHT, -10, Bounds(200, 140, 290, 210)},
        {HTBOTTOMLEFT, -10, Bounds(195, 150, 305, 195)},
        {HTBOTTOMRIGHT, -10, Bounds(200, 150, 290, 195)},
        {HTCAPTION, -10, Bounds(190, 140, 300, 200)},
    };
    int clicks = 0;
    panel->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++clicks; };
    for (const Case& c : cases) {
        form->SetBounds(200, 150, 300, 200);
        panel->area = c.area;
        started.clear();
        Drag(c.d, c.d);
        EXPECT_EQ(form->BoundsRect(), c.bounds) << c.area << " by " << c.d;
        EXPECT_EQ(started, std::vector<LRESULT>{c.area});
    }
    EXPECT_EQ(clicks, 0) << "an edge or caption press is no client press";

    panel->area = HTLEFT;
    form->SetBounds(200, 150, 300, 200);
    Drag(10, 0);
    UiInput::MouseMove(panel, 80, 50);
    EXPECT_EQ(form->BoundsRect(), Bounds(210, 150, 290, 200)) << "the release ended the drag";
}

TEST_F(WindowDragTest, CaptionPressSentToTheFormStartsAMove) {
    // As a form that draws its own caption does it: from the press on that caption.
    UiInput::MouseMove(form.get(), 100, 10);
    UiInput::MousePress(form.get(), mbLeft, 100, 10);
    EXPECT_EQ(form->Perform(WM_NCLBUTTONDOWN, HTCLIENT, 0), 0);
    EXPECT_TRUE(started.empty()) << "only a caption press moves";
    form->Perform(WM_NCLBUTTONDOWN, HTCAPTION, 0);
    EXPECT_EQ(started, std::vector<LRESULT>{HTCAPTION});
    UiInput::MouseMove(form.get(), 130, 30);
    UiInput::MouseRelease(form.get(), mbLeft, 130, 30);
    EXPECT_EQ(form->BoundsRect(), Bounds(230, 170, 300, 200));
}

// A window manager that took the release with the press that activated the form leaves the
// program believing the button held; the server, asked as the drag would start, says it is up,
// and the move that follows is only a move.
TEST_F(WindowDragTest, ADragTheServerSaysIsOverDoesNotStart) {
    TServerWindowAnswers answers;
    answers.leftButtonDown = [] { return std::optional<bool>(false); };
    const TDialogHookScope<TServerWindowAnswers, SetServerWindowAnswers> server(answers);
    const TRect start = form->BoundsRect();
    UiInput::MouseMove(form.get(), 100, 10);
    UiInput::MousePress(form.get(), mbLeft, 100, 10);
    form->Perform(WM_NCLBUTTONDOWN, HTCAPTION, 0);
    UiInput::MouseMove(form.get(), 160, 60);
    EXPECT_EQ(form->BoundsRect(), start) << "the form followed the pointer";
    UiInput::MouseRelease(form.get(), mbLeft, 160, 60);
}

// A click on the caption only activates: the window moves once the pointer passed the drag
// threshold with the button held, and the move ends with the button up, also when the window
// manager took the release (a press on an inactive window can be its own).
TEST_F(WindowDragTest, ACaptionClickOnlyActivatesAndTheMoveEndsWithTheButtonUp) {
    panel->area = HTCAPTION;
    const TRect start = form->BoundsRect();
    UiInput::MouseMove(panel, 50, 50);
    UiInput::MousePress(panel, mbLeft, 50, 50);
    UiInput::MouseMove(panel, 52, 53);
    EXPECT_EQ(form->BoundsRect(), start) << "moved within the drag threshold";
    UiInput::MouseRelease(panel, mbLeft, 52, 53);
    UiInput::MouseMove(panel, 90, 90);
    EXPECT_EQ(form->BoundsRect(), start) << "a click moved the form";

    UiInput::MousePress(panel, mbLeft, 50, 50);
    UiInput::MouseMove(panel, 60, 50);
    EXPECT_EQ(form->BoundsRect(), Bounds(start.Left + 10, start.Top, 300, 200));
    // The release goes elsewhere; the next move comes with the button up.
    UiInput::ReleaseButtonsElsewhere();
    UiInput::MouseMove(panel, 80, 70);
    EXPECT_EQ(form->BoundsRect(), Bounds(start.Left + 10, start.Top, 300, 200))
        << "the form follows the pointer with the button up";
}

// A caption press the form hands on as a move by mouse (SC_MOVE with the caption's hit code),
// as a form that draws its own caption does: a click never asks the window manager for a move,
// which it could start after the release and carry on with the pointer until the next click.
// A maximized form's drag is asked of the window manager past the drag threshold, once, and
// called off when the release still comes to the program (also after moves the window manager
// never took, nor refused); once the window manager took the release, the next press is a click
// again. A normal form the program moves itself.
TEST_F(WindowDragTest, TheWindowManagerIsAskedForAMoveOnlyPastTheDragThreshold) {
    using Steps = std::vector<TWindowManagerMoveStep>;
    constexpr auto kStart = TWindowManagerMoveStep::Start;
    constexpr auto kCancel = TWindowManagerMoveStep::Cancel;
    struct Case {
        const char* name;
        TWindowState state;
        int dragged;        // how far the pointer goes right and down with the button held
        int moves;          // in how many moves
        bool releaseComes;  // else the window manager took it
        Steps steps;
        bool programMoves;
        bool refused = false;  // the window manager (or none) refuses the move asked for
    };
    const Case cases[] = {
        {"normal, a click", wsNormal, 2, 1, true, {}, false},
        {"normal, a drag", wsNormal, 20, 1, true, {}, true},
        {"maximized, a click", wsMaximized, 2, 1, true, {}, false},
        {"maximized, a drag released before the window manager took the pointer",
         wsMaximized,
         20,
         1,
         true,
         {kStart, kCancel},
         false},
        {"maximized, a drag the window manager never took nor refused",
         wsMaximized,
         30,
         3,
         true,
         {kStart, kCancel},
         false},
        {"maximized, a drag the window manager took", wsMaximized, 20, 1, false, {kStart}, false},
        {"maximized, a drag the window manager refused",
         wsMaximized,
         20,
         1,
         true,
         {kStart},
         true,
         true},
    };
    Steps steps;
    bool refusing = false;
    const TDialogHookScope<TWindowManagerMoveHook, SetWindowManagerMoveHook> windowManager(
        [&](QWidget* Window, TWindowManagerMoveStep Step) {
            EXPECT_EQ(Window, form->Widget());
            steps.push_back(Step);
            return !refusing;
        });
    int presses = 0;
    panel->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
        ++presses;
        form->Perform(WM_SYSCOMMAND, SC_MOVE | HTCAPTION);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        refusing = c.refused;
        form->SetWindowState(c.state);
        UiInput::ProcessEvents();
        const TRect start = form->BoundsRect();
        steps.clear();
        UiInput::MouseMove(panel, 50, 50);
        UiInput::MousePress(panel, mbLeft, 50, 50);
        EXPECT_TRUE(steps.empty()) << "asked on the press";
        const int to = 50 + c.dragged;
        for (int move = 1; move <= c.moves; ++move) {
            const int at = 50 + c.dragged * move / c.moves;
            UiInput::MouseMove(panel, at, at);
        }
        if (c.releaseComes) {
            UiInput::MouseRelease(panel, mbLeft, to, to);
        } else {
            UiInput::ReleaseButtonsElsewhere();
        }
        EXPECT_EQ(steps, c.steps);
        const TRect dropped = c.programMoves ? Bounds(start.Left + c.dragged, start.Top + c.dragged,
                                                      start.Width(), start.Height())
                                             : start;
        EXPECT_EQ(form->BoundsRect(), dropped);

        const int pressesBefore = presses;
        UiInput::MousePress(panel, mbLeft, to, to);
        UiInput::MouseRelease(panel, mbLeft, to, to);
        UiInput::MouseMove(panel, to + 40, to + 30);
        EXPECT_EQ(presses, pressesBefore + 1) << "the next press went to the move";
        EXPECT_EQ(steps, c.steps) << "the next click asked for a move";
        EXPECT_EQ(form->BoundsRect(), dropped) << "the form followed the pointer";
    }
}

TEST(WindowDragEndTest, ADragWhoseWindowIsGoneLeavesTheNextPressAlone) {
    auto dragged = std::make_unique<TForm>(nullptr);
    dragged->SetBounds(200, 150, 300, 200);
    UiInput::ShowForm(dragged.get());
    UiInput::MouseMove(dragged.get(), 100, 10);
    dragged->Perform(WM_NCLBUTTONDOWN, HTCAPTION, 0);
    dragged.reset();

    TForm other(nullptr);
    other.SetBounds(100, 100, 300, 200);
    UiInput::ShowForm(&other);
    int presses = 0;
    other.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++presses; };
    UiInput::MousePress(&other, mbLeft, 50, 50);
    UiInput::MouseRelease(&other, mbLeft, 50, 50);
    EXPECT_EQ(presses, 1);
}

// A form that takes WS_CAPTION out of its style, or leaves it.
class CaptionStyleForm : public TForm {
public:
    CaptionStyleForm(TFormBorderStyle Border, bool DropCaption)
        : TForm(nullptr), dropCaption_(DropCaption) {
        SetBorderStyle(Border);
    }

protected:
    void CreateParams(TCreateParams& Params) override {
        TForm::CreateParams(Params);
        if (dropCaption_) {
            Params.Style &= ~WS_CAPTION;
        }
    }

private:
    bool dropCaption_;
};

TEST_F(WindowDragTest, FormWithoutCaptionStyleHasNoFrame) {
    struct Case {
        TFormBorderStyle border;
        bool dropCaption;
        bool frameless;
    };
    const Case cases[] = {
        {bsSizeable, false, false},
        {bsSizeable, true, true},
        {bsDialog, true, true},
        {bsNone, false, true},
    };
    for (const Case& c : cases) {
        CaptionStyleForm styled(c.border, c.dropCaption);
        styled.SetBounds(300, 200, 200, 120);
        auto* const child = new HitAreaPanel(&styled);
        child->SetParent(&styled);
        child->SetAlign(alClient);
        UiInput::ShowForm(&styled);
        EXPECT_EQ(styled.ClientRect() == TRect(0, 0, 200, 120), c.frameless) << c.border;
        EXPECT_EQ(styled.ClientOrigin() == TPoint(300, 200), c.frameless) << c.border;
        EXPECT_EQ(child->BoundsRect(), styled.ClientRect()) << "the children follow the frame";
        EXPECT_EQ(styled.Widget()->windowFlags().testFlag(Qt::FramelessWindowHint), c.frameless);
    }
}

}  // namespace
