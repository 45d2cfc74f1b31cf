// The panel under the mouse: anchors (hand cursor, title hint, click), moving by the top
// strip, enter and leave, and the controls it holds; and the test form a user would see.
#include "tests/smooth/SmoothPanelTestKit.h"

#include "gdiplus/GDIPHtmlText.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/Edit.h"

#include <QtWidgets/QWidget>

namespace {

// A Luna panel with a caption, an edit and an HTML anchor, as on the main window.
class LunaPanelTest : public SmoothPanelTest {
protected:
    // The base constructor has already made form_ and panel_, so the whole setup can be done here,
    // before any test body runs.
    LunaPanelTest() {
        // The style comes first because it writes the fill's and the caption's colours. Set later,
        // it would overwrite the shadow and caption settings below.
        panel_->SetComponentStyle(tsOffice2007Luna);
        panel_->Fill()->SetShadowOffset(10);
        panel_->Fill()->SetShadowColor(clGray);
        panel_->Caption()->SetText(QStringLiteral("Input 1"));
        panel_->Caption()->Font()->SetStyle(TFontStyles{fsBold});
        panel_->Caption()->SetColorStart(clNavy);
        panel_->Caption()->SetColorEnd(clBlue);
        panel_->Caption()->SetOpacityEnd(100);
        panel_->Caption()->SetLineColor(0xF0CAA6);
        panel_->Caption()->SetHTMLLocation(plBottomLeft);
        panel_->Caption()->SetHTMLText(
            QStringLiteral("Read the <A HREF=\"help://input\" TITLE=\"Input help\">manual</A>"));
        panel_->SetHint(QStringLiteral("Input panel"));
        panel_->SetShowHint(true);
        // The form is the owner of the edit and the panel its parent, so its bounds count from the
        // panel's corner.
        edit_ = new TEdit(form_.get());
        edit_->SetParent(panel_);
        edit_->SetBounds(20, 40, 120, 24);
        panel_->OnAnchorClick = [this](TObject*, const String& Anchor) {
            clicked_.push_back(Anchor);
        };
        // Pending changes are handled and the panel painted once, so the anchor can be found by
        // hit tests from the first line of a test.
        UiInput::ProcessEvents();
        UiPixels::Render(panel_);
    }

    // The centre of the anchor's text, found by a hit test over the HTML block.
    TPoint AnchorPoint() {
        for (int y = 0; y < panel_->Height(); y += 2) {
            for (int x = 0; x < panel_->Width(); x += 2) {
                if (!panel_->GetAnchorAt(x, y).isEmpty()) {
                    // The scan runs row by row, so the first hit lies near the top left of the
                    // link. Going 6 right and 4 down moves the point off the edge and into the
                    // text.
                    return TPoint(x + 6, y + 4);
                }
            }
        }
        // Marks that no anchor was found. Tests that go on to use the point check for a negative X
        // first.
        return TPoint(-1, -1);
    }
    // Asks the panel for its hint the way the framework would: the record starts with the whole
    // client area and the panel's own hint, and the handler changes it in place. The record is a
    // local, which is enough because Perform returns after the message is handled.
    THintInfo HintAt(TPoint P) {
        THintInfo info;
        info.CursorPos = P;
        info.CursorRect = panel_->ClientRect();
        info.HintStr = panel_->Hint();
        panel_->Perform(CM_HINTSHOW, 0, LPARAM(&info));
        return info;
    }

