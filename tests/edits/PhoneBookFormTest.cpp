// A phone-book page as the main window builds it: three labelled cellphone fields with yellow
// focus, navy focus font, bold focus label and the focus border, driven as a user would.
#include "tests/edits/AdvEditTestForm.h"

#include "platform/graphics/Font.h"
#include "platform/system/Clipboard.h"

#include "tests/kit/UiPixels.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct PhoneBookForm {
    PhoneBookForm() : form(std::make_unique<TForm>(nullptr)) {
        form->SetBounds(0, 0, 400, 200);
        for (int i = 0; i < 3; ++i) {
            auto* const field = new TAdvEdit(form.get());
            field->SetParent(form.get());
            field->SetBounds(120, 20 + 40 * i, 150, 21);
            field->SetEditType(etValidChars);
            field->SetValidChars(QStringLiteral("+0123456789"));
            field->SetLabelCaption(QStringLiteral("Cellphone %1").arg(i + 1));
            field->SetLabelPosition(lpLeftCenter);
            field->SetFocusColor(kFocusYellow);
            field->SetFocusFontColor(kFocusNavy);
            field->SetFocusLabel(true);
            field->SetEmptyText(QStringLiteral("Cellphone %1").arg(i + 1));
            field->Font()->SetQuality(fqNonAntialiased);
            field->SetTabStop(true);
            // A national number pasted becomes international, as the page's handler does.
            field->OnClipboardCanPaste = [](TObject*, String& Value, bool&) {
                if (Value.startsWith(u'0')) {
                    Value = QStringLiteral("+27") + Value.mid(1);
                }
            };
            cells[i] = field;
        }
        UiInput::ShowForm(form.get());
        cells[0]->SetFocus();
        UiInput::ProcessEvents();
    }

    // Only the focused field is yellow, with a navy font and a bold label.
    void ExpectFocusOn(int Focused) {
        for (int i = 0; i < 3; ++i) {
            const bool focused = i == Focused;
            EXPECT_EQ(cells[i]->Focused(), focused) << i;
            EXPECT_EQ(cells[i]->Color(), focused ? kFocusYellow : clWindow) << i;
            EXPECT_EQ(cells[i]->Font()->Color(), focused ? kFocusNavy : clWindowText) << i;
            EXPECT_EQ(cells[i]->EditLabel()->Font()->Style().Contains(fsBold), focused) << i;
            // Grey placeholders on the empty fields without the focus.
            const QImage image = UiPixels::Render(cells[i]);
            const int grey = UiPixels::CountPixels(image, cells[i]->ClientRect(), TColor(0x808080));
            EXPECT_EQ(grey > 0, !focused && cells[i]->Text().isEmpty()) << i;
        }
    }

    std::unique_ptr<TForm> form;
    std::array<TAdvEdit*, 3> cells{};
};

TEST(PhoneBookFormTest, TabbingMovesTheFocusLookAndPastingANationalNumberMakesItInternational) {
    PhoneBookForm f;
    f.ExpectFocusOn(0);
    UiInput::PressKey(f.cells[0], VK_TAB);
    UiInput::ProcessEvents();
    f.ExpectFocusOn(1);
    UiInput::PressKey(f.cells[1], VK_TAB);
    UiInput::ProcessEvents();
    f.ExpectFocusOn(2);

    Clipboard()->SetAsText(QStringLiteral("0821234567"));
    UiInput::PressKey(f.cells[2], 'V', ssCtrl);
    EXPECT_EQ(f.cells[2]->Text(), QStringLiteral("+27821234567"));
    EXPECT_TRUE(f.cells[2]->Modified());
}

}  // namespace
