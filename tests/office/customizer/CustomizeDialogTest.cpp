// The customize dialog: which controls the settings show and where, the list editing (moving,
// inserting, deleting, clearing) with its records, and how the customizer shows the dialog and
// acts on its answer.
#include "office/customizer/CustomizeDialog.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/Customizer.h"
#include "office/toolbar/ToolBarButton.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/WorkAreaHook.h"
#include "tests/kit/UiInput.h"
#include "tests/kit/UiPixels.h"
#include "tests/office/customizer/CustomizeDialogDriver.h"
#include "tests/office/customizer/DialogCaptions.h"
#include "tests/office/toolbar/CustomizerFixture.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The toolbar starts with a button, a separator and a button, so the item list reads Open,
// Separator, Save. Many tests take a dialog from Prepared, call its click handlers directly and
// read back the list, the entry records and Modified. Others call ShowDialog, where a driver
// answers the modal form and the result is read from the toolbar. Edits stay in the dialog's own
// records until it is answered with OK, so a cancelled dialog leaves the toolbar as it was.
class CustomizeDialog : public CustomizerForm {
protected:
    void SetUp() override {
        CustomizerForm::SetUp();
        a = AddButton("A", "Open");
        AddSeparator("S");
        AddButton("B", "Save");
        Link();
    }
    // A dialog prepared for the customizer, as its showing prepares it.
    AdvToolBar::TCustomizerForm& Prepared() {
        // The new dialog is built before the assignment frees the old one. References from an
        // earlier call end here, so a test that prepares twice must go on with the new reference.
        dialog = std::make_unique<AdvToolBar::TCustomizerForm>(nullptr);
        dialog->Prepare(customizer);
        return *dialog;
    }
    // Appends to the commands already there, so repeated calls add up. The tests call it before
    // Prepared, which fills the command list.
    void AddCommands(std::initializer_list<const char*> Captions) {
        for (const char* caption : Captions) {
            customizer->Commands()->Add()->SetCaption(QString::fromLatin1(caption));
        }
    }
    // Reads the dialog held by the fixture, so Prepared must have run first; without it the
    // pointer is null.
    std::vector<String> Entries() const {
        std::vector<String> texts;
        const TStrings& items = *dialog->LstBxToolBarItems->Items();
        for (int i = 0; i < items.Count(); ++i) {
            texts.push_back(items.Get(i));
        }
        return texts;
    }
    // The real showing (the fixture's customizer records the request instead).
    void ShowDialog() { customizer->ROdeVavaZirUrezivedez::ShowCustomizeDialog(); }

    AdvToolBar::TAdvToolBarButton* a = nullptr;
    std::unique_ptr<AdvToolBar::TCustomizerForm> dialog;
};

TEST_F(CustomizeDialog, ListsShowTheItemsAndCommands) {
    AddCommands({"Open File", "Print"});
    auto* const images = new TImageList(form_.get());
    images->SetSize(16, 16);
    images->AddImage(QImage(16, 16, QImage::Format_ARGB32));
    images->AddImage(QImage(16, 16, QImage::Format_ARGB32));
    toolBar->SetImages(images);
    // The index and its forced flag are set on the button before the dialog is prepared, and the
    // record of entry 0 must carry both.
    a->SetImageIndex(1);
    a->SetForceImageIndex(true);
    AdvToolBar::TCustomizerForm& d = Prepared();
    // The separator named "S" is listed under the text "Separator", while buttons appear with
    // their captions.
    EXPECT_EQ(Entries(), Names({"Open", "Separator", "Save"}));
    const AdvToolBar::TATBItemProp* const record = d.EntryRecord(0);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->ATBItem, a);
    EXPECT_EQ(record->ImageIndex, 1);
    EXPECT_TRUE(record->ForceImageIndex);
    // The command list shows the blank in "Open File" as an underscore.
    EXPECT_EQ(d.LstBxCommand->Items()->Get(0), QStringLiteral("Open_File"));
    EXPECT_EQ(d.CmBxIcon->Items()->Count(), 3) << "one per image and None";
    // Images 0 and 1 come first, so None is row 2.
    EXPECT_EQ(d.CmBxIcon->ItemIndex(), 2) << "a command without an icon selects None";
    // The row height follows the images: 16 pixels and 3 more.
    EXPECT_EQ(d.LstBxToolBarItems->ItemHeight(), 19);
    EXPECT_EQ(d.LstBxCommand->Height(), 193);
    EXPECT_EQ(d.EdtCaption->Text(), QStringLiteral("Standard"));
    EXPECT_EQ(d.LstBxToolBarItems->ItemIndex(), 0);
    // Filling the lists and selecting the first entry must not count as a change by the user.
    EXPECT_FALSE(d.Modified());
    EXPECT_EQ(d.Caption(), QStringLiteral("Customizer"));
    EXPECT_EQ(d.TopButton->Hint(), QStringLiteral("Move to Top"));
    EXPECT_EQ(d.ClientWidth(), 387);
    EXPECT_EQ(d.ClientHeight(), 363);
}

