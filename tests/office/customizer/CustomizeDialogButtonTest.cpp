// The button edit dialog: what it shows of the selected entry, how its rows line up, and what
// OK copies back into the entry.
#include "office/customizer/CustomizeDialog.h"
#include "office/customizer/CustomizeDialogButton.h"
#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/Customizer.h"
#include "office/toolbar/ToolBarButton.h"
#include "platform/graphics/ImageList.h"
#include "platform/graphics/TextMetrics.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/SpeedButton.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/customizer/CustomizeDialogDriver.h"
#include "tests/office/customizer/DialogCaptions.h"
#include "tests/office/toolbar/CustomizerFixture.h"
#include "tests/platform/graphics/FakeTextMetrics.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using EditDriver = ModalFormDriver<AdvToolBar::TCusBtnForm>;

// Each test prepares the customizer's dialog over a toolbar with a plain button (entry 0) and a
// glow button (entry 1), then opens the edit form of the selected entry, mostly through
// BtnEditClick. An EditDriver created beforehand stands in for the user: its callback gets the
// open form, checks or fills the fields and sets the modal result. After the click the test reads
// the list texts and the entry records. Expectations inside a callback run only if the form is
// shown, which some tests confirm with a counter.
class ButtonEditDialog : public CustomizerForm {
protected:
    void SetUp() override {
        CustomizerForm::SetUp();
        auto* const images = new TImageList(form_.get());
        images->SetSize(16, 16);
        // Only the number of images matters here: they take indices 0 and 1, so None follows at
        // index 2 of the icon box.
        images->AddImage(QImage(16, 16, QImage::Format_ARGB32));
        images->AddImage(QImage(16, 16, QImage::Format_ARGB32));
        toolBar->SetImages(images);
        a = AddButton("A", "Open");
        // Image 1 and not 0, so that a box that simply selects its first row fails the test.
        a->SetImageIndex(1);
        glow = AddGlow("G", "Glow");
        Link();
    }
    // Replaces the dialog of an earlier call, so a reference returned by that call must not be
    // used afterwards.
    AdvToolBar::TCustomizerForm& Prepared() {
        dialog = std::make_unique<AdvToolBar::TCustomizerForm>(nullptr);
        dialog->Prepare(customizer);
        return *dialog;
    }

    AdvToolBar::TAdvToolBarButton* a = nullptr;
    TAdvGlowButton* glow = nullptr;
    // Owns the prepared dialog. As a member of the derived class it is destroyed before the
    // members of CustomizerForm.
    std::unique_ptr<AdvToolBar::TCustomizerForm> dialog;
};

TEST_F(ButtonEditDialog, OkCopiesTheFieldsIntoTheEntry) {
    customizer->ButtonProperties()->SetVisible(true);
    AdvToolBar::TCustomizerForm& d = Prepared();
    d.LstBxToolBarItems->SetItemIndex(0);
    // Choosing the row from code is followed by an explicit refresh, so that BtnEdit's enabled
    // state belongs to entry 0.
    d.UpdateButtons();
    ASSERT_TRUE(d.BtnEdit->Enabled());
    int answered = 0;
    const EditDriver driver([&](AdvToolBar::TCusBtnForm& Edit) {
        ++answered;
        EXPECT_EQ(Edit.Caption(), QStringLiteral("Customize Button"));
        EXPECT_EQ(Edit.EdtBtnCaption->Text(), QStringLiteral("Open"));
        EXPECT_TRUE(Edit.ChkBtnVis->Checked());
        EXPECT_EQ(Edit.CmBxGlyph->Items()->Count(), 3) << "two images and None";
        EXPECT_EQ(Edit.CmBxGlyph->ItemIndex(), 1);
        // The form opens at a fixed offset inside the dialog, compared in screen coordinates.
        EXPECT_EQ(TPoint(Edit.Left(), Edit.Top()), d.ClientToScreen(TPoint(75, 120)));
        Edit.EdtBtnCaption->SetText(QStringLiteral("Opened"));
        Edit.EdtBtnHint->SetText(QStringLiteral("Opens a file"));
        Edit.ChkBtnVis->SetChecked(false);
        Edit.ChkBtnShowCap->SetChecked(true);
        // Row 2 lies past images 0 and 1 and is therefore None. The record must turn it into -1
        // and not keep the row number.
        Edit.CmBxGlyph->SetItemIndex(2);
        Edit.SetModalResult(mrOk);
    });
    d.BtnEditClick();
    EXPECT_EQ(answered, 1);
    // The new caption is read from the list's text, the other fields from the entry's record.
    EXPECT_EQ(d.LstBxToolBarItems->Items()->Get(0), QStringLiteral("Opened"));
    const AdvToolBar::TATBItemProp& record = *d.EntryRecord(0);
    EXPECT_EQ(record.ATBItem, a);
    EXPECT_EQ(record.Hint, QStringLiteral("Opens a file"));
    EXPECT_FALSE(record.Visible);
    EXPECT_TRUE(record.ShowCaption);
    EXPECT_EQ(record.ImageIndex, -1) << "None stores -1";
    EXPECT_TRUE(record.ForceImageIndex) << "the index was another";
    EXPECT_TRUE(d.Modified());
    EXPECT_EQ(AdvToolBar::CusBtnFormInstance(), nullptr);
}

