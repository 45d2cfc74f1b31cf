/*
 * Puts a real status bar on a shown form, feeds it clock time, mouse input and window messages,
 * and checks the resulting texts, widths, repaints, events and pixels. The fixture starts with two
 * panels 500 pixels wide, so an x below 500 lands on panel 0 and the next 500 pixels on panel 1.
 * Time passes when a test advances the clock, which brings on both the bar's ticks and the hint
 * delay. Characters measure 10 pixels, which makes expected sizes exact. Lock keys, the screen's
 * hint font and the hint window outlive a single bar, so tests that change them put them back.
 */
#include "edits/AdvOfficeStatusBar.h"
#include "edits/AdvOfficeStatusHintWindow.h"

#include "platform/core/Clock.h"
#include "platform/core/DateTimeFormat.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/ImageList.h"
#include "platform/system/ShellOpen.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/Forms.h"
#include "platform/ui/HintManager.h"
#include "platform/ui/HintWindow.h"
#include "platform/ui/KeyMapping.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TimerService.h"
#include "tests/edits/HtmlCanvasTestKit.h"
#include "tests/gdiplus/PictureFiles.h"
#include "tests/instruments/InstrumentForm.h"

#include <gtest/gtest.h>
#include <QtCore/QUrl>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using namespace AdvOfficeStatusBar;

// Notes when the bar is asked to repaint: the clock tick and the blink count of each request.
class TickNotingBar : public TAdvOfficeStatusBar {
public:
    using TAdvOfficeStatusBar::TAdvOfficeStatusBar;
    // Both vectors grow together, so entry i of each describes the same request. The count is read
    // before the base class runs, and so is the one in force when the repaint was asked for.
    void Invalidate() override {
        repaintTicks.push_back(GetTickCount());
        repaintCounts.push_back(TimerCount());
        TAdvOfficeStatusBar::Invalidate();
    }
    std::vector<std::uint64_t> repaintTicks;
    std::vector<int> repaintCounts;
};

// Builds the form, the bar and its panels anew for each test. The bar is 1008 pixels wide and 26
// high, so the two panels end 8 pixels short of its right edge and the size grip lies around x
// 1005, y 24.
class StatusBehaviourTest : public InstrumentForm {
protected:
    void SetUp() override {
        InstrumentForm::SetUp();
        form_->SetClientWidth(1008);
        bar_ = new TickNotingBar(form_.get());
        bar_->SetParent(form_.get());
        bar_->SetHeight(26);
        // The panels keep their default style here. Tests that put markup into panel 0 without
        // setting a style rely on that default reading HTML.
        for (int i = 0; i < 2; ++i) {
            bar_->Panels()->Add()->SetWidth(500);
        }
        Show();
    }
    TAdvOfficeStatusPanel* Panel(int Index) const { return bar_->Panels()->Items(Index); }
    // Runs the clock to the start of the next blink cycle, then forgets the repaints so far.
    void Settle() {
        // Half a tick period shifts the clock away from the 100 ms ticks, so a later advance of
        // 1100 ms holds exactly eleven of them and none falls on its boundary. The loop ends at
        // once when the count is already 0, and needs a running timer otherwise.
        clock_.Advance(50);
        while (bar_->TimerCount() != 0) {
            clock_.Advance(100);
        }
        // Both lists are cleared together to keep them paired. The next tick is then the one
        // handled at count 0.
        bar_->repaintTicks.clear();
        bar_->repaintCounts.clear();
    }

    GdiplusSession gdiplus_;
    // Must stay declared before metrics_, which is built from it and is destroyed first.
    FakeCanvasMetrics fake_;
    ScopedTextMetrics metrics_{fake_};
    TickNotingBar* bar_ = nullptr;  // owned by the form
};

// A time panel is visited on each 100 ms tick but should ask for a repaint only when its formatted
// text changes, which with seconds in the format is once in ten ticks.
TEST_F(StatusBehaviourTest, TimePanelRepaintsOnceASecond) {
    Panel(0)->SetStyle(psTime);
    Panel(0)->SetTimeFormat("hh:mm:ss");
    Settle();
    clock_.Advance(3000);
    // 30 ticks, one repaint per new second (the first may fall at either end of the span).
    ASSERT_GE(bar_->repaintTicks.size(), 3u);
    // The upper bound is what catches a bar that repaints on every tick, which would give about 30
    // entries.
    ASSERT_LE(bar_->repaintTicks.size(), 4u);
    const auto& ticks = bar_->repaintTicks;
    // The gaps are measured from the end of the list, because the first repaint may belong to the
    // edge of the span. The lower bound asserted above keeps the index size - 3 valid.
    EXPECT_EQ(ticks[ticks.size() - 1] - ticks[ticks.size() - 2], 1000u);
    EXPECT_EQ(ticks[ticks.size() - 2] - ticks[ticks.size() - 3], 1000u);
    EXPECT_EQ(Panel(0)->Text(), FormatDateTime("hh:mm:ss", Now()));
}

