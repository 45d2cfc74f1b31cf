/*
 * Follows a key press through its key down, character and key up, and checks the points at which a
 * handler, the form or a dialog message can take it. KeyField logs what reaches it and can swallow
 * a key, swap a character or claim dialog keys; AccelLabel counts the accelerator characters meant
 * for it. UiInput::PressKey drives a whole press, after which the tests compare the log, the
 * active control or the counts. The last test needs no form and calls the caption helpers
 * directly.
 */
#include "tests/platform/ui/ControlTestParts.h"

#include "tests/kit/UiInput.h"

#include <gtest/gtest.h>

namespace {

// A focusable control that logs its key events and can ask for dialog keys.
class KeyField : public TCustomControl {
public:
    KeyField(TComponent* owner, TWinControl* parent, QStringList* log)
        : TCustomControl(owner), log_(log) {
        SetParent(parent);
        SetBounds(10, 10, 80, 20);
        SetTabStop(true);
        // The key comes by reference, and setting it to 0 consumes it. It is logged first, so a
        // consumed key down still appears in the log.
        OnKeyDown = [this](TObject*, std::uint16_t& key, TShiftState shift) {
            log_->append(QString("down %1 %2").arg(key).arg(shift));
            if (key == consumeKey) {
                key = 0;
            }
        };
        OnKeyPress = [this](TObject*, Char& key) {
            log_->append(QString("press %1").arg(key));
            if (key == replaceChar) {
                key = replacement;
            }
        };
        OnKeyUp = [this](TObject*, std::uint16_t& key, TShiftState) {
            log_->append(QString("up %1").arg(key));
        };
    }
    void WndProc(TMessage& message) override {
        // Answers with dialogCode alone. Its default of 0 claims nothing, which leaves Tab, Return
        // and accelerators to the form.
        if (message.Msg == WM_GETDLGCODE) {
            message.Result = dialogCode;
            return;
        }
        TCustomControl::WndProc(message);
    }

    std::uint16_t consumeKey = 0;
    // OnKeyPress turns replaceChar into replacement; a replacement of Char() consumes the
    // character.
    Char replaceChar;
    Char replacement;
    LRESULT dialogCode = 0;

private:
    QStringList* log_;
};

// A windowless control with an accelerator in its caption that clicks on it.
class AccelLabel : public TGraphicControl {
public:
    AccelLabel(TComponent* owner, TWinControl* parent, const String& caption)
        : TGraphicControl(owner) {
        SetParent(parent);
        SetCaption(caption);
    }
    // WParam holds the character. A Result of 1 reports it as taken; when the caption does not
    // mark it, the message goes on to the base class.
    void WndProc(TMessage& message) override {
        if (message.Msg == CM_DIALOGCHAR && IsAccel(Char(char16_t(message.WParam)), Caption())) {
            ++clicks;
            message.Result = 1;
            return;
        }
        TGraphicControl::WndProc(message);
    }
    int clicks = 0;
};

class ControlKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.SetBounds(0, 0, 200, 200);
        field = new KeyField(&form, &form, &log);
        other = new KeyField(&form, &form, &log);
        // Both fields are built with the same bounds, so the second is moved down to keep them
        // apart.
        other->SetTop(50);
        UiInput::ShowForm(&form);
        // The tests send their keys to field and count on it having the focus. A failure here
        // keeps the test body from running.
        ASSERT_EQ(form.ActiveControl(), field);
    }

    QStringList log;
    TForm form{nullptr};
    KeyField* field = nullptr;
    KeyField* other = nullptr;
};

TEST_F(ControlKeyTest, KeyDownPressAndUpArriveWithTheirCodes) {
    // The key code and the typed text are given separately: down and up log the code, 65 for 'A',
    // and press logs the character.
    UiInput::PressKey(field, 'A', ssShift, "A");
    EXPECT_EQ(log, (QStringList{QString("down 65 %1").arg(ssShift), "press A", "up 65"}));
}

TEST_F(ControlKeyTest, ConsumedKeyDownTypesNoCharacter) {
    field->consumeKey = 'B';
    UiInput::PressKey(field, 'B', 0, "b");
    // Only the character is lost; the key up still arrives.
    EXPECT_EQ(log, (QStringList{"down 66 0", "up 66"}));
}

TEST_F(ControlKeyTest, KeyPressMayReplaceOrConsumeTheCharacter) {
    auto* label = new AccelLabel(&form, &form, "&Xray");
    field->replaceChar = u'x';
    field->replacement = Char();  // consumed: it must not reach the accelerator
    UiInput::PressKey(field, 'X', 0, "x");
    EXPECT_EQ(label->clicks, 0);
    field->replacement = u'z';  // replaced: the accelerator sees the new character
    auto* zed = new AccelLabel(&form, &form, "&Zed");
    // The typed x becomes z in OnKeyPress before accelerators are looked up, so it is "&Zed" that
    // gets the click.
    UiInput::PressKey(field, 'X', 0, "x");
    EXPECT_EQ(zed->clicks, 1);
}

