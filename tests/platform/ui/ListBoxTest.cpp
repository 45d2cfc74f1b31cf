// The list box: rows drawn as the owner-drawn default draws them, selection by keys and mouse,
// sorting with the rows' objects, and its dialog code.
#include "platform/ui/ListBox.h"

#include "platform/ui/Forms.h"
#include "platform/ui/Screen.h"

#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <memory>

namespace {

// Holds a shown form with one list box. The form owns the list, so the raw pointer stays good for
// as long as the form lives.
struct ListForm {
    ListForm() : form(std::make_unique<TForm>(nullptr)) {
        form->SetBounds(0, 0, 200, 200);
        list = new TListBox(form.get());
        list->SetParent(form.get());
        // Without a border the 60 pixels of height are all rows: at 20 pixels a row, y 25 lies in
        // row 1 and y 45 in row 2. The tests below count on this.
        list->SetBorderStyle(bsNone);
        list->SetBounds(10, 10, 100, 60);
        list->SetItemHeight(20);
        // The rows start out of order, so a test can tell a sorted list from one left alone.
        for (const char* row : {"c", "a", "b", "e", "d"}) {
            list->Items()->Add(QString::fromUtf8(row));
        }
        UiInput::ShowForm(form.get());
    }
    std::unique_ptr<TForm> form;
    TListBox* list = nullptr;
};

TEST(ListBoxTest, SelectedRowInTheHighlightColours) {
    ListForm f;
    f.list->SetItemIndex(1);
    const QImage image = UiPixels::Render(f.list);
    // x 90 lies to the right of the one-letter text, so the pixel shows the row's background. y 25
    // is in the selected row 1 and y 5 in the unselected row 0.
    EXPECT_TRUE(UiPixels::PixelIs(image, 90, 25, clHighlight));
    EXPECT_TRUE(UiPixels::PixelIs(image, 90, 5, clWindow));
    EXPECT_GT(UiPixels::CountPixels(image, TRect(0, 0, 20, 20), clWindowText, 60), 0)
        << "the row's text";
}

TEST(ListBoxTest, KeysAndMouseSelectAndScroll) {
    ListForm f;
    f.list->SetFocus();
    struct Step {
        std::uint16_t key;
        int index;
        int top;
    };
    // Three rows show at a time.
    const Step steps[] = {{VK_DOWN, 0, 0}, {VK_END, 4, 2},  {VK_PRIOR, 1, 1},
                          {VK_HOME, 0, 0}, {VK_NEXT, 3, 1}, {VK_UP, 2, 1}};
    // Each step starts where the last one ended. End picks row 4 and scrolls to rows 2 to 4; page
    // up goes three rows back to 1, which becomes the top; page down from 0 reaches 3, the last of
    // rows 1 to 3. Up to row 2 then needs no scrolling, so the top stays 1.
    for (const Step& s : steps) {
        UiInput::PressKey(f.list, s.key);
        EXPECT_EQ(f.list->ItemIndex(), s.index) << s.key;
        EXPECT_EQ(f.list->TopIndex(), s.top) << s.key;
    }
    UiInput::Click(f.list, 50, 5);
    EXPECT_EQ(f.list->ItemIndex(), 1) << "the top row shown is row 1";
    // With row 1 on top, y 59 gives 1 + 59 / 20 = 3. y 61 is past the list's 60 pixels and gives
    // -1, although row 4 exists.
    EXPECT_EQ(f.list->ItemAtPos(TPoint(50, 59)), 3);
    EXPECT_EQ(f.list->ItemAtPos(TPoint(50, 61)), -1);
}

TEST(ListBoxTest, SortedRowsKeepTheirObjects) {
    ListForm f;
    TStringList* const items = f.list->Items();
    for (int i = 0; i < items->Count(); ++i) {
        // The objects are plain numbers dressed as pointers, to be compared and not followed.
        // Counting from 1 keeps null out of the list.
        items->PutObject(i, reinterpret_cast<TObject*>(std::intptr_t(i + 1)));
    }
    f.list->SetSorted(true);
    EXPECT_EQ(items->Get(0), "a");
    // "a" stood at index 1 before the sort and was given 2, so 2 beside it shows that the object
    // moved with its row.
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(items->GetObject(0)), 2);
    items->Add("0");
    EXPECT_EQ(items->Get(0), "0") << "stays sorted";
    EXPECT_EQ(f.list->Perform(WM_GETDLGCODE) & DLGC_WANTARROWS, DLGC_WANTARROWS);
}

// In automatic drag mode a press still selects and clicks; a move past the threshold drags the
// list onto a target that accepts it, and the release then drops instead of clicking.
class ListBoxDragTest : public ::testing::Test {
protected:
    // The handlers write to one log, so a test can compare the order of events and not just
    // whether they came. OnClick notes the index at the time of the call, which shows that the
    // selection is already made by then.
    void SetUp() override {
        f.list->SetDragMode(dmAutomatic);
        f.list->OnClick = [this](TObject*) {
            log.append(QString("select %1").arg(f.list->ItemIndex()));
        };
        f.list->OnDblClick = [this](TObject*) { log.append("dblclick"); };
        f.list->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) {
            log.append("up");
        };
        f.list->OnEndDrag = [this](TObject*, TObject* Target, int, int) {
            log.append(Target != nullptr ? "end on target" : "end cancelled");
        };
        target = new TListBox(f.form.get());
        target->SetParent(f.form.get());
        target->SetBounds(120, 10, 60, 60);
        // Only a drag that comes from the list is accepted, which lets the release end on the
        // target.
        target->OnDragOver = [this](TObject*, TObject* Source, int, int, TDragState, bool& Accept) {
            Accept = Source == f.list;
        };
        target->OnDragDrop = [this](TObject*, TObject*, int X, int Y) {
            log.append(QString("drop %1,%2").arg(X).arg(Y));
        };
    }
    ListForm f;
    TListBox* target = nullptr;
    QStringList log;
};

