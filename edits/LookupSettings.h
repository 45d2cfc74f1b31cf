// TLookupSettings: what the enhanced edit's lookup list offers and how it shows it (the
// field's Lookup property).
#pragma once

#include "platform/core/Classes.h"
#include "platform/core/StringList.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Font.h"

#include <memory>

// The brackets round a value shown after its entry.
enum TValueSeparator { vsBracket, vsSquareBracket, vsLargerSmaller, vsNone };

class TLookupSettings : public TPersistent {
public:
    TLookupSettings();
    ~TLookupSettings() override;

    // Copies every setting from another TLookupSettings (lists and font by content).
    void Assign(TPersistent* Source) override;
    // Appends the entry and its value.
    void AddPair(const String& DisplayText, const String& Value);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Value) { enabled_ = Value; }
    // The entries offered, and the value of each by index (may be shorter).
    TStringList* DisplayList() const { return displayList_.get(); }
    void SetDisplayList(TStrings* Value) { displayList_->Assign(Value); }
    TStringList* ValueList() const { return valueList_.get(); }
    void SetValueList(TStrings* Value) { valueList_->Assign(Value); }
    // Visible rows of the drop-down.
    int DisplayCount() const { return displayCount_; }
    void SetDisplayCount(int Value) { displayCount_ = Value; }
    // Typed characters before the list opens; 0 or less is ignored.
    int NumChars() const { return numChars_; }
    void SetNumChars(int Value);
    bool CaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool Value) { caseSensitive_ = Value; }
    // Texts typed by the user join DisplayList when the field loses the focus.
    bool History() const { return history_; }
    void SetHistory(bool Value) { history_ = Value; }
    // Several entries in one field, each ended by Separator.
    bool Multi() const { return multi_; }
    void SetMulti(bool Value) { multi_ = Value; }
    Char Separator() const { return separator_; }
    void SetSeparator(Char Value) { separator_ = Value; }
    // Tab in the list chooses the entry.
    bool AcceptOnTab() const { return acceptOnTab_; }
    void SetAcceptOnTab(bool Value) { acceptOnTab_ = Value; }
    // The value shown after its entry, in ValueSeparator's brackets.
    bool ShowValue() const { return showValue_; }
    void SetShowValue(bool Value) { showValue_ = Value; }
    // Values are matched too.
    bool SearchValue() const { return searchValue_; }
    void SetSearchValue(bool Value) { searchValue_ = Value; }
    TValueSeparator ValueSeparator() const { return valueSeparator_; }
    void SetValueSeparator(TValueSeparator Value) { valueSeparator_ = Value; }
    // The list box's background and font, and pixels added to its row height.
    TColor Color() const { return color_; }
    void SetColor(TColor Value) { color_ = Value; }
    TFont* Font() const { return font_.get(); }
    void SetFont(TFont* Value) { font_->Assign(Value); }
    int Spacing() const { return spacing_; }
    void SetSpacing(int Value) { spacing_ = Value; }

    // The entry as a row shows it: with its value in brackets when ShowValue is set.
    String RowText(int Index) const;

private:
    bool enabled_ = false;
    std::unique_ptr<TStringList> displayList_;
    std::unique_ptr<TStringList> valueList_;
    int displayCount_ = 4;
    int numChars_ = 2;
    bool caseSensitive_ = false;
    bool history_ = false;
    bool multi_ = false;
    Char separator_ = u';';
    bool acceptOnTab_ = false;
    bool showValue_ = false;
    bool searchValue_ = false;
    TValueSeparator valueSeparator_ = vsBracket;
    TColor color_ = clWindow;
    std::unique_ptr<TFont> font_;
    int spacing_ = 0;
};