// Each entry shows its item's icon before its text; a separator only indents.
// In the font in use, with every control offered: no caption is cut.
TEST_F(CustomizeDialog, NoCaptionIsCut) {
    // These options bring in controls that are otherwise left out, so that their captions are
    // measured as well.
    customizer->SetLargeImages(new TImageList(form_.get()));
    customizer->DialogSettings()->LargeIcon = true;
    customizer->Options()->SetDeleteAll(true);
    AddCommands({"Find Text"});
    ExpectNoCaptionCut(Prepared());
}

TEST_F(CustomizeDialog, EntriesShowTheirIcons) {
    auto* const images = new TImageList(form_.get());
    images->SetSize(16, 16);
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(QColor(255, 0, 0));
    images->AddImage(red);
    toolBar->SetImages(images);
    a->SetImageIndex(0);
    AdvToolBar::TCustomizerForm& d = Prepared();
    // Without a selection no highlight is painted over the rows whose colours are checked.
    d.LstBxToolBarItems->SetItemIndex(-1);
    const QImage list = UiPixels::Render(d.LstBxToolBarItems);
    const int rowHeight = d.LstBxToolBarItems->ItemHeight();
    ASSERT_EQ(rowHeight, 19);
    const TRect first = d.LstBxToolBarItems->ItemRect(0);
    // The point 9 pixels into the 19 pixel row falls within the icon. TColor keeps red in its
    // lowest byte, so 0x000000FF is red.
    EXPECT_TRUE(UiPixels::PixelIs(list, first.Left + 9, first.Top + 9, TColor(0x000000FF)))
        << "the button's image";
    const TRect separator = d.LstBxToolBarItems->ItemRect(1);
    // Away from the row's edges, which the list's frame shifts in the rendered image.
    EXPECT_EQ(UiPixels::CountPixels(list,
                                    TRect(separator.Left, separator.Top + 5, separator.Left + 30,
                                          separator.Bottom - 5),
                                    TColor(0x000000FF)),
              0);
}

// The speed buttons show small drawings: an enabled and a grey frame, one for the separator.
TEST_F(CustomizeDialog, SpeedButtonsHaveGlyphs) {
    AdvToolBar::TCustomizerForm& d = Prepared();
    for (TSpeedButton* const button :
         {d.TopButton, d.UpButton, d.DownButton, d.BottomButton, d.AddButton, d.AddGlowButton,
          d.SeparatorButton, d.DeleteButton, d.ClearButton, d.BtnEdit}) {
        SCOPED_TRACE(button->Hint().toStdString());
        // With two frames the glyph is 32 pixels wide, with one it is 16.
        const int frames = button == d.SeparatorButton ? 1 : 2;
        EXPECT_EQ(button->NumGlyphs(), frames);
        TBitmap* const glyph = button->Glyph();
        ASSERT_EQ(glyph->Width(), 16 * frames);
        int black = 0;
        // Only the first 16 columns are counted, which is the enabled frame; the grey one beside
        // it does not help to pass the test.
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                black += glyph->Canvas()->Pixels(x, y) == clBlack ? 1 : 0;
            }
        }
        EXPECT_GT(black, 5) << "something is drawn";
        EXPECT_EQ(glyph->Canvas()->Pixels(0, 15), clFuchsia) << "the transparent corner";
    }
}