// The upper-case tag is deliberate input: the timer test uses the lower-case form, and both have
// to blink.
TEST_F(StatusBehaviourTest, BlinkingTextIsRewrittenAtCountsFiveAndTen) {
    Panel(0)->SetText("<BLINK>Alarm</BLINK>");
    Settle();
    clock_.Advance(1100);  // one whole cycle of counts 0..10
    // Each rewrite of the text asks for two repaints, so two changes in a cycle give four entries.
    // Counts without a change must add nothing.
    EXPECT_EQ(bar_->repaintCounts, (std::vector<int>{5, 5, 10, 10}));
}

// A delay of 1 skips one count between steps, so the eleven counts 0 to 10 give six steps.
TEST_F(StatusBehaviourTest, AnimationDelayOneStepsEveryOtherCount) {
    TImageList frames(nullptr);
    for (int i = 0; i < 3; ++i) {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::red);
        frames.AddImage(image);
    }
    Panel(0)->SetStyle(psAnimation);
    Panel(0)->SetAnimationImages(&frames);
    Panel(0)->SetAnimated(true);
    Panel(0)->SetAnimationDelay(1);
    Settle();
    clock_.Advance(1100);
    std::vector<int> steps;  // each step rewrites the text twice
    // Takes one entry from each pair of repaints: 0, 0, 2, 2 becomes 0, 2.
    for (std::size_t i = 0; i < bar_->repaintCounts.size(); i += 2) {
        steps.push_back(bar_->repaintCounts[i]);
    }
    EXPECT_EQ(steps, (std::vector<int>{0, 2, 4, 6, 8, 10}));
    // The image list is local and is destroyed before the fixture's bar, so the panel has to let
    // go of it first.
    Panel(0)->SetAnimationImages(nullptr);
}

// Panels for lock keys poll the key state on the timer, so a change shows only after a tick.
// Advancing 200 ms is sure to include one, whatever the phase.
TEST_F(StatusBehaviourTest, LockKeyPanels) {
    Panel(0)->SetStyle(psNumLock);
    Panel(1)->SetStyle(psCapsLock);
    SetLockKeyToggled(VK_NUMLOCK, true);
    clock_.Advance(200);
    EXPECT_EQ(Panel(0)->Text(), "NUM");
    EXPECT_EQ(Panel(1)->Text(), "");
    // Also returns the shared key state to off for later tests.
    SetLockKeyToggled(VK_NUMLOCK, false);
    clock_.Advance(200);
    EXPECT_EQ(Panel(0)->Text(), "");
}

// The 100 ms timer runs only while a panel shows something that changes with time.
TEST_F(StatusBehaviourTest, TimerRunsOnlyForPanelsThatChangeWithTime) {
    TImageList frames(nullptr);
    frames.AddImage(QImage(8, 8, QImage::Format_ARGB32));
    // The steps build on each other: each change acts on the panels as the earlier steps left
    // them. Reordering them changes the expected values; the animation, for example, proves
    // something only because panel 0 already shows steady text.
    const struct {
        const char* what;
        std::function<void()> change;
        bool running;
    } steps[] = {
        {"plain panels", [] {}, false},
        {"a clock", [&] { Panel(1)->SetStyle(psTime); }, true},
        {"no clock", [&] { Panel(1)->SetStyle(psText); }, false},
        {"a lock key", [&] { Panel(0)->SetStyle(psCapsLock); }, true},
        {"HTML without blinking", [&] { Panel(0)->SetStyle(psHTML); }, false},
        {"blinking text", [&] { Panel(0)->SetText("<blink>Alarm</blink>"); }, true},
        {"steady text", [&] { Panel(0)->SetText("Alarm"); }, false},
        {"an animation without images", [&] { Panel(1)->SetStyle(psAnimation); }, false},
        {"an animation", [&] { Panel(1)->SetAnimationImages(&frames); }, true},
        {"the panel removed (at the next tick)",
         [&] {
             // Deleting a panel does not stop the timer by itself. The bar notices at its next
             // tick, hence the 100 ms. The deletion also drops the panel's link to the local image
             // list.
             bar_->Panels()->Delete(1);
             clock_.Advance(100);
         },
         false},
        {"a date", [&] { Panel(0)->SetStyle(psDate); }, true},
    };
    for (const auto& step : steps) {
        step.change();
        // Timers are told apart by owner, so one belonging to another control does not disturb the
        // result.
        const auto running = TimerService::Instance().RunningTimers();
        const bool ticking = std::any_of(running.begin(), running.end(),
                                         [this](auto* timer) { return timer->Owner() == bar_; });
        EXPECT_EQ(ticking, step.running) << step.what;
    }
}

