/*
 * Drives TMemo through its Lines list, its Text and its settings, and checks the outcome both in
 * the memo and in the QPlainTextEdit behind it. Each test builds a MemoForm, which puts a memo on
 * a small form and shows that form only on request, so the MemoLinesTest cases run once without a
 * shown window and once with one. The caret and scroll tests read the editor directly, and they
 * first let pending events run where the view has to settle.
 */
#include "platform/core/Exception.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Memo.h"

#include "tests/kit/UiInput.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QTextBlock>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QScrollBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The form owns the memo, so memo is a plain pointer that is valid only as long as form is.
struct MemoForm {
    explicit MemoForm(bool shown) : form(std::make_unique<TForm>(nullptr)) {
        form->SetBounds(0, 0, 320, 240);
        memo = new TMemo(form.get());
        memo->SetParent(form.get());
        memo->SetBounds(10, 10, 200, 120);
        if (shown) {
            UiInput::ShowForm(form.get());
        }
    }
    std::unique_ptr<TForm> form;
    TMemo* memo = nullptr;
};

// The parameter goes to MemoForm: true shows the form before the test touches the memo, false
// leaves it unshown.
class MemoLinesTest : public ::testing::TestWithParam<bool> {};

TEST_P(MemoLinesTest, AddAppendsOneLineWithItsBreak) {
    MemoForm f(GetParam());
    TStrings* lines = f.memo->Lines();
    EXPECT_EQ(lines->Count(), 0);
    lines->Add(QStringLiteral("first"));
    lines->Add(QStringLiteral("second"));
    EXPECT_EQ(lines->Count(), 2);
    EXPECT_EQ(lines->Get(1), QStringLiteral("second"));
    // The break after "second" ends that line and does not start a third one, which is why Count
    // is 2 here.
    EXPECT_EQ(f.memo->Text(), QStringLiteral("first\r\nsecond\r\n"));

    // Starting from first, second: the insert gives zero, first, second; Put changes index 2 to
    // two; Delete takes out index 1, leaving zero, two.
    lines->Insert(0, QStringLiteral("zero"));
    lines->Put(2, QStringLiteral("two"));
    lines->Delete(1);
    EXPECT_EQ(f.memo->Text(), QStringLiteral("zero\r\ntwo\r\n"));
    // With two lines left the valid indexes are 0 and 1, so 2 is the first one refused.
    EXPECT_THROW(lines->Get(2), EListError);

    f.memo->Clear();
    EXPECT_EQ(lines->Count(), 0);
    EXPECT_EQ(f.memo->Text(), QString());
}

TEST_P(MemoLinesTest, AddAfterALastLineWithoutBreak) {
    MemoForm f(GetParam());
    f.memo->SetText(QStringLiteral("typed"));
    EXPECT_EQ(f.memo->Lines()->Count(), 1);
    f.memo->Lines()->Add(QStringLiteral("added"));
    // Add puts the missing break before the new line and adds none after it, so text that ended
    // without a break still does.
    EXPECT_EQ(f.memo->Text(), QStringLiteral("typed\r\nadded"));
    EXPECT_EQ(f.memo->Lines()->Count(), 2);
}

TEST_P(MemoLinesTest, TextWithMixedBreaksAndANul) {
    MemoForm f(GetParam());
    const QChar text[] = {u'a', u'\r', u'\n', u'b', u'\n', u'c', u'\0', u'd'};
    // The length is passed because the array holds a NUL and has no terminator. The lone line feed
    // after b comes back as a full CR LF pair, and the text ends at the NUL, so d is dropped and
    // three lines remain.
    f.memo->SetText(String(text, 8));
    EXPECT_EQ(f.memo->Lines()->Count(), 3);
    EXPECT_EQ(f.memo->Text(), QStringLiteral("a\r\nb\r\nc"));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutWindow, MemoLinesTest, ::testing::Bool());

// Gives null when the memo's widget is not a QPlainTextEdit.
QPlainTextEdit* EditorOf(TMemo* Memo) {
    return dynamic_cast<QPlainTextEdit*>(Memo->Widget());
}

// Whether line Index of the memo lies wholly inside its view.
bool LineInView(TMemo* Memo, int Index) {
    QPlainTextEdit* const editor = EditorOf(Memo);
    // Line numbers equal block numbers, since each break starts a new block. The rectangle is the
    // caret's at the start of the line, in viewport coordinates, so it can be compared with the
    // viewport's own rectangle. The memo must already have its editor, as the pointer is used
    // unchecked.
    QTextCursor cursor(editor->document()->findBlockByNumber(Index));
    const QRect line = editor->cursorRect(cursor);
    return editor->viewport()->rect().contains(line);
}