// The icon box lists the toolbar's images, drawn as themselves, then "None" as its text.
TEST_F(CustomizeDialog, IconBoxShowsTheImages) {
    AddCommands({"Print"});
    auto* const images = new TImageList(form_.get());
    images->SetSize(16, 16);
    // Red becomes image 0 and blue image 1, so a box that draws the wrong index shows the wrong
    // colour.
    for (const QColor colour : {QColor(255, 0, 0), QColor(0, 0, 255)}) {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(colour);
        images->AddImage(image);
    }
    toolBar->SetImages(images);
    AdvToolBar::TCustomizerForm& d = Prepared();
    UiInput::ShowForm(&d);
    EXPECT_EQ(d.CmBxIcon->Style(), csOwnerDrawFixed);
    EXPECT_EQ(d.CmBxIcon->ItemHeight(), 19);
    EXPECT_EQ(d.CmBxIcon->Height(), 25);
    // The focus goes to another control so that the icon box is not painted as the focused one.
    d.BtnOk->SetFocus();
    // Starts 2 pixels inside the box to keep its border out of the count.
    const TRect face(2, 2, 40, d.CmBxIcon->Height() - 2);
    d.CmBxIcon->SetItemIndex(1);
    const QImage blue = UiPixels::Render(d.CmBxIcon);
    // In TColor blue is the highest of the three colour bytes, so 0xFF0000 is the blue image and
    // not the red one.
    EXPECT_GT(UiPixels::CountPixels(blue, face, TColor(0xFF0000)), 100) << "the second image";
    d.CmBxIcon->SetItemIndex(2);
    // Row 2 is None. The blue has to disappear and text has to appear, so a face that is left
    // empty fails too.
    const QImage none = UiPixels::Render(d.CmBxIcon);
    EXPECT_EQ(UiPixels::CountPixels(none, face, TColor(0xFF0000)), 0);
    EXPECT_GT(UiPixels::CountPixels(none, face, clWindowText, 80), 0) << "the text None";
}