// The width is the text plus 12 pixels, 60 + 12 = 72, unless MinWidth is larger, as with 100.
// Panel 1 is the last panel and gets 16 more for the grip, giving 88.
TEST_F(StatusBehaviourTest, AutoSizeFollowsTheText) {
    struct Case {
        TAdvOfficeStatusPanelStyle style;
        int minWidth;
        int index;
        int width;
    };
    // Six characters of 10 pixels.
    for (const Case c : {Case{psHTML, 20, 0, 72}, Case{psHTML, 100, 0, 100},
                         Case{psText, 20, 0, 72}, Case{psText, 20, 1, 88}}) {
        TAdvOfficeStatusPanel* const panel = Panel(c.index);
        panel->SetStyle(c.style);
        panel->SetText("ABCDEF");
        panel->SetMinWidth(c.minWidth);
        panel->SetAutoSize(true);
        EXPECT_EQ(panel->Width(), c.width) << c.style << " " << c.index;
        // Switched off so that the next case can set style, text and minimum before sizing happens
        // in one go.
        panel->SetAutoSize(false);
    }
}

// An address with a scheme, such as mailto, goes to the shell, while a plain name such as page2 is
// handed to OnAnchorClick.
TEST_F(StatusBehaviourTest, AnchorsOpenOrReachTheHandler) {
    std::vector<QUrl> opened;
    // Takes the place of the real shell while in scope, so no mail program starts. Returning true
    // reports the address as opened.
    winapi::ScopedShellOpenHandler shell([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    std::vector<String> clicked;
    std::vector<String> entered;
    std::vector<String> exited;
    bar_->OnAnchorClick = [&](TObject*, const String& a) { clicked.push_back(a); };
    bar_->OnAnchorEnter = [&](TObject*, const String& a) { entered.push_back(a); };
    bar_->OnAnchorExit = [&](TObject*, const String& a) { exited.push_back(a); };
    Panel(0)->SetText("<a href=\"mailto:ops@example.com\">mail</a>");
    Panel(1)->SetText("<a href=\"page2\">next</a>");

    UiInput::Click(bar_, 10, 10);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].toString(), "mailto:ops@example.com");
    // Panel 1 begins at x 500, so 510 falls on the first character of its link.
    UiInput::Click(bar_, 510, 10);
    EXPECT_EQ(clicked, (std::vector<String>{"page2"}));

    // The clicks above may already have reported entering an anchor, so the list starts empty for
    // the hover part. The pointer is still over page2 at this point, and moving within it must
    // report nothing.
    entered.clear();
    UiInput::MouseMove(bar_, 512, 10);
    UiInput::MouseMove(bar_, 514, 10);
    EXPECT_EQ(entered, (std::vector<String>{})) << "still over the same anchor";
    UiInput::MouseMove(bar_, 800, 10);
    // The exit event carries an empty string instead of the anchor left. This list is never
    // cleared, so its single entry also shows that the clicks raised no exit.
    EXPECT_EQ(exited, (std::vector<String>{""}));
    UiInput::MouseMove(bar_, 512, 10);
    UiInput::MouseMove(bar_, 514, 10);
    EXPECT_EQ(entered, (std::vector<String>{"page2"})) << "entering once";
}

// Each handler gets the index of the panel under the pointer, and each button reaches its own
// handler: the right click at x 700 adds nothing to the left list.
TEST_F(StatusBehaviourTest, PanelClicksByButton) {
    std::vector<int> left;
    std::vector<int> right;
    bar_->OnPanelClick = [&](TObject*, int i) { left.push_back(i); };
    bar_->OnPanelRightClick = [&](TObject*, int i) { right.push_back(i); };
    UiInput::Click(bar_, 100, 10);
    UiInput::Click(bar_, 700, 10, mbRight);
    EXPECT_EQ(left, (std::vector<int>{0}));
    EXPECT_EQ(right, (std::vector<int>{1}));

    std::vector<int> doubled;
    bar_->OnPanelDblClick = [&](TObject*, int i) { doubled.push_back(i); };
    UiInput::DoubleClick(bar_, 600, 10);
    EXPECT_EQ(doubled, (std::vector<int>{1}));
}

