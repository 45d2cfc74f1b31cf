/*
 * Handles the window creation, geometry, loading and message routing of an edit field with an
 * optional label and a lookup. CreateParams sets the styles a window must be born with, and
 * CreateWnd applies what needs a live window. Properties that depend on creation go through
 * RecreateField. SetBounds is the centre of the geometry: it makes room for the label, resets the
 * text rectangle and moves the label along. Loaded completes the setup once the stored properties
 * are in, and WndProc passes messages to their handlers or to the base class.
 */
#include "edits/AdvEdit.h"

#include "gdiplus/AdvStyleIF.h"
#include "platform/core/NumberFormat.h"
#include "platform/ui/Screen.h"

namespace {

constexpr std::uint32_t kVersionNr = (3u << 24) | (3u << 16) | (5u << 8) | 0u;
// Forms are laid out for this resolution; the lookup font follows the screen's.
constexpr int kDesignPixelsPerInch = 96;

}  // namespace

TAdvEdit::TAdvEdit(TComponent* AOwner)
    : TCustomEdit(AOwner),
      labelFont_(std::make_unique<TFont>()),
      lookup_(std::make_unique<TLookupSettings>()),
      persistence_(std::make_unique<AdvEdit::TPersistence>()) {
    // The callback captures this, which works because the field owns the font and so outlives it.
    labelFont_->OnChange = [this](TObject*) { LabelFontChanged(); };
}

TAdvEdit::~TAdvEdit() {
    deactivationWatch_.reset();
    // The window goes while the field is whole, so that its text is kept (SavePersist).
    DestroyHandle();
    // The label stands on another control's list: it goes while the field is still whole.
    delete label_;
}

std::uint32_t TAdvEdit::GetVersionNr() const {
    return kVersionNr;
}

String TAdvEdit::Version() const {
    const std::uint32_t nr = GetVersionNr();
    return IntToStr(nr >> 24) + u'.' + IntToStr((nr >> 16) & 0xFF) + u'.' +
           IntToStr((nr >> 8) & 0xFF) + u'.' + IntToStr(nr & 0xFF);
}

void TAdvEdit::CreateParams(TCreateParams& Params) {
    TCustomEdit::CreateParams(Params);
    // Multi-line so that every key reaches the field; the key handling keeps it one line.
    if (editType_ != etPassword) {
        Params.Style |= ES_MULTILINE;
    }
    // Before Vista the alignment is given with the window; later systems take it afterwards.
    if (IsWindowsVistaOrLater()) {
        // On these systems CreateWnd sets the alignment, once the window exists.
        return;
    }
    if (editAlign_ == eaRight) {
        Params.Style = (Params.Style | ES_RIGHT) & ~ES_CENTER;
    } else if (editAlign_ == eaCenter) {
        Params.Style = (Params.Style | ES_CENTER) & ~ES_RIGHT;
    }
}

void TAdvEdit::CreateWnd() {
    TCustomEdit::CreateWnd();
    if (IsWindowsVistaOrLater() && (editAlign_ == eaRight || editAlign_ == eaCenter)) {
        SetWindowAlignment(editAlign_ == eaRight ? taRightJustify : taCenter);
    }
    // A new window starts with its own default text rectangle, so ours has to be set again.
    SetTextRect();
    if (label_ != nullptr && Parent() != nullptr && Parent()->HandleAllocated()) {
        PositionLabel();
    }
    // The error state is refreshed for every new window, but the colours are applied only to an
    // enabled field that shows errors.
    error_ = !ValidateValue(Text());
    if (error_ && Enabled() && showError_) {
        ApplyErrorColors();
    }
    // A new window takes drops as the old one did.
    if (oleDropTarget_ && !HasState(csDesigning)) {
        RegisterDropTarget();
    }
}

void TAdvEdit::SetTextRect() {
    if (!HandleAllocated()) {
        return;
    }
    const int w = ClientWidth();
    const int h = ClientHeight();
    // Without the 3-D look the text keeps a third of the font's point size from the sides.
    const int inset = Ctl3D() ? 0 : Font()->Size() / 3;
    // In a flat field without the 3-D look, with font size 9 and client width 100, the inset is 3:
    // the sides start at 7 and 93, and the step below narrows them to 8 and 92.
    TRect rect = flat_ ? TRect(inset + 4, 3, w - 4 - inset, h - 4) : TRect(inset, 0, w - inset, h);
    if (!Ctl3D()) {
        rect.Left += 1;
        rect.Right -= 1;
    }
    // Only multi-line edit controls obey this message, so it depends on the style set in
    // CreateParams and has no effect on a password field. This variant doesn't redraw the text.
    Perform(EM_SETRECTNP, 0, LPARAM(&rect));
}

void TAdvEdit::FrameChanged() {
    TCustomEdit::FrameChanged();
    SetTextRect();
}