TEST_F(CustomizeDialog, SettingsDecideTheControlsAndTheirPlaces) {
    struct Case {
        const char* name;
        std::function<void()> adjust;
        std::function<void(AdvToolBar::TCustomizerForm&)> check;
    };
    // The height of a dialog that was never prepared, the measure for what hiding a group takes
    // away.
    const int fullHeight = AdvToolBar::TCustomizerForm(nullptr).Height();
    // The cases run in this order on one customizer and their adjustments add up: the last one
    // still has reordering switched off and the command added. Each check therefore looks only at
    // what its own case or the defaults decide.
    const Case cases[] = {
        {"defaults: no Clear, Edit in its place", [this] { AddCommands({"Print"}); },
         [](AdvToolBar::TCustomizerForm& d) {
             EXPECT_FALSE(d.ClearButton->Visible());
             EXPECT_EQ(d.BtnEdit->Top(), 202);
             EXPECT_TRUE(d.AddButton->Visible());
             EXPECT_EQ(d.AddGlowButton->Top(), 136);
             EXPECT_TRUE(d.GroupBox2->Visible());
         }},
        {"without reordering", [this] { customizer->Options()->SetReOrder(false); },
         [](AdvToolBar::TCustomizerForm& d) {
             // Hiding these four closes a gap of 4 * 22 = 88 pixels: AddGlowButton moves from 136
             // up to 48, and AddButton sits 22 above it at 26.
             for (TControl* move : {d.TopButton, d.UpButton, d.DownButton, d.BottomButton}) {
                 EXPECT_FALSE(move->Visible());
             }
             EXPECT_EQ(d.AddButton->Top(), 26);
             EXPECT_EQ(d.AddGlowButton->Top(), 48);
         }},
        {"neither caption nor glyph position nor large icons",
         [this] {
             customizer->DialogSettings()->EditCaption = false;
             customizer->DialogSettings()->EditGlyphPosition = false;
         },
         [fullHeight](AdvToolBar::TCustomizerForm& d) {
             EXPECT_FALSE(d.GroupBox2->Visible());
             // The hidden group gives up 65 pixels. The form shrinks by that much and the bottom
             // buttons follow, OK from 333 to 268, with Reset kept level with it.
             EXPECT_EQ(d.Height(), fullHeight - 65);
             EXPECT_EQ(d.BtnOk->Top(), 333 - 65);
             EXPECT_EQ(d.BtnReset->Top(), d.BtnOk->Top());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.adjust();
        // The adjustment comes first and the dialog is made anew, so each case sees its settings
        // applied from the start.
        c.check(Prepared());
    }
}

TEST_F(CustomizeDialog, MoveButtonsFollowTheSelection) {
    for (const bool reOrder : {true, false}) {
        SCOPED_TRACE(reOrder);
        customizer->Options()->SetReOrder(reOrder);
        AdvToolBar::TCustomizerForm& d = Prepared();
        for (int selected = 0; selected < 3; ++selected) {
            d.LstBxToolBarItems->SetItemIndex(selected);
            d.UpdateButtons();
            // With three entries, index 0 has nothing above it and index 2 nothing below. Only the
            // middle entry can move both ways, and without reordering none can.
            EXPECT_EQ(d.TopButton->Enabled(), reOrder && selected > 0);
            EXPECT_EQ(d.UpButton->Enabled(), reOrder && selected > 0);
            EXPECT_EQ(d.DownButton->Enabled(), reOrder && selected < 2);
            EXPECT_EQ(d.BottomButton->Enabled(), reOrder && selected < 2);
        }
    }
    // ReOrder is still false from the last round. It governs whether the buttons are enabled; the
    // handlers called directly below move the entry all the same.
    AdvToolBar::TCustomizerForm& d = Prepared();
    d.LstBxToolBarItems->SetItemIndex(2);
    // The selection travels with "Save", and each later click relies on that: Top takes it from 2
    // to 0, Down to 1, Bottom to 2 and Up back to 1.
    d.TopButtonClick();
    EXPECT_EQ(Entries(), Names({"Save", "Open", "Separator"}));
    EXPECT_TRUE(d.Modified());
    d.DownButtonClick();
    EXPECT_EQ(Entries(), Names({"Open", "Save", "Separator"}));
    d.BottomButtonClick();
    EXPECT_EQ(Entries(), Names({"Open", "Separator", "Save"}));
    d.UpButtonClick();
    EXPECT_EQ(Entries(), Names({"Open", "Save", "Separator"}));
    EXPECT_EQ(d.LstBxToolBarItems->ItemIndex(), 1);
    EXPECT_EQ(d.EntryRecord(1)->ATBItem, form_->FindComponent(QStringLiteral("B")))
        << "the record moves with its entry";
}

TEST_F(CustomizeDialog, InsertedItemsGoAfterTheSelection) {
    AddCommands({"Open File", "Print"});
    AdvToolBar::TCustomizerForm& d = Prepared();
    d.LstBxCommand->SetItemIndex(1);
    // The handler is called by hand after the index is set from code, in place of the user's click
    // on the command.
    d.CommandClick();
    d.LstBxToolBarItems->SetItemIndex(2);
    d.AddButtonClick();
    EXPECT_EQ(Entries(), Names({"Open", "Separator", "Save", "Print"}))
        << "appended after the last";
    // Selecting entry 0 again separates "after the selection" from "at the end", which the first
    // insertion could not tell apart.
    d.LstBxToolBarItems->SetItemIndex(0);
    d.AddGlowButtonClick();
    EXPECT_EQ(Entries(), Names({"Open", "Print", "Separator", "Save", "Print"}));
    // The new entry becomes the selected one, so the separators added below go in after it.
    EXPECT_EQ(d.LstBxToolBarItems->ItemIndex(), 1);
    const AdvToolBar::TATBItemProp& glow = *d.EntryRecord(1);
    EXPECT_TRUE(glow.IsGlowButton && glow.CustomizerCreated && glow.ForceImageIndex);
    // The entry exists only in the dialog so far. It has no toolbar item, just the command it came
    // from and the flag that the customizer made it.
    EXPECT_EQ(glow.ATBItem, nullptr);
    EXPECT_EQ(glow.CommandID, 1);
    EXPECT_EQ(glow.Caption, QStringLiteral("Print"));
    EXPECT_EQ(glow.ImageIndex, 0) << "None without images: the image count";
    EXPECT_TRUE(d.Modified());

    // The first separator goes to index 2 and is selected, the second follows at 3. Their record
    // captions must differ so that the two can be told apart.
    d.SeparatorButtonClick();
    d.SeparatorButtonClick();
    EXPECT_NE(d.EntryRecord(2)->Caption, d.EntryRecord(3)->Caption);
    EXPECT_TRUE(d.EntryRecord(2)->IsSeparator);
}

TEST_F(CustomizeDialog, DeleteAndClearFreeTheirRecords) {
    customizer->Options()->SetDeleteAll(true);
    AdvToolBar::TCustomizerForm& d = Prepared();
    // Deleting the last of three entries leaves no index 2, so the selection falls back to 1.
    d.LstBxToolBarItems->SetItemIndex(2);
    d.DeleteButtonClick();
    EXPECT_EQ(Entries(), Names({"Open", "Separator"}));
    EXPECT_EQ(d.LstBxToolBarItems->ItemIndex(), 1) << "the last entry when the index is gone";
    d.LstBxToolBarItems->SetItemIndex(0);
    // Deleting entry 0 moves the separator up into its place, and the selection stays at 0.
    d.DeleteButtonClick();
    EXPECT_EQ(Entries(), Names({"Separator"}));
    EXPECT_EQ(d.LstBxToolBarItems->ItemIndex(), 0);

    // No comes first because it must leave the remaining entry for Yes to clear.
    for (const int answer : {IDNO, IDYES}) {
        String asked;
        // The hook answers in place of the real message box and ends with each round, so the next
        // round installs its own answer.
        const TMessageBoxHookScope box([&](const String& Text, const String&, std::uint32_t Type) {
            asked = Text;
            // The low four bits of the type hold the button set; icon and default button flags lie
            // above them and are masked out.
            EXPECT_EQ(Type & 0xF, MB_YESNO);
            return answer;
        });
        d.ClearButtonClick();
        EXPECT_EQ(asked, QStringLiteral("Are you sure that you want to clear ToolBar?"));
        EXPECT_EQ(d.LstBxToolBarItems->Count(), answer == IDNO ? 1 : 0);
    }
    // Once the list is empty there is nothing left to clear.
    EXPECT_FALSE(d.ClearButton->Enabled());
}

// Dragging with the mouse: an entry onto another moves it there, a command dropped on the item
// list inserts a button after the selection; without reordering the entries stay put.
TEST_F(CustomizeDialog, DraggingMovesEntriesAndInsertsCommands) {
    AddCommands({"Open File", "Print"});
    AdvToolBar::TCustomizerForm& d = Prepared();
    UiInput::ShowForm(&d);
    TListBox* const items = d.LstBxToolBarItems;
    TListBox* const commands = d.LstBxCommand;
    // A point well inside a row, so that the drop hits this entry and not its neighbour.
    const auto rowCentre = [](TListBox* List, int Index) {
        const TRect row = List->ItemRect(Index);
        return TPoint(row.Left + 30, (row.Top + row.Bottom) / 2);
    };
    // Plays a drag as single mouse events. The coordinates belong to the list each event is sent
    // to, so the last move and the release use those of the target.
    const auto drag = [](TListBox* From, TPoint Start, TListBox* To, TPoint End) {
        UiInput::MouseMove(From, Start.X, Start.Y);
        UiInput::MousePress(From, mbLeft, Start.X, Start.Y);
        // A first move of 10 pixels with the button held starts the drag over the source list
        // before the mouse reaches the target.
        UiInput::MouseMove(From, Start.X, Start.Y + 10, ssLeft);
        UiInput::MouseMove(To, End.X, End.Y, ssLeft);
        UiInput::MouseRelease(To, mbLeft, End.X, End.Y);
    };

    drag(items, rowCentre(items, 2), items, rowCentre(items, 0));
    EXPECT_EQ(Entries(), Names({"Save", "Open", "Separator"}));
    EXPECT_EQ(items->ItemIndex(), 0) << "the moved entry stays selected";
    EXPECT_TRUE(d.Modified());
    // The moved entry is now the first, so the buttons must have been refreshed after the drop.
    EXPECT_FALSE(d.TopButton->Enabled());
    // The drop lands 3 pixels above the list's lower edge, below the three rows. The press also
    // selects row 1, "Open", which decides where the next insertion goes.
    drag(items, rowCentre(items, 1), items, TPoint(30, items->ClientHeight() - 3));
    EXPECT_EQ(Entries(), Names({"Save", "Open", "Separator"})) << "no entry under the drop";

    // Dropped on row 0, yet "Print" lands at index 2, because "Open" at index 1 is still selected.
    drag(commands, rowCentre(commands, 1), items, rowCentre(items, 0));
    EXPECT_EQ(commands->ItemIndex(), 1) << "the press picked the command";
    EXPECT_EQ(Entries(), Names({"Save", "Open", "Print", "Separator"}))
        << "after the selected entry, wherever it was dropped";
    EXPECT_EQ(items->ItemIndex(), 2);
    // Dropping a command makes a plain button, not a glow button.
    EXPECT_TRUE(d.EntryRecord(2)->IsATBButton);

    // The options are changed before a new dialog is prepared. That call frees the first dialog,
    // so from there on only the new one may be used.
    customizer->Options()->SetReOrder(false);
    customizer->Options()->SetAddButton(false);
    AdvToolBar::TCustomizerForm& fixed = Prepared();
    UiInput::ShowForm(&fixed);
    drag(fixed.LstBxToolBarItems, rowCentre(fixed.LstBxToolBarItems, 2), fixed.LstBxToolBarItems,
         rowCentre(fixed.LstBxToolBarItems, 0));
    drag(fixed.LstBxCommand, rowCentre(fixed.LstBxCommand, 0), fixed.LstBxToolBarItems,
         rowCentre(fixed.LstBxToolBarItems, 0));
    EXPECT_EQ(Entries(), Names({"Open", "Separator", "Save"}));
    // Entry 2 was pressed at the start of the refused drag, and pressing selects even when nothing
    // may be moved.
    EXPECT_EQ(fixed.LstBxToolBarItems->ItemIndex(), 2) << "the press still selects";
    EXPECT_FALSE(fixed.Modified());
}

// Shown by the customizer: placed on the work area, answered by a driver.
TEST_F(CustomizeDialog, ShowingPlacesTheDialogOnTheWorkArea) {
    struct Case {
        const char* name;
        TRect workArea;
        AdvToolBar::TDockAlign position;
    };
    const Case cases[] = {
        {"room enough", TRect(0, 0, 2000, 2000), AdvToolBar::daTop},
        {"flush with the right and lifted off the bottom", TRect(0, 0, 400, 300),
         AdvToolBar::daTop},
        {"docked at the right: left of the toolbar", TRect(0, 0, 400, 300), AdvToolBar::daRight},
    };
    // Placed well to the right, so that a dialog opened near the toolbar's right end does not fit
    // into the 400 pixel wide work area.
    toolBar->SetBounds(200, 10, toolBar->Width(), toolBar->Height());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the work area for this round only.
        const TWorkAreaHookScope workArea(c.workArea);
        toolBar->SetPosition(c.position);
        TPoint shownAt;
        TPoint expected(-1, -1);
        int answered = 0;
        // The expected place is worked out in the callback because it depends on the size of the
        // dialog being shown.
        const CustomizeDialogDriver driver([&](AdvToolBar::TCustomizerForm& Dialog) {
            ++answered;
            shownAt = TPoint(Dialog.Left(), Dialog.Top());
            // The preferred place is 12 pixels left of the toolbar's right end and 1 below its
            // lower edge, in screen coordinates.
            const TPoint below = form_->ClientToScreen(TPoint(
                toolBar->Left() + toolBar->Width() - 12, toolBar->Top() + toolBar->Height() + 1));
            expected = below;
            // Keeps 2 pixels free at the bottom. A dialog 390 high in an area that ends at 300
            // would go to 300 - 390 - 2 = -92, so its top may lie above the area.
            if (below.Y + Dialog.Height() + 2 > c.workArea.Bottom) {
                expected.Y = c.workArea.Bottom - Dialog.Height() - 2;
            }
            // Too wide for the right side: with a toolbar docked there the dialog ends where the
            // toolbar begins, otherwise it ends at the edge of the area.
            if (below.X + Dialog.Width() > c.workArea.Right) {
                expected.X =
                    c.position == AdvToolBar::daRight
                        ? form_->ClientToScreen(TPoint(toolBar->Left(), 0)).X - Dialog.Width()
                        : c.workArea.Right - Dialog.Width();
            }
            Dialog.SetModalResult(mrCancel);
        });
        ShowDialog();
        EXPECT_EQ(answered, 1);
        EXPECT_EQ(shownAt, expected);
        EXPECT_EQ(AdvToolBar::CustomizeDialogInstance(), nullptr) << "freed after showing";
    }
}

TEST_F(CustomizeDialog, AnswersDecideWhatHappensToTheToolBar) {
    // Stores the designed layout before any case changes it; the Reset case needs it to return to.
    customizer->SaveInitialLayout();
    int posts = 0;
    customizer->OnAfterPost = [&](TObject*) { ++posts; };
    struct Case {
        const char* name;
        std::function<void(AdvToolBar::TCustomizerForm&)> answer;
        std::vector<String> items;
        // A running total over the cases, as the counter is not set back between them. The 1 of
        // the last case is the post of the case before, so Reset itself adds none.
        int posts;
    };
    // The cases build on each other: OK with a change removes "A", and only because of that does
    // Reset have something to restore. DeleteButtonClick acts on entry 0, which a fresh dialog has
    // selected.
    const Case cases[] = {
        {"Cancel changes nothing",
         [](AdvToolBar::TCustomizerForm& d) {
             d.DeleteButtonClick();
             d.SetModalResult(mrCancel);
         },
         Names({"A", "S", "B"}), 0},
        {"OK without a change writes but applies nothing",
         [](AdvToolBar::TCustomizerForm& d) { d.OkBitBtnClick(); }, Names({"A", "S", "B"}), 0},
        {"OK with a change applies the layout",
         [](AdvToolBar::TCustomizerForm& d) {
             d.DeleteButtonClick();
             d.OkBitBtnClick();
         },
         Names({"S", "B"}), 1},
        {"Reset brings the designed layout back",
         [](AdvToolBar::TCustomizerForm& d) { d.SetModalResult(mrNoToAll); },
         Names({"A", "S", "B"}), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one round and then puts the previous driver back.
        const CustomizeDialogDriver driver(c.answer);
        ShowDialog();
        EXPECT_EQ(ItemNames(), c.items);
        EXPECT_EQ(posts, c.posts);
    }
    // Applying the change may leave stored data behind; after Reset the item count must be gone,
    // or the customized layout could return.
    EXPECT_FALSE(Has("Cust", "ToolBarItemCount")) << "Reset forgot the customized layout";
}

TEST_F(CustomizeDialog, VetoedDialogIsNotShown) {
    int shown = 0;
    int before = 0;
    // The handler also changes X, which must make no difference once CanShow is false.
    customizer->OnCanShow = [](TObject*, int& X, int&, bool& CanShow) {
        X = 5;
        CanShow = false;
    };
    customizer->OnBeforeDisplay = [&](TObject*) { ++before; };
    // Were the dialog shown after all, the driver would count it.
    const CustomizeDialogDriver driver([&](AdvToolBar::TCustomizerForm&) { ++shown; });
    ShowDialog();
    EXPECT_EQ(shown, 0);
    // The veto comes before the display event, so a refused dialog does not announce itself.
    EXPECT_EQ(before, 0);
    // No instance may remain either, just as after a normal showing.
    EXPECT_EQ(AdvToolBar::CustomizeDialogInstance(), nullptr);
}

}  // namespace
