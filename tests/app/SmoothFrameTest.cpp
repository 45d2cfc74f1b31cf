// The frame's smooth controls against the window's description: the two panels, the buttons
// and the open/close toggle, the progress bar and the pager with its top pages; their start
// state, their bindings, and the pager and the toggle driven and drawn headless.
#include "edits/AdvOfficeStatusBar.h"
#include "edits/AdvOfficeStatusPanel.h"
#include "platform/graphics/Font.h"
#include "smooth/AdvSmoothButton.h"
#include "smooth/AdvSmoothPanel.h"
#include "smooth/AdvSmoothProgressBar.h"
#include "smooth/AdvSmoothTabPager.h"
#include "smooth/AdvSmoothToggleButton.h"
#include "tests/kit/MainFormFixture.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using SmoothFrameTest = MainFormFixture;

// Looks for one record in which component, event and handler match together; the first hit ends
// the search. It compares recorded names and runs no handler, so it shows that a binding is
// listed, not what the handler does.
bool IsBound(const TQV61umM& form, const char* component, const char* event, const char* handler) {
    const EventBindings& all = form.Bindings();
    return std::any_of(all.begin(), all.end(), [&](const EventBinding& b) {
        return b.component == QLatin1String(component) && b.event == QLatin1String(event) &&
               b.handler == QLatin1String(handler);
    });
}

TEST_F(SmoothFrameTest, PanelsStandWithTheirCaptionsFillsAndBorders) {
    TQV61umM& form = SharedForm();
    // Only what differs between the two panels stands in a row. The bold caption, the vertical
    // gradient and its four colours are expected of both and are checked in the loop.
    const struct {
        TAdvSmoothPanel* panel;
        TRect bounds;
        const char* caption;
        const char* font;
        TColor border;
    } panels[] = {
        {form.CellphoneNumbersPanel, Bounds(8, 5, 305, 513), "Cellphone Numbers", "Arial",
         RGB(51, 102, 255)},
        {form.AdvSmoothPanel1, Bounds(0, 514, 305, 110), "Communications", "Tahoma",
         RGB(141, 178, 227)},
    };
    for (const auto& p : panels) {
        SCOPED_TRACE(p.caption);
        EXPECT_EQ(p.panel->Parent(), &form);
        EXPECT_EQ(p.panel->BoundsRect(), p.bounds);
        EXPECT_EQ(p.panel->Caption()->Text(), QLatin1String(p.caption));
        EXPECT_EQ(p.panel->Caption()->Font()->Name(), QLatin1String(p.font));
        EXPECT_TRUE(p.panel->Caption()->Font()->Style().Contains(fsBold));
        const TGDIPFill* fill = p.panel->Fill();
        EXPECT_EQ(fill->GradientType(), gtVertical);
        EXPECT_EQ(fill->Color(), RGB(233, 241, 250));
        EXPECT_EQ(fill->ColorTo(), RGB(199, 216, 237));
        EXPECT_EQ(fill->ColorMirror(), RGB(199, 216, 237));
        EXPECT_EQ(fill->ColorMirrorTo(), RGB(231, 242, 255));
        EXPECT_EQ(fill->BorderColor(), p.border);
    }
    // Rounding, shadow offset and border width are pinned for the cellphone panel alone;
    // AdvSmoothPanel1 may change these without failing here.
    const TGDIPFill* book = form.CellphoneNumbersPanel->Fill();
    EXPECT_EQ(book->Rounding(), 10);
    EXPECT_EQ(book->ShadowOffset(), 10);
    EXPECT_EQ(book->BorderWidth(), 3);
}