    TEdit* edit_ = nullptr;
    // The HREF of the clicks on an anchor, in order. Clicks elsewhere on the panel leave it
    // unchanged.
    std::vector<String> clicked_;
};

TEST_F(LunaPanelTest, AnchorGivesHandCursorTitleHintAndClick) {
    const TPoint anchor = AnchorPoint();
    ASSERT_GE(anchor.X, 0);
    // The third argument asks for the anchor's TITLE instead of its HREF.
    EXPECT_EQ(panel_->GetAnchorAt(anchor.X, anchor.Y, true), QStringLiteral("Input help"));

    // A cursor other than the default shows two things: the hand is a passing display that leaves
    // the property alone, and leaving the link brings back the panel's own choice rather than the
    // default.
    panel_->SetCursor(crIBeam);
    UiInput::MouseMove(panel_, anchor.X, anchor.Y);
    EXPECT_EQ(panel_->ShownCursor(), crHandPoint);
    EXPECT_EQ(panel_->Widget()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(panel_->Cursor(), crIBeam);
    UiInput::MouseMove(panel_, 5, 60);
    EXPECT_EQ(panel_->ShownCursor(), crIBeam);

    const THintInfo onAnchor = HintAt(anchor);
    EXPECT_EQ(onAnchor.HintStr, QStringLiteral("Input help"));
    EXPECT_TRUE(onAnchor.CursorRect.Contains(anchor));
    // The hint area has shrunk from the 256 pixel panel to the link. Leaving the link thus ends
    // its hint, even though the pointer stays on the same control.
    EXPECT_LT(onAnchor.CursorRect.Width(), 100);
    EXPECT_EQ(onAnchor.ReshowTimeout, 0);
    const THintInfo beside = HintAt(TPoint(5, 60));
    EXPECT_EQ(beside.HintStr, QStringLiteral("Input panel"));
    // Beside the link the area must leave the link out, or the panel's hint would stay up when the
    // pointer moves onto the link.
    EXPECT_FALSE(beside.CursorRect.Contains(anchor));

    UiInput::Click(panel_, anchor.X, anchor.Y);
    EXPECT_EQ(clicked_, std::vector<String>{QStringLiteral("help://input")});
    UiInput::Click(panel_, 5, 60);
    EXPECT_EQ(clicked_.size(), 1u);
}

TEST_F(LunaPanelTest, EmptyHtmlTextFindsNoAnchor) {
    // The point is taken while the link still exists. Searched for after the text is cleared, it
    // would be (-1, -1) and prove nothing.
    const TPoint anchor = AnchorPoint();
    panel_->Caption()->SetHTMLText(String());
    UiPixels::Render(panel_);
    EXPECT_TRUE(panel_->GetAnchorAt(anchor.X, anchor.Y).isEmpty());
}

TEST_F(LunaPanelTest, MovingByTheTopStripClicksNoAnchor) {
    // The link is brought into the strip that moves the panel: the block goes to the top, and the
    // caption is emptied because it would push the block down.
    panel_->Caption()->SetHTMLLocation(plTopLeft);
    panel_->Caption()->SetText(String());
    UiPixels::Render(panel_);
    const TPoint anchor = AnchorPoint();
    ASSERT_GE(anchor.X, 0);
    ASSERT_LT(anchor.Y, 20);
    panel_->SetCanMove(true);
    int ends = 0;
    int presses = 0;
    panel_->OnEndMoveSize = [&](TObject*) { ++ends; };
    panel_->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++presses; };
    UiInput::MousePress(panel_, mbLeft, anchor.X, anchor.Y);
    UiInput::MouseMove(panel_, anchor.X + 10, anchor.Y + 5);
    // The panel has followed the mouse by (10, 5), so in its own coordinates the pointer is back
    // over the point of the press. That makes the release look like a click on the link.
    UiInput::MouseRelease(panel_, mbLeft, anchor.X, anchor.Y);
    EXPECT_EQ(panel_->Left(), 30);
    EXPECT_EQ(panel_->Top(), 25);
    EXPECT_EQ(ends, 1);
    // The press that starts a move is used up by it and does not reach OnMouseDown. The release
    // raises OnEndMoveSize once and must not count as a click.
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(clicked_.empty());
}

TEST_F(LunaPanelTest, EnterAndLeaveRaiseTheirEvents) {
    std::vector<std::string> events;
    panel_->OnMouseEnter = [&](TObject*) { events.push_back("enter"); };
    panel_->OnMouseLeave = [&](TObject*) { events.push_back("leave"); };
    // The messages are sent straight to the panel, so the result does not depend on where the real
    // pointer is.
    panel_->Perform(CM_MOUSEENTER);
    panel_->Perform(CM_MOUSELEAVE);
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "leave"}));
}

TEST_F(LunaPanelTest, AUserSeesTheLookAndTypesIntoTheEdit) {
    // The whole form is rendered, not just the panel, because the checks look at what shows
    // through the panel's corners and at the edit on top of it.
    const QImage image = UiPixels::Render(form_.get());
    const TPoint origin(panel_->Left(), panel_->Top());
    // The form colour through the rounded corners and beside the offset shadow.
    EXPECT_TRUE(UiPixels::PixelIs(image, origin.X + 1, origin.Y + 1, 0xC0FFC0, 8));
    EXPECT_TRUE(UiPixels::PixelIs(image, origin.X + 1, origin.Y + 126, 0xC0FFC0, 8));
    // Luna fill inside; darker shadow along the right edge below the top.
    const TColor inside = UiPixels::PixelAt(image, origin.X + 200, origin.Y + 30);
    // The tolerance of 30 leaves room for the gradient, as the pixel lies somewhere between the
    // fill's colours.
    EXPECT_TRUE(UiPixels::ColorsNear(inside, 0xFAF1E9, 30));
    const TColor shadow = UiPixels::PixelAt(image, origin.X + 250, origin.Y + 60);
    // The low byte of a TColor is red. It is 0xE9 in the Luna fill and 0xC0 in the form's colour,
    // so a value below 0xC0 is darker than both.
    EXPECT_LT(shadow & 0xFF, 0xC0);
    // The edit paints over the panel: white inside its bounds.
    EXPECT_TRUE(UiPixels::PixelIs(image, origin.X + 80, origin.Y + 52, clWhite));
    // Navy caption text somewhere in the caption row.
    EXPECT_GT(UiPixels::CountPixels(image, TRect(origin.X, origin.Y, origin.X + 100, origin.Y + 22),
                                    clNavy, 60),
              0);

    edit_->SetFocus();
    UiInput::Click(edit_, 5, 5);
    UiInput::TypeText(edit_, QStringLiteral("42"));
    EXPECT_EQ(edit_->Text(), QStringLiteral("42"));
}

}  // namespace
