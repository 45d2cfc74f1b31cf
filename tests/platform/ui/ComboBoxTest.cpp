#include "platform/ui/ComboBox.h"
#include "platform/ui/Forms.h"

#include "tests/kit/UiInput.h"
#include "tests/kit/UiPrinters.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct ComboForm {
    explicit ComboForm(TComboBoxStyle style) : form(std::make_unique<TForm>(nullptr)) {
        form->SetBounds(0, 0, 300, 200);
        combo = new TComboBox(form.get());
        combo->SetParent(form.get());
        combo->SetBounds(10, 10, 150, 24);
        combo->SetStyle(style);
        for (const char* item : {"9600", "19200", "38400"}) {
            combo->Items()->Add(QString::fromLatin1(item));
        }
        combo->OnChange = [this](TObject*) { ++changes; };
    }
    void Show() {
        UiInput::ShowForm(form.get());
        combo->SetFocus();
    }
    QComboBox* Box() const { return static_cast<QComboBox*>(combo->Widget()); }

    std::unique_ptr<TForm> form;
    TComboBox* combo = nullptr;
    int changes = 0;
};

struct StyleCase {
    TComboBoxStyle style;
    bool shown;
};

class ComboBoxWriteTest : public ::testing::TestWithParam<StyleCase> {};

TEST_P(ComboBoxWriteTest, CodeWritesPickItemsAndFireNoChange) {
    ComboForm f(GetParam().style);
    if (GetParam().shown) {
        f.Show();
    }
    const bool list = GetParam().style == csDropDownList;

    f.combo->SetItemIndex(1);
    EXPECT_EQ(f.combo->Text(), QStringLiteral("19200"));
    f.combo->SetText(QStringLiteral("38400"));
    EXPECT_EQ(f.combo->ItemIndex(), 2) << "a text that is an item picks it";
    f.combo->SetText(QStringLiteral("1200"));
    EXPECT_EQ(f.combo->ItemIndex(), -1);
    EXPECT_EQ(f.combo->Text(), list ? String() : QStringLiteral("1200"))
        << "a list shows only its items";
    f.combo->SetItemIndex(5);
    EXPECT_EQ(f.combo->ItemIndex(), -1) << "out of range: no item";
    EXPECT_EQ(f.changes, 0);

    f.combo->SetItemIndex(2);
    f.combo->Items()->Delete(2);
    EXPECT_EQ(f.combo->ItemIndex(), -1) << "the chosen item went";
    f.combo->Items()->Clear();
    EXPECT_EQ(f.combo->Text(), String()) << "an emptied box keeps no text";
}

INSTANTIATE_TEST_SUITE_P(StylesWithAndWithoutWindow, ComboBoxWriteTest,
                         ::testing::Values(StyleCase{csDropDown, false},
                                           StyleCase{csDropDown, true},
                                           StyleCase{csDropDownList, false},
                                           StyleCase{csDropDownList, true}));

TEST(ComboBoxTest, StateSetBeforeTheWindowExistsShows) {
    ComboForm f(csDropDownList);
    f.combo->SetItemIndex(1);
    f.Show();
    ASSERT_EQ(f.Box()->count(), 3);
    EXPECT_EQ(f.Box()->currentText(), QStringLiteral("19200"));
    EXPECT_FALSE(f.Box()->isEditable());
}

TEST(ComboBoxTest, ArrowKeysPickTheNextItemWithOneChangeEach) {
    for (const TComboBoxStyle style : {csDropDown, csDropDownList}) {
        SCOPED_TRACE(style);
        ComboForm f(style);
        f.combo->SetItemIndex(0);
        f.Show();
        UiInput::PressKey(f.combo, VK_DOWN);
        EXPECT_EQ(f.combo->ItemIndex(), 1);
        EXPECT_EQ(f.combo->Text(), QStringLiteral("19200"));
        EXPECT_EQ(f.changes, 1);
        UiInput::PressKey(f.combo, VK_DOWN);
        UiInput::PressKey(f.combo, VK_DOWN);
        EXPECT_EQ(f.combo->ItemIndex(), 2) << "stays on the last item";
        EXPECT_EQ(f.changes, 2);
    }
}

TEST(ComboBoxTest, TypedTextFiresChangePerCharacterAndPicksNoItem) {
    ComboForm f(csDropDown);
    f.combo->SetItemIndex(1);
    f.Show();
    f.Box()->lineEdit()->selectAll();
    UiInput::TypeText(f.combo, QStringLiteral("57"));
    EXPECT_EQ(f.changes, 2);
    EXPECT_EQ(f.combo->Text(), QStringLiteral("57"));
    EXPECT_EQ(f.combo->ItemIndex(), -1) << "the typed text is no item";
    EXPECT_EQ(f.combo->Items()->Count(), 3) << "typing adds no item";
}

TEST(ComboBoxTest, ChangingTheStyleKeepsItemsAndChoice) {
    ComboForm f(csDropDown);
    f.Show();
    f.combo->SetItemIndex(2);
    f.combo->SetStyle(csDropDownList);
    UiInput::ProcessEvents();
    EXPECT_FALSE(f.Box()->isEditable());
    EXPECT_EQ(f.Box()->count(), 3);
    EXPECT_EQ(f.combo->ItemIndex(), 2);
    EXPECT_EQ(f.combo->Text(), QStringLiteral("38400"));
}

}  // namespace
