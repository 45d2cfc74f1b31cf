/*
 * Holds the lookup list's settings, with entries and values in two parallel lists matched by
 * index. Assign copies the contents into the lists and font this object already owns, so pointers
 * handed out by the getters stay valid. RowText joins an entry with its value for display.
 */
#include "edits/LookupSettings.h"

namespace {

struct Brackets {
    const char16_t* open;
    const char16_t* close;
};

// Indexed directly by TValueSeparator, so the rows must keep the order of that enum.
constexpr Brackets kBrackets[] = {{u"(", u")"}, {u"[", u"]"}, {u"<", u">"}, {u"", u""}};

}  // namespace

TLookupSettings::TLookupSettings()
    : displayList_(std::make_unique<TStringList>()),
      valueList_(std::make_unique<TStringList>()),
      font_(std::make_unique<TFont>()) {
    font_->SetName(QStringLiteral("Arial"));
    font_->SetSize(8);
}

TLookupSettings::~TLookupSettings() = default;

void TLookupSettings::Assign(TPersistent* Source) {
    const auto* const other = dynamic_cast<TLookupSettings*>(Source);
    // The cast also gives null for a null Source; both cases are left to the base class, and no
    // setting here changes.
    if (other == nullptr) {
        TPersistent::Assign(Source);
        return;
    }
    enabled_ = other->enabled_;
    displayList_->Assign(other->displayList_.get());
    valueList_->Assign(other->valueList_.get());
    displayCount_ = other->displayCount_;
    numChars_ = other->numChars_;
    caseSensitive_ = other->caseSensitive_;
    history_ = other->history_;
    multi_ = other->multi_;
    separator_ = other->separator_;
    acceptOnTab_ = other->acceptOnTab_;
    showValue_ = other->showValue_;
    searchValue_ = other->searchValue_;
    valueSeparator_ = other->valueSeparator_;
    color_ = other->color_;
    font_->Assign(other->font_.get());
    spacing_ = other->spacing_;
}

void TLookupSettings::AddPair(const String& DisplayText, const String& Value) {
    // Nothing but position links the two, so they pair up only if both lists had the same length
    // before the call.
    displayList_->Add(DisplayText);
    valueList_->Add(Value);
}

void TLookupSettings::SetNumChars(int Value) {
    if (Value > 0) {
        numChars_ = Value;
    }
}

String TLookupSettings::RowText(int Index) const {
    String row = displayList_->Get(Index);
    // The count check must precede Get, since the value list may be shorter. With ShowValue on and
    // vsSquareBracket, entry "Red" with value "7" gives "Red [7]"; a missing or empty value leaves
    // "Red".
    if (showValue_ && Index < valueList_->Count() && !valueList_->Get(Index).isEmpty()) {
        const Brackets& brackets = kBrackets[valueSeparator_];
        row += u' ' + String::fromUtf16(brackets.open) + valueList_->Get(Index) +
               String::fromUtf16(brackets.close);
    }
    return row;
}