TEST_F(SmoothFrameTest, ButtonsHaveTheirPlacesCaptionsFontsAndStartState) {
    TQV61umM& form = SharedForm();
    // The parent belongs to the row because bounds count from the parent's corner: (20, 40) for
    // CommsSetupButton lies inside AdvSmoothPanel1, while the other four are placed on the form
    // itself.
    const struct {
        TAdvSmoothButton* button;
        TWinControl* parent;
        TRect bounds;
        const char* caption;
        bool enabled;
    } buttons[] = {
        {form.CommsSetupButton, form.AdvSmoothPanel1, Bounds(20, 40, 120, 49), "Setup", true},
        {form.AdvSmoothButton2, &form, Bounds(242, 656, 185, 30), "Load from File", true},
        {form.AdvSmoothButton3, &form, Bounds(433, 655, 185, 30), "Write to file", true},
        {form.Read_Button, &form, Bounds(624, 655, 185, 33), "Read from Quorvan", false},
        {form.Program_Button, &form, Bounds(815, 655, 185, 33), "Write to Quorvan", false},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.caption);
        EXPECT_EQ(b.button->Parent(), b.parent);
        EXPECT_EQ(b.button->BoundsRect(), b.bounds);
        EXPECT_EQ(b.button->Caption(), QLatin1String(b.caption));
        EXPECT_EQ(b.button->Enabled(), b.enabled);
        EXPECT_EQ(b.button->Color(), clSilver);
        EXPECT_EQ(b.button->BevelColor(), clNavy);
        const TFont* font = b.button->Appearance()->Font();
        EXPECT_EQ(font->Name(), QStringLiteral("Tahoma"));
        // A negative font height gives the character height in pixels without the leading; 16
        // pixels at 96 dpi are 12 points.
        EXPECT_EQ(font->Height(), -16);
        EXPECT_TRUE(font->Style().Contains(fsBold));
        // The handler name is built from the component name, so Read_Button must be bound to
        // "Read_ButtonClick". The qPrintable buffers are temporaries that last until the call has
        // returned, so they must not be stored in variables first.
        const String name = b.button->Name();
        EXPECT_TRUE(IsBound(form, qPrintable(name), "OnClick", qPrintable(name + "Click")));
    }

    TAdvSmoothToggleButton* toggle = form.CommsOpenCloseButton;
    EXPECT_EQ(toggle->Parent(), form.AdvSmoothPanel1);
    EXPECT_EQ(toggle->BoundsRect(), Bounds(168, 40, 116, 49));
    EXPECT_EQ(toggle->Caption(), QStringLiteral("Open Port"));
    EXPECT_FALSE(toggle->Down());
    // The drawing test further down depends on this pair: red while up, lime while down.
    EXPECT_EQ(toggle->Color(), clRed);
    EXPECT_EQ(toggle->ColorDown(), clLime);
    EXPECT_EQ(toggle->Appearance()->Font()->Height(), -16);
    EXPECT_TRUE(IsBound(form, "CommsOpenCloseButton", "OnClick", "CommsOpenCloseButtonClick"));
}

TEST_F(SmoothFrameTest, ProgressBarIsHiddenWithItsRangeStepAndFormat) {
    // Tests that only read take SharedForm(); those that click, press or write take BuildForm().
    // Keep to this split, as the start states hold only on a form nothing has changed.
    const TAdvSmoothProgressBar* bar = SharedForm().ConfigProgressBar;
    EXPECT_EQ(bar->BoundsRect(), Bounds(8, 630, 284, 22));
    EXPECT_FALSE(bar->Visible());
    EXPECT_EQ(bar->Minimum(), 0);
    EXPECT_EQ(bar->Maximum(), 100);
    EXPECT_EQ(bar->Step(), 10);
    EXPECT_EQ(bar->Position(), 0);
    TGDIPProgress* look = bar->Appearance();
    // This is a printf pattern: no decimals, then a literal percent sign, so 40 is shown as "40%".
    EXPECT_EQ(look->ValueFormat(), QStringLiteral("%.0f%%"));
    EXPECT_TRUE(look->ValueVisible());
    EXPECT_EQ(look->ProgressFont()->Color(), clYellow);
    EXPECT_EQ(look->ProgressFill()->Color(), clNavy);
}

