/*
 * Checks a combo box in its editable, list and owner-drawn styles, comparing what the control
 * reports with what the Qt widget behind it shows. ComboForm supplies three items and counts
 * OnChange, which lets the tests separate writes from code, which fire nothing, from user input,
 * which does. The owner-drawn tests record every call of the draw handler and then probe rendered
 * pixels at places derived from the recorded rectangles. Calls are cleared just before a rendering
 * whose calls are examined, so that earlier paints do not mix in.
 */
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Forms.h"

#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/kit/UiPrinters.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <vector>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The OnChange handler captures this, so a ComboForm has to stay where it was built: a copy or a
// move would leave the handler counting in the old object.
struct ComboForm {
    explicit ComboForm(TComboBoxStyle style) : form(std::make_unique<TForm>(nullptr)) {
        form->SetBounds(0, 0, 300, 200);
        combo = new TComboBox(form.get());
        combo->SetParent(form.get());
        combo->SetBounds(10, 10, 150, 24);
        combo->SetStyle(style);
        for (const char* item : {"9600", "19200", "38400"}) {
            combo->Items()->Add(QString::fromLatin1(item));
        }
        combo->OnChange = [this](TObject*) { ++changes; };
    }
    void Show() {
        UiInput::ShowForm(form.get());
        combo->SetFocus();
    }
    // Asks the combo for its widget at every call instead of keeping a pointer, so a test that
    // changes the style looks at the widget in use at that moment.
    QComboBox* Box() const { return static_cast<QComboBox*>(combo->Widget()); }

    std::unique_ptr<TForm> form;
    TComboBox* combo = nullptr;
    int changes = 0;
};

// shown tells whether the window exists before the writes start; both cases must give the same
// results.
struct StyleCase {
    TComboBoxStyle style;
    bool shown;
};

class ComboBoxWriteTest : public ::testing::TestWithParam<StyleCase> {};

TEST_P(ComboBoxWriteTest, CodeWritesPickItemsAndFireNoChange) {
    ComboForm f(GetParam().style);
    if (GetParam().shown) {
        f.Show();
    }
    // True for csDropDownList and csOwnerDrawFixed, the styles without a text field of their own.
    const bool list = GetParam().style != csDropDown;

    f.combo->SetItemIndex(1);
    EXPECT_EQ(f.combo->Text(), QStringLiteral("19200"));
    f.combo->SetText(QStringLiteral("38400"));
    EXPECT_EQ(f.combo->ItemIndex(), 2) << "a text that is an item picks it";
    // "1200" is not among the items, so the choice is dropped in every style, but only the
    // editable box can keep the text.
    f.combo->SetText(QStringLiteral("1200"));
    EXPECT_EQ(f.combo->ItemIndex(), -1);
    EXPECT_EQ(f.combo->Text(), list ? String() : QStringLiteral("1200"))
        << "a list shows only its items";
    f.combo->SetItemIndex(5);
    EXPECT_EQ(f.combo->ItemIndex(), -1) << "out of range: no item";
    // Covers the four writes above, two by index and two by text.
    EXPECT_EQ(f.changes, 0);

    // Chooses the last item again so that the deletion takes away the current choice and not some
    // other row.
    f.combo->SetItemIndex(2);
    f.combo->Items()->Delete(2);
    EXPECT_EQ(f.combo->ItemIndex(), -1) << "the chosen item went";
    f.combo->Items()->Clear();
    EXPECT_EQ(f.combo->Text(), String()) << "an emptied box keeps no text";
}

INSTANTIATE_TEST_SUITE_P(
    StylesWithAndWithoutWindow, ComboBoxWriteTest,
    ::testing::Values(StyleCase{csDropDown, false}, StyleCase{csDropDown, true},
                      StyleCase{csDropDownList, false}, StyleCase{csDropDownList, true},
                      StyleCase{csOwnerDrawFixed, false}, StyleCase{csOwnerDrawFixed, true}));

TEST(ComboBoxTest, StateSetBeforeTheWindowExistsShows) {
    ComboForm f(csDropDownList);
    f.combo->SetItemIndex(1);
    f.Show();
    ASSERT_EQ(f.Box()->count(), 3);
    EXPECT_EQ(f.Box()->currentText(), QStringLiteral("19200"));
    EXPECT_FALSE(f.Box()->isEditable());
}

