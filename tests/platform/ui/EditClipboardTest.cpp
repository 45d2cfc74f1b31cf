/*
 * Exercises the edit's clipboard handling by key, mouse, context menu and direct call, and then
 * the window messages that read and set its text, formatting rectangle and margins. A typical test
 * fills an edit on an EditTestForm, places the caret or selection, acts, and compares the text or
 * the clipboard. The clipboard is shared by the whole process, so a test that reads it puts known
 * text there first.
 */
#include "tests/platform/ui/EditTestForm.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/PopupMenu.h"

#include <QtGui/QClipboard>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <gtest/gtest.h>

#include <functional>

namespace {

using TPopupDriverScope = TDialogHookScope<TPopupMenuDriver, TPopupMenu::SetPopupDriver>;

// Decides the paste itself, as a typed field does: counts the clipboard messages and inserts
// its own text instead of the clipboard's.
class DecidingEdit : public TEdit {
public:
    using TEdit::TEdit;
    int pastes = 0;
    // WM_PASTE ends here and does not reach TEdit, so the clipboard's text is not inserted by the
    // inherited handling. A route that bypassed the message would leave the count at 0 and could
    // not produce "<mine>".
    void WndProc(TMessage& Message) override {
        if (Message.Msg == WM_PASTE) {
            ++pastes;
            SetSelText(QStringLiteral("<mine>"));
            return;
        }
        TEdit::WndProc(Message);
    }
};

void SetClipboard(const String& Text) {
    QGuiApplication::clipboard()->setText(Text);
}

// Answers the edit's own context menu by typing the accelerator of one of its entries.
TPopupDriverScope ChooseByAccelerator(Qt::Key Key, const char* Text) {
    // Key and Text are copied, but Text is only a pointer, so the string must live as long as the
    // scope; the callers pass a literal. sendEvent delivers at once, so the menu has handled the
    // key before the lambda returns.
    return TPopupDriverScope([Key, Text](QMenu& menu) {
        QKeyEvent press(QEvent::KeyPress, Key, Qt::NoModifier, QString::fromLatin1(Text));
        QCoreApplication::sendEvent(&menu, &press);
    });
}

TEST(EditClipboardTest, EveryNativePasteRouteGoesThroughThePasteMessage) {
    struct Route {
        const char* name;
        std::function<void(TEdit*)> act;
    };
    const Route routes[] = {
        {"Ctrl+V", [](TEdit* e) { UiInput::PressKey(e, 'V', ssCtrl, QStringLiteral("\x16")); }},
        {"Shift+Insert", [](TEdit* e) { UiInput::PressKey(e, VK_INSERT, ssShift); }},
        {"middle click", [](TEdit* e) { UiInput::Click(e, 30, 10, mbMiddle); }},
        {"context menu Paste",
         [](TEdit* e) {
             // Has to be alive while the right click opens the menu, because it supplies the
             // choice.
             const auto scope = ChooseByAccelerator(Qt::Key_P, "p");
             UiInput::Click(e, 30, 10, mbRight);
         }},
    };
    for (const Route& route : routes) {
        EditTestForm<DecidingEdit> f;
        SetClipboard(QStringLiteral("clip"));
        f.edit->SetText(QStringLiteral("ab"));
        f.edit->SetSelStart(2);
        route.act(f.edit);
        // Delivers whatever is still queued, so a second, delayed paste would raise the count
        // above 1.
        UiInput::ProcessEvents();
        EXPECT_EQ(f.edit->pastes, 1) << route.name;
        EXPECT_EQ(f.edit->Text(), QStringLiteral("ab<mine>")) << route.name;
    }
}

TEST(EditClipboardTest, DefaultPasteKeepsToTheFieldsRules) {
    struct Case {
        const char* name;
        const char* clipboard;
        int maxLength;
        bool readOnly;
        TEditCharCase charCase;
        const char* expected;
    };
    // A maxLength of 0 sets no limit. With 5, the field holding "ab" has room for three more, so
    // "cdefgh" gives "abcde"; with 2 it is already full. Of "12\r\n34" only the part before the
    // line break is taken.
    const Case cases[] = {
        {"plain", "cd", 0, false, ecNormal, "abcd"},
        {"only the first line", "12\r\n34", 0, false, ecNormal, "ab12"},
        {"cut to MaxLength", "cdefgh", 5, false, ecNormal, "abcde"},
        {"no room at all", "x", 2, false, ecNormal, "ab"},
        {"read-only", "cd", 0, true, ecNormal, "ab"},
        {"upper case", "cd", 0, false, ecUpperCase, "ABCD"},
    };
    for (const Case& c : cases) {
        EditTestForm<> f;
        // Set before the text, and the last row expects "ABCD": both the text set by code and the
        // pasted text end up in upper case.
        f.edit->SetCharCase(c.charCase);
        f.edit->SetText(QStringLiteral("ab"));
        f.edit->SetMaxLength(c.maxLength);
        f.edit->SetReadOnly(c.readOnly);
        f.edit->SetSelStart(2);
        SetClipboard(QString::fromLatin1(c.clipboard));
        UiInput::PressKey(f.edit, 'V', ssCtrl, QStringLiteral("\x16"));
        EXPECT_EQ(f.edit->Text(), QString::fromLatin1(c.expected)) << c.name;
    }
}

TEST(EditClipboardTest, PasteReplacesTheSelectionAndFiresOneChange) {
    EditTestForm<> f;
    f.edit->SetText(QStringLiteral("hello"));
    int changes = 0;
    // Attached after SetText, so the count covers the paste alone. Removing "ell" and inserting
    // "EY" must report one change, not two.
    f.edit->OnChange = [&](TObject*) { ++changes; };
    f.edit->SetSelStart(1);
    f.edit->SetSelLength(3);
    SetClipboard(QStringLiteral("EY"));
    f.edit->PasteFromClipboard();
    EXPECT_EQ(f.edit->Text(), QStringLiteral("hEYo"));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(f.edit->Modified());
}

TEST(EditClipboardTest, CopyAndCutHandOverTheSelectionButNeverAPassword) {
    EditTestForm<> f;
    f.edit->SetText(QStringLiteral("secret"));
    f.edit->SetSelStart(0);
    f.edit->SetSelLength(3);
    // A marker that differs from the selection, so the check below can tell a copy from a
    // clipboard left untouched.
    SetClipboard(QStringLiteral("before"));
    UiInput::PressKey(f.edit, 'C', ssCtrl, QStringLiteral("\x03"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("sec"));

    // Copying left the selection in place, so the cut takes the same three characters and leaves
    // "ret".
    UiInput::PressKey(f.edit, 'X', ssCtrl, QStringLiteral("\x18"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("sec"));
    EXPECT_EQ(f.edit->Text(), QStringLiteral("ret"));

    f.edit->SetPasswordChar(u'*');
    f.edit->SelectAll();
    // The marker is put back because the clipboard now holds "sec". With a password character set,
    // neither call may replace it, and the cut may not delete the text either.
    SetClipboard(QStringLiteral("before"));
    f.edit->CopyToClipboard();
    f.edit->CutToClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    EXPECT_EQ(f.edit->Text(), QStringLiteral("ret"));
}

TEST(EditClipboardTest, ContextMenuOffersWhatTheFieldAllows) {
    EditTestForm<> f;
    f.edit->SetText(QStringLiteral("abc"));
    f.edit->SetReadOnly(true);
    f.edit->SelectAll();
    QStringList enabled;
    const TPopupDriverScope scope([&](QMenu& menu) {
        for (QAction* action : menu.actions()) {
            // A separator is a QAction as well and can count as enabled, so it is left out.
            if (!action->isSeparator() && action->isEnabled()) {
                // The action's text keeps the ampersand that marks its accelerator, hence "&Copy"
                // below.
                enabled << action->text();
            }
        }
    });
    UiInput::Click(f.edit, 30, 10, mbRight);
    EXPECT_EQ(enabled, QStringList{QStringLiteral("&Copy")});
}

TEST(EditClipboardTest, LengthAndTextMessagesReadTheControlText) {
    EditTestForm<> f;
    // WM_SETTEXT receives a bare pointer with no length, so the array ends in a zero character.
    const Char typed[] = {u'x', u'y', u'z', Char()};
    f.edit->Perform(WM_SETTEXT, 0, LPARAM(typed));
    EXPECT_EQ(f.edit->Text(), QStringLiteral("xyz"));
    EXPECT_EQ(f.edit->Perform(WM_GETTEXTLENGTH), 3);

    Char buffer[3] = {};
    // The 3 is the buffer's size including the terminator, so only two of the three characters
    // fit, and the result counts those two.
    EXPECT_EQ(f.edit->Perform(WM_GETTEXT, 3, LPARAM(buffer)), 2) << "room for the NUL";
    EXPECT_EQ(String(buffer, 2), QStringLiteral("xy"));
    EXPECT_TRUE(buffer[2].isNull());
}

TEST(EditClipboardTest, FormattingRectangleBecomesTextMargins) {
    EditTestForm<> f;
    // Four different insets, 6, 3, 8 and 4, so that sides mixed up with each other would show.
    TRect rect(6, 3, f.edit->ClientWidth() - 8, f.edit->ClientHeight() - 4);
    f.edit->Perform(EM_SETRECT, 0, LPARAM(&rect));
    TRect read;
    f.edit->Perform(EM_GETRECT, 0, LPARAM(&read));
    EXPECT_EQ(read.Left, 6);
    EXPECT_EQ(read.Top, 3);
    EXPECT_EQ(read.Right, f.edit->ClientWidth() - 8);
    EXPECT_EQ(read.Bottom, f.edit->ClientHeight() - 4);
    // The left margin is in the low word and the right one in the high word: 6 and 8 give
    // 0x00080006.
    const LRESULT margins = f.edit->Perform(EM_GETMARGINS);
    EXPECT_EQ(margins & 0xFFFF, 6);
    EXPECT_EQ((margins >> 16) & 0xFFFF, 8);
    f.edit->Perform(EM_SETMARGINS, EC_LEFTMARGIN, 2);
    f.edit->Perform(EM_GETRECT, 0, LPARAM(&read));
    EXPECT_EQ(read.Top, 3) << "margins leave the top and bottom alone";
}

}  // namespace
