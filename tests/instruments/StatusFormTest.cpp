// What a user sees: a raised panel with a row of eight on/off controls of one group; a click
// on one flips its bit, every control reads the new word, and only the clicked one looks
// different.
#include "instruments/AbPanel.h"
#include "platform/ui/Forms.h"
#include "tests/instruments/TestLamp.h"
#include "tests/kit/ApplicationFixture.h"
#include "tests/kit/FakeClock.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Builds the row as a form file would, between BeginLoading and EndLoading, and then shows it. The
// form owns the panel and the lamps, while the panel is the lamps' parent, so freeing the form in
// TearDown frees them all.
class StatusFormTest : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        form_ = std::make_unique<TForm>(nullptr);
        form_->SetBounds(0, 0, 360, 120);
        form_->BeginLoading();
        panel_ = new TAbPanel(form_.get());
        panel_->SetName("Panel");
        panel_->SetParent(form_.get());
        panel_->SetBounds(10, 10, 300, 70);
        panel_->BevelInner()->SetStyle(bsRaised);
        for (int bit = 0; bit < 8; ++bit) {
            auto* lamp = new TestLamp(form_.get());
            lamp->SetName(QString("Lamp%1").arg(bit));
            lamp->SetParent(panel_);
            // Lamps are 24 wide at a pitch of 32, so a gap of 8 keeps a change in one from
            // touching the next; the last ends at 268, inside the panel.
            lamp->SetBounds(20 + bit * 32, 24, 24, 20);
            lamp->SetStatusBit(bit);
            lamp->SetGroupIndex(1);
            lamp->SetMode(mSwitch);
            lamps_.push_back(lamp);
        }
        // One write is enough for the row, since the lamps share group 1. 0x5A is binary 01011010,
        // so bits 1, 3, 4 and 6 start on and bit 2 off.
        lamps_[0]->SetStatusInt(0x5A);
        form_->EndLoading();
        UiInput::ShowForm(form_.get());
    }
    void TearDown() override {
        form_.reset();
        ApplicationFixture::TearDown();
    }

    FakeClock clock_;
    std::unique_ptr<TForm> form_;
    TAbPanel* panel_ = nullptr;
    std::vector<TestLamp*> lamps_;
};

TEST_F(StatusFormTest, ClickFlipsOneBitForTheWholeRow) {
    const QImage before = UiPixels::Render(panel_);
    EXPECT_TRUE(UiPixels::PixelIs(before, 2, 2, clWhite)) << "raised outer frame";
    UiInput::Click(lamps_[2], 10, 10);
    UiInput::ProcessEvents();
    for (TestLamp* lamp : lamps_) {
        // The click turns on bit 2: 0x5A + 0x04 = 0x5E.
        EXPECT_EQ(lamp->StatusInt(), 0x5E) << lamp->Name().toStdString();
    }
    EXPECT_TRUE(lamps_[2]->Checked());

    const QImage after = UiPixels::Render(panel_);
    // The lamp's bounds are relative to the panel, and the image is of the panel, so both use the
    // same coordinates.
    const TRect clicked = lamps_[2]->BoundsRect();
    int changedInside = 0;
    int changedOutside = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                ++(clicked.Contains(TPoint(x, y)) ? changedInside : changedOutside);
            }
        }
    }
    // Each pixel of the lamp must differ, not just some, so this relies on the lamp filling its
    // whole area with the colour of its state.
    EXPECT_EQ(changedInside, clicked.Width() * clicked.Height());
    EXPECT_EQ(changedOutside, 0);
    EXPECT_TRUE(UiPixels::PixelIs(after, clicked.Left + 5, clicked.Top + 5, clLime));
}

}  // namespace