TEST(ComboBoxTest, ArrowKeysPickTheNextItemWithOneChangeEach) {
    for (const TComboBoxStyle style : {csDropDown, csDropDownList}) {
        SCOPED_TRACE(style);
        ComboForm f(style);
        // Gives the arrow keys a known start; being a write from code, it leaves the change count
        // at 0.
        f.combo->SetItemIndex(0);
        f.Show();
        UiInput::PressKey(f.combo, VK_DOWN);
        EXPECT_EQ(f.combo->ItemIndex(), 1);
        EXPECT_EQ(f.combo->Text(), QStringLiteral("19200"));
        EXPECT_EQ(f.changes, 1);
        // From item 1 the first press moves to 2 and fires; the second finds no further item and
        // fires nothing, so the count ends at 2 after three presses.
        UiInput::PressKey(f.combo, VK_DOWN);
        UiInput::PressKey(f.combo, VK_DOWN);
        EXPECT_EQ(f.combo->ItemIndex(), 2) << "stays on the last item";
        EXPECT_EQ(f.changes, 2);
    }
}

TEST(ComboBoxTest, TypedTextFiresChangePerCharacterAndPicksNoItem) {
    ComboForm f(csDropDown);
    f.combo->SetItemIndex(1);
    f.Show();
    // With the whole text selected the first character replaces "19200". The text becomes "5" and
    // then "57", which makes two changes.
    f.Box()->lineEdit()->selectAll();
    UiInput::TypeText(f.combo, QStringLiteral("57"));
    EXPECT_EQ(f.changes, 2);
    EXPECT_EQ(f.combo->Text(), QStringLiteral("57"));
    EXPECT_EQ(f.combo->ItemIndex(), -1) << "the typed text is no item";
    EXPECT_EQ(f.combo->Items()->Count(), 3) << "typing adds no item";
}

TEST(ComboBoxTest, ChangingTheStyleKeepsItemsAndChoice) {
    ComboForm f(csDropDown);
    f.Show();
    f.combo->SetItemIndex(2);
    // The style changes while the window is up, so the items and the choice have to survive the
    // switch from an editable to a fixed widget.
    f.combo->SetStyle(csDropDownList);
    UiInput::ProcessEvents();
    EXPECT_FALSE(f.Box()->isEditable());
    EXPECT_EQ(f.Box()->count(), 3);
    EXPECT_EQ(f.combo->ItemIndex(), 2);
    EXPECT_EQ(f.combo->Text(), QStringLiteral("38400"));
}

// An owner-drawn box: its height follows the item height; the owner draws the chosen item in
// the closed face and every row of the drop-down, with the highlight brush set for the
// selected row; without a handler the rows show their text.
class OwnerDrawnComboTest : public ::testing::Test {
protected:
    // Runs before every test of the fixture, while the combo has no window yet; a test calls
    // f.Show() itself when it needs one.
    void SetUp() override {
        f.combo->SetItemHeight(20);
        f.combo->OnDrawItem = [this](TWinControl*, int Index, TRect Rect, TOwnerDrawState State) {
            calls.push_back({Index, Rect, State});
            TCanvas& canvas = *f.combo->Canvas();
            // Fills with the brush as it was handed over, which makes the colour chosen by the box
            // visible to the pixel checks.
            canvas.FillRect(Rect);
            // An unselected row also gets a swatch in its item's colour, from 2 to 12 pixels right
            // of the left edge. A probe at Left + 6 therefore reads the item's colour on a plain
            // row and the highlight on a selected one.
            if ((State & odSelected) == 0) {
                canvas.Brush()->SetColor(kItemColours[Index]);
                canvas.FillRect(
                    TRect(Rect.Left + 2, Rect.Top + 2, Rect.Left + 12, Rect.Bottom - 2));
            }
        };
    }
    struct Call {
        int index;
        TRect rect;
        TOwnerDrawState state;
    };
    // Indexed by item, so it needs one colour for each item that ComboForm adds.
    static constexpr TColor kItemColours[] = {clRed, clLime, clBlue};
    ComboForm f{csOwnerDrawFixed};
    std::vector<Call> calls;
};

