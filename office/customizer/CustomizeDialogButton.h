// The button edit dialog of the customize dialog: one item's caption, hint, icon, visibility
// and caption display. The customizer's ButtonProperties decide which rows it offers; the
// labels line up 5 pixels before their fields.
#pragma once

#include "platform/ui/Forms.h"

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;

namespace AdvToolBar {

class ROdeVavaZirUrezivedez;

class TCusBtnForm : public TForm {
public:
    explicit TCusBtnForm(TComponent* AOwner);

    // Widens the check boxes their captions do not fit (after their captions are set).
    void FitCheckBoxes();
    // Lines the labels of the shown rows up before their fields, widening the form when the
    // labels or the check boxes need it.
    void AlignRows();

    TGroupBox* GroupBox1 = nullptr;
    TLabel* LblBtnCaption = nullptr;
    TEdit* EdtBtnCaption = nullptr;
    TLabel* LblBtnHint = nullptr;
    TEdit* EdtBtnHint = nullptr;
    TLabel* LblGlyph = nullptr;
    TComboBox* CmBxGlyph = nullptr;
    TCheckBox* ChkBtnShowCap = nullptr;
    TCheckBox* ChkBtnVis = nullptr;
    TButton* BtnOk = nullptr;
    TButton* BtnCancel = nullptr;

    ROdeVavaZirUrezivedez* ToolBarCustomizer = nullptr;

private:
    int checkGrowth_ = 0;  // how much the widest shown check box grew for its caption
};

// The one button edit dialog of the process while the customize dialog shows it, else none.
TCusBtnForm*& CusBtnFormInstance();

}  // namespace AdvToolBar
