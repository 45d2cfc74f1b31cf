// The customize dialog: the toolbar's items and the offered commands side by side. The user
// inserts command buttons, glow buttons and separators, deletes, clears and reorders items, and
// sets the toolbar caption, the glyph position and large icons. It works on a copy of the
// layout (one TATBItemProp record per item, owned by the dialog); OK writes the layout file,
// from which the customizer rebuilds the toolbar.
#pragma once

#include "platform/ui/Forms.h"

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TListBox;
class TSpeedButton;

namespace AdvToolBar {

class ROdeVavaZirUrezivedez;
class TATBItemProp;
class TCustomizerItemList;
enum class TCustomizerGlyph;

class TCustomizerForm : public TForm {
public:
    explicit TCustomizerForm(TComponent* AOwner);
    ~TCustomizerForm() override;

    // Links the customizer and fills the dialog from its settings, toolbar and commands.
    void Prepare(ROdeVavaZirUrezivedez* Customizer);
    // The user changed something since the lists were filled.
    bool Modified() const { return modified_; }

    using TForm::SetCaption;
    // The caption edit and its label shown or not.
    void SetCaption(bool Value);
    // The glyph position box and its label shown or not.
    void SetGlyphPosition(bool Value);
    void LoadComponents();
    // Places the caption, glyph position and large-icon controls after the visibility choices.
    void ArrangeCaptionGroup();
    void UpdateButtons();
    void MarkModified();

    // The controls' handlers.
    void TopButtonClick();
    void UpButtonClick();
    void DownButtonClick();
    void BottomButtonClick();
    void AddButtonClick();
    void AddGlowButtonClick();
    void SeparatorButtonClick();
    void DeleteButtonClick();
    void ClearButtonClick();
    // A dragged entry moves onto the entry under Pos; a dragged command inserts a button.
    void ItemListDragDrop(TObject* Source, TPoint Pos);
    // Edits the selected button in the button edit dialog (CustomizeDialogButton.cpp).
    void BtnEditClick();
    void CommandClick();
    void OkBitBtnClick();

    // The entry's record; none for a plain control's entry or an index outside the list.
    TATBItemProp* EntryRecord(int Index) const;

    TGroupBox* GroupBox1 = nullptr;
    TLabel* LblToolbarItems = nullptr;
    TListBox* LstBxToolBarItems = nullptr;
    TSpeedButton* TopButton = nullptr;
    TSpeedButton* UpButton = nullptr;
    TSpeedButton* DownButton = nullptr;
    TSpeedButton* BottomButton = nullptr;
    TSpeedButton* AddButton = nullptr;
    TSpeedButton* AddGlowButton = nullptr;
    TSpeedButton* SeparatorButton = nullptr;
    TSpeedButton* DeleteButton = nullptr;
    TSpeedButton* ClearButton = nullptr;
    TSpeedButton* BtnEdit = nullptr;
    TLabel* LblCommands = nullptr;
    TListBox* LstBxCommand = nullptr;
    TComboBox* CmBxIcon = nullptr;
    TGroupBox* GroupBox2 = nullptr;
    TLabel* LblCaption = nullptr;
    TEdit* EdtCaption = nullptr;
    TLabel* LblGlphPos = nullptr;
    TComboBox* CmBxGlphPos = nullptr;
    TCheckBox* ChkLargeIcon = nullptr;
    TButton* BtnOk = nullptr;
    TButton* BtnCancel = nullptr;
    TButton* BtnReset = nullptr;

private:
    void BuildControls();
    TSpeedButton* NewSpeedButton(int Top, TCustomizerGlyph Glyph,
                                 void (TCustomizerForm::*Handler)());
    void ApplyTexts();
    void ApplyOptions();
    // Adds a new item's entry after the selection (at the end after the last one) and selects it.
    void InsertEntry(const String& Text, TATBItemProp* Record);
    void InsertCommandButton(bool Glow);
    void MoveSelected(int ToIndex);
    void DeleteEntry(int Index);
    void FreeRecords();

    ROdeVavaZirUrezivedez* toolBarCustomizer_ = nullptr;
    TCustomizerItemList* itemList_ = nullptr;  // LstBxToolBarItems
    bool modified_ = false;
    bool loading_ = true;
    bool canEditBtn_ = false;
};

// The one customize dialog of the process while a customizer shows it, else none.
TCustomizerForm*& CustomizeDialogInstance();

}  // namespace AdvToolBar
