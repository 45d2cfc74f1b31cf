// TAdvEdit gaining and losing the focus: focus colours, the bold label, the wider field, and the
// value tidied on the way out.
#include "edits/AdvEdit.h"

#include "platform/core/NumberFormat.h"
#include "platform/core/NumberParse.h"
#include "platform/graphics/Font.h"

// Puts on the focus look that DoExit takes off again: colours, bold label, extra width and
// alignment. What DoExit needs for the way back, fontColor_ and oldEditAlign_, is stored here
// before it is replaced, so the order of these steps matters.
void TAdvEdit::DoEnter() {
    TCustomEdit::DoEnter();
    if (HasState(csLoading)) {
        return;
    }
    origText_ = Text();
    // A value that fails validation does not get the focus colour.
    if (focusColor_ != clNone && ValidateValue(Text())) {
        ShowColor(focusColor_);
        NudgeWidth();
    }
    if (!(error_ && showError_) && !showModified_) {
        // A link's colour is not the normal font colour to come back to.
        if (!(showURL_ && IsURLText(Text()))) {
            fontColor_ = Font()->Color();
            if (focusFontColor_ != clNone) {
                ShowFontColor(focusFontColor_);
            }
        }
    }
    if (AutoSelect()) {
        SelectAll();
    }
    EmboldenLabel(true);
    // A nested run, caused by the alignment change below, stops here. Otherwise the field would be
    // widened twice and oldEditAlign_ overwritten with the focus alignment.
    if (alignChanging_) {
        return;
    }
    if (focusWidthInc_ > 0) {
        SetBounds(Left(), Top(), Width() + focusWidthInc_, Height());
    }
    oldEditAlign_ = editAlign_;
    if (focusAlign_ != eaDefault && focusAlign_ != editAlign_) {
        // Re-creating the window runs the focus handling again; the guard keeps it out.
        alignChanging_ = true;
        SetEditAlign(focusAlign_);
        alignChanging_ = false;
    }
    const bool placeholder = !emptyText_.isEmpty() && Text().isEmpty();
    if ((placeholder || focusBorder_ || focusBorderColor_ != clNone) && BorderStyle() == bsNone) {
        SetTextRect();
    }
    Invalidate();
}

void TAdvEdit::DoExit() {
    if (HasState(csLoading)) {
        TCustomEdit::DoExit();
        return;
    }
    if (!error_ && Color() != UnfocusedColor()) {
        ShowColor(UnfocusedColor());
        NudgeWidth();
    }
    if (!(error_ && showError_) && !showModified_ && !(showURL_ && IsURLText(Text()))) {
        ShowFontColor(fontColor_);
    }
    EmboldenLabel(false);
    // The value is tidied before it is validated and before the inherited exit, so both work with
    // the final text.
    LeaveFormatting();
    // Raised on every exit (OnValueValidate); the result itself changes nothing here.
    ValidateValue(Text());
    TCustomEdit::DoExit();
    if (focusBorder_) {
        NudgeWidth();
    }
    if (alignChanging_) {
        return;
    }
    if (focusWidthInc_ > 0) {
        // Takes back exactly what DoEnter added; the guard above keeps a nested run from narrowing
        // the field twice.
        SetBounds(Left(), Top(), Width() - focusWidthInc_, Height());
    }
    if (focusAlign_ != eaDefault && oldEditAlign_ != editAlign_) {
        alignChanging_ = true;
        SetEditAlign(oldEditAlign_);
        alignChanging_ = false;
    }
    AddToHistory();
    Invalidate();
}

void TAdvEdit::LeaveFormatting() {
    const bool isFloat = editType_ == etFloat || editType_ == etMoney;
    const bool keepsEmpty = Text().isEmpty() && allowNumericNullValue_;
    if (precision_ > 0 && isFloat && !keepsEmpty) {
        // Formatting is not an edit by the user, so the flag is put back as it was.
        const bool wasModified = isModified_;
        SetFloatValue(FloatValue());
        SetModified(wasModified);
    }
    // An emptied number becomes 0 unless allowNumericNullValue_ lets it stay empty.
    if (Text().isEmpty() && !allowNumericNullValue_) {
        if (editType_ == etNumeric) {
            SetText(QStringLiteral("0"));
        } else if (isFloat) {
            SetFloatValue(0);
        }
    }
    ClampToRange();
}

// Both limits at 0 mean that no range is set. With limits 10 and 50, "7" becomes "10" and "80"
// becomes "50".
void TAdvEdit::ClampToRange() {
    if (editType_ != etNumeric || (minValue_ == 0 && maxValue_ == 0)) {
        return;
    }
    // An unconvertible text counts as 0.
    int value = 0;
    if (!TryStrToInt(Text(), value)) {
        value = 0;
    }
    if (value < minValue_) {
        SetText(IntToStr(minValue_));
    } else if (value > maxValue_) {
        SetText(IntToStr(maxValue_));
    }
}

void TAdvEdit::EmboldenLabel(bool Bold) {
    if (!focusLabel_ || label_ == nullptr) {
        return;
    }
    TFontStyles style = label_->Font()->Style();
    if (Bold) {
        style.Include(fsBold);
    } else {
        style.Exclude(fsBold);
    }
    label_->Font()->SetStyle(style);
    // Bold text takes more room, so the label is placed anew, but only once the parent has a
    // window.
    if (Parent() != nullptr && Parent()->HandleAllocated()) {
        PositionLabel();
    }
}
