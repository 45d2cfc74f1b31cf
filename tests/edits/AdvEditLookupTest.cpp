// The enhanced edit's lookup list: matching, the rows, the drop-down's size and place, the keys
// and the ways it closes, and the history kept on exit.
#include "tests/edits/AdvEditTestForm.h"

#include "edits/ListHintWindow.h"
#include "platform/ui/SystemMetrics.h"
#include "tests/platform/graphics/FakeTextMetrics.h"

#include <gtest/gtest.h>

namespace {

// The fake metrics give every row and character a fixed size, so the drop-down's size can be
// worked out exactly, whatever fonts are installed.
constexpr int kRow = FakeTextMetrics::kLineHeight;
constexpr int kChar = FakeTextMetrics::kCharWidth;

// Gives each test a field whose lookup is on and holds three cities. All begin with "B" and two
// share "Ber", so a longer text narrows the list step by step.
class AdvEditLookupTest : public ::testing::Test {
protected:
    AdvEditLookupTest() {
        TLookupSettings* const lookup = f.edit->Lookup();
        lookup->SetEnabled(true);
        for (const char* city : {"Berlin", "Bern", "Bonn"}) {
            lookup->DisplayList()->Add(QString::fromUtf8(city));
        }
    }

    // A hidden list gives no rows, so an empty result stands for "no drop-down", whatever items
    // the list may still hold.
    QStringList Rows() const {
        QStringList rows;
        if (f.edit->LookupVisible()) {
            TStringList* const items = f.edit->LookupList()->Items();
            for (int i = 0; i < items->Count(); ++i) {
                rows << items->Get(i);
            }
        }
        return rows;
    }

