/*
 * Checks where an edit says its characters are. EM_POSFROMCHAR is compared with the ink in a
 * rendered image and with the answers of EM_CHARFROMPOS, for different alignments, margins,
 * scrolling, masking and the multi-line style. XOf unpacks the x coordinate, and the FirstInk
 * functions find the drawn text. StyledEdit adds style bits while its window is being made, so the
 * tests using it set everything up before they give it a parent.
 */
#include "tests/platform/ui/EditTestForm.h"

#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

namespace {

// The cast keeps the sign: a low word of 0xFFFE is -2, a character left of the client area. The
// failure result -1 also unpacks to -1, so callers test the whole result where failure matters.
int XOf(LRESULT Position) {
    return std::int16_t(Position & 0xFFFF);
}

// The leftmost column with text ink (dark on the field's white) inside the frame.
int FirstInkColumn(const QImage& Image) {
    // Goes column by column and stays inside the two-pixel frame, whose dark lines would otherwise
    // count as ink. Without any ink the result is -1.
    for (int x = 2; x < Image.width() - 2; ++x) {
        for (int y = 4; y < Image.height() - 4; ++y) {
            if (qGray(Image.pixel(x, y)) < 96) {
                return x;
            }
        }
    }
    return -1;
}

TEST(EditPositionTest, CharacterPositionIsWhereTheCharacterIsDrawn) {
    struct Case {
        const char* name;
        String text;
        TAlignment alignment;
        int leftMargin;
        int index;  // the only inked character
    };
    // Blanks leave no ink, so the first ink found belongs to the "W" although its index is 60.
    // They also make the text too long for the field, which has to scroll to show the caret.
    const String blanks(60, QChar(u' '));
    const Case cases[] = {
        {"left", QStringLiteral("W"), taLeftJustify, 0, 0},
        {"left margin", QStringLiteral("W"), taLeftJustify, 12, 0},
        {"right aligned", QStringLiteral("  W"), taRightJustify, 0, 2},
        {"scrolled to the caret", blanks + QStringLiteral("W"), taLeftJustify, 0, 60},
    };
    for (const Case& c : cases) {
        EditTestForm<> f;
        f.edit->SetAlignment(c.alignment);
        f.edit->Perform(EM_SETMARGINS, EC_LEFTMARGIN, c.leftMargin);
        f.edit->SetText(c.text);
        f.edit->SetSelStart(int(c.text.size()));
        UiInput::ProcessEvents();
        const int x = XOf(f.edit->Perform(EM_POSFROMCHAR, c.index));
        const int ink = FirstInkColumn(UiPixels::Render(f.edit));
        // The ink column counts from the window's corner, while x counts from the client area
        // inside the frame. A glyph drawn exactly at client x therefore shows at x + 2 in the
        // image.
        EXPECT_GE(ink, x) << c.name;
        EXPECT_LE(ink, x + 2) << c.name;
    }
}

TEST(EditPositionTest, PositionsAndCharactersAnswerEachOther) {
    EditTestForm<> f;
    f.edit->SetText(QStringLiteral("Wi W"));
    // Starts below zero, so the first character must lie at 0 or further right.
    int previous = -1;
    for (int i = 0; i < 4; ++i) {
        const LRESULT at = f.edit->Perform(EM_POSFROMCHAR, i);
        ASSERT_NE(at, -1) << i;
        EXPECT_GT(XOf(at), previous) << i;
        previous = XOf(at);
        // The packed position goes back unchanged, as both messages use the same layout.
        EXPECT_EQ(f.edit->Perform(EM_CHARFROMPOS, 0, at), i) << i;
    }
    EXPECT_EQ(f.edit->Perform(EM_POSFROMCHAR, 4), -1) << "past the last character";
    EXPECT_EQ(f.edit->Perform(EM_POSFROMCHAR, WPARAM(-1)), -1);
    // 4 is the length of the text, which is a valid answer here although EM_POSFROMCHAR has no
    // position for index 4.
    EXPECT_EQ(f.edit->Perform(EM_CHARFROMPOS, 0, MakeMousePos(f.edit->Width() - 3, 10)), 4)
        << "beyond the text: the end";
}

// Adds style bits before its window is made, as a derived field does; keeps what it saw.
class StyledEdit : public TEdit {
public:
    using TEdit::TEdit;
    std::uint32_t added = 0;
    std::uint32_t seen = 0;

protected:
    void CreateParams(TCreateParams& Params) override {
        TEdit::CreateParams(Params);
        // Recorded between the inherited call and the added bits, so it shows what TEdit derived
        // from the Alignment property alone.
        seen = Params.Style;
        Params.Style |= added;
    }
};

TEST(EditPositionTest, AlignmentStyleOfTheWindowPlacesTheText) {
    struct Case {
        const char* name;
        TAlignment alignment;
        std::uint32_t added;
        std::uint32_t seenAlign;
        int third;  // in which third of the field the text starts
    };
    // In the last row the property still says left, which is what seen must show, yet the text
    // starts in the right third because the window's own style decides.
    const Case cases[] = {
        {"left", taLeftJustify, 0, ES_LEFT, 0},
        {"centred by the property", taCenter, 0, ES_CENTER, 1},
        {"right by the property", taRightJustify, ES_MULTILINE, ES_RIGHT, 2},
        {"right added by the derived class", taLeftJustify, ES_RIGHT | ES_MULTILINE, ES_LEFT, 2},
    };
    for (const Case& c : cases) {
        auto form = std::make_unique<TForm>(nullptr);
        auto* const edit = new StyledEdit(form.get());
        // Read when the window is created, so it has to be set before SetParent and ShowForm.
        edit->added = c.added;
        edit->SetAlignment(c.alignment);
        edit->SetText(QStringLiteral("W"));
        edit->SetBounds(0, 0, 150, 24);
        edit->SetParent(form.get());
        UiInput::ShowForm(form.get());
        EXPECT_EQ(edit->seen & (ES_CENTER | ES_RIGHT), c.seenAlign) << c.name;
        const int x = XOf(edit->Perform(EM_POSFROMCHAR, 0));
        // Integer division gives the third: in a client area 146 wide, an x of 70 gives 210 / 146
        // = 1, the middle one.
        EXPECT_EQ(x * 3 / edit->ClientWidth(), c.third) << c.name;
    }
}

TEST(EditPositionTest, MaskedTextIsMeasuredAsShown) {
    EditTestForm<> f;
    f.edit->SetText(QStringLiteral("iiii"));
    const int plain = XOf(f.edit->Perform(EM_POSFROMCHAR, 3));
    f.edit->SetPasswordChar(QChar(u'*'));
    const int masked = XOf(f.edit->Perform(EM_POSFROMCHAR, 3));
    const int first = XOf(f.edit->Perform(EM_POSFROMCHAR, 0));
    // Holds because "i" and "*" differ in width; equal positions would mean the hidden letters
    // were still being measured.
    EXPECT_NE(masked, plain);
    EXPECT_EQ(f.edit->Perform(EM_CHARFROMPOS, 0, MakeMousePos(masked, 10)), 3);
    EXPECT_GT(masked, first);
}

// The topmost row with text ink (dark on the field's white) inside the frame.
int FirstInkRow(const QImage& Image) {
    // Rows are the outer loop here, so the first hit is the topmost ink.
    for (int y = 2; y < Image.height() - 2; ++y) {
        for (int x = 2; x < Image.width() - 2; ++x) {
            if (qGray(Image.pixel(x, y)) < 96) {
                return y;
            }
        }
    }
    return -1;
}

TEST(EditPositionTest, MultiLineTextStartsAtTheTopAndAnswersThePointPastTheEnd) {
    struct Case {
        const char* name;
        std::uint32_t added;
        bool topAligned;
        bool answersEnd;
    };
    const Case cases[] = {
        {"single line", 0, false, false},
        {"multi-line", ES_MULTILINE, true, true},
    };
    for (const Case& c : cases) {
        auto form = std::make_unique<TForm>(nullptr);
        auto* const edit = new StyledEdit(form.get());
        edit->added = c.added;
        edit->SetText(QStringLiteral("WW"));
        // Tall enough to tell the two layouts apart: a quarter of 60 is row 15, and a line centred
        // in the field starts below that.
        edit->SetBounds(0, 0, 150, 60);
        edit->SetParent(form.get());
        UiInput::ShowForm(form.get());
        const QImage image = UiPixels::Render(edit);
        const int top = FirstInkRow(image);
        // Ends the test when nothing was drawn, because -1 would pass as top-aligned in the next
        // check.
        ASSERT_GE(top, 0) << c.name;
        EXPECT_EQ(top < image.height() / 4, c.topAligned) << c.name << " ink row " << top;
        // Index 2 is the length of "WW", the point just after the text. Only the multi-line edit
        // has a position for it.
        const LRESULT end = edit->Perform(EM_POSFROMCHAR, 2);
        if (!c.answersEnd) {
            EXPECT_EQ(end, -1) << c.name;
            continue;
        }
        ASSERT_NE(end, -1) << c.name;
        const int second = XOf(edit->Perform(EM_POSFROMCHAR, 1));
        const int first = XOf(edit->Perform(EM_POSFROMCHAR, 0));
        // Both letters are the same, so the end must lie one more letter width to the right.
        EXPECT_EQ(XOf(end) - second, second - first) << "just past the last 'W'";
        EXPECT_EQ(edit->Perform(EM_POSFROMCHAR, 3), -1) << c.name;
    }
}

}  // namespace