TEST_F(StatusBehaviourTest, ButtonPanelsHoverAndLeave) {
    Panel(1)->SetButton(true);
    Panel(1)->SetText("Send");
    const QImage before = Render(bar_);
    UiInput::MouseMove(bar_, 700, 10);
    // The hot colour turns red only after the first picture and stays red to the end. The last
    // picture therefore tests that hovering has ended, not that the colour was reset.
    bar_->CurrentStyler()->PanelAppearanceLight()->SetTextColorHot(clRed);
    const QImage hot = Render(bar_);
    // The rectangle lies inside panel 1 and stops short of the grip. The tolerance of 60 accepts
    // the softened edges of drawn text.
    EXPECT_GT(UiPixels::CountPixels(hot, TRect(502, 1, 990, 24), clRed, 60), 0)
        << "a hovered button panel draws its text in the hot colour";
    UiInput::LeaveWindow(bar_);
    const QImage left = Render(bar_);
    EXPECT_EQ(UiPixels::CountPixels(left, TRect(502, 1, 990, 24), clRed, 60), 0);
    EXPECT_EQ(UiPixels::CountPixels(before, TRect(502, 1, 990, 24), clRed, 60), 0);
}

TEST_F(StatusBehaviourTest, WindowEdgesAnswerForTheForm) {
    const auto hit = [&](int X, int Y) {
        // WM_NCHITTEST carries screen coordinates, so the client point has to be converted before
        // it is packed.
        const TPoint screen = bar_->ClientToScreen(TPoint(X, Y));
        return bar_->Perform(WM_NCHITTEST, 0, MakeMousePos(screen.X, screen.Y));
    };
    EXPECT_EQ(hit(1005, 24), HTBOTTOMRIGHT) << "the grip sizes the form";
    // HTTRANSPARENT passes the question on to the window beneath, which lets the form answer for
    // its own bottom border although the bar covers it.
    EXPECT_EQ(hit(300, 24), HTTRANSPARENT) << "2 px above the bottom edge, away from the grip";
    EXPECT_EQ(hit(300, 10), HTCLIENT);
    form_->SetWindowState(wsMaximized);
    // Lets the form and the aligned bar take their new size before Width() is read below.
    UiInput::ProcessEvents();
    EXPECT_NE(hit(bar_->Width() - 3, 24), HTBOTTOMRIGHT) << "no grip on a maximised form";
}

// Covers three outcomes of a press: on the grip it sizes the form and no handler hears of it, on
// the bottom edge it goes to the form, and elsewhere it is an ordinary press on the bar.
TEST_F(StatusBehaviourTest, DraggingTheGripSizesTheFormAndTheEdgesPassPressesOn) {
    std::vector<String> presses;
    const auto logger = [&presses](const char* Name) {
        // Name is captured by value because the returned handler outlives the call that made it,
        // while presses is shared by both handlers so that the order of events is kept.
        return [&presses, Name](TObject*, TMouseButton, TShiftState, int X, int Y) {
            presses.push_back(QStringLiteral("%1 %2,%3").arg(Name).arg(X).arg(Y));
        };
    };
    form_->OnMouseDown = logger("form");
    bar_->OnMouseDown = logger("bar");
    int panelClicks = 0;
    bar_->OnPanelClick = [&panelClicks](TObject*, int) { ++panelClicks; };
    const int width = form_->Width();
    const int height = form_->Height();

    // The grip moves with the form's corner: the drag goes on in the form's coordinates.
    const TPoint grip(bar_->Left() + 1005, bar_->Top() + 24);
    UiInput::MousePress(bar_, mbLeft, 1005, 24);
    UiInput::MouseMove(form_.get(), grip.X + 20, grip.Y + 10);
    // The size follows the total distance from the press, not the sum of the moves: 20 and then 40
    // across gives 40, not 60.
    UiInput::MouseMove(form_.get(), grip.X + 40, grip.Y + 30);
    UiInput::MouseRelease(form_.get(), mbLeft, grip.X + 40, grip.Y + 30);
    EXPECT_EQ(form_->Width(), width + 40);
    EXPECT_EQ(form_->Height(), height + 30);
    EXPECT_EQ(bar_->Width(), 1048) << "the bar follows the form";
    EXPECT_EQ(bar_->Top() + bar_->Height(), form_->ClientHeight());
    EXPECT_TRUE(presses.empty()) << "the grip is no press on the bar";

    // Two pixels above the bottom, the form receives the press in its own coordinates, so y is
    // expected with the bar's Top() added. No panel click may follow from it.
    UiInput::Click(bar_, 300, bar_->Height() - 2);
    EXPECT_EQ(
        presses,
        (std::vector<String>{QStringLiteral("form 300,%1").arg(bar_->Top() + bar_->Height() - 2)}))
        << "2 px above the bottom edge the form takes the press";
    EXPECT_EQ(panelClicks, 0);
    UiInput::Click(bar_, 300, 10);
    EXPECT_EQ(presses.back(), "bar 300,10");
    EXPECT_EQ(panelClicks, 1);

    form_->SetWindowState(wsMaximized);
    UiInput::ProcessEvents();
    const int maximised = form_->Width();
    presses.clear();
    // Eight pixels in from the corner is clear of the bottom edge, where the press above went to
    // the form.
    const TPoint corner(bar_->Width() - 8, bar_->Height() - 8);
    UiInput::MousePress(bar_, mbLeft, corner.X, corner.Y);
    // On a normal form a drag starting at the grip would size it. Here the width must stay put and
    // the press must arrive at the bar as usual.
    UiInput::MouseMove(bar_, corner.X + 40, corner.Y + 30);
    UiInput::MouseRelease(bar_, mbLeft, corner.X + 40, corner.Y + 30);
    EXPECT_EQ(form_->Width(), maximised) << "no grip when maximised";
    EXPECT_EQ(presses,
              (std::vector<String>{QStringLiteral("bar %1,%2").arg(corner.X).arg(corner.Y)}));
}

