#include "edits/AdvOfficeStatusBar.h"

#include "platform/core/Clock.h"
#include "platform/core/DateTimeFormat.h"
#include "platform/graphics/ImageList.h"
#include "platform/system/ShellOpen.h"
#include "platform/ui/KeyMapping.h"
#include "platform/ui/Screen.h"
#include "tests/edits/HtmlCanvasTestKit.h"
#include "tests/instruments/InstrumentForm.h"

#include <gtest/gtest.h>
#include <QtCore/QUrl>

#include <vector>

namespace {

using namespace AdvOfficeStatusBar;

// Notes when the bar is asked to repaint: the clock tick and the blink count of each request.
class TickNotingBar : public TAdvOfficeStatusBar {
public:
    using TAdvOfficeStatusBar::TAdvOfficeStatusBar;
    void Invalidate() override {
        repaintTicks.push_back(GetTickCount());
        repaintCounts.push_back(TimerCount());
        TAdvOfficeStatusBar::Invalidate();
    }
    std::vector<std::uint64_t> repaintTicks;
    std::vector<int> repaintCounts;
};

class StatusBehaviourTest : public InstrumentForm {
protected:
    void SetUp() override {
        InstrumentForm::SetUp();
        form_->SetClientWidth(1008);
        bar_ = new TickNotingBar(form_.get());
        bar_->SetParent(form_.get());
        bar_->SetHeight(26);
        for (int i = 0; i < 2; ++i) {
            bar_->Panels()->Add()->SetWidth(500);
        }
        Show();
    }
    TAdvOfficeStatusPanel* Panel(int Index) const { return bar_->Panels()->Items(Index); }
    // Runs the clock to the start of the next blink cycle, then forgets the repaints so far.
    void Settle() {
        clock_.Advance(50);
        while (bar_->TimerCount() != 0) {
            clock_.Advance(100);
        }
        bar_->repaintTicks.clear();
        bar_->repaintCounts.clear();
    }

    GdiplusSession gdiplus_;
    FakeCanvasMetrics fake_;
    ScopedTextMetrics metrics_{fake_};
    TickNotingBar* bar_ = nullptr;  // owned by the form
};

TEST_F(StatusBehaviourTest, TimePanelRepaintsOnceASecond) {
    Panel(0)->SetStyle(psTime);
    Panel(0)->SetTimeFormat("hh:mm:ss");
    Settle();
    clock_.Advance(3000);
    // 30 ticks, one repaint per new second (the first may fall at either end of the span).
    ASSERT_GE(bar_->repaintTicks.size(), 3u);
    ASSERT_LE(bar_->repaintTicks.size(), 4u);
    const auto& ticks = bar_->repaintTicks;
    EXPECT_EQ(ticks[ticks.size() - 1] - ticks[ticks.size() - 2], 1000u);
    EXPECT_EQ(ticks[ticks.size() - 2] - ticks[ticks.size() - 3], 1000u);
    EXPECT_EQ(Panel(0)->Text(), FormatDateTime("hh:mm:ss", Now()));
}

TEST_F(StatusBehaviourTest, BlinkingTextIsRewrittenAtCountsFiveAndTen) {
    Panel(0)->SetText("<BLINK>Alarm</BLINK>");
    Settle();
    clock_.Advance(1100);  // one whole cycle of counts 0..10
    EXPECT_EQ(bar_->repaintCounts, (std::vector<int>{5, 5, 10, 10}));
}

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
    for (std::size_t i = 0; i < bar_->repaintCounts.size(); i += 2) {
        steps.push_back(bar_->repaintCounts[i]);
    }
    EXPECT_EQ(steps, (std::vector<int>{0, 2, 4, 6, 8, 10}));
    Panel(0)->SetAnimationImages(nullptr);
}

TEST_F(StatusBehaviourTest, LockKeyPanels) {
    Panel(0)->SetStyle(psNumLock);
    Panel(1)->SetStyle(psCapsLock);
    SetLockKeyToggled(VK_NUMLOCK, true);
    clock_.Advance(200);
    EXPECT_EQ(Panel(0)->Text(), "NUM");
    EXPECT_EQ(Panel(1)->Text(), "");
    SetLockKeyToggled(VK_NUMLOCK, false);
    clock_.Advance(200);
    EXPECT_EQ(Panel(0)->Text(), "");
}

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
        panel->SetAutoSize(false);
    }
}

TEST_F(StatusBehaviourTest, AnchorsOpenOrReachTheHandler) {
    std::vector<QUrl> opened;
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
    UiInput::Click(bar_, 510, 10);
    EXPECT_EQ(clicked, (std::vector<String>{"page2"}));

    entered.clear();
    UiInput::MouseMove(bar_, 512, 10);
    UiInput::MouseMove(bar_, 514, 10);
    EXPECT_EQ(entered, (std::vector<String>{})) << "still over the same anchor";
    UiInput::MouseMove(bar_, 800, 10);
    EXPECT_EQ(exited, (std::vector<String>{""}));
    UiInput::MouseMove(bar_, 512, 10);
    UiInput::MouseMove(bar_, 514, 10);
    EXPECT_EQ(entered, (std::vector<String>{"page2"})) << "entering once";
}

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
    bar_->CurrentStyler()->PanelAppearanceLight()->SetTextColorHot(clRed);
    const QImage hot = Render(bar_);
    EXPECT_GT(UiPixels::CountPixels(hot, TRect(502, 1, 990, 24), clRed, 60), 0)
        << "a hovered button panel draws its text in the hot colour";
    UiInput::LeaveWindow(bar_);
    const QImage left = Render(bar_);
    EXPECT_EQ(UiPixels::CountPixels(left, TRect(502, 1, 990, 24), clRed, 60), 0);
    EXPECT_EQ(UiPixels::CountPixels(before, TRect(502, 1, 990, 24), clRed, 60), 0);
}

TEST_F(StatusBehaviourTest, WindowEdgesAnswerForTheForm) {
    const auto hit = [&](int X, int Y) {
        const TPoint screen = bar_->ClientToScreen(TPoint(X, Y));
        return bar_->Perform(WM_NCHITTEST, 0, MakeMousePos(screen.X, screen.Y));
    };
    EXPECT_EQ(hit(1005, 24), HTBOTTOMRIGHT) << "the grip sizes the form";
    EXPECT_EQ(hit(300, 24), HTTRANSPARENT) << "2 px above the bottom edge, away from the grip";
    EXPECT_EQ(hit(300, 10), HTCLIENT);
    form_->SetWindowState(wsMaximized);
    UiInput::ProcessEvents();
    EXPECT_NE(hit(bar_->Width() - 3, 24), HTBOTTOMRIGHT) << "no grip on a maximised form";
}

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

TEST_F(StatusBehaviourTest, SystemFontFollowsTheHintFont) {
    EXPECT_EQ(bar_->Font()->Name(), Screen->HintFont()->Name());
    EXPECT_FALSE(bar_->ParentFont());
}

}  // namespace