    // The order of these members matters. The scope refers to the metrics, and the form comes last
    // so that it is built and destroyed while the fake metrics are in force.
    FakeTextMetrics metrics_;
    ScopedTextMetrics scope_{metrics_};
    AdvEditForm f;
};

TEST_F(AdvEditLookupTest, OpensOnceEnoughIsTyped) {
    f.Type("b");
    EXPECT_FALSE(f.edit->LookupVisible()) << "one character shows nothing";
    f.Type("e");
    EXPECT_TRUE(f.edit->LookupVisible());
    EXPECT_EQ(Rows(), (QStringList{"Berlin", "Bern"}));
    // Backspace brings the text back to "b", so the list must follow the text in both directions
    // and not just open.
    f.Press(VK_BACK);
    EXPECT_FALSE(f.edit->LookupVisible()) << "too short again";
}

TEST_F(AdvEditLookupTest, Matching) {
    struct Case {
        const char* name;
        const char* typed;
        bool caseSensitive;
        bool fullText;
        QStringList rows;
    };
    // With case respected, "be" finds nothing because every city has a capital "B". Full text
    // finds "rn" inside Bern, and "n" in all three.
    const Case cases[] = {
        {"at the start, sorted", "be", false, false, {"Berlin", "Bern"}},
        {"case-sensitive", "be", true, false, {}},
        {"case-sensitive, matching case", "Bo", true, false, {"Bonn"}},
        {"anywhere", "rn", false, true, {"Bern"}},
        {"anywhere, several", "n", false, true, {"Berlin", "Bern", "Bonn"}},
        {"not anywhere without full text", "rn", false, false, {}},
    };
    for (const Case& c : cases) {
        // One field serves all cases, so the text is emptied and each setting is written again. A
        // minimum of one character lets the single "n" open the list.
        f.edit->SetText(String());
        f.edit->Lookup()->SetCaseSensitive(c.caseSensitive);
        f.edit->Lookup()->SetNumChars(1);
        f.edit->SetFullTextSearch(c.fullText);
        f.Type(QString::fromUtf8(c.typed));
        EXPECT_EQ(Rows(), c.rows) << c.name;
    }
}

TEST_F(AdvEditLookupTest, RowsShowTheirValuesAndValuesMatch) {
    TLookupSettings* const lookup = f.edit->Lookup();
    // Values belong to the display entries by position: DE to Berlin and CH to Bern, while Bonn
    // has none.
    lookup->ValueList()->Add("DE");
    lookup->ValueList()->Add("CH");
    lookup->SetShowValue(true);
    lookup->SetValueSeparator(vsSquareBracket);
    f.Type("Ber");
    EXPECT_EQ(Rows(), (QStringList{"Berlin [DE]", "Bern [CH]"}));
    // "CH" begins no city's name, so the row can be found only through its value.
    lookup->SetSearchValue(true);
    f.edit->SetText(String());
    f.Type("CH");
    EXPECT_EQ(Rows(), (QStringList{"Bern [CH]"}));
}

TEST_F(AdvEditLookupTest, MultiSearchesThePartAfterTheLastSeparator) {
    f.edit->Lookup()->SetMulti(true);
    // Only "Bo", the part after the last ";", is looked up. Return replaces that part and adds a
    // separator, so the text becomes "Bern;Bonn;", which is 10 characters, with the caret at its
    // end, ready for the next entry.
    f.Type("Bern;Bo");
    ASSERT_EQ(Rows(), (QStringList{"Bonn"}));
    f.Press(VK_RETURN);
    EXPECT_EQ(f.edit->Text(), "Bern;Bonn;");
    EXPECT_EQ(f.edit->SelStart(), 10);
    EXPECT_EQ(f.edit->SelLength(), 0);
    EXPECT_FALSE(f.edit->LookupVisible());
}

TEST_F(AdvEditLookupTest, DropDownSizeAndPlace) {
    struct Case {
        const char* name;
        int displayCount;
        int height;
        int width;
    };
    const int arrows = GetSystemMetrics(SM_CXHSCROLL);
    // "be" finds two rows, the longer being "Berlin" with 6 characters. If both fit, the height is
    // two rows plus 4 and the width 6 characters plus 8. With room for one row the list has to
    // scroll, which adds the width of the scroll arrows.
    const Case cases[] = {
        {"all rows shown", 4, 2 * kRow + 4, 6 * kChar + 8},
        {"one row shown, scrolling", 1, kRow + 4, 6 * kChar + 8 + arrows},
    };
    for (const Case& c : cases) {
        f.edit->SetText(String());
        f.edit->Lookup()->SetDisplayCount(c.displayCount);
        f.Type("be");
        TListHintWindow* const window = f.edit->LookupWindow();
        ASSERT_TRUE(f.edit->LookupVisible()) << c.name;
        EXPECT_EQ(window->Height(), c.height) << c.name;
        EXPECT_EQ(window->Width(), c.width) << c.name;
        // The drop-down is placed in screen coordinates, so the field's corner is converted from
        // the form's. Its left edge lies 8 to the right of the first character, and its top 6
        // above the field's lower edge.
        const TPoint field = f.form->ClientToScreen(TPoint(f.edit->Left(), f.edit->Top()));
        const auto caret = std::int16_t(f.edit->Perform(EM_POSFROMCHAR, 0) & 0xFFFF);
        EXPECT_EQ(window->Left(), field.X + caret + 8) << c.name;
        EXPECT_EQ(window->Top(), field.Y + f.edit->Height() - 6) << c.name;
    }
    // A short list keeps the least width.
    f.edit->Lookup()->SetDisplayCount(4);
    // The longest match for "bo" is now "Bonn" with 4 characters, too short to reach the least
    // width of 50, to which the usual 8 are added.
    f.edit->Lookup()->DisplayList()->Add("Bo");
    f.edit->SetText(String());
    f.Type("bo");
    EXPECT_EQ(f.edit->LookupWindow()->Width(), 50 + 8);
}

TEST_F(AdvEditLookupTest, DraggingTheCornerResizesTheDropDown) {
    f.Type("be");
    TListHintWindow* const window = f.edit->LookupWindow();
    ASSERT_TRUE(f.edit->LookupVisible());
    const TRect before = window->BoundsRect();
    // The corner's pixel of the window's own border (the list fills the rest).
    const TPoint corner(before.Width() - 1, before.Height() - 1);
    UiInput::MousePress(window, mbLeft, corner.X, corner.Y);
    // The drag goes 20 right and 15 down, and the right and bottom edges must move by just that
    // much while the upper left corner stays.
    UiInput::MouseMove(window, corner.X + 20, corner.Y + 15);
    UiInput::MouseRelease(window, mbLeft, corner.X + 20, corner.Y + 15);
    EXPECT_EQ(window->BoundsRect(),
              TRect(before.Left, before.Top, before.Right + 20, before.Bottom + 15));
    // The window's border takes one pixel on each side, hence 2 less than the new width.
    EXPECT_EQ(f.edit->LookupList()->Width(), before.Width() + 20 - 2) << "the list fills it";
    EXPECT_TRUE(f.edit->LookupVisible());
}

TEST_F(AdvEditLookupTest, ListKeysMoveTheSelection) {
    // These eight entries join Berlin and Bern to make ten matches, far more than the three rows
    // shown, so paging can be told from single steps.
    for (int i = 0; i < 8; ++i) {
        f.edit->Lookup()->DisplayList()->Add(QStringLiteral("Be%1").arg(i));
    }
    f.edit->Lookup()->SetDisplayCount(3);
    f.Type("be");
    TListBoxTab* const list = f.edit->LookupList();
    ASSERT_EQ(list->Count(), 10);
    struct Step {
        std::uint16_t key;
        int index;
    };
    // The first Down gives 1, so the list opens with row 0 selected. A page is the three visible
    // rows: Page Up goes from 9 to 6 and Page Down from 0 to 3. At both ends the selection stops
    // and does not wrap.
    const Step steps[] = {{VK_DOWN, 1},  {VK_DOWN, 2}, {VK_UP, 1}, {VK_END, 9},  {VK_DOWN, 9},
                          {VK_PRIOR, 6}, {VK_HOME, 0}, {VK_UP, 0}, {VK_NEXT, 3}, {VK_PRIOR, 0}};
    for (const Step& s : steps) {
        f.Press(s.key);
        EXPECT_EQ(list->ItemIndex(), s.index) << "key " << s.key;
    }
    EXPECT_EQ(f.edit->Text(), "be") << "the keys leave the text alone";
    f.Press(VK_DOWN);
    f.Press(VK_RETURN);
    // The expected text is read from the list, as the sorting decides which entry stands in row 1.
    EXPECT_EQ(f.edit->Text(), list->Items()->Get(1));
    EXPECT_EQ(f.edit->SelLength(), f.edit->Text().size()) << "the chosen entry is selected";
}

TEST_F(AdvEditLookupTest, ChoosingGivesTheValueAndRaisesTheEvents) {
    f.edit->Lookup()->ValueList()->Add("DE");
    String seenValue;
    int seenIndex = -1;
    // Both handlers get the chosen text by reference. OnLookupSelect sees "Bern" without the "!",
    // and what OnLookupIndexSelect makes of it is what lands in the field.
    f.edit->OnLookupSelect = [&](TObject*, String& Value) { seenValue = Value; };
    f.edit->OnLookupIndexSelect = [&](TObject*, int Index, String& Value) {
        seenIndex = Index;
        Value += "!";
    };
    f.Type("ber");
    f.Press(VK_DOWN);  // Bern, which has no value: its row text
    f.Press(VK_RETURN);
    EXPECT_EQ(seenIndex, 1);
    EXPECT_EQ(seenValue, "Bern");
    EXPECT_EQ(f.edit->Text(), "Bern!");
    f.edit->SetText(String());
    f.Type("ber");
    f.Press(VK_RETURN);  // Berlin: its value
    EXPECT_EQ(f.edit->Text(), "DE!");
}

TEST_F(AdvEditLookupTest, ClosesOnAltFocusLossAndCancelMode) {
    struct Case {
        const char* name;
        std::function<void(AdvEditForm&)> close;
    };
    // The Alt case sets bit 29 of the message's parameter, by which WM_SYSKEYDOWN tells that Alt
    // is held down.
    const Case cases[] = {
        {"Alt", [](AdvEditForm& f) { f.edit->Perform(WM_SYSKEYDOWN, VK_MENU, LPARAM(1) << 29); }},
        {"focus to another field",
         [](AdvEditForm& f) {
             f.other->SetFocus();
             UiInput::ProcessEvents();
         }},
        {"cancel mode", [](AdvEditForm& f) { f.edit->Perform(WM_CANCELMODE); }},
        {"Escape", [](AdvEditForm& f) { f.Press(VK_ESCAPE); }},
    };
    for (const Case& c : cases) {
        // One of the cases leaves the focus on the other field, so it is brought back before
        // typing opens the list again.
        f.edit->SetFocus();
        f.edit->SetText(String());
        f.Type("be");
        ASSERT_TRUE(f.edit->LookupVisible()) << c.name;
        c.close(f);
        EXPECT_FALSE(f.edit->LookupVisible()) << c.name;
    }
}

TEST_F(AdvEditLookupTest, ClosesWhenTheProgramOrItsFormLosesActivation) {
    TForm second(nullptr);
    second.SetBounds(400, 0, 200, 100);
    struct Case {
        const char* name;
        std::function<void()> deactivate;
        std::function<void()> reactivate;
    };
    // Each case has its own way back, so the next one starts with the program and its form active.
    const Case cases[] = {
        {"the program",
         [] {
             UiInput::TellProgramActive(false);
             UiInput::ProcessEvents();
         },
         [] {
             UiInput::TellProgramActive(true);
             UiInput::ProcessEvents();
         }},
        {"another form",
         [&second] {
             UiInput::ShowForm(&second);
             second.Activate();
             UiInput::ProcessEvents();
         },
         [&] {
             second.Hide();
             f.form->Activate();
             UiInput::ProcessEvents();
         }},
    };
    for (const Case& c : cases) {
        f.edit->SetFocus();
        f.edit->SetText(String());
        f.Type("be");
        ASSERT_TRUE(f.edit->LookupVisible()) << c.name;
        c.deactivate();
        // The check comes before the reactivation, so it sees the effect of losing activation
        // alone.
        EXPECT_FALSE(f.edit->LookupVisible()) << c.name;
        c.reactivate();
    }
}

TEST_F(AdvEditLookupTest, TheFieldKeepsTheFocusAndTheTypingWhileTheListShows) {
    f.Type("be");
    ASSERT_TRUE(f.edit->LookupVisible());
    EXPECT_TRUE(f.edit->Focused());
    // The list is a window of its own, yet further keys must still reach the field: "berl" has to
    // arrive in the text and narrow two rows to one.
    f.Type("rl");
    EXPECT_EQ(f.edit->Text(), QStringLiteral("berl"));
    EXPECT_TRUE(f.edit->Focused());
    EXPECT_EQ(Rows(), QStringList{"Berlin"});
}

TEST_F(AdvEditLookupTest, NeedDataFillsTheList) {
    // The handler gets the typed text and adds to the list. For "xy", which matches no city, its
    // entry is the only row; for "be" it is sorted in among the two matches.
    f.edit->OnLookupNeedData = [](TObject*, const String& Value, TStrings* List, int& ItemIndex) {
        List->Add(Value + "dorf");
        ItemIndex = 1;
    };
    f.Type("xy");
    EXPECT_EQ(Rows(), (QStringList{"xydorf"}));
    f.edit->SetText(String());
    f.Type("be");
    // Sorted as the platform's list boxes sort: case aside.
    EXPECT_EQ(Rows(), (QStringList{"bedorf", "Berlin", "Bern"}));
    // The index set by the handler holds for the sorted rows, so 1 is Berlin and not the position
    // at which the handler added its entry.
    EXPECT_EQ(f.edit->LookupList()->ItemIndex(), 1);
}

TEST_F(AdvEditLookupTest, HistoryKeepsTypedTextsOnExit) {
    f.edit->Lookup()->SetHistory(true);
    // The blanks around the text are cut off before it is stored, and the new entry goes behind
    // the three cities, at index 3.
    f.edit->SetText(" Hamburg ");
    f.other->SetFocus();
    UiInput::ProcessEvents();
    TStringList* const display = f.edit->Lookup()->DisplayList();
    EXPECT_EQ(display->Count(), 4);
    EXPECT_EQ(display->Get(3), "Hamburg");
    // A second exit with the same text must find it in the list already and add nothing.
    f.edit->SetFocus();
    f.other->SetFocus();
    UiInput::ProcessEvents();
    EXPECT_EQ(display->Count(), 4) << "once";
}

// Stands outside the fixture because that one turns the lookup on. "Be" would match the entry, so
// a missing window can come only from the lookup being off.
TEST(AdvEditLookupInertTest, DisabledLookupMakesNoWindow) {
    AdvEditForm f;
    f.edit->Lookup()->SetSeparator(u';');
    f.edit->Lookup()->DisplayList()->Add("Berlin");
    f.Type("Be");
    f.other->SetFocus();
    UiInput::ProcessEvents();
    EXPECT_EQ(f.edit->LookupWindow(), nullptr);
    EXPECT_EQ(f.edit->Lookup()->DisplayList()->Count(), 1);
}

}  // namespace