// Texts and widths change places, but the new first panel does not get the 300 set for it. It
// takes what the other leaves of the bar, 1008 - 500 = 508.
TEST_F(StatusBehaviourTest, FlipChildrenMirrorsThePanels) {
    Panel(0)->SetText("left");
    Panel(1)->SetText("right");
    Panel(1)->SetWidth(300);
    bar_->FlipChildren(true);
    EXPECT_EQ(Panel(0)->Text(), "right");
    EXPECT_EQ(Panel(1)->Text(), "left");
    EXPECT_EQ(Panel(1)->Width(), 500) << "the first panel's former width";
    EXPECT_EQ(Panel(0)->Width(), 1008 - 500);
}

// Restores the screen's hint font when a test has changed it.
class HintFontRestorer {
public:
    // Keeps a copy of the font's values, since the screen's own font object may change during the
    // test.
    HintFontRestorer() { saved_.Assign(Screen->HintFont()); }
    ~HintFontRestorer() { Screen->HintFont()->Assign(&saved_); }

private:
    TFont saved_;
};

TEST_F(StatusBehaviourTest, SystemFontFollowsTheHintFont) {
    EXPECT_EQ(bar_->Font()->Name(), Screen->HintFont()->Name());
    EXPECT_FALSE(bar_->ParentFont());

    // Declared ahead of the changed font and of any change to the screen, so that it captures the
    // original and also restores it when an assertion ends the test early.
    const HintFontRestorer restorer;
    TFont changed;
    changed.Assign(Screen->HintFont());
    changed.SetSize(14);
    Screen->SetHintFont(&changed);
    EXPECT_EQ(bar_->Font()->Size(), 14) << "the system font notice reaches the bar";

    struct Case {
        WPARAM setting;
        bool applies;
    };
    // A settings message naming the non-client metrics, or naming nothing (0), makes the bar take
    // the system font again. Another setting must leave it alone.
    for (const Case c : {Case{SPI_SETNONCLIENTMETRICS, true}, Case{0, true}, Case{0x0013, false}}) {
        // Size 8 marks the font as untouched: a bar that reapplies the hint font goes back to 14,
        // one that ignores the message stays at 8.
        bar_->Font()->SetSize(8);
        bar_->Perform(WM_SETTINGCHANGE, c.setting);
        EXPECT_EQ(bar_->Font()->Size(), c.applies ? 14 : 8) << c.setting;
    }

    bar_->SetUseSystemFont(false);
    bar_->Font()->SetSize(8);
    // A new size is needed here, because with 14 again the check could not tell a fresh change
    // from the earlier one.
    changed.SetSize(16);
    Screen->SetHintFont(&changed);
    EXPECT_EQ(bar_->Font()->Size(), 8) << "off, the bar keeps its own font";
}

// Turning either source on turns the other off, and the font changes at once to that of the new
// source.
TEST_F(StatusBehaviourTest, ParentFontAndSystemFontExcludeEachOther) {
    form_->Font()->SetSize(20);
    bar_->SetParentFont(true);
    EXPECT_FALSE(bar_->UseSystemFont());
    EXPECT_EQ(bar_->Font()->Size(), 20);

    bar_->SetUseSystemFont(true);
    EXPECT_FALSE(bar_->ParentFont());
    EXPECT_EQ(bar_->Font()->Size(), Screen->HintFont()->Size());

    bar_->SetParentFont(true);
    // UseSystemFont is already false here, as ParentFont switched it off. The write still counts,
    // so the setter cannot simply return when the value is unchanged.
    bar_->SetUseSystemFont(false);
    EXPECT_FALSE(bar_->ParentFont()) << "any write of UseSystemFont drops the parent's font";
}