TEST_F(ListBoxDragTest, PressWithoutMovingSelectsAndClicks) {
    for (const bool immediate : {true, false}) {
        SCOPED_TRACE(immediate);
        const bool before = Mouse->DragImmediate();
        // Mouse is shared with the other tests, so the old setting is kept and put back before the
        // results are checked.
        Mouse->SetDragImmediate(immediate);
        log.clear();
        UiInput::MouseMove(f.list, 50, 25);
        UiInput::MousePress(f.list, mbLeft, 50, 25);
        // A move of one pixel with the button held must not turn the press into a drag under
        // either setting.
        UiInput::MouseMove(f.list, 51, 26, ssLeft);
        UiInput::MouseRelease(f.list, mbLeft, 51, 26);
        Mouse->SetDragImmediate(before);
        EXPECT_EQ(f.list->ItemIndex(), 1);
        EXPECT_EQ(log, (QStringList{"select 1", "up"}));
        EXPECT_FALSE(f.list->Dragging());
    }
    UiInput::DoubleClick(f.list, 50, 45);
    EXPECT_TRUE(log.contains("dblclick"));
    EXPECT_EQ(f.list->ItemIndex(), 2);
}

TEST_F(ListBoxDragTest, MovePastTheThresholdDragsTheList) {
    UiInput::MouseMove(f.list, 50, 5);
    UiInput::MousePress(f.list, mbLeft, 50, 5);
    // One pixel more than the threshold, sideways, so the pointer stays in row 0 while the drag
    // starts.
    UiInput::MouseMove(f.list, 50 + Mouse->DragThreshold() + 1, 5, ssLeft);
    EXPECT_TRUE(f.list->Dragging());
    UiInput::MouseMove(target, 20, 30, ssLeft);
    UiInput::MouseRelease(target, mbLeft, 20, 30);
    // Row 0 was selected by the press, before the drag began. No "up" follows, as the release went
    // to the drop, and the drop is told before the end of the drag.
    EXPECT_EQ(log, (QStringList{"select 0", "drop 20,30", "end on target"}));
    EXPECT_FALSE(f.list->Dragging());
    EXPECT_EQ(f.list->DragMode(), dmAutomatic);
}

TEST_F(ListBoxDragTest, PressBelowTheRowsStartsNoDrag) {
    f.list->Items()->Clear();
    f.list->Items()->Add("only");
    // The one row left covers y 0 to 19, so y 45 is on the empty part of the list.
    UiInput::MousePress(f.list, mbLeft, 50, 45);
    UiInput::MouseMove(target, 20, 30, ssLeft);
    UiInput::MouseRelease(target, mbLeft, 20, 30);
    EXPECT_FALSE(log.join(",").contains("drop"));
    EXPECT_FALSE(f.list->Dragging());
}

// Notes the window that WM_KILLFOCUS names.
class FocusSpy : public TListBox {
public:
    using TListBox::TListBox;
    HWND receiving = nullptr;
    int cancelModes = 0;
    void WndProc(TMessage& Message) override {
        if (Message.Msg == WM_KILLFOCUS) {
            // For WM_KILLFOCUS, WParam holds the window that gains the focus. It is noted before
            // the list box handles the message.
            receiving = reinterpret_cast<HWND>(Message.WParam);
        } else if (Message.Msg == WM_CANCELMODE) {
            ++cancelModes;
        }
        TListBox::WndProc(Message);
    }
};

TEST(FocusMessageTest, KillFocusNamesTheWindowReceivingTheFocus) {
    ListForm f;
    auto* const spy = new FocusSpy(f.form.get());
    spy->SetParent(f.form.get());
    spy->SetBounds(120, 10, 60, 60);
    // The spy must hold the focus first, or moving it to the list would send the spy no
    // WM_KILLFOCUS.
    spy->SetFocus();
    UiInput::ProcessEvents();
    f.list->SetFocus();
    UiInput::ProcessEvents();
    EXPECT_EQ(spy->receiving, f.list->Handle());
}

TEST(FocusMessageTest, DeactivatedFormCancelsTheFocusedControlsMode) {
    ListForm f;
    auto* const spy = new FocusSpy(f.form.get());
    spy->SetParent(f.form.get());
    spy->SetFocus();
    UiInput::ProcessEvents();
    TForm second(nullptr);
    UiInput::ShowForm(&second);
    second.Activate();
    // Showing the second form and then activating it must together cancel the mode once, not once
    // for each step.
    EXPECT_EQ(spy->cancelModes, 1);
}

}  // namespace
