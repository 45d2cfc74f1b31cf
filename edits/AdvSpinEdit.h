// TAdvSpinEdit: a single-line field with an attached up/down button pair that holds one value
// of five kinds (integer, floating point, date, time, hexadecimal integer), always as the text
// of the field. The value properties read and write the text; stepping (buttons, arrow and page
// keys, wheel, Ctrl+Return) reads the value, changes it and writes it back; a key filter keeps
// typed characters plausible for the kind; leaving the field enforces the range.
//
// Unit AdvSpin is split by concern: the value views and limits (AdvSpinValue.cpp), stepping
// (AdvSpinStep.cpp), keys, wheel and clipboard (AdvSpinKeys.cpp), the label (AdvSpinLabel.cpp),
// the layout, colours and borders (AdvSpinLayout.cpp).
#pragma once

#include "edits/AdvSpinButton.h"
#include "edits/AdvSpinTypes.h"
#include "platform/core/Clock.h"
#include "platform/graphics/Font.h"
#include "platform/ui/Edit.h"

#include <cstdint>
#include <memory>

class TCanvas;
class TLabel;

class TAdvSpinEdit : public TCustomEdit {
public:
    explicit TAdvSpinEdit(TComponent* AOwner);
    ~TAdvSpinEdit() override;

    void WndProc(TMessage& Message) override;
    // An aligned field leaves room for its label; the label follows the field.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void SetParent(TWinControl* AParent) override;
    void SetVisible(bool Value) override;
    void SetEnabled(bool Value) override;

    TAdvSpinButton* Button() const { return button_; }

    // ---- value views (see the header comment of each kind's text) ----
    AdvSpin::TAdvSpinType SpinType() const { return spinType_; }
    void SetSpinType(AdvSpin::TAdvSpinType Value);
    // The trimmed text as an integer: empty 0, not an integer MinValue; never clamped.
    int Value();
    // Clamped (outside loading), then written as decimal text.
    void SetValue(int Value);
    double FloatValue();
    void SetFloatValue(double Value);
    TDateTime DateValue();
    void SetDateValue(TDateTime Value);
    TDateTime TimeValue();
    void SetTimeValue(TDateTime Value);
    // Read from the text after its first two characters, in unsigned 32-bit arithmetic.
    int HexValue();
    void SetHexValue(int Value);