// Uses a form of its own because the fixture's is already shown, and loading has to begin before
// the bar is created.
TEST_F(StatusBehaviourTest, LoadingEndsWithOneTickTheSystemFontAndAutoSize) {
    const HintFontRestorer restorer;
    SetLockKeyToggled(VK_CAPITAL, true);
    TForm loading(nullptr);
    loading.BeginLoading();
    auto* const bar = new TAdvOfficeStatusBar(&loading);
    bar->SetParent(&loading);
    TAdvOfficeStatusPanel* const keys = bar->Panels()->Add();
    keys->SetStyle(psCapsLock);
    TAdvOfficeStatusPanel* const text = bar->Panels()->Add();
    text->SetStyle(psText);
    text->SetText("ABCDEF");
    // Narrower than the 60 pixels of text, so the width checked at the end can only come from
    // auto-sizing.
    text->SetWidth(40);
    text->SetAutoSize(true);
    TFont changed;
    changed.Assign(Screen->HintFont());
    changed.SetName("Arial");
    Screen->SetHintFont(&changed);
    EXPECT_NE(bar->Font()->Name(), "Arial") << "no system font while loading";
    // The key is already on, so an empty text shows that no tick has reached the panel during
    // loading.
    EXPECT_EQ(keys->Text(), "");

    loading.EndLoading();
    EXPECT_EQ(keys->Text(), "CAP");
    EXPECT_EQ(bar->Font()->Name(), "Arial");
    // Six characters of 10 pixels, plus the grip's room as the last panel.
    EXPECT_EQ(text->Width(), 88);
    EXPECT_EQ(bar->TimerCount(), 0) << "the tick at loading does not count";
    // The key state is shared by the whole process, so it is switched off again.
    SetLockKeyToggled(VK_CAPITAL, false);
}

// Asks the bar for its hint at a client point, as the hint manager does.
THintInfo AskHint(TAdvOfficeStatusBar* Bar, int X, int Y) {
    THintInfo info;
    info.HintControl = Bar;
    info.CursorPos = TPoint(X, Y);
    // The position and the text are markers: if they come back unchanged, the bar left them alone.
    // The message carries a pointer to info, so the bar writes its answer straight into it.
    info.HintPos = TPoint(-1, -1);
    info.HintStr = "bar hint";
    EXPECT_EQ(Bar->Perform(CM_HINTSHOW, 0, LPARAM(&info)), 0) << "always shown";
    return info;
}

TEST_F(StatusBehaviourTest, PanelsGiveTheirOfficeHintsAndAnchorsTheirTitles) {
    Panel(0)->SetText(
        "<a href=\"page2\" title=\"Next page\">next</a> and "
        "<a href=\"page3\">more</a>");
    Panel(0)->OfficeHint()->Title = "Panel title";
    Panel(0)->OfficeHint()->Notes()->SetText("Panel notes");
    Panel(1)->SetStyle(psText);
    Panel(1)->SetText("<a href=\"page4\">x</a>");
    Panel(1)->OfficeHint()->Title = "Second";
    // Fetched once and read after each request, as the same object is refilled every time.
    TAdvHintInfo* const office = bar_->DummyHintControl()->OfficeHint();

    // With AnchorHint on, an anchor gives its title, or its address when it has none (page3). Off
    // an anchor the panel's hint applies. The last case shows that a psText panel does not read
    // its markup as a link.
    struct Case {
        bool anchorHint;
        int x;
        String hintStr;
        String title;
        String notes;
    };
    // "next" starts the first panel; "more" follows " and " (six characters of 10 pixels).
    for (const Case& c :
         {Case{false, 12, "bar hint", "Panel title", "Panel notes"},
          Case{true, 12, "Next page", "", "Next page"}, Case{true, 100, "page3", "", "page3"},
          Case{true, 400, "bar hint", "Panel title", "Panel notes"},
          Case{true, 512, "bar hint", "Second", ""}}) {
        bar_->SetAnchorHint(c.anchorHint);
        const THintInfo info = AskHint(bar_, c.x, 10);
        EXPECT_EQ(info.HintStr, c.hintStr) << c.x;
        EXPECT_EQ(office->Title, c.title) << c.x;
        EXPECT_EQ(office->Notes()->Text().trimmed(), c.notes) << c.x;
        EXPECT_EQ(info.HintControl, bar_->DummyHintControl());
        // Limiting the hint to the panel's rectangle makes the hint manager ask again once the
        // pointer leaves it.
        EXPECT_EQ(info.CursorRect, bar_->GetPanelRect(c.x < 500 ? 0 : 1)) << "asked per panel";
        const bool anchor = c.hintStr != "bar hint";
        const TPoint screen = bar_->ClientToScreen(TPoint(c.x, 10));
        // An anchor's hint is placed 10 pixels right of and above the pointer, while other hints
        // keep the position passed in.
        EXPECT_EQ(info.HintPos, anchor ? TPoint(screen.X + 10, screen.Y - 10) : TPoint(-1, -1));
    }
    EXPECT_EQ(Panel(0)->OfficeHint()->Title, "Panel title") << "the panel's own hint stays";

    const THintInfo outside = AskHint(bar_, 2000, 10);
    EXPECT_EQ(outside.HintControl, bar_) << "no panel leaves the hint as it was";
}

