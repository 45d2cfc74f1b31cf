#include "edits/AdvEdit.h"

#include "platform/core/NumberFormat.h"

namespace {

constexpr std::uint32_t kVersionNr = (3u << 24) | (3u << 16) | (5u << 8) | 0u;

}  // namespace

TAdvEdit::TAdvEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}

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
}

void TAdvEdit::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    if (HasState(csLoading)) {
        loadedHeight_ = AHeight;
    }
    TCustomEdit::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TAdvEdit::Loaded() {
    TCustomEdit::Loaded();
    Init();
    if (loadedHeight_ >= 0) {
        SetBounds(Left(), Top(), Width(), loadedHeight_);
    }
    LoadPersist();
    // The attached label and the lookup font are brought up to date here, after the persisted
    // text, once the field has them.
}

void TAdvEdit::DoEnter() {
    TCustomEdit::DoEnter();
    origText_ = Text();
}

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
        case CM_WANTSPECIALKEY:
            HandleWantSpecialKey(Message);
            return;
        case WM_LBUTTONUP:
            HandleMouseUp(Message);
            return;
        default:
            TCustomEdit::WndProc(Message);
            return;
    }
}
