// TAbNumEdit: a one-line field that holds a number and shows it in one of four bases. Typed
// text is checked key by key (editing and error colours; the text stays as typed) and applied
// on Enter, on leaving the field, or when a limit or format changes; a text that is no number
// then keeps the value and has its bad characters selected. The syntax takes a base
// prefix ("&" binary, "$" hexadecimal, "!" float, "%" integer), a sign, a decimal exponent
// and an SI multiplier letter ("EPTGMkmunpfa").
#pragma once

#include "instruments/_GClassSettings.h"
#include "platform/ui/Edit.h"

#include <array>
#include <cstdint>

enum TEditBase { ebBin, ebHex, ebFloat, ebInt };
enum TNumEditOption : unsigned {
    eoLimitMax = 1u << 0,
    eoLimitMin = 1u << 1,
    eoMultiply = 1u << 2,
};
using TNumEditOptions = unsigned;
enum TNumEditState { esNormal, esEditing, esError };

// What a base accepts, and its range.
struct TBaseProperties {
    String ValidChars;
    bool ExpEnable = false;
    bool MultiEnable = false;
    String Sign;
    long double MinValue = 0;
    long double MaxValue = 0;
};

// The table of the four bases, filled once at start from the locale's separators.
const std::array<TBaseProperties, 4>& BaseProperties();
// Fills the table again from the present FormatSettings (tests that change the separators).
void FillBaseProperties();

class TAbNumEdit : public TCustomEdit {
public:
    explicit TAbNumEdit(TComponent* AOwner);
    ~TAbNumEdit() override;

    TAbInfo* AbInfo() const { return abInfo_; }

    double Value() const { return value_; }
    // Ignored for the stored value and for NaN; the user limits apply.
    void SetValue(double X);
    std::int32_t ValueAsInt() const { return valueAsInt_; }
    // Ignored when the field already shows N; the user limits do not apply.
    void SetValueAsInt(std::int32_t N);
    float ValueAsSingle() const { return valueAsSingle_; }
    // Ignored when the field already shows X in FormatStr; the user limits do not apply.
    void SetValueAsSingle(float X);
    const String& ValueAsHex() const { return valueAsHex_; }
    void SetValueAsHex(const String& S);
    const String& ValueAsBool() const { return valueAsBool_; }
    void SetValueAsBool(const String& S);

    double MinValue() const { return minValue_; }
    void SetMinValue(double Value);
    double MaxValue() const { return maxValue_; }
    void SetMaxValue(double Value);
    TNumEditOptions Options() const { return options_; }
    void SetOptions(TNumEditOptions Value);
    const String& FormatStr() const { return formatStr_; }
    void SetFormatStr(const String& Value);
    TEditBase EditBase() const { return editBase_; }
    void SetEditBase(TEditBase Value);
    float Increment() const { return increment_; }
    void SetIncrement(float Value) { increment_ = Value; }
    bool EditorEnabled() const { return editorEnabled_; }
    void SetEditorEnabled(bool Value) { editorEnabled_ = Value; }
    int DigitsBool() const { return digitsBool_; }
    void SetDigitsBool(int Value) { digitsBool_ = Value; }
    int DigitsHex() const { return digitsHex_; }
    void SetDigitsHex(int Value) { digitsHex_ = Value; }

    TColor ColorDefault() const { return colorDefault_; }
    void SetColorDefault(TColor Value);
    TColor ColorError() const { return colorError_; }
    void SetColorError(TColor Value) { colorError_ = Value; }
    TColor ColorEditing() const { return colorEditing_; }
    void SetColorEditing(TColor Value) { colorEditing_ = Value; }

    TNumEditState State() const { return state_; }
    bool LimitUp() const { return limitUp_; }
    void SetLimitUp(bool Value);
    bool LimitLo() const { return limitLo_; }
    void SetLimitLo(bool Value);

    // One step up or down (arrow keys, spin arrows, or called directly).
    virtual void UpClick(TObject* Sender);
    virtual void DownClick(TObject* Sender);

    // Checks the shown text; with Apply, stores its value. False when it holds bad
    // characters (selected with Apply). Texts the conversions refuse raise EConvertError.
    bool CheckText(bool Apply);

    TNotifyEvent OnValueChanged;
    TNotifyEvent OnLimit;

protected:
    virtual void SetState(TNumEditState Value);
    virtual void LimitChanged();

    void Loaded() override;
    void CreateParams(TCreateParams& Params) override;
    // The text changed: checked as typed, applied only while no value was ever stored.
    void Change() override;
    void KeyDown(std::uint16_t& Key, TShiftState Shift) override;
    void KeyPress(Char& Key) override;
    void DoExit() override;
    void WndProc(TMessage& Message) override;

    // The text of the stored value in the present base.
    String StoredView() const;
    // Enter and leaving the field: an empty text becomes "0", then the text is applied.
    void ApplyShownText();

private:
    void ApplyTextInBase(const String& S, TEditBase Base, Char Prefix);
    long double ApplyLimits(long double X);
    void StoreValue(long double X);
    void Step(bool Up);

    TAbInfo* abInfo_;
    TEditBase editBase_ = ebFloat;
    bool editorEnabled_ = true;
    double minValue_ = 0;
    double maxValue_ = 0;
    float increment_ = 1.0f;
    String oldText_ = QStringLiteral("0");
    double value_ = 0;
    String valueAsBool_;
    String valueAsHex_;
    float valueAsSingle_ = 0;
    std::int32_t valueAsInt_ = 0;
    TNumEditOptions options_ = 0;
    String formatStr_ = QStringLiteral("#0.#");
    TNumEditState state_ = esNormal;
    // Set until loading from a form ends: no OnValueChanged before.
    bool firstDraw_ = true;
    // The next text change is not checked.
    bool ignoreChange_ = true;
    bool limitUp_ = false;
    bool limitLo_ = false;
    TColor colorDefault_ = clWindow;
    TColor colorError_ = clRed;
    TColor colorEditing_ = clLime;
    int digitsBool_ = 0;
    int digitsHex_ = 0;
};
