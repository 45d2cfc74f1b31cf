// The characters and key data the keyboard gives a control, as the platform's keyboard makes
// them, and the state of the two Ctrl keys.
#include "platform/ui/CustomControl.h"
#include "platform/ui/Forms.h"
#include "platform/ui/KeyMapping.h"
#include "tests/kit/UiInput.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>

#include <vector>

namespace {

// A control that wants every key and records the key data of its key messages.
class KeyDataField : public TCustomControl {
public:
    // The field becomes a tab stop so that it can take the focus, which KeyForm gives it once the
    // form is shown.
    explicit KeyDataField(TWinControl* parent) : TCustomControl(parent) {
        SetParent(parent);
        SetBounds(10, 10, 80, 20);
        SetTabStop(true);
    }
    // The dialog code is answered without the base class, so Enter, Tab and Escape arrive here as
    // keys and are not taken for dialog handling. Key messages are recorded before the base class
    // sees them and then passed on.
    void WndProc(TMessage& message) override {
        switch (message.Msg) {
            case WM_GETDLGCODE:
                message.Result = DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTCHARS;
                return;
            case WM_KEYDOWN:
                downData.push_back(message.LParam);
                break;
            case WM_CHAR:
                chars += QChar(char16_t(message.WParam));
                charData.push_back(message.LParam);
                break;
            default:
                break;
        }
        TCustomControl::WndProc(message);
    }
    String chars;
    std::vector<LPARAM> downData;
    std::vector<LPARAM> charData;
};

// Each KeyForm starts with empty records and a focused field. The form is a member and owns the
// field, so the plain pointer is valid as long as the KeyForm.
struct KeyForm {
    KeyForm() {
        form.SetBounds(0, 0, 200, 100);
        field = new KeyDataField(&form);
        UiInput::ShowForm(&form);
        field->SetFocus();
    }
    TForm form{nullptr};
    KeyDataField* field = nullptr;
};

TEST(KeyCharacterTest, CharactersFollowTheVirtualKeyAndShiftState) {
    // `qtText` is the text the key event brings and `expected` the character the control must get.
    // They differ on purpose: Ctrl+V brings no text and still gives 22, V being the 22nd letter,
    // while Ctrl+Enter brings 13 and gives 10.
    const struct {
        std::uint16_t key;
        TShiftState shift;
        const char* qtText;
        char16_t expected;
    } cases[] = {
        {VK_RETURN, 0, "\r", 13}, {VK_RETURN, ssCtrl, "\r", 10},   {VK_BACK, 0, "", 8},
        {VK_TAB, 0, "", 9},       {VK_ESCAPE, 0, "", 27},          {'A', ssCtrl, "a", 1},
        {'V', ssCtrl, "", 22},    {'Z', ssCtrl | ssShift, "", 26}, {'Q', ssShift, "Q", u'Q'},
    };
    for (const auto& c : cases) {
        KeyForm f;
        UiInput::PressKey(f.field, c.key, c.shift, QString::fromLatin1(c.qtText));
        EXPECT_EQ(f.field->chars, String(QChar(c.expected))) << c.key << " " << c.shift;
    }
}

// Both events do bring text, "1" and the delete character 7F, so the test shows that this text is
// dropped and not passed on.
TEST(KeyCharacterTest, CtrlWithAKeyThatIsNoLetterTypesNothing) {
    KeyForm f;
    UiInput::PressKey(f.field, '1', ssCtrl, "1");
    UiInput::PressKey(f.field, VK_DELETE, 0, "\x7f");
    EXPECT_EQ(f.field->chars, "");
}

TEST(KeyCharacterTest, KeyDataCarriesTheScanCode) {
    KeyForm f;
    // The scan code fills bits 16 to 23, so bit 22 is its 0x40 bit. It is set in 0x53, the
    // keypad's key, and clear in 0x34, the main keyboard's, which tells apart two keys that type
    // the same character.
    constexpr LPARAM kKeypadDecimalBit = LPARAM(1) << 22;
    UiInput::PressKey(f.field, VK_DECIMAL, 0, ".");
    UiInput::PressKey(f.field, 0xBE, 0, ".");
    ASSERT_EQ(f.field->downData.size(), 2u);
    ASSERT_EQ(f.field->charData.size(), 2u);
    EXPECT_EQ((f.field->downData[0] >> 16) & 0xFF, 0x53);
    EXPECT_NE(f.field->charData[0] & kKeypadDecimalBit, 0) << "the keypad's decimal key";
    EXPECT_EQ((f.field->downData[1] >> 16) & 0xFF, 0x34);
    EXPECT_EQ(f.field->charData[1] & kKeypadDecimalBit, 0) << "the main keyboard's '.'";
}

TEST(KeyCharacterTest, ExtendedBitMarksTheCursorBlock) {
    // Bit 24 is the extended bit. The arrow of the cursor block and that of the keypad share scan
    // code 4B and differ in this bit alone.
    EXPECT_EQ(ScanCodeKeyData(VK_LEFT, false), (LPARAM(0x4B) << 16) | (LPARAM(1) << 24));
    EXPECT_EQ(ScanCodeKeyData(VK_LEFT, true), LPARAM(0x4B) << 16) << "the keypad's arrow";
    EXPECT_EQ(ScanCodeKeyData('A', false), LPARAM(0x1E) << 16);
    EXPECT_EQ(ScanCodeKeyData(0, false), 0);
}

// Sends a Ctrl key of the given native key symbol to the control's window.
void SendCtrlKey(TWinControl* control, QEvent::Type type, std::uint32_t nativeKey) {
    // The modifiers are those from before the event, as X11 reports them: Ctrl is not yet among
    // them on its press and still is on its release. The native scan code and native modifiers
    // stay 0, so only the key symbol can tell left from right.
    QKeyEvent event(type, Qt::Key_Control,
                    type == QEvent::KeyPress ? Qt::NoModifier : Qt::ControlModifier, 0, nativeKey,
                    0);
    // sendEvent delivers before it returns, so the event may live on the stack and the key state
    // can be read right after the call.
    QCoreApplication::sendEvent(control->Widget(), &event);
}

TEST(KeyCharacterTest, GetKeyStateTellsTheCtrlKeysApart) {
    constexpr std::uint32_t kLeftCtrlSymbol = 0xFFE3;
    constexpr std::uint32_t kRightCtrlSymbol = 0xFFE4;
    KeyForm f;
    SendCtrlKey(f.field, QEvent::KeyPress, kLeftCtrlSymbol);
    EXPECT_LT(GetKeyState(VK_LCONTROL), 0);
    EXPECT_EQ(GetKeyState(VK_RCONTROL), 0);
    EXPECT_LT(GetKeyState(VK_CONTROL), 0);
    SendCtrlKey(f.field, QEvent::KeyRelease, kLeftCtrlSymbol);
    EXPECT_EQ(GetKeyState(VK_LCONTROL), 0);
    EXPECT_EQ(GetKeyState(VK_CONTROL), 0);

    SendCtrlKey(f.field, QEvent::KeyPress, kRightCtrlSymbol);
    EXPECT_EQ(GetKeyState(VK_LCONTROL), 0);
    EXPECT_LT(GetKeyState(VK_RCONTROL), 0);
    SendCtrlKey(f.field, QEvent::KeyRelease, kRightCtrlSymbol);

    // A window system that does not say which: either reads as held.
    UiInput::KeyDown(f.field, 'C', ssCtrl);
    EXPECT_LT(GetKeyState(VK_LCONTROL), 0);
    EXPECT_LT(GetKeyState(VK_RCONTROL), 0);
    // The release comes with an empty shift state, which is what clears both Ctrl keys, as no
    // release of Ctrl itself is sent.
    UiInput::KeyUp(f.field, 'C', 0);
    EXPECT_EQ(GetKeyState(VK_LCONTROL), 0);
    EXPECT_EQ(GetKeyState(VK_RCONTROL), 0);
}

}  // namespace