// At each stage the form's handler runs before the field's. There is no form entry for the key up
// because the form has no handler for it here.
TEST_F(ControlKeyTest, KeyPreviewLetsTheFormSeeAndConsumeKeysFirst) {
    form.SetKeyPreview(true);
    form.OnKeyDown = [this](TObject*, std::uint16_t& key, TShiftState) {
        log.append(QString("form down %1").arg(key));
        if (key == VK_F5) {
            key = 0;
        }
    };
    form.OnKeyPress = [this](TObject*, Char& key) {
        log.append(QString("form press %1").arg(key));
    };
    UiInput::PressKey(field, 'Q', 0, "q");
    // VK_F5 is 116. The form sets it to 0, so the log ends with the form's entry and no "down 116"
    // follows from the field.
    UiInput::KeyDown(field, VK_F5);
    EXPECT_EQ(log, (QStringList{"form down 81", "down 81 0", "form press q", "press q", "up 81",
                                "form down 116"}));
}

TEST_F(ControlKeyTest, DialogKeysGoToTheFormUnlessTheControlWantsThem) {
    UiInput::PressKey(field, VK_TAB);
    EXPECT_EQ(form.ActiveControl(), other);
    // Once the field claims Tab, the key no longer moves the focus but runs through down, press
    // and up like any other, with code 9.
    other->dialogCode = DLGC_WANTTAB;
    log.clear();
    UiInput::PressKey(other, VK_TAB, 0, "\t");
    EXPECT_EQ(form.ActiveControl(), other);
    EXPECT_EQ(log, (QStringList{"down 9 0", "press \t", "up 9"}));
}

TEST_F(ControlKeyTest, AcceleratorCharacterReachesTheControlThatOwnsIt) {
    auto* save = new AccelLabel(&form, &form, "&Save");
    auto* open = new AccelLabel(&form, &form, "&Open");
    UiInput::PressKey(field, 'S', 0, "s");
    EXPECT_EQ(save->clicks, 1);
    EXPECT_EQ(open->clicks, 0);
    field->dialogCode = DLGC_WANTCHARS;  // a control that takes characters keeps them ...
    // The count stays at 1: the character went to the field and was not offered as an accelerator.
    UiInput::PressKey(field, 'S', 0, "s");
    EXPECT_EQ(save->clicks, 1);
    UiInput::PressKey(field, 'S', ssAlt, "s");  // ... except with Alt
    EXPECT_EQ(save->clicks, 2);
}

TEST_F(ControlKeyTest, ReturnAndEscapeAreBroadcastAsDialogKeys) {
    std::vector<std::uint16_t> seen;
    struct DefaultButton : TGraphicControl {
        DefaultButton(TComponent* owner, TWinControl* parent, std::vector<std::uint16_t>* seen)
            : TGraphicControl(owner), seen_(seen) {
            SetParent(parent);
        }
        // The button is windowless and cannot have the focus, so these keys reach it only through
        // the broadcast. It claims Return with a Result of 1 and lets Escape pass with 0.
        void WndProc(TMessage& message) override {
            if (message.Msg == CM_DIALOGKEY) {
                seen_->push_back(std::uint16_t(message.WParam));
                message.Result = message.WParam == VK_RETURN ? 1 : 0;
                return;
            }
            TGraphicControl::WndProc(message);
        }
        std::vector<std::uint16_t>* seen_;
    };
    new DefaultButton(&form, &form, &seen);
    UiInput::PressKey(field, VK_RETURN, 0, "\r");
    UiInput::PressKey(field, VK_ESCAPE, 0, "\x1b");
    EXPECT_EQ(seen, (std::vector<std::uint16_t>{VK_RETURN, VK_ESCAPE}));
    // The Return taken as a dialog key types nothing; the Escape nobody took does.
    EXPECT_FALSE(log.contains("press \r"));
    EXPECT_TRUE(log.contains("press \x1b"));
}

TEST(AcceleratorTest, IsAccelFindsTheMarkedCharacter) {
    struct Case {
        const char* caption;
        char16_t key;
        bool expected;
    };
    // A single & marks the character after it, whatever its case. A double && is a plain ampersand
    // and marks nothing, so in "A&&B&c" only c counts. An & at the end has nothing to mark.
    const Case cases[] = {
        {"&Save", u's', true},   {"&Save", u'S', true},   {"Sa&ve", u'v', true},
        {"Sa&ve", u's', false},  {"&&Save", u's', false}, {"A&&B&c", u'c', true},
        {"A&&B&c", u'b', false}, {"Save&", u's', false},  {"Save", u's', false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsAccel(Char(c.key), c.caption), c.expected) << c.caption << " / " << char(c.key);
    }
    // The mark before c goes and the doubled ampersand becomes one.
    EXPECT_EQ(StripHotkey("A&&B&c"), "A&Bc");
    EXPECT_EQ(GetShortHint("Short|Long"), "Short");
    EXPECT_EQ(GetLongHint("Short|Long"), "Long");
    // Without a bar the whole text is the long hint too.
    EXPECT_EQ(GetLongHint("Only"), "Only");
}

}  // namespace