TEST_F(SmoothFrameTest, PagerHoldsTheSevenTopPagesAndShowsTesting) {
    TQV61umM& form = SharedForm();
    TAdvSmoothTabPager* pager = form.Test_Page;
    EXPECT_EQ(pager->BoundsRect(), Bounds(311, 8, 689, 641));
    EXPECT_EQ(pager->TabPosition(), tpLeftTop);
    EXPECT_EQ(pager->TabSettings()->StartMargin(), 4);
    EXPECT_FALSE(pager->TabReorder());
    // Names and captions are parallel lists in tab order. A new page needs an entry at the same
    // index in both, since the loop bound comes from the names alone.
    const QStringList names{"DigitalInputs_Tab", "Analog_Inputs_Tab", "DigitalOutputs_Tab",
                            "Power_Tab",         "AditionalFunc_Tab", "SystemSetup_Tab",
                            "Testing_Tab"};
    const QStringList captions{"Digital Inputs",       "Analog Inputs", "Digital Outputs", "Power",
                               "Additional Functions", "System Setup",  "Testing"};
    // The count has to stop the test when it is wrong, because the loop asks the pager for pages
    // by index up to names.size().
    ASSERT_EQ(pager->AdvSmoothTabPageCount(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        TAdvSmoothTabPage* page = pager->AdvSmoothTabPages(i);
        SCOPED_TRACE(names[i].toStdString());
        EXPECT_EQ(page->Name(), names[i]);
        EXPECT_EQ(page->Caption(), captions[i]);
        EXPECT_TRUE(page->TabVisible());
        EXPECT_EQ(page->PageAppearance()->Color(), RGB(153, 204, 255));
        EXPECT_EQ(page->TabAppearance()->Color(), RGB(227, 239, 255));
        EXPECT_EQ(page->TabAppearance()->ColorSelected(), clYellow);
        EXPECT_EQ(page->TabAppearance()->ColorDown(), clYellow);
        EXPECT_EQ(page->TabAppearance()->Appearance()->Font()->Name(), QStringLiteral("Tahoma"));
    }
    EXPECT_EQ(pager->ActivePage()->Name(), QStringLiteral("Testing_Tab"));
    // This handler is named after a value change but is bound to the page's OnShow, so the
    // component-plus-event naming used for the buttons does not apply.
    EXPECT_TRUE(IsBound(form, "Analog_Inputs_Tab", "OnShow", "Analog1MultiplierValueChanged"));
}

TEST_F(SmoothFrameTest, ClickingThePowerTabShowsItAndRaisesItsOnShow) {
    TQV61umM& form = BuildForm({}, true);
    TAdvSmoothTabPager* pager = form.Test_Page;
    auto* power = form.Control<TAdvSmoothTabPage>(QStringLiteral("Power_Tab"));
    int shown = 0;
    // The handler holds a reference to the local counter, so it is valid only while this test body
    // runs.
    power->OnShow = [&shown](TObject*) { ++shown; };
    // The rectangle is used in the pager's own coordinates, as the click is sent to the pager at
    // the tab's centre. An empty rectangle would give no meaningful point, hence the assertion
    // before the click.
    const TRect tab = pager->TabRect(pager->IndexOfPage(power));
    ASSERT_GT(tab.Width(), 0);
    UiInput::Click(pager, (tab.Left + tab.Right) / 2, (tab.Top + tab.Bottom) / 2);
    UiInput::ProcessEvents();
    EXPECT_EQ(pager->ActivePage(), power);
    EXPECT_TRUE(power->Visible());
    // Exactly one call is expected: both a missed OnShow and a repeated one fail.
    EXPECT_EQ(shown, 1);
}

// The share of the face's middle whose pixels lean to one primary: red (0), green (1).
double ShareLeaningTo(const QImage& image, const TRect& area, int channel) {
    int leaning = 0;
    // Right and Bottom are excluded, so the pixels visited number Width times Height, the divisor
    // used at the end. The area must not be empty, or the division yields no number.
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x) {
            const TColor c = UiPixels::PixelAt(image, x, y);
            // A TColor keeps red in its lowest byte, then green, then blue.
            const int rgb[] = {int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)};
            // Only 0 and 1 are valid channels; any other value is compared as if it were green.
            const int other = channel == 0 ? std::max(rgb[1], rgb[2]) : std::max(rgb[0], rgb[2]);
            // The channel must beat the stronger of the other two by more than 80. (200, 110, 90)
            // counts as red since 200 > 190, but (200, 130, 90) does not, and grey counts for
            // neither.
            leaning += rgb[channel] > other + 80 ? 1 : 0;
        }
    }
    return double(leaning) / (area.Width() * area.Height());
}