    int MinValue() const { return minValue_; }
    void SetMinValue(int Value) { minValue_ = Value; }
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int Value) { maxValue_ = Value; }
    bool CheckMinValue() const { return checkMinValue_; }
    void SetCheckMinValue(bool Value) { checkMinValue_ = Value; }
    bool CheckMaxValue() const { return checkMaxValue_; }
    void SetCheckMaxValue(bool Value) { checkMaxValue_ = Value; }
    double MinFloatValue() const { return minFloatValue_; }
    void SetMinFloatValue(double Value) { minFloatValue_ = Value; }
    double MaxFloatValue() const { return maxFloatValue_; }
    void SetMaxFloatValue(double Value) { maxFloatValue_ = Value; }
    TDateTime MinDateValue() const { return minDateValue_; }
    void SetMinDateValue(TDateTime Value) { minDateValue_ = Value; }
    TDateTime MaxDateValue() const { return maxDateValue_; }
    void SetMaxDateValue(TDateTime Value) { maxDateValue_ = Value; }

    int Increment() const { return increment_; }
    void SetIncrement(int Value) { increment_ = Value; }
    int IncrementPage() const { return incrementPage_; }
    void SetIncrementPage(int Value) { incrementPage_ = Value; }
    double IncrementFloat() const { return incrementFloat_; }
    void SetIncrementFloat(double Value) { incrementFloat_ = Value; }
    double IncrementFloatPage() const { return incrementFloatPage_; }
    void SetIncrementFloatPage(double Value) { incrementFloatPage_ = Value; }
    bool IncrementSmart() const { return incrementSmart_; }
    void SetIncrementSmart(bool Value) { incrementSmart_ = Value; }
    int IncrementHours() const { return incrementHours_; }
    void SetIncrementHours(int Value) { incrementHours_ = Value; }
    int IncrementMinutes() const { return incrementMinutes_; }
    void SetIncrementMinutes(int Value) { incrementMinutes_ = Value; }
    int Precision() const { return precision_; }
    void SetPrecision(int Value);
    bool ShowSeconds() const { return showSeconds_; }
    // Taken only while the kind is sptTime.
    void SetShowSeconds(bool Value);
    bool Signed() const { return signed_; }
    void SetSigned(bool Value) { signed_ = Value; }
    bool AllowNullValue() const { return allowNullValue_; }
    void SetAllowNullValue(bool Value) { allowNullValue_ = Value; }
    // Typing, Delete, cut and paste; stepping works either way.
    bool EditorEnabled() const { return editorEnabled_; }
    void SetEditorEnabled(bool Value) { editorEnabled_ = Value; }
    bool ReturnIsTab() const { return returnIsTab_; }
    void SetReturnIsTab(bool Value) { returnIsTab_ = Value; }
    bool DefaultHandling() const { return defaultHandling_; }
    void SetDefaultHandling(bool Value) { defaultHandling_ = Value; }

    String Version() const;
    void SetVersion(const String&) {}
    virtual std::uint32_t GetVersionNr() const;

    // Step the value by its kind's rule, then raise OnUpClick / OnDownClick.
    virtual void StepUp();
    virtual void StepDown();
    // Decides (and may rewrite) a typed character; false refuses it.
    virtual bool IsValidSpinChar(Char& Key);

    TNotifyEvent OnUpClick;
    TNotifyEvent OnDownClick;

    // ---- label ----
    TLabel* SpinLabel() const { return label_; }
    String LabelCaption() const;
    // The first write creates the label.
    void SetLabelCaption(const String& Value);
    AdvSpin::TLabelPosition LabelPosition() const { return labelPosition_; }
    void SetLabelPosition(AdvSpin::TLabelPosition Value);
    int LabelMargin() const { return labelMargin_; }
    void SetLabelMargin(int Value);
    bool LabelTransparent() const { return labelTransparent_; }
    void SetLabelTransparent(bool Value);
    TFont* LabelFont() const { return labelFont_.get(); }
    void SetLabelFont(TFont* Value) { labelFont_->Assign(Value); }
    bool LabelAlwaysEnabled() const { return labelAlwaysEnabled_; }
    void SetLabelAlwaysEnabled(bool Value);
    bool FocusLabel() const { return focusLabel_; }
    void SetFocusLabel(bool Value) { focusLabel_ = Value; }

    // ---- colours and borders (clNone: not set) ----
    TColor FocusColor() const { return focusColor_; }
    void SetFocusColor(TColor Value) { focusColor_ = Value; }
    TColor FocusFontColor() const { return focusFontColor_; }
    void SetFocusFontColor(TColor Value) { focusFontColor_ = Value; }
    bool FocusBorder() const { return focusBorder_; }
    void SetFocusBorder(bool Value);
    TColor FocusBorderColor() const { return focusBorderColor_; }
    void SetFocusBorderColor(TColor Value) { focusBorderColor_ = Value; }
    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor Value);
    TColor DisabledColor() const { return disabledColor_; }
    void SetDisabledColor(TColor Value);
    bool DisabledBorder() const { return disabledBorder_; }
    void SetDisabledBorder(bool Value);
    bool Border3D() const { return border3D_; }
    void SetBorder3D(bool Value);
    bool Flat() const { return flat_; }
    void SetFlat(bool Value);
    TColor FlatLineColor() const { return flatLineColor_; }
    void SetFlatLineColor(TColor Value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool Value);
    bool SpinFlat() const { return spinFlat_; }
    void SetSpinFlat(bool Value);
    bool SpinTransparent() const { return spinTransparent_; }
    void SetSpinTransparent(bool Value);
    AdvSpin::TSpinDirection Direction() const { return button_->Direction(); }
    void SetDirection(AdvSpin::TSpinDirection Value);
    AdvSpin::TEditAlign EditAlign() const { return editAlign_; }
    void SetEditAlign(AdvSpin::TEditAlign Value);
    bool AutoFocus() const { return autoFocus_; }
    void SetAutoFocus(bool Value) { autoFocus_ = Value; }

    // The least height that shows the text: from the system font's and the field font's heights.
    int GetMinHeight();
    // Whether DrawSpinBorder draws the raised (hovered or active) border.
    bool IsBorderLit() const;
    bool MouseInControl() const { return mouseInControl_; }

protected:
    void Loaded() override;
    void Change() override;
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    // Border style and Ctl3D: the button pair and the text rectangle follow the frame.
    void FrameChanged() override;
    void KeyDown(std::uint16_t& Key, TShiftState Shift) override;
    void KeyPress(Char& Key) override;
    void DoEnter() override;
    void DoExit() override;
    bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos) override;
    bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos) override;
    bool ErasesUnderNativePaint() const override { return transparent_; }
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // Remembers the normal colours; a disabled field shows DisabledColor.
    virtual void Init();