TEST_F(ButtonEditDialog, CancelKeepsTheEntry) {
    // No row is chosen here: Prepare leaves entry 0 selected, so the click edits "Open".
    AdvToolBar::TCustomizerForm& d = Prepared();
    const EditDriver driver([](AdvToolBar::TCusBtnForm& Edit) {
        Edit.EdtBtnCaption->SetText(QStringLiteral("Other"));
        Edit.SetModalResult(mrCancel);
    });
    d.BtnEditClick();
    EXPECT_EQ(d.LstBxToolBarItems->Items()->Get(0), QStringLiteral("Open"));
    EXPECT_FALSE(d.Modified());
}

TEST_F(ButtonEditDialog, DesignedGlowButtonKeepsItsIcon) {
    // Set before Prepared, because the dialog works on records made from the toolbar's items at
    // that point.
    glow->SetImageIndex(0);
    AdvToolBar::TCustomizerForm& d = Prepared();
    d.LstBxToolBarItems->SetItemIndex(1);
    d.UpdateButtons();
    const EditDriver driver([](AdvToolBar::TCusBtnForm& Edit) {
        EXPECT_FALSE(Edit.CmBxGlyph->Enabled());
        // The disabled box has no selection. OK must not take this -1 as a choice: the record is
        // expected to keep image 0.
        EXPECT_EQ(Edit.CmBxGlyph->ItemIndex(), -1);
        EXPECT_EQ(Edit.CmBxGlyph->Text(), String());
        Edit.SetModalResult(mrOk);
    });
    d.BtnEditClick();
    EXPECT_EQ(d.EntryRecord(1)->ImageIndex, 0) << "untouched";
    EXPECT_FALSE(d.EntryRecord(1)->ForceImageIndex);
}

// The edit dialog's icon box: owner-drawn rows as high as the images and 3 pixels more, the
// entry's image chosen and drawn.
TEST_F(ButtonEditDialog, IconBoxDrawsTheChosenImage) {
    QImage green(16, 16, QImage::Format_ARGB32);
    green.fill(QColor(0, 255, 0));
    // The third image gets index 2, which moves None to index 3 and gives the box 4 rows.
    toolBar->Images()->AddImage(green);
    a->SetImageIndex(2);
    AdvToolBar::TCustomizerForm& d = Prepared();
    d.LstBxToolBarItems->SetItemIndex(0);
    d.UpdateButtons();
    int shown = 0;
    const EditDriver driver([&](AdvToolBar::TCusBtnForm& Edit) {
        ++shown;
        TComboBox& icons = *Edit.CmBxGlyph;
        EXPECT_EQ(icons.Style(), csOwnerDrawFixed);
        EXPECT_EQ(icons.ItemHeight(), 19);
        EXPECT_EQ(icons.Items()->Count(), 4);
        EXPECT_EQ(icons.ItemIndex(), 2);
        const QImage face = UiPixels::Render(&icons);
        // A 16 by 16 image covers 256 pixels, so more than 100 proves it is drawn while leaving
        // room for clipping by the frame.
        EXPECT_GT(
            UiPixels::CountPixels(face, TRect(2, 2, 30, icons.Height() - 2), TColor(0x00FF00)),
            100);
        Edit.SetModalResult(mrCancel);
    });
    d.BtnEditClick();
    EXPECT_EQ(shown, 1);
}

