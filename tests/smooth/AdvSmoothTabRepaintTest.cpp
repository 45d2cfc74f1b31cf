// The tab pager repaints only the tabs whose look changed and leaves the tabs out of the clip
// out of its paint: after every kind of change the window must show what a full repaint
// shows, with badges sticking out of their tabs, shadows, captions longer than their tabs.
#include "platform/gdip/Recorder.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyMapping.h"
#include "tests/smooth/TabPagerFixture.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

#include <cstring>
#include <functional>
#include <sstream>

namespace {

// Tabs are 60 wide in these tests, so this text can't fit and its tab has to be repainted
// correctly where the caption is cut off or runs on.
constexpr const char* kLongCaption = "A caption far longer than its tab";

// One change to the pager together with the words printed if the window is wrong after it. The
// actions made by Steps hold the fixture's this pointer and must not outlive the test.
struct Step {
    const char* what;
    std::function<void()> act;
};

class TabRepaintTest : public TabPagerTest {
protected:
    void SetUp() override {
        TabPagerTest::SetUp();
        // The pager covers y from 10 to 390 and the button 395 to 415, inside a form 420 high. The
        // button therefore never overlaps the pager and can take the focus away without disturbing
        // its pixels.
        form_->SetBounds(0, 0, 520, 420);
        pager->SetBounds(10, 10, 480, 380);
        pager->TabSettings()->SetWidth(60);
        other = Place<TButton>(10, 395);
        other->SetBounds(10, 395, 60, 20);
    }
    // Five pages with shadowed tabs in their own colours; the second carries a long caption,
    // the second and fourth a badge reaching past the tab's end.
    void MakePages(TAdvSmoothTabPosition position, bool transparent) {
        pager->SetTabPosition(position);
        pager->SetTransparent(transparent);
        pages = AddPages(pager, {"One", kLongCaption, "Three", "Four", "Five"});
        for (TAdvSmoothTabPage* page : pages) {
            TAdvSmoothTabAppearance* look = page->TabAppearance();
            // Shadow and strong colours per state make a tab that wasn't repainted, or just in
            // part, differ visibly from its correct look.
            look->SetShadow(true);
            look->SetColor(RGB(40, 90, 160));
            look->SetColorHot(RGB(230, 120, 20));
            look->SetColorSelected(RGB(250, 230, 40));
            look->SetColorDown(RGB(160, 20, 20));
            look->SetColorTextHot(RGB(0, 120, 0));
            look->SetColorTextSelected(RGB(120, 0, 120));
        }
        // Twice the offset: the first badge lies past the next tab, over the gap after it.
        for (const auto& [i, offset] : {std::pair{1, 40}, std::pair{3, 4}}) {
            TAdvSmoothTabStatus* status = pages[std::size_t(i)]->TabAppearance()->Status();
            TGDIPFill* fill = status->Appearance()->Fill();
            fill->SetGradientType(gtSolid);
            fill->SetColor(RGB(255, 0, 0));
            status->SetCaption(QStringLiteral("12"));
            // Offsets count twice: 40 shifts the badge by 80, more than the width of a tab, while
            // 4 shifts it by 8, just over its own tab's end. A repaint limited to the tab's
            // rectangle would miss both.
            status->SetOffsetLeft(offset);
            status->SetVisible(true);
        }
        pager->SetActivePage(pages[0]);
        Show();
    }
    // Takes what is really on the screen, once pending paints are done. Rendering the widget into
    // an image would paint it anew and hide the very leftovers the tests look for.
    QImage Screen() {
        UiInput::ProcessEvents();
        return QGuiApplication::primaryScreen()->grabWindow(form_->Widget()->winId()).toImage();
    }
    // What the window shows now against what it shows once the whole pager is repainted.
    ::testing::AssertionResult AsAFullRepaint() {
        // The picture has to be taken before Invalidate, which wipes out any leftovers. Since the
        // full repaint follows each time, an error in one step isn't carried into the next.
        const QImage partial = Screen();
        pager->Invalidate();
        const QImage full = Screen();
        if (partial.size() != full.size())
            return ::testing::AssertionFailure() << "the window changed its size";
        int differing = 0;
        QPoint first;
        const auto rowBytes = std::size_t(full.bytesPerLine());
        for (int y = 0; y < full.height(); ++y) {
            // Equal rows are skipped with one comparison. Rows that differ are compared pixel by
            // pixel, so differences in unused bytes of a row don't count.
            if (std::memcmp(partial.constScanLine(y), full.constScanLine(y), rowBytes) == 0)
                continue;
            for (int x = 0; x < full.width(); ++x) {
                // The count goes up just for differing pixels, because the second operand is
                // evaluated only then, and the position is kept when the count was still 0.
                if (partial.pixel(x, y) != full.pixel(x, y) && differing++ == 0)
                    first = QPoint(x, y);
            }
        }
        if (differing == 0)
            return ::testing::AssertionSuccess();
        UiPixels::KeepForALook(partial, "tab-repaint-partial.png");
        UiPixels::KeepForALook(full, "tab-repaint-full.png");
        std::ostringstream text;
        text << differing << " pixels differ, the first at (" << first.x() << ", " << first.y()
             << ")";
        return ::testing::AssertionFailure() << text.str();
    }
    void Hover(int i) {
        const TPoint p = TabCentre(i);
        UiInput::MouseMove(pager, p.X, p.Y);
    }

