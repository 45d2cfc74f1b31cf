// The edit acts on a key inside its own key messages, as the platform's edit does: a derived
// handler that passes the key on sees the result when the inherited handling returns.
#include "tests/platform/ui/EditTestForm.h"

#include "platform/ui/GraphicControl.h"

#include <gtest/gtest.h>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

namespace {

// A windowless control that takes Return as a dialog key, as a default button does.
class DefaultKeyTaker : public TGraphicControl {
public:
    explicit DefaultKeyTaker(TWinControl* parent) : TGraphicControl(parent) { SetParent(parent); }
    void WndProc(TMessage& message) override {
        if (message.Msg == CM_DIALOGKEY && message.WParam == VK_RETURN) {
            ++taken;
            message.Result = 1;
            return;
        }
        TGraphicControl::WndProc(message);
    }
    int taken = 0;
};

// An edit that records the text and caret its key handlers see after the inherited handling,
// and the clipboard messages it receives.
class PassingEdit : public TEdit {
public:
    using TEdit::TEdit;
    void WndProc(TMessage& message) override {
        switch (message.Msg) {
            case WM_CHAR:
            case WM_KEYDOWN:
                TEdit::WndProc(message);
                after << QString("%1|%2").arg(Text()).arg(SelStart());
                return;
            case WM_COPY:
            case WM_PASTE:
            case WM_CUT:
                clipboard.push_back(message.Msg);
                break;
            default:
                break;
        }
        TEdit::WndProc(message);
    }
    void CreateParams(TCreateParams& params) override {
        TEdit::CreateParams(params);
        if (multiLine) {
            params.Style |= ES_MULTILINE;
        }
    }
    QStringList after;
    std::vector<UINT> clipboard;
    bool multiLine = false;
};

TEST(EditKeyPassTest, InheritedHandlingActsAtOnce) {
    EditTestForm<PassingEdit> f;
    f.edit->SetText("abc");
    f.edit->SetSelStart(3);
    f.edit->after.clear();
    UiInput::TypeText(f.edit, "d");
    UiInput::PressKey(f.edit, VK_BACK);
    UiInput::PressKey(f.edit, VK_LEFT);
    UiInput::PressKey(f.edit, VK_DELETE);
    EXPECT_EQ(f.edit->after, (QStringList{"abc|3", "abcd|4",  // 'd': key down, then character
                                          "abcd|4", "abc|3",  // Backspace
                                          "abc|2",            // Left
                                          "ab|2"}));          // Delete
    EXPECT_EQ(f.edit->Text(), "ab") << "no key reached the widget a second time";
}

TEST(EditKeyPassTest, TypingReplacesTheSelection) {
    EditTestForm<PassingEdit> f;
    f.edit->SetText("hello");
    f.edit->SelectAll();
    f.edit->after.clear();
    UiInput::TypeText(f.edit, "x");
    EXPECT_EQ(f.edit->after.last(), "x|1");
}

TEST(EditKeyPassTest, ClipboardCharactersBecomeClipboardMessages) {
    EditTestForm<PassingEdit> f;
    f.edit->SetText("abc");
    f.edit->SelectAll();
    UiInput::PressKey(f.edit, 'C', ssCtrl);
    UiInput::PressKey(f.edit, 'X', ssCtrl);
    UiInput::PressKey(f.edit, 'V', ssCtrl);
    UiInput::PressKey(f.edit, 'V', ssCtrl);
    EXPECT_EQ(f.edit->clipboard, (std::vector<UINT>{WM_COPY, WM_CUT, WM_PASTE, WM_PASTE}));
    EXPECT_EQ(f.edit->Text(), "abcabc");
    // Perform sends the characters the same way.
    f.edit->clipboard.clear();
    f.edit->Perform(WM_CHAR, 3);
    EXPECT_EQ(f.edit->clipboard, std::vector<UINT>{WM_COPY});
}

TEST(EditKeyPassTest, MultiLineEditWantsReturnAndEscapeButNotTab) {
    EditTestForm<PassingEdit> f;
    auto* const next = new TEdit(f.form.get());
    next->SetParent(f.form.get());
    next->SetBounds(10, 50, 200, 24);
    EXPECT_EQ(f.edit->Perform(WM_GETDLGCODE) & DLGC_WANTALLKEYS, 0);
    f.edit->multiLine = true;
    f.edit->RecreateWnd();
    EXPECT_NE(f.edit->Perform(WM_GETDLGCODE) & DLGC_WANTALLKEYS, 0);

    // A default button would take Return as a dialog key.
    auto* const button = new DefaultKeyTaker(f.form.get());
    QString pressed;
    f.edit->OnKeyPress = [&](TObject*, Char& key) { pressed += key; };
    f.edit->SetFocus();
    UiInput::PressKey(f.edit, VK_RETURN);
    UiInput::PressKey(f.edit, VK_ESCAPE);
    EXPECT_EQ(pressed, "\r\x1b") << "both reach the field";
    EXPECT_EQ(button->taken, 0) << "neither is a dialog key";
    EXPECT_EQ(f.edit->Text(), "") << "the field types no line break";
    UiInput::PressKey(f.edit, VK_TAB);
    EXPECT_EQ(f.form->FocusedControl(), next);
}

TEST(EditKeyPassTest, SurrogatePairIsTypedWhole) {
    EditTestForm<> f;
    UiInput::PressKey(f.edit, 0, 0, QString::fromUtf8("\xF0\x9F\x98\x80"));
    EXPECT_EQ(f.edit->Text(), QString::fromUtf8("\xF0\x9F\x98\x80"));
}

}  // namespace