// A log memo follows what is added at its end: the caret goes to the new line and the view
// scrolls to it, whether the lines came before the window, while it was hidden (a page not
// shown) or shown, one by one or in an update.
TEST(MemoFollowTest, TheLineAddedLastIsInView) {
    enum Timing { Shown, BeforeTheWindow, WhileHidden, InAnUpdate };
    for (const Timing timing : {Shown, BeforeTheWindow, WhileHidden, InAnUpdate}) {
        SCOPED_TRACE(int(timing));
        MemoForm f(timing != BeforeTheWindow);
        f.memo->SetScrollBars(ssVertical);
        TStrings* const lines = f.memo->Lines();
        if (timing == InAnUpdate) {
            lines->BeginUpdate();
        }
        if (timing == WhileHidden) {
            f.memo->SetVisible(false);
        }
        for (int n = 1; n <= 40; ++n) {
            lines->Add(QStringLiteral("Counters:%1,0,5").arg(n));
        }
        if (timing == InAnUpdate) {
            lines->EndUpdate();
        }
        if (timing == BeforeTheWindow) {
            UiInput::ShowForm(f.form.get());
        }
        f.memo->SetVisible(true);
        UiInput::ProcessEvents();
        QPlainTextEdit* const editor = EditorOf(f.memo);
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(LineInView(f.memo, 39));
        // Forty lines do not fit in a memo 120 high, so the first line being out of view proves
        // that the view really scrolled.
        EXPECT_FALSE(LineInView(f.memo, 0));
        EXPECT_GT(editor->verticalScrollBar()->value(), 0);
        // Forty lines with a break each make blocks 0 to 40; the last one is empty and holds the
        // caret.
        EXPECT_EQ(editor->textCursor().blockNumber(), 40) << "after the last line's break";
    }
}

// Inserted anywhere, the caret goes after the new line, as the platform's memo puts it.
TEST(MemoFollowTest, ACaretGoesAfterAnInsertedLine) {
    MemoForm f(true);
    TStrings* const lines = f.memo->Lines();
    for (int n = 1; n <= 40; ++n) {
        lines->Add(QStringLiteral("line %1").arg(n));
    }
    // The forty Adds leave the view at the end, so it has to scroll back up. The new line becomes
    // block 2 and the caret goes to the start of block 3.
    lines->Insert(2, QStringLiteral("inserted"));
    UiInput::ProcessEvents();
    EXPECT_EQ(EditorOf(f.memo)->textCursor().blockNumber(), 3);
    EXPECT_TRUE(LineInView(f.memo, 3)) << "the caret's line";
    EXPECT_FALSE(LineInView(f.memo, 39));
    f.memo->SetText(QStringLiteral("a\r\nb"));
    f.memo->Lines()->Append(QStringLiteral("c"));
    // The document counts each break as one character, so the caret ends at position 5. The array
    // size is 6 with its terminating NUL, hence the minus one.
    EXPECT_EQ(EditorOf(f.memo)->textCursor().position(), int(std::size("a\nb\nc")) - 1);
}

TEST(MemoTest, ChangeFiresForEveryAddAndClear) {
    MemoForm f(true);
    int changes = 0;
    f.memo->OnChange = [&](TObject*) { ++changes; };
    f.memo->Lines()->Add(QStringLiteral("a"));
    f.memo->Lines()->Add(QStringLiteral("b"));
    f.memo->Clear();
    EXPECT_EQ(changes, 3);
}

TEST(MemoTest, SaveToFileWritesEachLineWithCrLf) {
    MemoForm f(true);
    f.memo->Lines()->Add(QStringLiteral("Counters:12,0,5"));
    f.memo->Lines()->Add(QString::fromUtf8("Caf\u00e9"));
    QTemporaryDir dir;
    const String path = dir.filePath(QStringLiteral("log.txt"));
    f.memo->Lines()->SaveToFile(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The accented letter is written as the single byte E9, not as the two bytes it takes in
    // UTF-8.
    EXPECT_EQ(file.readAll(), QByteArray("Counters:12,0,5\r\nCaf\xe9\r\n"));
}

TEST(MemoTest, WindowFollowsScrollBarsWrapAndReadOnly) {
    MemoForm f(false);
    // Both settings are made before the form is shown, so the editor has to pick them up when it
    // appears.
    f.memo->SetScrollBars(ssVertical);
    f.memo->SetReadOnly(true);
    UiInput::ShowForm(f.form.get());
    auto* editor = dynamic_cast<QPlainTextEdit*>(f.memo->Widget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(editor->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(editor->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_TRUE(editor->isReadOnly());

    f.memo->SetFocus();
    UiInput::TypeText(f.memo, QStringLiteral("x"));
    EXPECT_EQ(f.memo->Text(), QString()) << "read-only";

    // From here the settings change on a live window. The same editor pointer is used afterwards,
    // so the changes must reach the existing widget without replacing it.
    f.memo->SetReadOnly(false);
    f.memo->SetScrollBars(ssBoth);
    EXPECT_EQ(editor->lineWrapMode(), QPlainTextEdit::NoWrap) << "a horizontal bar ends wrapping";
    UiInput::TypeText(f.memo, QStringLiteral("ok"));
    EXPECT_EQ(f.memo->Text(), QStringLiteral("ok"));
}

}  // namespace