private:
    // ---- values ----
    bool Loading() const { return HasState(csLoading); }
    int ClampValue(int Value) const;
    double ClampFloatValue(double Value) const;
    TDateTime ClampDateValue(TDateTime Value) const;
    bool FloatRangeApplies() const;
    bool DateRangeApplies() const;
    String FloatText(double Value) const;
    String TimeText(TDateTime Value) const;
    String HexText(int Value) const;
    // Writes a text the field made itself, keeping the caret where it was.
    void WriteKeepingCaret(const String& Value);
    // Reads the value in the current kind and writes it back (clamped), without OnChange.
    void ReapplySpinType();

    // ---- stepping ----
    void Step(int Direction);
    void StepValue(int Direction);
    // Value plus Amount, stopping at the 32-bit limits.
    void AddToValue(std::int64_t Amount);
    void StepDate(int Direction);
    void StepTime(int Direction);
    // Steps the digit left of the caret (or the increment at the start).
    void SmartStep(int Direction);
    // What the part of the date text at the caret stands for, by the short date format.
    enum class DatePart { Year, Month, Day };
    DatePart DatePartAtCaret();

    // ---- keys ----
    void HandleChar(TMessage& Message);
    void ToggleSign();
    void HandlePaste(TMessage& Message);
    // Restores the remembered caret and selection.
    void RestoreSelection(int Start, int Length);

    // ---- label and layout ----
    void UpdateSpinLabel();
    void PlaceSpinLabel();
    void SetEditRect();
    void PlaceButton();
    void HandleSize(TMessage& Message);
    void ApplyFlat();
    void NudgeWidth();
    void HandlePaint(TMessage& Message);
    void HandleEraseBackground(TMessage& Message);
    // Draws the border over the whole window when one is asked for (after the frame's paint,
    // or after the client's, which also asks with Border3D).
    void RequestSpinBorder(bool ClientPaint);
    void DrawSpinBorder(HDC Dc);
    void HandleFocusGained();
    void HandleFocusLost();
    void HandleMouseEnter();
    void HandleMouseLeave();
    void HandleEnabledChanged();
    void EmboldenLabel(bool Bold);

    TAdvSpinButton* button_ = nullptr;  // owned as a component
    TLabel* label_ = nullptr;           // owned as a component
    std::unique_ptr<TFont> labelFont_;

    AdvSpin::TAdvSpinType spinType_ = AdvSpin::sptNormal;
    TDateTime dateValue_ = 0;
    TDateTime timeValue_ = 0;
    int hexValue_ = 0;
    int minValue_ = 0;
    int maxValue_ = 0;
    bool checkMinValue_ = false;
    bool checkMaxValue_ = false;
    double minFloatValue_ = 0;
    double maxFloatValue_ = 0;
    TDateTime minDateValue_ = 0;
    TDateTime maxDateValue_ = 0;
    int increment_ = 1;
    int incrementPage_ = 10;
    double incrementFloat_ = 0.1;
    double incrementFloatPage_ = 1.0;
    bool incrementSmart_ = false;
    int incrementHours_ = 1;
    int incrementMinutes_ = 1;
    int precision_ = 0;
    bool showSeconds_ = true;
    bool signed_ = false;
    bool allowNullValue_ = true;
    bool editorEnabled_ = true;
    bool returnIsTab_ = false;
    bool defaultHandling_ = true;
    // Swallows the change notifications inside Loaded.
    bool blockChange_ = false;

    AdvSpin::TLabelPosition labelPosition_ = AdvSpin::lpLeftTop;
    int labelMargin_ = 4;
    bool labelTransparent_ = false;
    bool labelAlwaysEnabled_ = false;
    bool focusLabel_ = false;
    TColor focusColor_ = clWindow;
    TColor focusFontColor_ = clWindowText;
    bool focusBorder_ = false;
    TColor focusBorderColor_ = clNone;
    TColor borderColor_ = clNone;
    TColor disabledColor_ = clSilver;
    bool disabledBorder_ = true;
    bool border3D_ = false;
    bool flat_ = false;
    TColor flatLineColor_ = clBlack;
    bool transparent_ = false;
    bool spinFlat_ = false;
    bool spinTransparent_ = false;
    AdvSpin::TEditAlign editAlign_ = AdvSpin::eaLeft;
    bool autoFocus_ = false;

    TColor normalColor_ = clWindow;
    TColor normalFontColor_ = clWindowText;
    TColor savedFontColor_ = clWindowText;
    bool mouseInControl_ = false;
    // ParentFont as it was at the end of loading: the label follows the field's font.
    bool loadedParentFont_ = false;
    // The themed border rule needs visual styles, which never load here: the classic rules hold.
    bool themed_ = false;
};
