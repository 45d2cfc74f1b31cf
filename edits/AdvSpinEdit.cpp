// TAdvSpinEdit's construction, loading and message dispatch.
#include "edits/AdvSpinEdit.h"

#include "gdiplus/ComponentVersion.h"
#include "platform/core/DateTimeFormat.h"
#include "platform/ui/Label.h"

namespace {

// One byte per part, highest first: 1, 6, 1, 1 give 0x01060101.
constexpr std::uint32_t kSpinVersion = (1u << 24) | (6u << 16) | (1u << 8) | 1u;
// Starting size of the pair. A height of 17 gives an up button of 8 and a down button of 9.
constexpr int kSpinButtonWidth = 15;
constexpr int kSpinButtonHeight = 17;

}  // namespace

// The pair is a child of the field and hands the focus back to it when pressed. The clicks call
// the virtual StepUp and StepDown, so an override in a derived class also serves the buttons.
TAdvSpinEdit::TAdvSpinEdit(TComponent* AOwner)
    : TCustomEdit(AOwner), labelFont_(std::make_unique<TFont>()) {
    SetControlStyle(ControlStyle() & ~csSetCaption);
    button_ = new TAdvSpinButton(this);
    button_->SetBounds(0, 0, kSpinButtonWidth, kSpinButtonHeight);
    button_->SetVisible(true);
    button_->SetParent(this);
    button_->SetFocusControl(this);
    button_->OnUpClick = [this](TObject*) { StepUp(); };
    button_->OnDownClick = [this](TObject*) { StepDown(); };
    labelFont_->OnChange = [this](TObject*) { UpdateSpinLabel(); };
    SetText(QStringLiteral("0"));
}

// Notification sets label_ to null when the label is destroyed before the field, and deleting null
// does nothing.
TAdvSpinEdit::~TAdvSpinEdit() {
    // The label stands on the parent; it goes with the field.
    delete label_;
}

std::uint32_t TAdvSpinEdit::GetVersionNr() const {
    return kSpinVersion;
}

// The number comes from the virtual getter, so a derived class that overrides it changes this text
// too.
String TAdvSpinEdit::Version() const {
    return PackedVersionText(std::uint32_t(GetVersionNr()));
}

void TAdvSpinEdit::Init() {
    // The colours must be remembered before the disabled colour is applied, or that colour would
    // be taken for the normal one.
    normalColor_ = Color();
    normalFontColor_ = Font()->Color();
    if (!Enabled() && disabledColor_ != clNone) {
        SetColor(disabledColor_);
    }
}

// Finishes the parts, writes the stored value as text, then redoes the layout, label and colour
// steps that depend on the loaded properties.
void TAdvSpinEdit::Loaded() {
    TCustomEdit::Loaded();
    // The button pair and the label were made while the field was loading; they finish first.
    for (TComponent* const part :
         {static_cast<TComponent*>(button_), static_cast<TComponent*>(label_)}) {
        if (part != nullptr && part->HasState(csLoading)) {
            part->EndLoading();
        }
    }
    // Read before Init, which may already switch to the disabled colour; normalColor_ gets this
    // value back near the end.
    const TColor loadedColor = Color();
    // From here to the last line Change does nothing. A new early return would have to clear the
    // flag, or the field would stop reporting changes.
    blockChange_ = true;
    Init();
    // Date, time and hex values are stored apart from the text, so the text is built from them;
    // the other kinds keep the text they have. ReapplySpinType then reads that text, so it must
    // come after.
    switch (spinType_) {
        case AdvSpin::sptDate:
            SetText(DateToStr(dateValue_));
            break;
        case AdvSpin::sptTime:
            SetText(TimeText(timeValue_));
            break;
        case AdvSpin::sptHex:
            SetText(HexText(hexValue_));
            break;
        default:
            break;
    }
    ReapplySpinType();
    if (flat_) {
        ApplyFlat();
    }
    SetBounds(Left(), Top(), Width(), Height());
    // SetEnabled leaves the label alone during loading, so a disabled field passes its state on
    // here.
    if (!Enabled() && label_ != nullptr && !labelAlwaysEnabled_) {
        label_->SetEnabled(false);
    }
    UpdateSpinLabel();
    if (ParentFont() && label_ != nullptr) {
        label_->Font()->Assign(Font());
    }
    if (!Ctl3D()) {
        NudgeWidth();
    }
    normalColor_ = loadedColor;
    loadedParentFont_ = ParentFont();
    if (!Enabled() && disabledColor_ != clNone) {
        SetColor(disabledColor_);
    }
    // Needed a second time because the label may have received the field's font after the first
    // call.
    UpdateSpinLabel();
    blockChange_ = false;
}