    // Every way a tab's look changes, in an order that leaves each one a state to undo.
    std::vector<Step> Steps() {
        // The steps build on each other and have to run in this order: the release needs the press
        // before it, and the right key leads onto the long caption because page 0 is active and
        // the focus has just returned.
        return {
            {"hot on the first tab", [this] { Hover(0); }},
            {"hot moves on", [this] { Hover(2); }},
            {"hot next to the long caption", [this] { Hover(1); }},
            {"hot beside the badge", [this] { Hover(4); }},
            {"hot under the far badge", [this] { Hover(3); }},
            {"pressed, active and focused",
             [this] {
                 const TPoint p = TabCentre(2);
                 UiInput::MousePress(pager, mbLeft, p.X, p.Y);
             }},
            {"released",
             [this] {
                 const TPoint p = TabCentre(2);
                 UiInput::MouseRelease(pager, mbLeft, p.X, p.Y);
             }},
            {"mouse off the strip",
             [this] {
                 // The middle of the page lies outside all tabs, so the hot tab has to go back to
                 // its normal look without another one becoming hot.
                 const TRect page = pager->PageRect();
                 UiInput::MouseMove(pager, (page.Left + page.Right) / 2,
                                    (page.Top + page.Bottom) / 2);
             }},
            {"active to the first", [this] { pager->SetActivePageIndex(0); }},
            {"active from the first to the last", [this] { pager->SetActivePageIndex(4); }},
            {"active back to the first", [this] { pager->SetActivePage(pages[0]); }},
            {"focus leaves", [this] { other->SetFocus(); }},
            {"focus comes back", [this] { pager->SetFocus(); }},
            {"active by key onto the long caption", [this] { UiInput::KeyDown(pager, VK_RIGHT); }},
            {"active by key back", [this] { UiInput::KeyDown(pager, VK_LEFT); }},
            {"a pressed tab left by the mouse",
             [this] {
                 // The button goes down on one tab and up on another, so the first has to lose its
                 // pressed look although the release doesn't happen over it.
                 const TPoint p = TabCentre(3);
                 UiInput::MousePress(pager, mbLeft, p.X, p.Y);
                 Hover(4);
                 UiInput::MouseRelease(pager, mbLeft, TabCentre(4).X, TabCentre(4).Y);
             }},
        };
    }

    TButton* other = nullptr;
    // Filled by the test or by MakePages. After the loop over the cases deletes the pages, the
    // pointers are stale until the next MakePages.
    std::vector<TAdvSmoothTabPage*> pages;
};

TEST_F(TabRepaintTest, EveryChangeOfALookShowsAsAFullRepaint) {
    const struct {
        TAdvSmoothTabPosition position;
        bool transparent;
        const char* strip;
    } cases[] = {
        {tpTopLeft, false, "top strip"},
        {tpLeftTop, false, "left strip, captions turned up"},
        {tpRightCenter, false, "right strip, captions turned down"},
        {tpBottomRight, false, "bottom strip"},
        {tpTopCenter, true, "top strip over the form"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strip);
        MakePages(c.position, c.transparent);
        // If the window is already wrong when first shown, the steps would report nothing useful,
        // so the test stops here. Inside the loop it goes on after a failure and names each step
        // that went wrong.
        ASSERT_TRUE(AsAFullRepaint()) << "shown";
        for (const Step& step : Steps()) {
            step.act();
            EXPECT_TRUE(AsAFullRepaint()) << step.what;
        }
        // Without this the next case would add its five pages to the ones already there, and
        // indexes 0 to 4 would mean the old tabs.
        for (TAdvSmoothTabPage* page : pages)
            delete page;
    }
}

TEST_F(TabRepaintTest, AHotChangeDrawsTheTwoTabsItConcernsAlone) {
    // The gap keeps neighbouring tabs apart, and the pages have neither the badges nor the shadows
    // MakePages sets, so no tab has a reason to be drawn along with another.
    pager->TabSettings()->SetSpacing(10);
    pages = AddPages(pager, {"A", "B", "C", "D", "E"});
    pager->SetActivePage(pages[0]);
    Show();
    Hover(1);
    // Finishes the paint for the first hover before recording starts; otherwise its captions would
    // be counted with those of the second.
    UiInput::ProcessEvents();
    const ScopedGdipRecorder recorder;
    Hover(3);
    UiInput::ProcessEvents();
    std::vector<QString> drawn;
    for (const GdipRecord& record : recorder.RecordsOf("GdipDrawString"))
        drawn.push_back(record.text);
    // Tab 1 stops being hot and tab 3 becomes hot, so B and D are expected once each and in tab
    // order. Any further caption, or a repeated one, makes the lists differ.
    EXPECT_EQ(drawn, (std::vector<QString>{QStringLiteral("B"), QStringLiteral("D")}));
}

}  // namespace