TEST_F(StatusBehaviourTest, HoveringShowsEachPanelsHintAndAnchorTitles) {
    bar_->SetShowHint(true);
    bar_->SetHint("Status");
    bar_->SetAnchorHint(true);
    Panel(0)->SetText("<a href=\"page2\" title=\"Next page\">next</a>");
    Panel(1)->SetStyle(psText);
    auto shownText = [] {
        const THintWindow* const window = HintManager::ActiveHintWindow();
        return window != nullptr ? window->Caption() : String("(none)");
    };

    UiInput::MouseMove(bar_, 12, 10);
    clock_.Advance(HintManager::HintPause());
    EXPECT_EQ(shownText(), "Next page");

    // The old hint has to go as soon as the pointer changes panels, before the pause for the next
    // one has run. Panel 1 has no hint of its own, so the bar's text follows.
    UiInput::MouseMove(bar_, 600, 10);
    EXPECT_EQ(shownText(), "(none)") << "another panel hides the anchor's hint";
    clock_.Advance(HintManager::HintPause());
    EXPECT_EQ(shownText(), "Status");
    HintManager::CancelHint();
}

// A text too wide for its panel shows whole in the hint, its end (the reason) included; a text
// that fits, or a panel with a hint of its own, shows no such hint.
TEST_F(StatusBehaviourTest, CutPanelTextShowsWholeInItsHint) {
    bar_->SetShowHint(true);
    const auto shown = [] {
        const THintWindow* const window = HintManager::ActiveHintWindow();
        return window != nullptr ? window->Caption() : String("(none)");
    };
    // 10-pixel characters: 49 fit the first panel's 494 pixels of text room.
    const String cut = String(44, u'x') + " (not sent: port closed)";
    const String fits = String(49, u'y');
    const struct {
        String text;
        bool ownHint;
        String hint;
    } cases[] = {{cut, false, cut}, {fits, false, "(none)"}, {cut, true, "Own"}};
    for (const auto& c : cases) {
        Panel(0)->SetText(c.text);
        Panel(0)->OfficeHint()->Notes()->SetText(c.ownHint ? "Own" : "");
        // Visiting panel 1 first makes the move back a fresh arrival on panel 0, so each case asks
        // for its hint anew.
        UiInput::MouseMove(bar_, 700, 10);
        UiInput::MouseMove(bar_, 100, 10);
        clock_.Advance(HintManager::HintPause());
        EXPECT_EQ(shown().toStdString(), c.hint.toStdString());
        HintManager::CancelHint();
    }
}

TEST_F(StatusBehaviourTest, PanelHintsShowInTheOfficeHintWindowWithoutABarHint) {
    constexpr TColor kText = TColor(0x4C4C4C);
    bar_->SetShowHint(true);  // and no hint text of its own
    Panel(0)->OfficeHint()->Title = "Status";
    Panel(0)->OfficeHint()->Notes()->SetText("Status");
    Panel(1)->SetStyle(psText);
    Panel(1)->OfficeHint()->Picture()->LoadFromBytes(
        PictureFiles::Encode(PictureFiles::Filled(16, 16, qRgb(255, 0, 0)), "PNG"));
    Panel(1)->OfficeHint()->Notes()->SetText("Port");
    const auto shown = [] {
        // Gives null both when no hint is showing and when the window is of another kind, so one
        // check covers both.
        return dynamic_cast<TOfficeHintWindow*>(HintManager::ActiveHintWindow());
    };

    UiInput::MouseMove(bar_, 100, 10);
    // Stopping one millisecond short and then adding it pins the delay to exactly the pause.
    clock_.Advance(HintManager::HintPause() - 1);
    EXPECT_EQ(HintManager::ActiveHintWindow(), nullptr);
    clock_.Advance(1);
    ASSERT_NE(shown(), nullptr) << "the bar's own hint window";
    EXPECT_EQ(shown()->Shown().Title, "Status");
    // 6-px margins around lines 16 px high of six 10-px characters; 6 px between the parts.
    QImage image = Render(shown());
    // Width 6 + 60 + 6 = 72. Height 6 + 16 + 6 + 16 + 6 = 50 for title, gap and notes.
    ASSERT_EQ(image.size(), QSize(72, 50));
    EXPECT_TRUE(UiPixels::PixelIs(image, 0, 0, TColor(0x767676))) << "the frame";
    EXPECT_TRUE(UiPixels::PixelIs(image, 71, 49, TColor(0x767676)));
    EXPECT_TRUE(UiPixels::ColorsNear(UiPixels::PixelAt(image, 2, 1), clWhite, 8)) << "gradient";
    EXPECT_TRUE(UiPixels::ColorsNear(UiPixels::PixelAt(image, 2, 48), TColor(0xF0E5E4), 8));
    const int title = UiPixels::CountPixels(image, TRect(6, 6, 66, 22), kText, 60);
    const int notes = UiPixels::CountPixels(image, TRect(6, 28, 66, 44), kText, 60);
    EXPECT_GT(notes, 0);
    EXPECT_GT(title, notes) << "the same word, bold in the title";
    // The band between the two lines must stay free of text, which shows that title and notes do
    // not run into each other.
    EXPECT_EQ(UiPixels::CountPixels(image, TRect(1, 23, 71, 27), kText, 60), 0);

    UiInput::MouseMove(bar_, 600, 10);
    EXPECT_EQ(HintManager::ActiveHintWindow(), nullptr) << "another panel asks again";
    clock_.Advance(HintManager::HintPause());
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->Shown().Title, "");
    // The picture, then the notes 6 px right of it.
    image = Render(shown());
    // Width 6 + 16 + 6 + 40 + 6 = 74 for picture, gap and four characters. The height is 28, as
    // one line is as high as the picture.
    ASSERT_EQ(image.size(), QSize(74, 28));
    EXPECT_EQ(UiPixels::CountPixels(image, TRect(6, 6, 22, 22), clRed), 16 * 16);
    EXPECT_GT(UiPixels::CountPixels(image, TRect(28, 6, 68, 22), kText, 60), 0);
    EXPECT_EQ(UiPixels::CountPixels(image, TRect(22, 6, 28, 22), kText, 60), 0);
    HintManager::CancelHint();
}

