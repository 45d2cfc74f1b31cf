/*
 * Builds and runs a dialog in which the user rearranges the items of a toolbar, adds commands and
 * separators to it and deletes entries. Prepare comes first: it stores the customizer that the
 * button states, new entries and the save read, then fills the controls. An entry of the item list
 * can carry a record describing its item, and moving, adding or deleting changes just the list and
 * these records, not the toolbar. OK hands the list, the caption, the glyph position and the
 * large-icon choice to SaveToolBarItemsToIni.
 */
#include "office/customizer/CustomizeDialog.h"

#include "office/customizer/CustomizeDialogGlyphs.h"
#include "office/customizer/CustomizeDialogIconCombo.h"
#include "office/customizer/CustomizeDialogItemList.h"
#include "office/customizer/DialogControls.h"
#include "office/glow/AdvGlowButton.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/Customizer.h"
#include "office/toolbar/ToolBarButton.h"
#include "office/toolbar/ToolBarLayoutFile.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SpeedButton.h"

#include <algorithm>

namespace AdvToolBar {

namespace {
constexpr int kDialogClientWidth = 387;
constexpr int kDialogClientHeight = 363;
// The button column stands between the two lists: the item list ends at 7 + 162 = 169, the buttons
// cover 173 to 196 and the command list starts at 199.
constexpr int kSpeedButtonLeft = 173;
constexpr int kSpeedButtonWidth = 23;
constexpr int kSpeedButtonHeight = 22;
// With the icon box shown, the list ends at 26 + 193 = 219, just above the box at 223. Without it,
// the list reaches down to 26 + 219 = 245, where the box would have ended.
constexpr int kCommandListWithIcons = 193;
constexpr int kCommandListWithoutIcons = 219;
// The room between a label and the control it names.
constexpr int kLabelGap = 5;

}  // namespace

// The pointer is returned by reference so that a caller can set or clear it; it is null until
// then.
TCustomizerForm*& CustomizeDialogInstance() {
    static TCustomizerForm* dialog = nullptr;
    return dialog;
}

TCustomizerForm::TCustomizerForm(TComponent* AOwner) : TForm(AOwner) {
    SetBorderStyle(bsToolWindow);
    SetBorderIcons(biSystemMenu);
    SetClientWidth(kDialogClientWidth);
    SetClientHeight(kDialogClientHeight);
    Font()->SetName(QStringLiteral("MS Sans Serif"));
    Font()->SetHeight(-11);
    SetColor(clBtnFace);
    BuildControls();
}

TCustomizerForm::~TCustomizerForm() {
    // The records are reached through the list's entries, so they have to be freed while the list
    // control still exists.
    FreeRecords();
}

// Creates the controls without their texts, which ApplyTexts sets later. A group box has to exist
// before the controls placed in it, and a control before the label that names it. The event
// handlers look up the member pointers when they run, so they may refer to controls created
// further down.
void TCustomizerForm::BuildControls() {
    GroupBox1 = NewDialogControl<TGroupBox>(this, this, 9, 3, 369, 253);
    itemList_ = NewDialogControl<TCustomizerItemList>(this, GroupBox1, 7, 26, 162, 219);
    // Both members point to the same control; the typed one is kept for SetToolBarCustomizer.
    LstBxToolBarItems = itemList_;
    LstBxToolBarItems->SetStyle(lbOwnerDrawFixed);
    LstBxToolBarItems->SetItemHeight(20);
    LstBxToolBarItems->OnClick = [this](TObject*) { UpdateButtons(); };
    LstBxToolBarItems->OnDblClick = [this](TObject*) {
        // A double click is a shortcut for the edit button and must not get past its disabled or
        // hidden state.
        if (BtnEdit->Enabled() && BtnEdit->Visible()) {
            BtnEditClick();
        }
    };
    LstBxToolBarItems->OnDragOver = [this](TObject*, TObject* Source, int, int, TDragState,
                                           bool& Accept) {
        // Drags are taken from the two lists of this dialog and from nowhere else.
        Accept = Source == LstBxToolBarItems || Source == LstBxCommand;
    };
    LstBxToolBarItems->OnDragDrop = [this](TObject*, TObject* Source, int X, int Y) {
        ItemListDragDrop(Source, TPoint(X, Y));
    };
    LblToolbarItems = NewDialogLabel(this, GroupBox1, 9, 10, LstBxToolBarItems);
    TopButton = NewSpeedButton(26, TCustomizerGlyph::Top, &TCustomizerForm::TopButtonClick);
    UpButton = NewSpeedButton(48, TCustomizerGlyph::Up, &TCustomizerForm::UpButtonClick);
    DownButton = NewSpeedButton(70, TCustomizerGlyph::Down, &TCustomizerForm::DownButtonClick);
    BottomButton =
        NewSpeedButton(92, TCustomizerGlyph::Bottom, &TCustomizerForm::BottomButtonClick);
    AddButton = NewSpeedButton(114, TCustomizerGlyph::AddButton, &TCustomizerForm::AddButtonClick);
    AddGlowButton =
        NewSpeedButton(136, TCustomizerGlyph::AddGlowButton, &TCustomizerForm::AddGlowButtonClick);
    SeparatorButton =
        NewSpeedButton(158, TCustomizerGlyph::Separator, &TCustomizerForm::SeparatorButtonClick);
    DeleteButton =
        NewSpeedButton(180, TCustomizerGlyph::Delete, &TCustomizerForm::DeleteButtonClick);
    ClearButton = NewSpeedButton(202, TCustomizerGlyph::Clear, &TCustomizerForm::ClearButtonClick);
    BtnEdit = NewSpeedButton(224, TCustomizerGlyph::Edit, &TCustomizerForm::BtnEditClick);
    LstBxCommand = NewDialogControl<TListBox>(this, GroupBox1, 199, 26, 162, kCommandListWithIcons);
    LstBxCommand->SetItemHeight(13);
    LstBxCommand->SetDragMode(dmAutomatic);
    LstBxCommand->OnClick = [this](TObject*) { CommandClick(); };
    LblCommands = NewDialogLabel(this, GroupBox1, 201, 10, LstBxCommand);
    CmBxIcon = NewDialogControl<TComboBox>(this, GroupBox1, 199, 223, 162, 22);
    CmBxIcon->SetStyle(csOwnerDrawFixed);
    CmBxIcon->SetItemHeight(16);

    GroupBox2 = NewDialogControl<TGroupBox>(this, this, 9, 258, 369, 65);
    EdtCaption = NewDialogControl<TEdit>(this, GroupBox2, 64, 16, 103, 21);
    EdtCaption->OnChange = [this](TObject*) { MarkModified(); };
    LblCaption = NewDialogLabel(this, GroupBox2, 7, 20, EdtCaption);
    CmBxGlphPos = NewDialogControl<TComboBox>(this, GroupBox2, 301, 16, 60, 21);
    CmBxGlphPos->SetStyle(csDropDownList);
    for (int i = 0; i < 4; ++i) {
        // Empty places that ApplyTexts overwrites by index once the customizer's texts are known.
        CmBxGlphPos->Items()->Add(String());
    }
    CmBxGlphPos->OnChange = [this](TObject*) { MarkModified(); };
    LblGlphPos = NewDialogLabel(this, GroupBox2, 200, 21, CmBxGlphPos);
    ChkLargeIcon = NewDialogControl<TCheckBox>(this, GroupBox2, 7, 43, 162, 16);
    ChkLargeIcon->OnClick = [this](TObject*) { MarkModified(); };

    BtnOk = NewDialogControl<TButton>(this, this, 122, 333, 75, 25);
    BtnOk->SetDefault(true);
    BtnOk->OnClick = [this](TObject*) { OkBitBtnClick(); };
    BtnCancel = NewDialogControl<TButton>(this, this, 197, 333, 75, 25);
    BtnCancel->SetCancel(true);
    BtnCancel->SetModalResult(mrCancel);
    BtnReset = NewDialogControl<TButton>(this, this, 303, 334, 75, 24);
    // Reset has no click handler: its own modal result lets the code that shows the dialog tell it
    // from OK and Cancel.
    BtnReset->SetModalResult(mrNoToAll);
}

TSpeedButton* TCustomizerForm::NewSpeedButton(int Top, TCustomizerGlyph Glyph,
                                              void (TCustomizerForm::*Handler)()) {
    // The dialog owns the button, while the group box is its parent on screen. The callers pass
    // tops 22 apart, the button height, so the column has no gaps: 26, 48, 70 and so on.
    auto* const button = new TSpeedButton(this);
    button->SetNumGlyphs(CustomizerGlyphFrames(Glyph));
    button->SetGlyph(CustomizerGlyph(Glyph).get());
    button->SetParent(GroupBox1);
    button->SetBounds(kSpeedButtonLeft, Top, kSpeedButtonWidth, kSpeedButtonHeight);
    button->SetFlat(true);
    button->SetShowHint(true);
    button->OnClick = [this, Handler](TObject*) { (this->*Handler)(); };
    return button;
}

// Gives null for an index out of range, such as -1 for no selection, and for an entry that carries
// no record. Callers can therefore pass the list's ItemIndex unchecked, but have to test the
// result.
TATBItemProp* TCustomizerForm::EntryRecord(int Index) const {
    const TStrings& entries = *LstBxToolBarItems->Items();
    if (Index < 0 || Index >= entries.Count()) {
        return nullptr;
    }
    return dynamic_cast<TATBItemProp*>(entries.Objects(Index));
}

void TCustomizerForm::FreeRecords() {
    TStrings& entries = *LstBxToolBarItems->Items();
    for (int i = 0; i < entries.Count(); ++i) {
        delete EntryRecord(i);
        // Clearing the pointer keeps a later pass, such as the one in the destructor, from
        // deleting the same record twice.
        entries.PutObject(i, nullptr);
    }
}

// ---- preparing ----

void TCustomizerForm::Prepare(ROdeVavaZirUrezivedez* Customizer) {
    // The steps below read the customizer from this member, so it is set before them.
    toolBarCustomizer_ = Customizer;
    itemList_->SetToolBarCustomizer(Customizer);
    ApplyTexts();
    const TDialogSettings& settings = *Customizer->DialogSettings();
    SetCaption(settings.EditCaption);
    SetGlyphPosition(settings.EditGlyphPosition);
    // The choice makes sense only if the customizer has a second, large image list to switch to.
    ChkLargeIcon->SetVisible(settings.LargeIcon && Customizer->LargeImages() != nullptr);
    // This stands between the two for a reason: it lays out the lower group by the visibility set
    // above, and ApplyOptions offers the add button only if commands have been loaded.
    LoadComponents();
    CmBxIcon->SetEnabled(settings.EditGlyph);
    ApplyOptions();
}

void TCustomizerForm::ApplyTexts() {
    const TDialogSettings& s = *toolBarCustomizer_->DialogSettings();
    const std::pair<TControl*, const String*> hints[] = {
        {TopButton, &s.TopHint},
        {UpButton, &s.UpHint},
        {DownButton, &s.DownHint},
        {BottomButton, &s.BottomHint},
        {AddButton, &s.AddHint},
        {AddGlowButton, &s.AddGlowButtonHint},
        {SeparatorButton, &s.AddSeparatorHint},
        {DeleteButton, &s.DeleteHint},
        {ClearButton, &s.DeleteAllHint},
        {BtnEdit, &s.EditHint},
        {BtnOk, &s.OKButtonHint},
        {BtnCancel, &s.CancelButtonHint},
        {BtnReset, &s.ResetButtonHint},
    };
    for (const auto& [control, hint] : hints) {
        control->SetHint(*hint);
    }
    const std::pair<TControl*, const String*> captions[] = {
        {LblToolbarItems, &s.ToolBarLabel}, {LblCaption, &s.CaptionLabel},
        {LblGlphPos, &s.GlyphPosLabel},     {LblCommands, &s.CommandLabel},
        {ChkLargeIcon, &s.LargeIconCheck},  {this, &s.Caption},
        {BtnOk, &s.OKButtonCaption},        {BtnCancel, &s.CancelButtonCaption},
        {BtnReset, &s.ResetButtonCaption},
    };
    for (const auto& [control, caption] : captions) {
        // The call goes through TControl, so for the dialog itself it sets the window title and
        // not the overload with a bool, which shows or hides the caption field.
        control->SetCaption(*caption);
    }
    // Needs the caption set in the loop above.
    FitCheckBoxToCaption(ChkLargeIcon);
    // The order counts: LoadComponents uses a button's GlyphPosition as the index into this box,
    // and OK saves the chosen index.
    const String* const positions[] = {&s.GlyphPositionLeftCaption, &s.GlyphPositionTopCaption,
                                       &s.GlyphPositionRightCaption, &s.GlyphPositionBottomCaption};
    for (int i = 0; i < 4; ++i) {
        CmBxGlphPos->Items()->Put(i, *positions[i]);
    }
}

// Which buttons the options offer, stacked without gaps below the move buttons.
void TCustomizerForm::ApplyOptions() {
    const TCustomizedOptions& options = *toolBarCustomizer_->Options();
    for (TSpeedButton* const move : {TopButton, UpButton, DownButton, BottomButton}) {
        move->SetVisible(options.ReOrder());
    }
    DeleteButton->SetVisible(options.Delete());
    ClearButton->SetVisible(options.DeleteAll());
    AddButton->SetVisible(options.AddButton() && LstBxCommand->Count() > 0);
    SeparatorButton->SetVisible(options.AddSeparator());
    AddGlowButton->SetVisible(options.AddGlowButton());
    BtnEdit->SetVisible(options.EditButton());
    // With the move buttons shown, the stack starts at 92 + 22 = 114; without them it moves up to
    // 26. If the add button is hidden as well, the glow button takes 26 and the separator button
    // 48.
    int y = TopButton->Visible() ? BottomButton->Top() + BottomButton->Height() : TopButton->Top();
    for (TSpeedButton* const button :
         {AddButton, AddGlowButton, SeparatorButton, DeleteButton, ClearButton, BtnEdit}) {
        if (button->Visible()) {
            button->SetBounds(button->Left(), y, button->Width(), button->Height());
            y += button->Height();
        }
    }
    // This governs dragging within the item list; commands can still be dropped on it, since the
    // command list starts its own drags.
    LstBxToolBarItems->SetDragMode(options.ReOrder() ? dmAutomatic : dmManual);
}

void TCustomizerForm::SetCaption(bool Value) {
    EdtCaption->SetVisible(Value);
    LblCaption->SetVisible(Value);
}

void TCustomizerForm::SetGlyphPosition(bool Value) {
    CmBxGlphPos->SetVisible(Value);
    LblGlphPos->SetVisible(Value);
}

// Fills both lists and the fields below them from the toolbar and the customizer. Entries are
// appended without clearing, so the lists are expected to be empty. The visibility of the caption,
// glyph and large-icon controls has to be settled before, because the layout at the end depends on
// it.
void TCustomizerForm::LoadComponents() {
    const ROdeVavaZirUrezivedez& customizer = *toolBarCustomizer_;
    const TAdvCustomToolBar& toolBar = *customizer.AdvToolBar();
    TCustomImageList* const images = toolBar.Images();
    if (images != nullptr) {
        LstBxToolBarItems->SetItemHeight(images->Height() + 3);
    }
    TStrings& entries = *LstBxToolBarItems->Items();
    for (int i = 0; i < toolBar.ToolBarControlCount(); ++i) {
        TControl* const item = toolBar.ToolBarControls(i);
        const TLayoutItemKind kind = LayoutItemKind(item);
        if (kind == TLayoutItemKind::Other) {
            // Such an item is listed by name and gets no record, so it can be moved but
            // UpdateButtons keeps it from being edited.
            entries.Add(item->Name());
            continue;
        }
        auto* const record = new TATBItemProp();
        // The link to the live control marks the entry as an existing item; UpdateButtons then
        // takes its kind from the control and not from the record's flags.
        record->ATBItem = item;
        if (kind == TLayoutItemKind::Separator) {
            entries.AddObject(QStringLiteral("Separator"), record);
            continue;
        }
        record->Caption = item->Caption();
        record->Hint = item->Hint();
        record->Visible = item->Visible();
        // The two button classes are read separately, and only the first one supplies
        // ForceImageIndex; the glow branch leaves that field at its default.
        if (const auto* const button = dynamic_cast<const TAdvToolBarButton*>(item)) {
            record->CommandID = button->CommandID();
            record->CustomizerCreated = button->CustomizerCreated();
            record->ImageIndex = button->ImageIndex();
            record->ForceImageIndex = button->ForceImageIndex();
            record->ShowCaption = button->ShowCaption();
        } else if (const auto* const glow = dynamic_cast<const TAdvCustomGlowButton*>(item)) {
            record->CommandID = glow->CommandID();
            record->CustomizerCreated = glow->CustomizerCreated();
            record->ImageIndex = glow->ImageIndex();
            record->ShowCaption = glow->ShowCaption();
        }
        entries.AddObject(item->Caption(), record);
    }
    for (int i = 0; i < customizer.Commands()->Count(); ++i) {
        // The commands keep their order, because the list position serves as the command's index
        // in CommandClick and as the CommandID of a new button.
        LstBxCommand->Items()->Add(customizer.Commands()->Items(i)->Caption());
    }
    const int imageCount = images != nullptr ? images->Count() : 0;
    FillIconCombo(CmBxIcon, images, customizer.DialogSettings()->GlyphEditNoneIconCaption,
                  QStringLiteral("Wg"));
    CmBxIcon->SetVisible(imageCount > 0 && customizer.DialogSettings()->EditGlyphVisible);
    LstBxCommand->SetBounds(LstBxCommand->Left(), LstBxCommand->Top(), LstBxCommand->Width(),
                            CmBxIcon->Visible() ? kCommandListWithIcons : kCommandListWithoutIcons);
    EdtCaption->SetText(toolBar.Caption());
    // The first place is the fallback for a toolbar without a toolbar button; otherwise the first
    // such button found speaks for the whole bar.
    CmBxGlphPos->SetItemIndex(0);
    for (int i = 0; i < toolBar.ToolBarControlCount(); ++i) {
        if (const auto* const button =
                dynamic_cast<const TAdvToolBarButton*>(toolBar.ToolBarControls(i))) {
            CmBxGlphPos->SetItemIndex(button->GlyphPosition());
            break;
        }
    }
    // The box is checked if the toolbar uses the large image list right now. The null test
    // matters: without it, two missing lists would compare as equal.
    ChkLargeIcon->SetChecked(customizer.LargeImages() != nullptr &&
                             customizer.LargeImages() == images);
    if (LstBxCommand->Count() > 0) {
        LstBxCommand->SetItemIndex(0);
        // Brings the icon box in line with the command selected here.
        CommandClick();
    }
    if (LstBxToolBarItems->Count() > 0) {
        LstBxToolBarItems->SetItemIndex(0);
    }
    const TButtonProperties& props = *customizer.ButtonProperties();
    // If none of these properties may be edited, the edit button stays disabled whatever entry is
    // selected.
    canEditBtn_ =
        props.Caption() || props.Hint() || props.Glyph() || props.ShowCaption() || props.Visible();
    ArrangeCaptionGroup();
    UpdateButtons();
    // Cleared last, because MarkModified ignores changes while this is set and the values filled
    // in above are not edits by the user.
    loading_ = false;
}

// Places the caption, glyph and large-icon controls according to which of them are visible. Label
// widths enter the sums, so the texts have to be set first.
void TCustomizerForm::ArrangeCaptionGroup() {
    LblCaption->SetVisible(EdtCaption->Visible());
    LblGlphPos->SetVisible(CmBxGlphPos->Visible());
    const auto place = [](TControl* Control, int Left, int Top) {
        Control->SetBounds(Left, Top, Control->Width(), Control->Height());
    };
    const bool caption = EdtCaption->Visible();
    const bool glyph = CmBxGlphPos->Visible();
    const bool large = ChkLargeIcon->Visible();
    if (large) {
        // This place remains only if the caption and the glyph position are both visible; the
        // branches below move the box in the other cases.
        place(ChkLargeIcon, 50, 43);
    }
    if (!caption && glyph) {
        // Without a caption field, the glyph label and its box move to the left edge, and the
        // check box joins them on the same row.
        place(LblGlphPos, 6, LblGlphPos->Top());
        place(CmBxGlphPos, LblGlphPos->Left() + LblGlphPos->Width() + kLabelGap,
              CmBxGlphPos->Top());
        if (large) {
            place(ChkLargeIcon, 200, 19);
        }
    } else if (!caption && !glyph && large) {
        place(ChkLargeIcon, 7, 16);
    } else if (caption && !glyph && large) {
        place(ChkLargeIcon, 200, 19);
    }
    place(EdtCaption, LblCaption->Left() + LblCaption->Width() + kLabelGap, EdtCaption->Top());
    // Right-aligns the label to its box. In the case without a caption this gives 6 again: a label
    // 50 wide put the box at 61, and 61 - 50 - 5 is 6.
    place(LblGlphPos, CmBxGlphPos->Left() - LblGlphPos->Width() - kLabelGap, LblGlphPos->Top());
    GroupBox2->SetVisible(caption || glyph || large);
    if (!GroupBox2->Visible()) {
        // With nothing left to show in the group, the dialog gives up its height and the bottom
        // buttons move up by the same amount: OK goes from 333 to 268.
        const int shrink = GroupBox2->Height();
        SetBounds(Left(), Top(), Width(), Height() - shrink);
        place(BtnOk, BtnOk->Left(), BtnOk->Top() - shrink);
        place(BtnCancel, BtnCancel->Left(), BtnCancel->Top() - shrink);
        // Takes the top of the OK button after its move, so it must come after that line.
        place(BtnReset, BtnReset->Left(), BtnOk->Top());
    }
}

// Has to run after each change of the selection or of the entries, as the button states are not
// derived anywhere else. With entry 0 of 3 selected, the buttons for top and up are off and those
// for down and bottom on; with no selection all four are off.
void TCustomizerForm::UpdateButtons() {
    const int selected = LstBxToolBarItems->ItemIndex();
    const int count = LstBxToolBarItems->Count();
    const bool reOrder = toolBarCustomizer_->Options()->ReOrder();
    const TATBItemProp* const record = EntryRecord(selected);
    // An existing item is judged by its control, an entry added in this dialog by the flags in its
    // record. Separators and entries without a record are not editable.
    const bool editable = record != nullptr &&
                          (record->ATBItem != nullptr
                               ? LayoutItemKind(record->ATBItem) == TLayoutItemKind::Button ||
                                     LayoutItemKind(record->ATBItem) == TLayoutItemKind::GlowButton
                               : record->IsATBButton || record->IsGlowButton);
    BtnEdit->SetEnabled(canEditBtn_ && editable);
    TopButton->SetEnabled(selected > 0 && reOrder);
    UpButton->SetEnabled(selected > 0 && reOrder);
    DownButton->SetEnabled(selected >= 0 && selected < count - 1 && reOrder);
    BottomButton->SetEnabled(selected >= 0 && selected < count - 1 && reOrder);
    // This depends on the command list, so CommandClick calls UpdateButtons too.
    AddButton->SetEnabled(LstBxCommand->ItemIndex() >= 0);
    DeleteButton->SetEnabled(selected >= 0);
    ClearButton->SetEnabled(count > 0);
}

void TCustomizerForm::MarkModified() {
    if (!loading_) {
        modified_ = true;
    }
}

// ---- editing ----

void TCustomizerForm::MoveSelected(int ToIndex) {
    const int selected = LstBxToolBarItems->ItemIndex();
    // Callers pass the target unchecked: up from the first entry gives -1 and down from the last
    // gives the count, and both end here.
    if (selected < 0 || ToIndex < 0 || ToIndex >= LstBxToolBarItems->Count()) {
        return;
    }
    LstBxToolBarItems->Items()->Move(selected, ToIndex);
    // The selection follows the entry, so repeated clicks carry the same one along.
    LstBxToolBarItems->SetItemIndex(ToIndex);
    MarkModified();
    UpdateButtons();
}

void TCustomizerForm::TopButtonClick() {
    MoveSelected(0);
}

void TCustomizerForm::UpButtonClick() {
    MoveSelected(LstBxToolBarItems->ItemIndex() - 1);
}

void TCustomizerForm::DownButtonClick() {
    if (LstBxToolBarItems->ItemIndex() >= 0) {
        MoveSelected(LstBxToolBarItems->ItemIndex() + 1);
    }
}

void TCustomizerForm::BottomButtonClick() {
    MoveSelected(LstBxToolBarItems->Count() - 1);
}

void TCustomizerForm::ItemListDragDrop(TObject* Source, TPoint Pos) {
    if (Source == LstBxCommand) {
        // Only where the dialog offers adding buttons at all.
        if (AddButton->Visible()) {
            // The drop point is not used: the new entry goes after the selected one, as with a
            // click on the button.
            AddButtonClick();
        }
        return;
    }
    if (Source != LstBxToolBarItems) {
        return;
    }
    const int from = LstBxToolBarItems->ItemIndex();
    const int to = LstBxToolBarItems->ItemAtPos(Pos);
    // Nothing moves without both a selected entry and an entry at the drop point.
    if (from < 0 || to < 0) {
        return;
    }
    LstBxToolBarItems->Items()->Move(from, to);
    // The moved entry stays selected at its new place.
    LstBxToolBarItems->SetItemIndex(to);
    MarkModified();
    UpdateButtons();
}

// Places the entry after the selected one, or at the end if none is selected, and selects it. With
// 3 entries, a selection of 0 gives place 1, while 2 or no selection gives 3. The list carries the
// record from here on, and DeleteEntry or FreeRecords deletes it.
void TCustomizerForm::InsertEntry(const String& Text, TATBItemProp* Record) {
    const int selected = LstBxToolBarItems->ItemIndex();
    const int count = LstBxToolBarItems->Count();
    const int at = selected < 0 || selected == count - 1 ? count : selected + 1;
    LstBxToolBarItems->Items()->InsertObject(at, Text, Record);
    LstBxToolBarItems->SetItemIndex(at);
    MarkModified();
    UpdateButtons();
}

void TCustomizerForm::InsertCommandButton(bool Glow) {
    const int command = LstBxCommand->ItemIndex();
    if (command < 0) {
        return;
    }
    const String text = LstBxCommand->Items()->Get(command);
    // The new button has no control yet, so the flag set next tells a glow button from a plain
    // one.
    auto* const record = new TATBItemProp();
    (Glow ? record->IsGlowButton : record->IsATBButton) = true;
    record->CustomizerCreated = true;
    // The no-icon entry gives the image count, an index that shows no image.
    record->ImageIndex = CmBxIcon->ItemIndex();
    record->ForceImageIndex = true;
    // Caption and hint both start out as the command's text.
    record->Caption = text;
    record->Hint = text;
    record->Visible = true;
    record->CommandID = command;
    InsertEntry(text, record);
}

void TCustomizerForm::AddButtonClick() {
    InsertCommandButton(false);
}

void TCustomizerForm::AddGlowButtonClick() {
    InsertCommandButton(true);
}

void TCustomizerForm::SeparatorButtonClick() {
    auto* const record = new TATBItemProp();
    record->IsSeparator = true;
    record->CustomizerCreated = true;
    // The generated name is kept in the record, while the list shows the same plain word as for
    // the toolbar's own separators.
    record->Caption =
        NewSeparatorName(toolBarCustomizer_->AdvToolBar(), *LstBxToolBarItems->Items());
    InsertEntry(QStringLiteral("Separator"), record);
}

void TCustomizerForm::DeleteEntry(int Index) {
    // The record goes first, since the entry is the way to reach it.
    delete EntryRecord(Index);
    LstBxToolBarItems->Items()->Delete(Index);
}

void TCustomizerForm::DeleteButtonClick() {
    const int selected = LstBxToolBarItems->ItemIndex();
    if (selected >= 0) {
        DeleteEntry(selected);
    }
    const int count = LstBxToolBarItems->Count();
    // The selection stays at the same place, now held by the next entry. After deleting the last
    // of 3 entries, 2 is no longer below the count of 2, so 1 is selected; after deleting the only
    // one, the result is -1, no selection.
    LstBxToolBarItems->SetItemIndex(selected < count ? selected : count - 1);
    MarkModified();
    UpdateButtons();
}

void TCustomizerForm::ClearButtonClick() {
    if (MessageBox(QStringLiteral("Are you sure that you want to clear ToolBar?"),
                   QStringLiteral("Confirm"), MB_YESNO | MB_ICONQUESTION) == IDNO) {
        return;
    }
    // Must precede Clear, which drops the pointers to the records.
    FreeRecords();
    LstBxToolBarItems->Items()->Clear();
    LstBxToolBarItems->SetItemIndex(-1);
    MarkModified();
    UpdateButtons();
}

void TCustomizerForm::CommandClick() {
    const int command = LstBxCommand->ItemIndex();
    if (command >= 0) {
        const int imageIndex = toolBarCustomizer_->Commands()->Items(command)->ItemIndex();
        // A command without an image has a negative index and selects the last entry, the one for
        // no icon: with 10 images the box has 11 entries and the choice is 10.
        const int entry = imageIndex >= 0 ? imageIndex : CmBxIcon->Items()->Count() - 1;
        // Skips an empty box and an image index beyond the entries, leaving the present choice as
        // it is.
        if (entry >= 0 && entry < CmBxIcon->Items()->Count()) {
            CmBxIcon->SetItemIndex(entry);
        }
    }
    UpdateButtons();
}

void TCustomizerForm::OkBitBtnClick() {
    // The save comes before the modal result that ends the dialog, while the entries and their
    // records still exist. It does not depend on whether anything was marked as modified.
    SaveToolBarItemsToIni(toolBarCustomizer_, *LstBxToolBarItems->Items(), EdtCaption->Text(),
                          CmBxGlphPos->ItemIndex(), ChkLargeIcon->Checked());
    SetModalResult(mrOk);
}

}  // namespace AdvToolBar
