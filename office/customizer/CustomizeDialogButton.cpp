/*
 * Builds the modal dialog that edits one toolbar item and carries values between its controls and
 * the item's TATBItemProp record. The TCusBtnForm constructor creates the controls at starting
 * places and without texts. TCustomizerForm::BtnEditClick then sets texts, values and visibility
 * before it calls FitCheckBoxes and AlignRows, in that order, because AlignRows uses the growth
 * FitCheckBoxes measured. The record is written only after OK, so cancelling leaves it as it was.
 */
#include "office/customizer/CustomizeDialogButton.h"

#include "office/customizer/CustomizeDialog.h"
#include "office/customizer/CustomizeDialogIconCombo.h"
#include "office/customizer/DialogControls.h"
#include "office/toolbar/AdvToolBar.h"
#include "office/toolbar/Customizer.h"
#include "office/toolbar/ToolBarLayoutFile.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/ImageList.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"

#include <algorithm>
#include <memory>

namespace AdvToolBar {

namespace {
// Starting client size; AlignRows may widen the form but leaves its height alone.
constexpr int kButtonFormClientWidth = 248;
constexpr int kButtonFormClientHeight = 140;
// Fields start this far right of the widest label.
constexpr int kFieldIndent = 12;
constexpr int kRowLabelGap = 5;

// Keeps the control's current size, so a check box widened by FitCheckBoxes stays widened when
// AlignRows moves it.
void MoveTo(TControl* Control, int Left, int Top) {
    Control->SetBounds(Left, Top, Control->Width(), Control->Height());
}

// A record the edit dialog can edit: a button or glow button, existing or new.
bool EditableRecord(const TATBItemProp* Record) {
    if (Record == nullptr) {
        return false;
    }
    // An existing item is judged by its kind alone; the two flags count only for a record that has
    // no item yet.
    if (Record->ATBItem != nullptr) {
        const TLayoutItemKind kind = LayoutItemKind(Record->ATBItem);
        return kind == TLayoutItemKind::Button || kind == TLayoutItemKind::GlowButton;
    }
    return Record->IsATBButton || Record->IsGlowButton;
}

// An existing glow button the customizer did not make keeps its own images.
bool KeepsOwnIcon(const TATBItemProp& Record) {
    return Record.ATBItem != nullptr &&
           LayoutItemKind(Record.ATBItem) == TLayoutItemKind::GlowButton &&
           !Record.CustomizerCreated;
}
}  // namespace

// Returned by reference so that BtnEditClick can both set and clear the pointer.
TCusBtnForm*& CusBtnFormInstance() {
    static TCusBtnForm* form = nullptr;
    return form;
}

TCusBtnForm::TCusBtnForm(TComponent* AOwner) : TForm(AOwner) {
    SetBorderStyle(bsToolWindow);
    SetBorderIcons(biSystemMenu);
    SetClientWidth(kButtonFormClientWidth);
    SetClientHeight(kButtonFormClientHeight);
    Font()->SetName(QStringLiteral("MS Sans Serif"));
    Font()->SetHeight(-11);
    SetColor(clBtnFace);
    GroupBox1 = NewDialogControl<TGroupBox>(this, this, 8, 0, 233, 102);
    EdtBtnCaption = NewDialogControl<TEdit>(this, GroupBox1, 50, 14, 73, 21);
    LblBtnCaption = NewDialogLabel(this, GroupBox1, 9, 17, EdtBtnCaption);
    EdtBtnHint = NewDialogControl<TEdit>(this, GroupBox1, 50, 38, 73, 21);
    LblBtnHint = NewDialogLabel(this, GroupBox1, 26, 42, EdtBtnHint);
    CmBxGlyph = NewDialogControl<TComboBox>(this, GroupBox1, 50, 62, 74, 19);
    CmBxGlyph->SetStyle(csOwnerDrawFixed);
    CmBxGlyph->SetItemHeight(13);
    LblGlyph = NewDialogLabel(this, GroupBox1, 23, 67, CmBxGlyph);
    ChkBtnShowCap = NewDialogControl<TCheckBox>(this, GroupBox1, 129, 17, 100, 17);
    ChkBtnVis = NewDialogControl<TCheckBox>(this, GroupBox1, 129, 38, 99, 17);
    BtnOk = NewDialogControl<TButton>(this, this, 49, 109, 75, 25);
    BtnOk->SetDefault(true);
    // A modal result on a button ends ShowModal with that value, so neither button needs a click
    // handler; BtnEditClick tests for mrOk.
    BtnOk->SetModalResult(mrOk);
    BtnCancel = NewDialogControl<TButton>(this, this, 124, 109, 75, 25);
    BtnCancel->SetCancel(true);
    BtnCancel->SetModalResult(mrCancel);
}

void TCusBtnForm::FitCheckBoxes() {
    checkGrowth_ = 0;
    for (TCheckBox* const box : {ChkBtnShowCap, ChkBtnVis}) {
        const int growth = FitCheckBoxToCaption(box);
        // A hidden box is fitted too, but its growth is not counted, so it cannot widen the form.
        if (box->Visible()) {
            checkGrowth_ = std::max(checkGrowth_, growth);
        }
    }
}

void TCusBtnForm::AlignRows() {
    LblBtnCaption->SetVisible(EdtBtnCaption->Visible());
    int widest = 0;
    for (const TLabel* const label : {LblBtnCaption, LblBtnHint, LblGlyph}) {
        if (label->Visible()) {
            widest = std::max(widest, label->Width());
        }
    }
    // With no shown label of any width there is nothing to line up, and the controls keep the
    // places they already have.
    if (widest <= 0) {
        return;
    }
    // The widest label sets one left edge for all fields, and each label ends just before it. With
    // a widest label of 60 the fields start at 72, and a label 40 wide starts at 72 - 5 - 40 = 27.
    const int fieldLeft = widest + kFieldIndent;
    for (const auto& [label, field] : {std::pair<TLabel*, TControl*>{LblBtnCaption, EdtBtnCaption},
                                       std::pair<TLabel*, TControl*>{LblBtnHint, EdtBtnHint},
                                       std::pair<TLabel*, TControl*>{LblGlyph, CmBxGlyph}}) {
        MoveTo(field, fieldLeft, field->Top());
        MoveTo(label, fieldLeft - kRowLabelGap - label->Width(), label->Top());
    }
    // The check boxes move right only when the fields push them. A widest label of 38 gives 38 +
    // 73 + 16 = 127, so they stay at 129; 60 gives 149, which is 4 pixels past the caption edit's
    // end at 145.
    const int checkLeft = std::max(ChkBtnShowCap->Left(), widest + EdtBtnCaption->Width() + 16);
    MoveTo(ChkBtnShowCap, checkLeft, ChkBtnShowCap->Top());
    MoveTo(ChkBtnVis, checkLeft, ChkBtnVis->Top());
    // Check boxes widened for their captions widen the group as much.
    const int needed = checkLeft + EdtBtnCaption->Width() + checkGrowth_;
    // The group and the form only ever grow. A widest label of 80 puts the boxes at 169, so
    // without growth 169 + 73 = 242 exceeds the group's 233; the group becomes 245 wide and ends
    // at 253, and the form follows if that reaches its width.
    if (needed >= GroupBox1->Width()) {
        GroupBox1->SetBounds(GroupBox1->Left(), GroupBox1->Top(), needed + 3, GroupBox1->Height());
        const int groupRight = GroupBox1->Left() + GroupBox1->Width();
        if (groupRight >= Width()) {
            SetBounds(Left(), Top(), groupRight + 6, Height());
        }
    }
    // The two buttons meet at the middle of the form, so they are placed after any widening.
    MoveTo(BtnOk, Width() / 2 - BtnOk->Width(), BtnOk->Top());
    MoveTo(BtnCancel, BtnOk->Left() + BtnOk->Width(), BtnCancel->Top());
}

// ---- the customize dialog's side ----

void TCustomizerForm::BtnEditClick() {
    // Freed and forgotten when the editing ends, also through an exception.
    struct TShowing {
        explicit TShowing(TCustomizerForm* Owner) { CusBtnFormInstance() = new TCusBtnForm(Owner); }
        ~TShowing() {
            delete CusBtnFormInstance();
            CusBtnFormInstance() = nullptr;
        }
        // A copy would delete the form a second time.
        TShowing(const TShowing&) = delete;
        TShowing& operator=(const TShowing&) = delete;
    } const showing(this);
    TCusBtnForm& edit = *CusBtnFormInstance();
    edit.ToolBarCustomizer = toolBarCustomizer_;
    const TDialogSettings& s = *toolBarCustomizer_->DialogSettings();
    edit.LblBtnCaption->SetCaption(s.ButtonEditCaptionLabel);
    edit.LblGlyph->SetCaption(s.ButtonEditIconLabel);
    edit.ChkBtnVis->SetCaption(s.ButtonEditVisibleCheck);
    edit.ChkBtnShowCap->SetCaption(s.ButtonEditCaptionCheck);
    edit.LblBtnHint->SetCaption(s.ButtonEditHintLabel);
    edit.SetCaption(s.ButtonEditCaption);
    edit.BtnOk->SetCaption(s.OKButtonCaption);
    edit.BtnOk->SetHint(s.OKButtonHint);
    edit.BtnCancel->SetCaption(s.CancelButtonCaption);
    edit.BtnCancel->SetHint(s.CancelButtonHint);

    const TButtonProperties& props = *toolBarCustomizer_->ButtonProperties();
    TCustomImageList* const images = toolBarCustomizer_->AdvToolBar()->Images();
    if (props.Glyph() && images != nullptr) {
        FillIconCombo(edit.CmBxGlyph, images, s.GlyphEditNoneIconCaption, QStringLiteral("X"));
    }
    const int selected = LstBxToolBarItems->ItemIndex();
    TATBItemProp* const record = EntryRecord(selected);
    if (record != nullptr) {
        edit.EdtBtnCaption->SetText(record->Caption);
        edit.EdtBtnHint->SetText(record->Hint);
        edit.ChkBtnShowCap->SetChecked(record->ShowCaption);
        edit.ChkBtnVis->SetChecked(record->Visible);
        const bool ownIcon = KeepsOwnIcon(*record);
        // Disabling the box also protects the record: after OK the icon is stored only if the box
        // is enabled.
        edit.CmBxGlyph->SetEnabled(!ownIcon);
        if (ownIcon) {
            edit.CmBxGlyph->SetItemIndex(-1);
        } else if (record->ImageIndex < edit.CmBxGlyph->Items()->Count()) {
            edit.CmBxGlyph->SetItemIndex(record->ImageIndex);
        }
    }
    // The caption row is greyed rather than hidden, so its label still counts when AlignRows looks
    // for the widest one.
    edit.EdtBtnCaption->SetEnabled(props.Caption());
    edit.EdtBtnHint->SetVisible(props.Hint());
    edit.LblBtnHint->SetVisible(props.Hint());
    edit.CmBxGlyph->SetVisible(props.Glyph());
    edit.LblGlyph->SetVisible(props.Glyph());
    edit.ChkBtnShowCap->SetVisible(props.ShowCaption());
    edit.ChkBtnVis->SetVisible(props.Visible());
    edit.FitCheckBoxes();
    // Without the caption check above it, the visibility check takes the upper row. This must
    // precede AlignRows, which sets the left edge again but keeps the top.
    if (!props.ShowCaption() && props.Visible()) {
        MoveTo(edit.ChkBtnVis, 139, 11);
    }
    edit.AlignRows();
    const TPoint at = ClientToScreen(TPoint(75, 120));
    edit.SetBounds(at.X, at.Y, edit.Width(), edit.Height());

    // EditableRecord is false for a null record, so an entry without one ends here even after OK
    // and the writes below have a record.
    if (edit.ShowModal() != mrOk || !EditableRecord(EntryRecord(selected))) {
        return;
    }
    record->Caption = edit.EdtBtnCaption->Text();
    record->Hint = edit.EdtBtnHint->Text();
    record->Visible = edit.ChkBtnVis->Checked();
    record->ShowCaption = edit.ChkBtnShowCap->Checked();
    if (props.Glyph() && edit.CmBxGlyph->Enabled()) {
        const int icon = edit.CmBxGlyph->ItemIndex();
        // Compared before ImageIndex is overwritten, since the flag records that the user chose
        // another icon. A record at -1 shows no selection, and leaving it so keeps -1 without the
        // flag.
        if (icon != record->ImageIndex) {
            record->ForceImageIndex = true;
        }
        // The last row stands for no icon: with five rows, 0 to 3 are stored as they are and 4
        // becomes -1.
        record->ImageIndex = icon < edit.CmBxGlyph->Items()->Count() - 1 ? icon : -1;
    }
    LstBxToolBarItems->Items()->Put(selected, record->Caption);
    MarkModified();
}

}  // namespace AdvToolBar