TEST_F(StatusBehaviourTest, WithoutOfficeHintsTheBarsHintShowsInTheOfficeWindow) {
    bar_->SetShowHint(true);
    UiInput::MouseMove(bar_, 100, 10);
    clock_.Advance(HintManager::HintPause());
    EXPECT_EQ(HintManager::ActiveHintWindow(), nullptr) << "nothing to show";

    bar_->SetHint("Ready");
    // The pointer moves to the other panel so that the bar is asked again now that it has a text.
    UiInput::MouseMove(bar_, 600, 10);
    clock_.Advance(HintManager::HintPause());
    auto* const window = dynamic_cast<TOfficeHintWindow*>(HintManager::ActiveHintWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Caption(), "Ready");
    const QImage image = Render(window);
    // Five characters: 50 + 12 = 62 wide, and one line of 16 + 12 = 28 high. An empty title must
    // not reserve a line.
    ASSERT_EQ(image.size(), QSize(62, 28)) << "the text alone, as the notes";
    EXPECT_GT(UiPixels::CountPixels(image, TRect(6, 6, 56, 22), TColor(0x4C4C4C), 60), 0);
    HintManager::CancelHint();
}

// The return value says whether the bar consumed the action. The target is panel 0, or SimpleText
// when SimplePanel is on or no panels exist.
TEST_F(StatusBehaviourTest, HintActionsWriteIntoTheBar) {
    THintAction hint(nullptr);
    hint.SetHint("Opens the port");
    TAction plain(nullptr);
    plain.SetHint("plain");

    EXPECT_FALSE(bar_->ExecuteAction(&hint)) << "AutoHint off";
    bar_->SetAutoHint(true);
    EXPECT_FALSE(bar_->ExecuteAction(&plain));
    EXPECT_EQ(Panel(0)->Text(), "");

    EXPECT_TRUE(bar_->ExecuteAction(&hint));
    EXPECT_EQ(Panel(0)->Text(), "Opens the port");
    EXPECT_EQ(bar_->SimpleText(), "");

    bar_->SetSimplePanel(true);
    hint.SetHint("Simple");
    EXPECT_TRUE(bar_->ExecuteAction(&hint));
    EXPECT_EQ(bar_->SimpleText(), "Simple");
    // Switched off again so that the next part reaches SimpleText only through the lack of panels.
    bar_->SetSimplePanel(false);

    bar_->Panels()->Clear();
    hint.SetHint("No panels");
    EXPECT_TRUE(bar_->ExecuteAction(&hint));
    EXPECT_EQ(bar_->SimpleText(), "No panels");

    int fired = 0;
    bar_->OnHint = [&](TObject* Sender) {
        EXPECT_EQ(Sender, bar_);
        ++fired;
    };
    hint.SetHint("Handled");
    // With OnHint set, the handler runs and the bar writes nothing itself. It also returns false,
    // although the handler was called.
    EXPECT_FALSE(bar_->ExecuteAction(&hint)) << "OnHint takes it";
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(bar_->SimpleText(), "No panels");
}

}  // namespace
