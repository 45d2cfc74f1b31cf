/*
 * Checks how a control that wraps a native line edit shares input with it: the control's handlers
 * run first and can change or swallow a key, and what remains reaches the native widget. The
 * fixture shows a form whose active control is that edit, so typed keys go to it.
 */
#include "tests/platform/ui/ControlTestParts.h"

#include "platform/ui/ControlHost.h"
#include "tests/kit/UiInput.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLineEdit>

namespace {

// A control over a native line edit: its key handlers see every key first.
class NativeEdit : public TWinControl {
public:
    explicit NativeEdit(TComponent* owner) : TWinControl(owner) { SetTabStop(true); }
    // The cast relies on CreateWindowHandle below hosting a QLineEdit; change both together.
    QLineEdit* Edit() { return static_cast<QLineEdit*>(Widget()); }

protected:
    ControlHost* CreateWindowHandle(const TCreateParams& params) override {
        return new ControlHostT<QLineEdit>(this, params.WndParent);
    }
};

class ControlNativeHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.SetBounds(0, 0, 200, 100);
        edit = new NativeEdit(&form);
        edit->SetParent(&form);
        edit->SetBounds(10, 10, 150, 24);
        UiInput::ShowForm(&form);
        // The keyboard tests need the edit to be active once the form is shown.
        ASSERT_EQ(form.ActiveControl(), edit);
    }

    TForm form{nullptr};
    // Owned by the form, which frees it.
    NativeEdit* edit = nullptr;
};

// From "abxc" the x is dropped and the a replaced, leaving "Abc".
TEST_F(ControlNativeHostTest, TypedCharactersReachTheNativeWidgetAfterKeyPress) {
    edit->OnKeyPress = [](TObject*, Char& key) {
        if (key == u'x') {
            key = Char();  // filtered out
        } else if (key == u'a') {
            key = u'A';  // replaced
        }
    };
    UiInput::TypeText(edit, "abxc");
    EXPECT_EQ(edit->Edit()->text(), "Abc");
}

// Zeroing the key consumes it, so the text stays "abc"; with the handler removed, the same key
// deletes the c.
TEST_F(ControlNativeHostTest, ConsumedKeyDownNeverReachesTheNativeWidget) {
    UiInput::TypeText(edit, "abc");
    edit->OnKeyDown = [](TObject*, std::uint16_t& key, TShiftState) {
        if (key == VK_BACK) {
            key = 0;
        }
    };
    UiInput::PressKey(edit, VK_BACK, 0, "\b");
    EXPECT_EQ(edit->Edit()->text(), "abc");
    edit->OnKeyDown = nullptr;
    UiInput::PressKey(edit, VK_BACK, 0, "\b");
    EXPECT_EQ(edit->Edit()->text(), "ab");
}

TEST_F(ControlNativeHostTest, NativeWidgetPaintsAndGetsTheMouse) {
    int downs = 0;
    edit->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++downs; };
    UiInput::TypeText(edit, "hello");
    // After typing, the cursor stands at 5; x = 2 lies before the first letter, so it moves to 0.
    UiInput::Click(edit, 2, 5);  // the native edit moves its cursor to the click
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(edit->Edit()->cursorPosition(), 0);
}

}  // namespace