TEST_F(OwnerDrawnComboTest, HeightFollowsTheItemHeight) {
    // The box is 6 pixels higher than its item: 20 gives 26, and 13 gives 19 below.
    EXPECT_EQ(f.combo->Height(), 26);
    f.combo->SetItemHeight(13);
    EXPECT_EQ(f.combo->Height(), 19);
    // A height of 0 is ignored and the last valid one, 13, stays.
    f.combo->SetItemHeight(0);
    EXPECT_EQ(f.combo->ItemHeight(), 13) << "a row needs a height";
    f.Show();
    EXPECT_FALSE(f.Box()->isEditable());
}

TEST_F(OwnerDrawnComboTest, ClosedFaceShowsTheChosenItemAsDrawn) {
    // A second control that can take the focus, so that the combo can be rendered without it.
    auto* const other = new TComboBox(f.form.get());
    other->SetParent(f.form.get());
    other->SetBounds(10, 100, 100, 24);
    f.Show();
    UiPixels::Render(f.combo);
    EXPECT_TRUE(calls.empty()) << "no item chosen: nothing to draw";
    f.combo->SetItemIndex(2);
    struct Case {
        bool focused;
        TColor shown;
    };
    // With the focus the face counts as selected and shows the highlight. Without it the swatch of
    // item 2, clBlue, appears.
    for (const Case c : {Case{true, clHighlight}, Case{false, clBlue}}) {
        SCOPED_TRACE(c.focused);
        (c.focused ? static_cast<TWinControl*>(f.combo) : other)->SetFocus();
        UiInput::ProcessEvents();
        calls.clear();
        const QImage face = UiPixels::Render(f.combo);
        ASSERT_FALSE(calls.empty());
        // Later calls paint over earlier ones, so the last call is the one that matches the image.
        const Call last = calls.back();
        EXPECT_EQ(last.index, 2);
        EXPECT_NE(last.state & odComboBoxEdit, 0u);
        EXPECT_EQ((last.state & odSelected) != 0, c.focused);
        EXPECT_GT(last.rect.Top, 0) << "the field inside the frame";
        EXPECT_LT(last.rect.Bottom, f.combo->Height());
        EXPECT_LT(last.rect.Right, f.combo->Width() - 10) << "left of the button";
        EXPECT_TRUE(UiPixels::PixelIs(face, last.rect.Left + 6,
                                      (last.rect.Top + last.rect.Bottom) / 2, c.shown));
    }
}

TEST_F(OwnerDrawnComboTest, DropDownRowsAreDrawnByTheOwner) {
    f.combo->SetItemIndex(1);
    f.Show();
    f.Box()->showPopup();
    UiInput::ProcessEvents();
    QAbstractItemView* const view = f.Box()->view();
    calls.clear();
    const QImage rows = view->grab().toImage();
    // Closed before the first ASSERT, which would otherwise leave the test with the popup still
    // open.
    f.Box()->hidePopup();
    ASSERT_GE(calls.size(), 3u);
    // Row 1 is the chosen item, so it alone is expected to carry odSelected; odComboBoxEdit
    // belongs to the closed face and must be absent from the rows.
    for (const Call& call : calls) {
        SCOPED_TRACE(call.index);
        EXPECT_EQ(call.rect.Bottom - call.rect.Top, 20);
        EXPECT_EQ(call.state & odComboBoxEdit, 0u);
        const bool selected = call.index == 1;
        EXPECT_EQ((call.state & odSelected) != 0, selected);
        const TColor expected = selected ? clHighlight : kItemColours[call.index];
        // Two probes per row: Left + 6 lies in the swatch, Right - 4 lies beyond it and shows just
        // the brush that came with the call.
        EXPECT_TRUE(UiPixels::PixelIs(rows, call.rect.Left + 6,
                                      (call.rect.Top + call.rect.Bottom) / 2, expected));
        EXPECT_TRUE(UiPixels::PixelIs(rows, call.rect.Right - 4,
                                      (call.rect.Top + call.rect.Bottom) / 2,
                                      selected ? clHighlight : clWindow))
            << "the brush the owner was given";
    }
    // The same view is drawn again without a handler. The area searched is as high as one item, 20
    // pixels, so the text found there belongs to the first row.
    f.combo->OnDrawItem = nullptr;
    const QImage plain = view->grab().toImage();
    EXPECT_GT(UiPixels::CountPixels(plain, TRect(0, 0, 40, 20), clWindowText, 80), 0)
        << "the default draws the text";
}

}  // namespace