TEST_F(ButtonEditDialog, RowsLineUpBeforeTheirFields) {
    // Fixed metrics make the label widths predictable: the 7 letters of "Caption" count as 70
    // pixels, the 14 characters of "Button caption" as 140. Declared before the scope that uses
    // it, so it outlives that scope.
    const FakeTextMetrics fake;
    const ScopedTextMetrics metrics(fake);
    struct Case {
        const char* name;
        const char* captionLabel;
        bool hint;
        // Pixel width of the widest label among the rows shown; every expected position below
        // derives from it.
        int widest;
        bool widened;
    };
    const Case cases[] = {
        {"short labels", "Caption", true, 70, false},
        {"a long caption label widens the group and the form", "Button caption", true, 140, true},
        {"the hint row hidden", "Text", false, 40, false},
    };
    // Check captions that fit the designed width, which the rows then keep.
    customizer->DialogSettings()->ButtonEditCaptionCheck = QStringLiteral("Show");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round sets both the label and the hint option, so nothing carries over from the
        // round before.
        customizer->DialogSettings()->ButtonEditCaptionLabel = QString::fromLatin1(c.captionLabel);
        customizer->ButtonProperties()->SetHint(c.hint);
        AdvToolBar::TCustomizerForm& d = Prepared();
        const EditDriver driver([&](AdvToolBar::TCusBtnForm& Edit) {
            // For a widest label of 70 the fields start at 82 and the labels end at 77.
            const int fieldLeft = c.widest + 12;
            EXPECT_EQ(Edit.LblBtnHint->Visible(), c.hint);
            EXPECT_EQ(Edit.EdtBtnCaption->Left(), fieldLeft);
            EXPECT_EQ(Edit.CmBxGlyph->Left(), fieldLeft);
            // Comparing right edges shows that labels of different widths are aligned to the
            // right, 5 pixels before their fields.
            EXPECT_EQ(Edit.LblBtnCaption->Left() + Edit.LblBtnCaption->Width(), fieldLeft - 5);
            EXPECT_EQ(Edit.LblGlyph->Left() + Edit.LblGlyph->Width(), fieldLeft - 5);
            // The check boxes stay at 129 until the labels push them: 40 gives 40 + 89 = 129, 70
            // gives 159 and 140 gives 229.
            const int checkLeft = std::max(129, c.widest + 73 + 16);
            EXPECT_EQ(Edit.ChkBtnShowCap->Left(), checkLeft);
            EXPECT_EQ(Edit.ChkBtnVis->Left(), checkLeft);
            // With the 140 pixel label the group is 229 + 73 + 3 = 305 wide and the form 8 + 305 +
            // 6 = 319.
            EXPECT_EQ(Edit.GroupBox1->Width(), c.widened ? checkLeft + 73 + 3 : 233);
            if (c.widened) {
                EXPECT_EQ(Edit.Width(), 8 + Edit.GroupBox1->Width() + 6);
            }
            // The buttons meet at the form's middle. For a width of 319 the integer division gives
            // 159, so OK starts at 84 and Cancel at 159.
            EXPECT_EQ(Edit.BtnOk->Left(), Edit.Width() / 2 - 75);
            EXPECT_EQ(Edit.BtnCancel->Left(), Edit.BtnOk->Left() + 75);
            Edit.SetModalResult(mrCancel);
        });
        d.BtnEditClick();
    }
}

// In the font in use, with every row shown: "Show Caption" and the rest are not cut.
TEST_F(ButtonEditDialog, NoCaptionIsCut) {
    customizer->ButtonProperties()->SetVisible(true);
    AdvToolBar::TCustomizerForm& d = Prepared();
    const EditDriver driver([](AdvToolBar::TCusBtnForm& Edit) {
        // Checked from the callback, while the edit form is open.
        ExpectNoCaptionCut(Edit);
        Edit.SetModalResult(mrCancel);
    });
    d.BtnEditClick();
}

TEST_F(ButtonEditDialog, DoubleClickOnAnEntryEditsIt) {
    AdvToolBar::TCustomizerForm& d = Prepared();
    // The double click is sent to the list as mouse input, so the dialog is really shown and not
    // just prepared.
    UiInput::ShowForm(&d);
    int answered = 0;
    const EditDriver driver([&](AdvToolBar::TCusBtnForm& Edit) {
        ++answered;
        Edit.SetModalResult(mrCancel);
    });
    const TRect first = d.LstBxToolBarItems->ItemRect(0);
    UiInput::DoubleClick(d.LstBxToolBarItems, first.Left + 5, first.Top + 5);
    // Exactly one form per double click; a second opening would raise the count.
    EXPECT_EQ(answered, 1);
    d.Hide();
}

}  // namespace