void TAdvEdit::RecreateField() {
    // Without a window there is nothing to rebuild; the changed property is picked up when one is
    // created.
    if (!HandleAllocated()) {
        return;
    }
    RecreateWnd();
    // Widening by one and narrowing again, say 120, 121, 120, leaves the size as it was but runs
    // SetBounds twice with real changes, which lays out the text and label afresh.
    SetBounds(Left(), Top(), Width() + 1, Height());
    SetBounds(Left(), Top(), Width() - 1, Height());
}

void TAdvEdit::SetEditAlign(TEditAlign Value) {
    if (editAlign_ != Value) {
        editAlign_ = Value;
        RecreateField();
    }
}

void TAdvEdit::SetCanUndo(bool Value) {
    if (canUndo_ != Value) {
        canUndo_ = Value;
        RecreateField();
    }
}

void TAdvEdit::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    if (HasState(csLoading)) {
        // Remembered because Loaded applies this height again after the other setup.
        loadedHeight_ = AHeight;
    }
    TRect bounds(ALeft, ATop, ALeft + AWidth, ATop + AHeight);
    // An aligned field is given the whole area by its parent, so the label's share is taken off
    // before the base class sees the bounds.
    if (label_ != nullptr && Align() != alNone) {
        bounds =
            EditBoundsBesideLabel(labelPosition_, Align(), bounds, LabelMetrics(), labelMargin_);
    }
    TCustomEdit::SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    // The rectangle follows the client size, so it is computed after the base class has resized
    // the field.
    SetTextRect();
    // A focused field with a bold label keeps the label where focus put it.
    if (label_ != nullptr && !(focusLabel_ && Focused())) {
        UpdateLabel();
    }
}

void TAdvEdit::Loaded() {
    TCustomEdit::Loaded();
    parentFnt_ = ParentFont();
    if (!HasState(csDesigning)) {
        TFont* const font = lookup_->Font();
        // A lookup font of size 8 becomes 8 * 120 / 96 = 10 on a 120 dpi screen. Multiplying first
        // keeps the integer division from losing the scale. The size is overwritten, so a second
        // pass would enlarge it again.
        font->SetSize(font->Size() * Screen->PixelsPerInch() / kDesignPixelsPerInch);
    }
    Init();
    // A negative value means no height was recorded while loading.
    if (loadedHeight_ >= 0) {
        SetBounds(Left(), Top(), Width(), loadedHeight_);
    }
    LoadPersist();
    if (label_ != nullptr) {
        // The label follows the field's enabled state unless it is set to stay enabled.
        if (!labelAlwaysEnabled_) {
            label_->SetEnabled(Enabled());
        }
        UpdateLabel();
    }
}

// Each handler receives the message in place of the base class, so a case without its own base
// call leaves any default processing to its handler.
void TAdvEdit::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case WM_CHAR:
            HandleChar(Message);
            return;
        case WM_KEYDOWN:
            HandleKeyDown(Message);
            return;
        case WM_KEYUP:
            HandleKeyUp(Message);
            return;
        case WM_SYSKEYDOWN:
            // The lookup closes before the base class acts on the key, so it isn't left open when
            // Alt opens a menu.
            if (LookupVisible()) {
                CloseLookup();
            }
            TCustomEdit::WndProc(Message);
            return;
        case WM_KILLFOCUS:
            HandleKillFocus(Message);
            return;
        case WM_CANCELMODE:
            // The system sends this message to end modes such as mouse capture; the lookup is
            // hidden first, then the default processing runs.
            HideLookup();
            TCustomEdit::WndProc(Message);
            return;
        case CM_WANTSPECIALKEY:
            HandleWantSpecialKey(Message);
            return;
        case WM_LBUTTONDOWN:
            HandleButtonDown(Message);
            return;
        case WM_MOUSEMOVE:
            HandleDragMove(Message);
            return;
        case WM_LBUTTONUP:
            HandleMouseUp(Message);
            return;
        case WM_PASTE:
            HandlePaste();
            return;
        case WM_COPY:
            HandleCopy(Message);
            return;
        case WM_CUT:
            HandleCut(Message);
            return;
        case WM_PAINT:
            HandlePaint(Message);
            return;
        case WM_ERASEBKGND:
            HandleEraseBackground(Message);
            return;
        case WM_NCPAINT:
            HandleNcPaint(Message);
            return;
        case CM_MOUSEENTER:
            HandleMouseEnter(Message);
            return;
        case CM_MOUSELEAVE:
            HandleMouseLeave(Message);
            return;
        case CM_HINTSHOW:
            HandleHintShow(Message);
            return;
        case CM_COLORCHANGED:
            HandleColorChanged(Message);
            return;
        // A change of the field's own font and one from its parent share a single handler, which
        // can tell them apart by Message.Msg.
        case CM_FONTCHANGED:
        case CM_PARENTFONTCHANGED:
            HandleFontChanged(Message);
            return;
        default:
            TCustomEdit::WndProc(Message);
            return;
    }
}