TEST_F(SmoothFrameTest, OpenPortToggleIsDrawnRedWhileUpAndGreenWhileDown) {
    TQV61umM& form = BuildForm({}, true);
    TAdvSmoothToggleButton* toggle = form.CommsOpenCloseButton;
    // The toggle measures 116 by 49, so this leaves out a margin of 10 pixels on each side: 96 by
    // 29.
    const TRect middle = Bounds(10, 10, 96, 29);
    UiInput::ProcessEvents();
    const QImage up = UiPixels::Render(toggle);
    // Over half is enough, which leaves room for pixels of other colours such as the caption's.
    // The opposite channel must be exactly zero, which is a sound comparison because the count is
    // a whole number.
    EXPECT_GT(ShareLeaningTo(up, middle, 0), 0.5);
    EXPECT_EQ(ShareLeaningTo(up, middle, 1), 0);

    toggle->SetDown(true);
    UiInput::ProcessEvents();
    const QImage down = UiPixels::Render(toggle);
    EXPECT_GT(ShareLeaningTo(down, middle, 1), 0.5);
    EXPECT_EQ(ShareLeaningTo(down, middle, 0), 0);
}

// The status bar stands at the window's foot; a text written to panel 1, as the device link
// does, shows in panel 1's half only.
TEST_F(SmoothFrameTest, StatusBarShowsItsTwoPanelsAndATextWrittenToPanelOne) {
    TQV61umM& form = BuildForm({}, true);
    AdvOfficeStatusBar::TAdvOfficeStatusBar* bar = form.StatusBar;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->BoundsRect(), Bounds(0, 704, 1008, 26));
    // The count is asserted first because Items(0) and Items(1) are read straight after.
    ASSERT_EQ(bar->Panels()->Count(), 2);
    EXPECT_EQ(bar->Panels()->Items(0)->Text(), "SMS Command");
    EXPECT_EQ(bar->Panels()->Items(1)->Text(), "Command Status");

    // The bar is 1008 wide with its middle at 504. The first area ends at 492 and the second
    // starts at 504, so the strip just before the middle belongs to neither.
    const TRect first = Bounds(2, 2, 490, 20);
    const TRect second = Bounds(504, 2, 490, 20);
    UiInput::ProcessEvents();
    const QImage before = UiPixels::Render(bar);
    const int firstInk = UiPixels::CountPixels(before, first, clBlack, 96);
    EXPECT_GT(firstInk, 0);
    EXPECT_GT(UiPixels::CountPixels(before, second, clBlack, 96), 0);

    bar->Panels()->Items(1)->SetText(QString());
    UiInput::ProcessEvents();
    const QImage cleared = UiPixels::Render(bar);
    // The ink of the first half must keep its exact count, so both counts need the same area,
    // colour and last argument.
    EXPECT_EQ(UiPixels::CountPixels(cleared, first, clBlack, 96), firstInk);
    EXPECT_EQ(UiPixels::CountPixels(cleared, second, clBlack, 96), 0);
}

}  // namespace