// The block drops both the repaint and the base class's notification. A transparent field repaints
// as a whole on each change of text.
void TAdvSpinEdit::Change() {
    if (blockChange_) {
        return;
    }
    if (transparent_) {
        Invalidate();
    }
    TCustomEdit::Change();
}

// WS_CLIPCHILDREN keeps the field's own painting from covering the button pair, which is a child
// window.
void TAdvSpinEdit::CreateParams(TCreateParams& Params) {
    TCustomEdit::CreateParams(Params);
    // Multi-line, so that the formatting rectangle can be set and every key reaches the field.
    Params.Style |= ES_MULTILINE | WS_CLIPCHILDREN;
    // ES_CENTER and ES_RIGHT exclude each other, so setting one clears the other. eaLeft leaves
    // the base class's style as it is.
    if (editAlign_ == AdvSpin::eaRight) {
        Params.Style = (Params.Style | ES_RIGHT) & ~ES_CENTER;
    } else if (editAlign_ == AdvSpin::eaCenter) {
        Params.Style = (Params.Style | ES_CENTER) & ~ES_RIGHT;
    }
}

void TAdvSpinEdit::CreateWnd() {
    TCustomEdit::CreateWnd();
    // The formatting rectangle belongs to the window, so it has to be set again each time the
    // window is recreated.
    SetEditRect();
}

// A case that returns has passed the message to the base class itself or left it to its handler;
// one that breaks gets the base call at the end. A new case must not do both, or the base class
// handles the message twice.
void TAdvSpinEdit::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case WM_CHAR:
            HandleChar(Message);
            return;
        case WM_PASTE:
            HandlePaste(Message);
            return;
        case WM_CUT:
            // Cutting would change the text, so a read-only field or one with its editor off
            // swallows the message.
            if (editorEnabled_ && !ReadOnly()) {
                TCustomEdit::WndProc(Message);
            }
            return;
        case WM_PAINT:
            HandlePaint(Message);
            return;
        case WM_NCPAINT:
            // The base class draws the frame first; the border goes over it and would be painted
            // out in the other order.
            TCustomEdit::WndProc(Message);
            RequestSpinBorder(false);
            return;
        case WM_ERASEBKGND:
            HandleEraseBackground(Message);
            return;
        case WM_SIZE:
            TCustomEdit::WndProc(Message);
            HandleSize(Message);
            return;
        case WM_SETFOCUS:
            TCustomEdit::WndProc(Message);
            HandleFocusGained();
            return;
        case WM_KILLFOCUS:
            TCustomEdit::WndProc(Message);
            HandleFocusLost();
            return;
        case CM_MOUSEENTER:
            HandleMouseEnter();
            break;
        case CM_MOUSELEAVE:
            HandleMouseLeave();
            break;
        case CM_ENABLEDCHANGED:
            TCustomEdit::WndProc(Message);
            HandleEnabledChanged();
            return;
        case CM_FONTCHANGED:
            TCustomEdit::WndProc(Message);
            if (Loading() && loadedParentFont_ && label_ != nullptr) {
                label_->Font()->Assign(Font());
            }
            if (flat_) {
                ApplyFlat();
            }
            return;
        case CM_PARENTFONTCHANGED:
            TCustomEdit::WndProc(Message);
            if (ParentFont() && label_ != nullptr) {
                label_->Font()->Assign(Font());
                UpdateSpinLabel();
            }
            return;
        default:
            break;
    }
    TCustomEdit::WndProc(Message);
}

// The label is a sibling of the field on the same parent, not its child, so parent, visibility and
// enabled state must each be passed on by hand.
void TAdvSpinEdit::SetParent(TWinControl* AParent) {
    TCustomEdit::SetParent(AParent);
    if (label_ != nullptr) {
        label_->SetParent(AParent);
        UpdateSpinLabel();
    }
}

void TAdvSpinEdit::SetVisible(bool Value) {
    TCustomEdit::SetVisible(Value);
    if (label_ != nullptr) {
        // Takes the state the field ended up with rather than the requested one.
        label_->SetVisible(Visible());
    }
}

void TAdvSpinEdit::SetEnabled(bool Value) {
    TCustomEdit::SetEnabled(Value);
    if (label_ != nullptr && !Loading() && !labelAlwaysEnabled_) {
        label_->SetEnabled(Value);
    }
}

// The null checks on label_ throughout the class, and the destructor, rely on this reset.
void TAdvSpinEdit::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomEdit::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == label_) {
        label_ = nullptr;
    }
}
