#include "instruments/AbNumSpin.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

#include <map>
#include <tuple>

namespace {

constexpr int kBorderHeight = 1;  // the system's border height

int DigitHeight(TCanvas* Canvas, TFont* Font) {
    Canvas->Font()->Assign(Font);
    return Canvas->TextHeight(QStringLiteral("0"));
}

// What decides a font's glyph height: its colour does not.
using FontShape =
    std::tuple<String, int, std::uint8_t, int, TFontCharset, TFontPitch, TFontQuality>;

FontShape ShapeOf(const TFont& Font) {
    return {Font.Name(),    Font.Height(), Font.Style().Bits(), Font.Orientation(),
            Font.Charset(), Font.Pitch(),  Font.Quality()};
}

}  // namespace

TAbNumSpin::TAbNumSpin(TComponent* AOwner) : TAbNumEdit(AOwner) {
    button_ = new TAbSpinButton(this);
    button_->SetParent(this);
    button_->SetBounds(Width() - 11, 0, 16, Height() - 4);
    button_->SetFocusControl(this);
    button_->OnUpClick = [this](TObject* Sender) { UpClick(Sender); };
    button_->OnDownClick = [this](TObject* Sender) { DownClick(Sender); };
}

TAbNumSpin::~TAbNumSpin() {
    DestroyControls();
}

// Asked on every resize of every field: measured once per font shape (the GUI thread's only).
int TAbNumSpin::MinHeight() {
    static std::map<FontShape, int> measured;
    const FontShape shape = ShapeOf(*Font());
    auto found = measured.find(shape);
    if (found == measured.end()) {
        TBitmap measure(1, 1);
        TCanvas* canvas = measure.Canvas();
        const int fontHeight = DigitHeight(canvas, Font());
        TFont systemFont;
        const int systemHeight = DigitHeight(canvas, &systemFont);
        const int minimum =
            4 * kBorderHeight + fontHeight + std::min(fontHeight, systemHeight) / 4 + 2;
        found = measured.emplace(shape, minimum).first;
    }
    return found->second;
}

void TAbNumSpin::PlaceButton() {
    const int width = button_->Width();
    if (BorderStyle() == bsSingle) {
        button_->SetBounds(Width() - width - 4, 0, width - 1, Height() - 4);
    } else {
        button_->SetBounds(Width() - width + 1, 1, width - 1, Height() - 3);
    }
    SetEditRect();
}

// The formatting rectangle ends left of the arrows, so typed text never runs under them.
void TAbNumSpin::SetEditRect() {
    if (!HandleAllocated()) {
        return;
    }
    // Left of the arrows, whichever way the frame is counted.
    const int right = std::min(ClientWidth() - button_->Width() - 2, button_->Left() - 1);
    TRect r(0, 0, right, ClientHeight() + 1);
    Perform(EM_SETRECT, 0, LPARAM(&r));
}

void TAbNumSpin::Loaded() {
    TAbNumEdit::Loaded();
    // The arrows were made with the field, so they loaded with it: they end loading too.
    if (button_->HasState(csLoading)) {
        button_->EndLoading();
    }
}

void TAbNumSpin::CreateWnd() {
    TAbNumEdit::CreateWnd();
    SetEditRect();
}

void TAbNumSpin::WndProc(TMessage& Message) {
    TAbNumEdit::WndProc(Message);
    if (Message.Msg == WM_SIZE) {
        const int minimum = MinHeight();
        if (Height() < minimum) {
            SetHeight(minimum);
        } else {
            PlaceButton();
        }
    }
}

void TAbNumSpin::UpdateArrows() {
    const bool normal = State() == esNormal;
    button_->UpButton()->SetEnabled(normal && button_->Enabled() && !LimitUp());
    button_->DownButton()->SetEnabled(normal && button_->Enabled() && !LimitLo());
}

void TAbNumSpin::SetState(TNumEditState Value) {
    TAbNumEdit::SetState(Value);
    UpdateArrows();
}

void TAbNumSpin::LimitChanged() {
    button_->UpButton()->SetEnabled(!LimitUp());
    button_->DownButton()->SetEnabled(!LimitLo());
    TAbNumEdit::LimitChanged();
}

void TAbNumSpin::SetEnabled(bool Value) {
    TAbNumEdit::SetEnabled(Value);
    button_->SetEnabled(Value);
    button_->UpButton()->SetEnabled(button_->Enabled() && !LimitUp());
    button_->DownButton()->SetEnabled(button_->Enabled() && !LimitLo());
}

void TAbNumSpin::DoExit() {
    TAbNumEdit::DoExit();
    // A held arrow loses its hold (and stops repeating) without a click.
    for (TAbTimerSpeedBtn* arrow : {button_->UpButton(), button_->DownButton()}) {
        if (arrow->MouseCapture()) {
            arrow->Perform(WM_LBUTTONUP, 0, MakeMousePos(-1, -1));
        }
    }
    button_->Invalidate();
}
