#include "platform/core/Exception.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Memo.h"

#include "tests/kit/UiInput.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QPlainTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {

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

class MemoLinesTest : public ::testing::TestWithParam<bool> {};

TEST_P(MemoLinesTest, AddAppendsOneLineWithItsBreak) {
    MemoForm f(GetParam());
    TStrings* lines = f.memo->Lines();
    EXPECT_EQ(lines->Count(), 0);
    lines->Add(QStringLiteral("first"));
    lines->Add(QStringLiteral("second"));
    EXPECT_EQ(lines->Count(), 2);
    EXPECT_EQ(lines->Get(1), QStringLiteral("second"));
    EXPECT_EQ(f.memo->Text(), QStringLiteral("first\r\nsecond\r\n"));

    lines->Insert(0, QStringLiteral("zero"));
    lines->Put(2, QStringLiteral("two"));
    lines->Delete(1);
    EXPECT_EQ(f.memo->Text(), QStringLiteral("zero\r\ntwo\r\n"));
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
    EXPECT_EQ(f.memo->Text(), QStringLiteral("typed\r\nadded"));
    EXPECT_EQ(f.memo->Lines()->Count(), 2);
}

TEST_P(MemoLinesTest, TextWithMixedBreaksAndANul) {
    MemoForm f(GetParam());
    const QChar text[] = {u'a', u'\r', u'\n', u'b', u'\n', u'c', u'\0', u'd'};
    f.memo->SetText(String(text, 8));
    EXPECT_EQ(f.memo->Lines()->Count(), 3);
    EXPECT_EQ(f.memo->Text(), QStringLiteral("a\r\nb\r\nc"));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutWindow, MemoLinesTest, ::testing::Bool());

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
    EXPECT_EQ(file.readAll(), QByteArray("Counters:12,0,5\r\nCaf\xe9\r\n"));
}

TEST(MemoTest, WindowFollowsScrollBarsWrapAndReadOnly) {
    MemoForm f(false);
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

    f.memo->SetReadOnly(false);
    f.memo->SetScrollBars(ssBoth);
    EXPECT_EQ(editor->lineWrapMode(), QPlainTextEdit::NoWrap) << "a horizontal bar ends wrapping";
    UiInput::TypeText(f.memo, QStringLiteral("ok"));
    EXPECT_EQ(f.memo->Text(), QStringLiteral("ok"));
}

}  // namespace
